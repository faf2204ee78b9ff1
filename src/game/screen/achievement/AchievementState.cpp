/*
 * Keeps one integer per achievement in the settings store and counts the reached ones by reading
 * them all back.
 */
#include "game/screen/achievement/AchievementState.h"

#include "game/data/save/ObscuredSettings.h"

namespace {

/// "aca" to "acy".
std::string stateKey(E_ACHIEVEMENT achievement)
{
    // The letter comes from the enum's number: 0 gives "aca" and 24 gives "acy". Renumbering the
    // enum would attach stored progress to other achievements.
    return std::string("ac") + static_cast<char>('a' + achievement);
}

} // namespace

int getAchievementState(E_ACHIEVEMENT achievement)
{
    return BKGetIntegerForKey(stateKey(achievement).c_str());
}

void setAchievementState(E_ACHIEVEMENT achievement, int state)
{
    BKSetIntegerForKey(stateKey(achievement).c_str(), state);
}

int getAchievedCount()
{
    int count = 0;
    for (int id = 0; id < kAchievementCount; ++id) {
        if (getAchievementState(E_ACHIEVEMENT{id}) >= kAchievementReached)
            ++count;
    }
    return count;
}
