// What `set` can change, so that a scenario starts where its story does.
#include "playtest/scenario/Vocabulary.h"

#include "engine/core/Settings.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/data/save/ProgressStore.h"
#include "game/data/user/BKUserData.h"
#include "game/hud/StatusBar.h"
#include "game/player/PlayerBase.h"
#include "game/stage/GrivoGameMgr.h"

namespace playtest {
namespace {

// Throws instead of returning null, so a setting that needs the plane fails its line with a clear
// message. The status bar below is handled alike.
PlayerBase& plane()
{
    if (!Session::plane())
        throw std::runtime_error("there is no plane outside a stage");
    return *Session::plane();
}

StatusBar& statusBar()
{
    StatusBar* bar = GrivoGameMgr::shareGrivoGameMgr()->getStatusBar();
    if (!bar)
        throw std::runtime_error("there is no status bar outside a stage");
    return *bar;
}

void setCoins(Words& words)
{
    // Taking away the whole total first makes the number given the new total, not an addition to
    // the old one.
    QvtSubCoin(QvtGetCoinTotall());
    QvtAddCoin(words.integer());
}

/// As if they had been picked up, so they count as medals too.
void setRunCoins(Words& words)
{
    GrivoGameMgr* manager = GrivoGameMgr::shareGrivoGameMgr();
    const int coins = words.integer();
    // Medals move by the same difference as the coins, and this has to be worked out before the
    // coin count is overwritten. With 12 medals and 10 coins, setting 25 coins gives 27 medals.
    manager->SetSceneMedals(manager->GetSceneMedals() + coins - manager->GetPlayerCoin());
    manager->SetPlayerCoin(coins);
}

void setItem(Words& words)
{
    const int item = words.integer();
    // Hands over the difference from what is held: to reach 5 with 2 in hand it passes 3, and a
    // lower goal gives a negative number.
    QvtSetHaveItem(item, words.integer() - QvtGetTotallItemsHave(item));
}

void setObscuredInteger(Words& words)
{
    // The key is taken in its own statement because both arguments read from the same words and
    // their order of evaluation is unspecified.
    const std::string key = words.text();
    BKSetIntegerForKey(key.c_str(), words.integer());
}

void setString(Words& words)
{
    const std::string key = words.text();
    engine::Settings::setString(key, words.text());
}

void setInvincible(Words& words)
{
    if (words.integer() != 0)
        plane().setInvincibleStatus(0);
    else
        plane().clearInvincibleStatus();
}

// Each entry takes its own words; `cleared` and `dead` take none, so anything after them is
// reported as a word too many.
const Glossary<std::function<void(Words&)>> kSettings{
    {"coins", setCoins},
    {"item", setItem},
    {"setting", setObscuredInteger},
    {"string", setString},
    {"nickname", [](Words& words) { QvtSetNickName(words.text().c_str()); }},
    {"passed", [](Words& words) { BKUserData::setScenePass(words.integer()); }},
    {"lives", [](Words& words) { GrivoGameMgr::shareGrivoGameMgr()->setPlaneLifeCount(words.integer()); }},
    {"run-coins", setRunCoins},
    {"charge", [](Words& words) { statusBar().setXuliCurrent(static_cast<float>(words.number())); }},
    {"gun-grade", [](Words& words) { plane().setMgGrade(words.integer()); }},
    {"invincible", setInvincible},
    {"cleared", [](Words&) { GrivoGameMgr::shareGrivoGameMgr()->SendCommand(GAME_COMMAND_GATE_NEXT); }},
    {"dead", [](Words&) { plane().killPlayer(); }},
};

} // namespace

void applySetting(Session& session, Words& words)
{
    // Waits before the change is made, so that it does not overlap with saves still under way.
    session.waitForSaves();
    lookUp(kSettings, words)(words);
}

} // namespace playtest
