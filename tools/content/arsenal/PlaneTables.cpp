/*
 * Writes the player table and the main-gun table as JSON text. Small functions each format one
 * record from attributes read at a grade, and the two table functions walk the planes and grades
 * and join the results. Records refer to each other by number: by the plane's id in the player
 * table, and by a running pattern number between gun grades, barrages and bullet groups.
 */
#include "content/arsenal/Arsenal.h"

#include <fmt/format.h>

namespace content {

namespace {

/// The pause between bursts costs a frame, so a gun without one fires a very long burst.
constexpr int kUnbrokenBurst = 100000;

// The count comes first, then all coordinates in one run: the points 1,2 and 3,4 become
// "2,1;2;3;4". A plane without an outline gets the bare count "0".
std::string outlineText(const ArsenalPlane& plane)
{
    if (!plane.self().has("outline"))
        return "0";
    std::vector<std::string> points;
    for (const Offset point : plane.shared("outline").offsets("points"))
        points.push_back(pointText(point));
    return fmt::format("{},{}", points.size(), fmt::join(points, ";"));
}

/// A plane's gun, life table and animation all go by the plane's id.
std::string playerRecord(const ArsenalPlane& plane)
{
    // The three grade limits come from the grade that play can reach, although the records
    // themselves may go on to grade 10. A plane without a <life> gets life type -1, as playerTable
    // writes no life record for it.
    const Graded self = plane.self();
    return fmt::format(R"({{"id":{0},"resource":{0},"name":"{1}","price":{2},"speed":{3},"powerType":{4},)"
                       R"("mainGunType":{0},"lifeType":{5},"maxPowerGrade":{6},"maxMainGunGrade":{6},)"
                       R"("maxLifeGrade":{6},"collision":"{7}","gunPosition":"0;50","animation":{0}}})",
                       plane.id(), self.text("name"), self.integer("price", 0), self.integer("speed", 0),
                       powerKind(plane), plane.has("life") ? plane.id() : -1, plane.top(), outlineText(plane));
}

std::string lifeRecord(const ArsenalPlane& plane)
{
    std::vector<std::string> grades;
    // Called only for planes with a <life>, for which the last grade is 10, so there are eleven
    // entries even when the plane's top is lower.
    for (int grade = 0; grade <= plane.lastGrade(); ++grade) {
        const Graded life = plane.at("life", grade);
        grades.push_back(fmt::format(R"({{"grade":{},"needCoin":{},"lifeValue":{}}})", grade, life.integer("cost"),
                                     life.integer("blood")));
    }
    return fmt::format(R"({{"id":{},"content":{}}})", plane.id(), jsonArray(grades));
}

std::string animationRecord(const ArsenalPlane& plane)
{
    const Graded poses = plane.shared("poses");
    std::string record = fmt::format(R"({{"id":{0},"resource":{0})", plane.id());
    // All six keys are written for each plane; a pose that the shared element lacks becomes
    // "-1;-1".
    for (const char* pose : {"normal", "enter", "left", "right", "broken", "turn"})
        record += fmt::format(R"(,"{}":"{}")", pose, poses.has(pose) ? poses.text(pose) : "-1;-1");
    return record + "}";
}

// Here barrage is the number of the barrage record made for this same plane and grade. The damage
// must be given, while cost and aiming fall back to 0.
std::string gunGrade(const Graded& gun, std::size_t barrage)
{
    return fmt::format(R"({{"grade":{},"needCoin":{},"life":1,"hit":{},"rotateSpeed":0,"attackType":{},"barrage":{},)"
                       R"("sound":-1,"effect":-1,"animation":-1,"collision":"0","hole":"1,0;0"}})",
                       gun.grade(), gun.integer("cost", 0), gun.integer("hit"), gun.integer("aims", 0), barrage);
}

std::string barrageRecord(const Graded& gun, std::size_t id)
{
    // The id is written twice, since a barrage and its bullet group share one number. The interval
    // and speed are required; the burst, pause and sway have fallbacks.
    return fmt::format(R"({{"id":{0},"fireCount":{1},"firefreq":{2},"fireSpeed":{3},"barrageGap":{4},"swing":{5},)"
                       R"("bulletGroups":"{0}"}})",
                       id, gun.integer("burst", kUnbrokenBurst), gun.integer("interval"), gun.integer("speed"),
                       gun.integer("pause", 0), gun.integer("sways", 0));
}

std::string bulletGroupRecord(const Graded& gun, std::size_t id)
{
    std::vector<std::string> bullets;
    for (const VolleyBullet& bullet : gun.bullets("bullets")) {
        // The size of a bullet is an offset from the gun's picture number: picture 40 with size 2
        // gives resource 42. Both are read at the gun's grade, so the picture can change as the
        // gun is upgraded.
        bullets.push_back(fmt::format(R"({{"track":0,"resource":{},"collision":0,"position":"{}"}})",
                                      gun.integer("picture") + bullet.size, pointText(bullet.offset)));
    }
    return fmt::format(R"({{"id":{},"angle":90,"boomEffect":0,"content":{}}})", id, jsonArray(bullets));
}

} // namespace

std::string playerTable(const std::vector<ArsenalPlane>& planes)
{
    std::vector<std::string> players, lives, animations;
    for (const ArsenalPlane& plane : planes) {
        players.push_back(playerRecord(plane));
        animations.push_back(animationRecord(plane));
        if (plane.has("life"))
            lives.push_back(lifeRecord(plane));
    }
    return fmt::format(R"({{"player":{},"playerLife":{},"playerAnimation":{}}})", jsonArray(players), jsonArray(lives),
                       jsonArray(animations));
}

std::string mainGunTable(const std::vector<ArsenalPlane>& planes)
{
    std::vector<std::string> guns, barrages, groups;
    for (const ArsenalPlane& plane : planes) {
        std::vector<std::string> grades;
        // A plane without a <life> stops at its top, so top 3 gives four entries. A plane without
        // a <gun> is refused at the first grade.
        for (int grade = 0; grade <= plane.lastGrade(); ++grade) {
            const Graded gun = plane.at("gun", grade);
            // Numbers run on across planes: after a first plane with eleven grades, the next one
            // starts at 11. The size must be taken before the barrage is added, and both lists
            // must grow together, or the ids no longer match the positions.
            const std::size_t pattern = barrages.size();
            grades.push_back(gunGrade(gun, pattern));
            barrages.push_back(barrageRecord(gun, pattern));
            groups.push_back(bulletGroupRecord(gun, pattern));
        }
        guns.push_back(fmt::format(R"({{"id":{},"content":{}}})", plane.id(), jsonArray(grades)));
    }
    return fmt::format(R"({{"mainGun":{},"mainGunBarrage":{},"mainGunBulletGroups":{},"mainGunAnimation":[]}})",
                       jsonArray(guns), jsonArray(barrages), jsonArray(groups));
}

} // namespace content
