/*
 * Turns the declared stages, the endless mode and the preview into rule files and collects them in
 * one package, keyed by path. A stage is planned as a timeline, checked, written out as tables and
 * checked again for its coins before it is stored. The endless mode and the preview have no
 * timeline and hold bare enemy records. The last two functions read the package back, so
 * `compileStages` has to fill it first.
 */
#include "content/rules/StagePlanner.h"

#include "content/rules/Fields.h"
#include "content/rules/StageChecks.h"
#include "content/rules/StageTables.h"
#include "content/rules/StageWriter.h"
#include "game/data/SceneResources.h"
#include "game/enemy/EnemyRuleFiles.h"

namespace content {

namespace {

using EnemyRuleFiles::kEndlessPath;
using EnemyRuleFiles::kEndlessUnits;
using EnemyRuleFiles::kPreviewEnemy;
using EnemyRuleFiles::kPreviewPath;
using EnemyRuleFiles::stagePath;

void addFile(Package& files, const std::string& path, const NpcRuleFile& file, const Element& source)
{
    // `emplace` leaves an existing entry alone and reports false, so a second stage with the same
    // number and mode stops the build instead of replacing the first.
    if (!files.emplace(path, ruleBytes(file)).second)
        fail(source.place(), "{} is declared twice", path);
}

void compileStage(const RuleSources& sources, const Element& stage, bool bossMode, Package& files)
{
    stage.allowOnly("number title need-power firepower damage bullet-speed fire-rate coins");
    const int number = stage.integer("number");
    // The terrain and the file path both depend on this number, so it is checked before either is
    // made.
    if (!SceneId::isCampaign(number))
        fail(stage.place(), "the stages are numbered from 0 to {}", SceneId::kLastStage);

    const Terrain terrain = Terrain::ofStage(number);
    const std::vector<Sortie> sorties = planTimeline(sources, stage, terrain);
    checkPlayable(stage, number, sorties);
    // Only the normal stages are checked for gaps; a boss stage may leave the sky empty.
    if (!bossMode)
        checkNoEmptySky(sorties);
    const NpcRuleFile file = writeStage(sources, stage, terrain, sorties);
    // This check reads the written enemy records, so it has to follow `writeStage`.
    checkCoins(stage, file);
    addFile(files, stagePath(number, bossMode), file, stage);
}

/// The game flies these itself, and they do not fire.
EnemyRule looseEnemy(const RuleSources& sources, const Element& mode, const std::string& name)
{
    const Unit unit(sources, name, mode);
    return unit.record(unit.toughness() * mode.number("firepower"), 1, false);
}

NpcRuleFile compileEndless(const RuleSources& sources, const Element& endless)
{
    endless.allowOnly("firepower units");
    NpcRuleFile file;
    auto& enemies = file.table<EnemyRule>();
    for (const std::string& name : split(endless.get("units"))) {
        enemies.push_back(looseEnemy(sources, endless, name));
        // The index is the position in the table: the first unit gets 0, the second 1.
        enemies.back().index = static_cast<std::int16_t>(enemies.size() - 1);
        if (std::ranges::count(kEndlessEnemyIds, enemies.back().enemyId) == 0)
            fail(endless.place(), "the endless mode does not load the pictures of \"{}\"", name);
    }
    if (enemies.size() != kEndlessUnits)
        fail(endless.place(), "the endless mode takes {} units", kEndlessUnits);
    return file;
}

NpcRuleFile compilePreview(const RuleSources& sources, const Element& preview)
{
    preview.allowOnly("firepower unit");
    const EnemyRule enemy = looseEnemy(sources, preview, preview.get("unit"));
    if (enemy.enemyId != kPreviewEnemy)
        fail(preview.place(), "the preview shows enemy {}", kPreviewEnemy);
    NpcRuleFile file;
    // Fills the positions 0 to `kPreviewEnemy` with the same record, so that a lookup by the
    // enemy's number finds it.
    file.table<EnemyRule>().assign(kPreviewEnemy + 1, enemy);
    return file;
}

} // namespace

void compileStages(const RuleSources& sources, Package& files)
{
    for (const Element& stage : sources.all("stage"))
        compileStage(sources, stage, false, files);
    for (const Element& stage : sources.all("boss-stage"))
        compileStage(sources, stage, true, files);
    for (const Element& endless : sources.all("endless"))
        addFile(files, kEndlessPath, compileEndless(sources, endless), endless);
    for (const Element& preview : sources.all("preview"))
        addFile(files, kPreviewPath, compilePreview(sources, preview), preview);
    // The two tables cover all the stages together, so they are written once, after the loops.
    files["config/config_gate.json"] = gateTable(sources);
    files["config/config_bossmode.json"] = bossModeTable(sources);
}

int gateBossLife(const Package& files, int gate)
{
    const auto found = files.find(stagePath(gate, true));
    if (found == files.end())
        return 0;
    const NpcRuleFile file = NpcRuleFile::decode(std::as_bytes(std::span(found->second))).value();
    // A boss that flies several legs has a strategy record for each, all with the same enemy
    // index, so the first match is enough.
    const auto boss = std::ranges::find(file.table<StrategyRule>(), 1, &StrategyRule::gateBoss);
    return boss == file.table<StrategyRule>().end() ? 0 : file.record<EnemyRule>(boss->enemyIndex)->life;
}

void checkStagesComplete(const Package& files)
{
    std::vector<std::string> paths{kEndlessPath, kPreviewPath};
    // Each stage number needs two files, one for each mode. The check stops at the first path that
    // is missing.
    for (int number = 0; number < SceneId::kStageCount; ++number)
        paths.insert(paths.end(), {stagePath(number, false), stagePath(number, true)});
    for (const std::string& path : paths) {
        if (!files.contains(path))
            fail("rules/", "nothing declares {}", path);
    }
}

} // namespace content
