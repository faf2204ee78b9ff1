/*
 * Unfolds the <send>s of a stage into a flat list of single enemies, each with its own time and
 * flight. A <send> is repeated for its count, for the slots of its formation and, where asked, for
 * a mirrored twin. The sections only move the start time along, and the whole list is sorted by
 * time at the end. Each sortie points back to its <send>, so the stage must outlive the list.
 */
#include "content/rules/Timeline.h"

#include "content/rules/Fields.h"
#include "game/stage/StageTable.h"

namespace content {

namespace {

/// The ocean has no map layers; its scene scrolls the sea at this speed.
constexpr float kOceanSpeed = 80;

/// A place in a formation.
struct Slot {
    // A formation sets only x; y stays 0.
    Point offset;
    float delay = 0;
};

// A <send> without a formation gets one slot with no offset and no delay, so the caller's loop
// still runs once. The slots "-40 0; 40 0.5" give two units 80 apart, the right one half a second
// later.
std::vector<Slot> formationSlots(const RuleSources& sources, const Element& send)
{
    if (!send.has("formation"))
        return {Slot{}};
    const Element& formation = sources.get("formation", send.get("formation"), send);
    std::vector<Slot> slots;
    for (const std::string& slot : split(formation.get("slots"), ";")) {
        const std::vector<std::string> words = split(slot);
        if (words.size() != 2)
            fail(formation.place(), "the slot \"{}\" is not an offset and a delay", slot);
        slots.push_back({{formation.toNumber(words[0]), 0}, formation.toNumber(words[1])});
    }
    return slots;
}

void addSorties(const RuleSources& sources, const Element& send, float start, const Terrain& terrain,
                std::vector<Sortie>& sorties)
{
    send.allowOnly(
        "t unit path formation count every step flip fire after drop burst fuse arc holds gate-boss toughness");
    const Unit unit(sources, send.get("unit"), send);
    // A unit on the ground is carried along by the map, so its flight is planned with the ground's
    // speed; an air unit gets 0.
    const Airframe airframe{unit.width(), unit.length(), unit.isAir(), unit.isAir() ? 0 : terrain.groundSpeed};
    const std::string flip = send.get("flip", "no");
    if (!isAmong(flip, "no yes both alternate"))
        fail(send.place(), R"("flip" is no, yes, both or alternate)");
    std::vector<float> step = numberList(send, "step");
    // Missing numbers become 0, so that both can be read below: a step of "30" moves each round by
    // 30 in x and 0 in y.
    step.resize(2);
    const int count = send.integer("count", 1);
    if (count < 1)
        fail(send.place(), "it sends nothing");

    for (int round = 0; round < count; ++round) {
        const auto rounds = static_cast<float>(round);
        for (const Slot& slot : formationSlots(sources, send)) {
            // With a section that starts at 10, "t" 2, "every" 1.5 and a slot delay of 0.5, round
            // 2 comes at 10 + 2 + 3 + 0.5 = 15.5.
            const float time = start + send.number("t", 0) + rounds * send.number("every", 0) + slot.delay;
            const Flight flight = planFlight(sources, send, airframe, slot.offset + Point{step[0], step[1]} * rounds);
            // With "alternate" the rounds 0, 1 and 2 fly plain, mirrored and plain. With "both"
            // this stays false, and the two pushes below add the plain flight and its twin.
            const bool mirrored = flip == "yes" || (flip == "alternate" && round % 2 == 1);
            if (!mirrored)
                sorties.push_back({&send, unit, time, flight, false, false});
            if (mirrored || flip == "both")
                sorties.push_back({&send, unit, time, flight.mirrored(), true, false});
        }
    }
    // This must happen before the list is sorted, while the last entry still belongs to this
    // <send>. It marks the one added last, which need not be the latest when slots have delays.
    sorties.back().carriesDrops = true;
}

} // namespace

Terrain Terrain::ofStage(int stage)
{
    const StageRow& row = stageRow(stage);
    if (row.map == MapId::Ocean)
        return {kOceanSpeed, true};
    // Shanghai's streets are its upper layer; Tibet's upper layer is the peaks above the valley floor.
    const ScrollingLayer& ground = row.map == MapId::Shanghai ? row.layers().back() : row.layers().front();
    // The sea around the South Pole counts as water too, although that map scrolls by its own
    // layers.
    return {ground.speed, row.map == MapId::SouthPole};
}

std::vector<Sortie> planTimeline(const RuleSources& sources, const Element& stage, const Terrain& terrain)
{
    std::vector<Sortie> sorties;
    float start = 0;
    for (const Element& section : stage.children) {
        // Rewards stand among the sections of a boss stage and take no time.
        if (section.name == "reward")
            continue;
        if (section.name != "section")
            fail(section.place(), "a stage is made of <section>s");
        section.allowOnly("name length");
        for (const Element& send : section.children) {
            if (send.name != "send")
                fail(send.place(), "a section is made of <send>s");
            addSorties(sources, send, start, terrain, sorties);
        }
        // Sections follow one another by their length alone. A <send> may come later than the end
        // of its section and then overlaps the next one.
        start += section.number("length");
    }

    // The game takes the groups in the order of the table, whatever their times say.
    std::ranges::stable_sort(sorties, {}, &Sortie::time);
    return sorties;
}

} // namespace content
