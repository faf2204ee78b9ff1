/*
 * Builds the part of a boss's rule file that does not change between phases: body, pieces, guns
 * and walk. The constructor goes through the form's children in their written order, and each
 * reader adds to the shared m_file. That order matters for the walk, which moves only the pieces
 * already added. Guns are recorded twice, in the file and in m_guns, at matching positions, so
 * that barrages can later be assigned by mount name.
 */
#include "content/rules/BossRig.h"

#include "content/rules/Fields.h"
#include "game/boss/BossRuleCheck.h"

namespace content {

namespace {

// Serves any record with x and y fields: the body's start, a piece's offset and a gun's offset.
template <typename Record>
void storeOffset(Record& record, const Element& source, std::string_view attribute)
{
    const auto point = source.numbers(attribute, 2);
    store(record.x, point[0], source, "x");
    store(record.y, point[1], source, "y");
}

} // namespace

BossRig::BossRig(const Element& form, const RuleSources& sources)
{
    // look() and body() return the front records of these tables, so both must exist before any
    // child is read.
    m_file.table<BossRule>().emplace_back();
    m_file.table<RapidBodyRule>().emplace_back();
    for (const Element& child : form.children) {
        if (child.name == "body")
            readBody(child);
        else if (child.name == "piece")
            addPiece(child);
        else if (child.name == "mount")
            addMount(child, sources);
        else if (child.name == "walk")
            writeWalk(child);
        else if (child.name != "phase")
            fail(child.place(), "<{}> is not one of: body piece walk mount phase", child.name);
    }
    // Tested after all the children, since the body may stand anywhere among them. A form without
    // a body fails here too.
    if (ruleOutline(body().outline).empty())
        fail(form.place(), "a form needs a body with an outline, or it cannot be shot down");
}

void BossRig::readBody(const Element& source)
{
    source.allowOnly("folder sprite start outline");
    store(look().res_id, source.number("folder"), source, "the folder");
    store(look().sprite_id, source.number("sprite"), source, "the sprite");
    storeOffset(body(), source, "start");
    storePoints(body().outline, source.get("outline"), source, "the outline");
}

void BossRig::addPiece(const Element& piece)
{
    piece.allowOnly("sprite offset z lands");
    if (body().part_count == RULE_RAPID_BODY_PART_MAX)
        fail(piece.place(), "a form has at most {} pieces", RULE_RAPID_BODY_PART_MAX);

    RapidPartRule& part = m_file.table<RapidPartRule>().emplace_back();
    // The piece takes the next free slot, and its depth goes into that same slot of the body. The
    // limit above keeps the slot inside the array.
    part.z_slot = body().part_count++;
    store(body().part_z[static_cast<std::size_t>(part.z_slot)].z, piece.number("z", -1), piece, "z");
    store(part.sprite_id, piece.number("sprite"), piece, "the sprite");
    storeOffset(part, piece, "offset");
    if (!piece.has("lands"))
        return;
    // A negative frame turns into a huge unsigned number, and so fails the range test below.
    const auto frame = static_cast<std::size_t>(piece.integer("lands"));
    if (frame >= part.print.size())
        fail(piece.place(), "only the first {} frames can leave a footprint", part.print.size());
    part.print[frame].flag = 1;
}

void BossRig::addMount(const Element& mount, const RuleSources& sources)
{
    mount.allowOnly("name gun offset pair");
    BossRule::Weapon weapon;
    store(weapon.id, sources.get("gun", mount.get("gun"), mount).number("id"), mount, "the gun");
    storeOffset(weapon, mount, "offset");

    for (int side = 0; side < (mount.integer("pair", 0) != 0 ? 2 : 1); ++side) {
        // Tested for each side, so a pair that has room for only one gun is refused.
        if (look().weapon_count == BossRule::kMaxWeapons)
            fail(mount.place(), "a form has at most {} guns", BossRule::kMaxWeapons);
        look().weapon[static_cast<std::size_t>(look().weapon_count++)] = weapon;
        m_guns.push_back({mount.get("name"), side == 1});
        // Turns the offset over for the second gun of a pair: a mount at x 24 puts guns at 24 and
        // -24.
        weapon.x = static_cast<std::int16_t>(-weapon.x);
    }
}

/// The body moves `pace` pixels a tick. Every `hold` ticks the legs catch up with it and show their next frame, so a
/// stride takes them exactly as far as the body.
void BossRig::writeWalk(const Element& walk)
{
    using Step = RapidMotionRule::Step;
    walk.allowOnly("rate pace hold frames");
    const int hold = walk.integer("hold");
    const int frames = walk.integer("frames");
    auto& parts = m_file.table<RapidPartRule>();
    // Only the first pieces, up to kCrabLegs, act as legs; later ones get no steps. The span stays
    // valid because no piece is added while the walk is written.
    const std::span legs = std::span(parts).first(std::min(parts.size(), kCrabLegs));

    RapidMotionRule& motion = m_file.table<RapidMotionRule>().emplace_back();
    // The script needs one body step for each tick and one step for each leg in each frame. With 6
    // frames, a hold of 4 and 8 legs, that is 6 * (4 + 8) = 72. A hold below 1 must fail here,
    // before it is used as a divisor.
    if (hold < 1 || frames < 1 || frames > std::ssize(RapidPartRule().step_dy)
        || frames * (hold + std::ssize(legs)) > std::ssize(motion.steps))
        fail(walk.place(), "the stride does not fit a script of {} steps", motion.steps.size());
    store(motion.fps, walk.number("rate"), walk, "the rate");
    store(body().step_dy.front().dy, walk.number("pace"), walk, "the pace");

    const auto add = [&](const Step& step) { motion.steps[static_cast<std::size_t>(motion.step_count++)] = step; };
    for (int tick = 1; tick <= frames * hold; ++tick) {
        add({tick, Step::kBody, 0, 0});
        if (tick % hold != 0)
            continue;
        // The frame wraps to 0 at the end of the stride: 3 frames with a hold of 4 show frames 1,
        // 2 and 0 at ticks 4, 8 and 12.
        const int frame = tick / hold % frames;
        for (std::size_t leg = 0; leg < legs.size(); ++leg) {
            // At a pace of 2 and a hold of 4, a leg moves 8 pixels at once, as far as the body
            // went in those ticks.
            store(legs[leg].step_dy[static_cast<std::size_t>(frame)].dy, walk.number("pace") * static_cast<float>(hold),
                  walk, "a leg's step");
            add({tick, Step::kPart, static_cast<int>(leg), frame});
        }
    }
}

} // namespace content
