/*
 * Turns boss declarations into rule files, one for each form, and reads such files back for
 * summaries and checks. compileBoss numbers the forms, compileForm takes the body and guns from
 * BossRig and adds the phases, and arm gives the guns at a mount their barrage. The package is
 * what the steps share: bossBloodTips and checkBossesComplete look up the same paths that
 * compileBosses fills, so they belong after it. The completeness check also needs the picture
 * sheets to be in the package.
 */
#include "content/rules/BossPlanner.h"

#include "content/rules/Barrage.h"
#include "content/rules/BossGuns.h"
#include "content/rules/BossRig.h"
#include "content/rules/Fields.h"
#include "content/rules/StagePlanner.h"
#include "game/boss/BossRuleCheck.h"
#include "game/data/SceneId.h"

namespace content {

namespace {

/// The seconds before a phase's first shot, in which the guns turn and the player takes breath.
constexpr float kPhaseLull = 0.8F;

/// The <barrage> that a <fire> stands for. Nothing restarts a boss's guns, so it goes on for ever.
Element barrageOf(const Element& fire)
{
    if (fire.name != "fire")
        fail(fire.place(), "a phase holds only <fire>");
    if (!fire.has("aim") && !fire.has("angles"))
        fail(fire.place(), "without an aim or an angle the gun would keep the direction of the last phase");
    Element barrage = fire;
    barrage.set("bursts", "forever " + fire.get("pause"));
    // The lull comes on top of the declared delay: 0.5 becomes 1.3 seconds.
    barrage.set("delay", std::to_string(kPhaseLull + fire.number("delay", 0)));
    // compileBarrage refuses attributes that it does not know, so the two that belong to <fire>
    // alone must go.
    std::erase_if(barrage.attributes, [](const Attribute& attribute) { return isAmong(attribute.name, "from pause"); });
    return barrage;
}

// Gun i of the rig and slot i of phase.barrage are the same gun, so the two orders must stay
// alike.
void arm(BossRule& phase, const Element& fire, const BossRig& rig, const BarrageTuning& tuning, BossRuleFile& file)
{
    const Element barrage = barrageOf(fire);
    if (std::ranges::count(rig.guns(), fire.get("from"), &BossRig::Gun::mount) == 0)
        fail(fire.place(), "there is no mount \"{}\"", fire.get("from"));
    for (std::size_t i = 0; i < rig.guns().size(); ++i) {
        const BossRig::Gun& gun = rig.guns()[i];
        // The search goes on after a match, because both guns of a pair carry the mount's name and
        // each needs its own slot.
        if (gun.mount != fire.get("from"))
            continue;
        if (phase.barrage[i] != kRuleNone)
            fail(fire.place(), "\"{}\" already fires in this phase", gun.mount);
        // The mirrored gun gets its own compilation. Identical records share one entry in the
        // table, so guns and phases with the same barrage store the same index.
        const int index = intern(file.table<BarrageRule>(), compileBarrage(barrage, tuning, gun.mirrored));
        store(phase.barrage[i], index, fire, "the barrage");
    }
}

BossRuleFile compileForm(const Element& form, const BarrageTuning& tuning, const RuleSources& sources)
{
    form.allowOnly("life");
    const BossRig rig(form, sources);
    // A copy, to which the phases and barrages are added; the rig itself stays as it was built.
    BossRuleFile file = rig.file();
    auto& phases = file.table<BossRule>();
    store(phases.front().life, form.number("life"), form, "the life");

    // Empty until the first phase has been read, which tells that phase from the later ones.
    std::optional<float> lastShare;
    for (const Element& source : form.children) {
        if (source.name != "phase")
            continue;
        source.allowOnly("below");
        const float share = source.number("below", 1);
        // The first phase must have a share of 1. Each later share must lie above 0 and below the
        // one before, as in 1, 0.5, 0.25.
        if (lastShare ? share >= *lastShare || share <= 0 : share != 1)
            fail(source.place(), "the phases start at full life, and each further one below the last");
        // The first phase uses the record that the rig has already made. Later ones add their own:
        // with a life of 2000, a share of 0.5 stores a threshold of 1000.
        if (lastShare) {
            BossRule& phase = phases.emplace_back();
            store(phase.life_line, form.number("life") * share, source, "the threshold");
            // The threshold also stands where record 0 keeps the life, for readers that look for it there.
            phase.life = phase.life_line;
        }
        lastShare = share;
        for (const Element& fire : source.children)
            arm(phases.back(), fire, rig, tuning, file);
    }
    return file;
}

void compileBoss(const Element& boss, const RuleSources& sources, const WeaponRuleFile& guns, Package& files)
{
    boss.allowOnly("stage mode damage bullet-speed fire-rate");
    if (!isAmong(boss.get("mode"), "campaign boss"))
        fail(boss.place(), R"(the mode is "campaign" or "boss")");
    const BossStage* stage = findBossStage(boss.integer("stage"));
    // An unknown stage is caught first, so the count of forms is read only from a stage that was
    // found.
    if (!stage || std::ssize(boss.children) != stage->forms)
        fail(boss.place(), "the game looks for {} forms in this stage", stage ? stage->forms : 0);

    int number = stage->firstRule;
    for (const Element& form : boss.children) {
        const BossRuleFile file = compileForm(form, BarrageTuning::of(boss), sources);
        // Each form is checked against the complete gun table before its file enters the package.
        if (const auto fault = findBossRuleFault(stage->kind, file, guns.table<WeaponMgRule>()); !fault.empty())
            fail(form.place(), "the game would refuse this form: {}", fault);
        // emplace keeps an existing entry and reports it, so a second boss for the same stage and
        // mode fails here and replaces nothing.
        if (!files.emplace(bossRulePath(number++, boss.get("mode") == "boss"), ruleBytes(file)).second)
            fail(boss.place(), "this stage already has a boss in this mode");
    }
}

/// The forms of the stage's boss, up to the first that has no rules.
std::vector<BossRuleFile> formsOf(const Package& files, const BossStage& stage, bool bossMode)
{
    std::vector<BossRuleFile> forms;
    for (int i = 0; i < stage.forms; ++i) {
        const auto found = files.find(bossRulePath(stage.firstRule + i, bossMode));
        if (found == files.end())
            break;
        forms.push_back(BossRuleFile::decode(std::as_bytes(std::span(found->second))).value());
    }
    return forms;
}

// The body needs one sheet, and each part another in the folder of the same boss.
void checkPictures(const BossRuleFile& form, const Package& files, int stage)
{
    const BossRule& look = form.table<BossRule>().front();
    std::vector sheets{fmt::format("role/boss/{}/{}.plist", look.res_id, look.sprite_id)};
    for (const RapidPartRule& part : form.table<RapidPartRule>())
        sheets.push_back(fmt::format("role/boss/{}/ex/pt/{}.plist", look.res_id, part.sprite_id));
    for (const std::string& sheet : sheets) {
        if (!files.contains(sheet))
            fail("rules/", "the boss of stage {} needs the sheet {}", stage, sheet);
    }
}

} // namespace

void compileBosses(const RuleSources& sources, Package& files)
{
    // Compiled once and before the bosses, whose forms are all checked against this table.
    const WeaponRuleFile guns = compileBossGuns(sources);
    for (const Element& boss : sources.all("boss"))
        compileBoss(boss, sources, guns, files);
}

std::string bossBloodTips(const Package& files)
{
    std::string rows = R"(["gate", "blood"])";
    for (int gate = 0; gate < SceneId::kStageCount; ++gate) {
        int blood = gateBossLife(files, gate);
        if (const BossStage* stage = findBossStage(gate)) {
            // Record 0 of a form holds its full life, while later records hold thresholds. Forms
            // of 3000 and 2000 therefore add 5000.
            for (const BossRuleFile& form : formsOf(files, *stage, true))
                blood += form.table<BossRule>().front().life;
        }
        rows += fmt::format(",\n  [{}, {}]", gate, blood);
    }
    return fmt::format("[\n  {}\n]\n", rows);
}

void checkBossesComplete(const Package& files)
{
    for (const BossStage& stage : kBossStages) {
        for (const bool bossMode : {false, true}) {
            const auto forms = formsOf(files, stage, bossMode);
            // compileBoss accepts only a full set of forms, so finding the first one is enough to
            // know that its boss was declared.
            if (forms.empty())
                fail("rules/", "stage {} has no boss in {}", stage.stage, bossMode ? "boss mode" : "the campaign");
            for (const BossRuleFile& form : forms)
                checkPictures(form, files, stage.stage);
        }
    }
}

} // namespace content
