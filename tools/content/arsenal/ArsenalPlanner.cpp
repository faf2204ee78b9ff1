/*
 * Turns the arsenal's XML into a package of configuration files and registers that work as one
 * job. The planes are collected in document order, and the three tables are built from that same
 * list before the upgrade tips are added.
 */
#include "content/arsenal/ArsenalPlanner.h"

#include "content/arsenal/Arsenal.h"
#include "content/core/Error.h"
#include "content/core/Files.h"

namespace content {

Package expandArsenal(const std::string& source)
{
    // Must outlive the planes, which only point into it. The returned package holds finished text,
    // so the document can go at the end.
    tinyxml2::XMLDocument document;
    if (document.Parse(source.data(), source.size()) != tinyxml2::XML_SUCCESS || !document.RootElement())
        fail(fmt::format("{}:{}", kArsenalSource, document.ErrorLineNum()), "is not an XML document");

    std::vector<ArsenalPlane> planes;
    const tinyxml2::XMLElement& root = *document.RootElement();
    for (auto* plane = root.FirstChildElement("plane"); plane; plane = plane->NextSiblingElement("plane"))
        planes.emplace_back(*plane);

    Package files{{"config/config_player.json", playerTable(planes)},
                  {"config/config_maingun.json", mainGunTable(planes)},
                  {"config/config_power.json", powerTable(planes)}};
    for (const ArsenalPlane& plane : planes) {
        if (plane.self().has("tipFile"))
            files[fmt::format("config/plane_upgrade_tip_{}.json", plane.self().integer("tipFile"))] =
                upgradeTips(plane);
    }
    return files;
}

void planArsenal(Plan& plan)
{
    // The lambda keeps its own copy of the path and reads the file when the job runs, not while
    // planning. Without the source, no job is added and nothing is thrown.
    const auto expand = [path = plan.sources / kArsenalSource](const auto&) { return expandArsenal(readFile(path)); };
    if (std::filesystem::exists(plan.sources / kArsenalSource))
        plan.jobs.push_back({"config/config_player.json", kArsenalSource, "", expand});
}

} // namespace content
