#include "content/rules/RulePlanner.h"

#include "content/core/Files.h"
#include "content/rules/BossGuns.h"
#include "content/rules/BossPlanner.h"
#include "content/rules/Fields.h"
#include "content/rules/StagePlanner.h"

namespace content {

Package compileRules(const RuleSources& sources)
{
    Package files;
    compileStages(sources, files);
    files["rule/rule.weapon"] = ruleBytes(compileBossGuns(sources));
    // The game insists on the file, but reads none of its records.
    files["rule/rule.player"] = ruleBytes(PlayerRuleFile());
    compileBosses(sources, files);
    files["config/boss_blood_tip.json"] = bossBloodTips(files);
    return files;
}

void planRules(Plan& plan)
{
    const std::filesystem::path folder = plan.sources / "rules";
    std::map<std::string, std::string> texts;
    for (const std::string& file : listFiles(folder)) {
        if (file.ends_with(".xml"))
            texts[file] = readFile(folder / file);
    }
    plan.checks.emplace_back(checkBossesComplete);
    // No key: compiling all the rules takes less time than a single picture.
    plan.jobs.push_back({"rule/", "rules/", "", [texts](const auto&) { return compileRules(RuleSources(texts)); }});
    plan.checks.emplace_back(checkStagesComplete);
}

} // namespace content
