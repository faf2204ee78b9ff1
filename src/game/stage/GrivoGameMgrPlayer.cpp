/*
 * Creates the local plane, fits it out from the user's upgrades and carries the commands that act
 * on it. CreatePlayer hands the new plane to SetPlayerHandle, which stores it in the run, binds
 * its event callback, starts its fire and puts it on the stage. The command methods look the plane
 * up again through localPlayer and do nothing when there is none, so they may be called before it
 * exists.
 */
#include "game/stage/GrivoGameMgr.h"

#include "engine/core/Log.h"
#include "game/app/KestrixGamer.h"
#include "game/data/DesignSize.h"
#include "game/data/ItemId.h"
#include "game/data/ItemNames.h"
#include "game/data/PlaneType.h"
#include "game/data/SceneId.h"
#include "game/data/user/BKUserData.h"
#include "game/hud/StatusBar.h"
#include "game/player/PlayerBase.h"
#include "game/player/shield/ShieldItem.h"
#include "game/screen/achievement/UIAchievementMgr.h"
#include "game/stage/StageLayout.h"

#include <functional>

namespace {

constexpr int kEndlessGunGrade = 3;
constexpr float kStartHeight = 300;
constexpr float kFlyOutHeight = 1100;
constexpr int kFlyOutSpeed = 2000;
constexpr float kShieldTime = 15;
constexpr int kShieldMaxCoins = 1000;

} // namespace

// Shifts the stored grade, which counts from one, to a zero-based one: a stored 1 gives 0. A
// stored 0 would give -1, so a caller that indexes with the result has to check it, as fitPowerGun
// does.
int GrivoGameMgr::upgradeGrade(const char* key)
{
    return BKUserData::shareBKUserData()->getPlanePropertyGrade(BKUserData::getCurrentUsePlaneName(), key) - 1;
}

void GrivoGameMgr::CreatePlayer()
{
    const bool endless = SceneId::isEndless(m_run.sceneId);
    const int type =
        endless ? PlaneType::kEndless : PlaneChoice::toPlaneType(KestrixGamer::shareKestrixGamer()->m_planeId);
    PlayerBase* plane = PlayerBase::create(type, false);
    if (!plane) {
        engine::logError("GrivoGameMgr::CreatePlayer there is no plane of type {}", type);
        return;
    }
    plane->addShield(ShieldItem::create(0));

    // An endless plane gets a fixed gun grade and skips the upgrades, the wing plane, the start
    // position and the power gun.
    if (endless) {
        plane->setMgGrade(kEndlessGunGrade);
        SetPlayerHandle(type, 0, plane);
        return;
    }
    plane->setPosition(kDesignWidth / 2, kStartHeight);
    plane->setMgGrade(upgradeGrade(GradeKey::kAttack));
    if (const int wingPlane = KestrixGamer::shareKestrixGamer()->m_wingPlaneId; wingPlane != ItemId::kNone) {
        plane->addWingPlane(wingPlane);
        plane->setWingPlaneGrade(
            BKUserData::shareBKUserData()->getWingPlaneGrade(BKUserData::getCurrentUseWingPlane()));
    }
    SetPlayerHandle(type, 0, plane);
    fitPowerGun(*plane);
}

void GrivoGameMgr::fitPowerGun(PlayerBase& plane)
{
    const int grade = upgradeGrade(GradeKey::kXuli);
    // The grade indexes coolTime below, so one outside 0 to kGradeCount - 1 leaves both the status
    // bar and the plane without a power gun setting.
    if (!engine::verify(grade >= 0 && grade < BKPlaneUpgradeInfo::kGradeCount, "the plane has no such power grade"))
        return;
    m_statusBar->setXuliMax(
        BKUserData::shareBKUserData()->getInfoByName(BKUserData::getCurrentUsePlaneName()).coolTime[grade]);
    plane.setPowerGun(grade, true);
}

void GrivoGameMgr::SetPlayerHandle(int type, int slot, PlayerBase* plane)
{
    // Filling slot 0 begins a new set of players and empties the other slots, so slot 0 has to be
    // set before any other.
    if (slot == 0)
        m_run.players = {};
    m_run.players.at(slot) = {type, engine::RefPtr(plane)};

    // Only slot 0 of an endless run gets the endless handler; a plane in another slot reports to
    // PlayerCallBack even there.
    const bool endless = slot == 0 && SceneId::isEndless(m_run.sceneId);
    const auto handler = endless ? &GrivoGameMgr::ChallengePlayerCallBack : &GrivoGameMgr::PlayerCallBack;
    plane->registerEventCallBack(std::bind_front(handler, this));
    plane->setOwnerId(slot);
    plane->startFire();
    // A plane already on the stage is not added again, nor given a second shadow.
    if (!plane->getParent()) {
        addChild(plane, StageZ::Player);
        plane->addShadowTo(this, StageZ::Shadows);
    }
}

PlayerBase* GrivoGameMgr::GetPlayerHandle(int slot) const
{
    // A slot out of range gives null, the same answer as an empty slot.
    return slot >= 0 && slot < std::ssize(m_run.players) ? m_run.players[slot].plane.get() : nullptr;
}

void GrivoGameMgr::GetPlayers(PlayerBase** first, PlayerBase** second) const
{
    // A null argument is logged, but the other pointer is still filled.
    if (!first || !second)
        engine::logError("GrivoGameMgr::GetPlayer param is err!");
    if (first)
        *first = GetPlayerHandle(0);
    if (second)
        *second = GetPlayerHandle(1);
}

void GrivoGameMgr::FreezePlayer()
{
    if (PlayerBase* plane = localPlayer())
        plane->freeze();
}

void GrivoGameMgr::UnfreezePlayer()
{
    if (PlayerBase* plane = localPlayer()) {
        // Ends any invincibility along with the freeze, so the plane can be hurt as soon as it
        // moves again.
        plane->unfreeze();
        plane->clearInvincibleStatus();
    }
}

void GrivoGameMgr::MovePlayer()
{
    // Keeps the plane's x and changes only its height, so it leaves straight along its column.
    if (PlayerBase* plane = localPlayer())
        plane->MoveTo(plane->getPosX(), kFlyOutHeight, kFlyOutSpeed, false);
}

void GrivoGameMgr::PlayerBBFire()
{
    if (PlayerBase* plane = localPlayer())
        plane->startBigSkill(this, StageZ::BigSkill, std::bind_front(&GrivoGameMgr::bigSkillCallFuncND, this));
}

void GrivoGameMgr::PlayerShieldFire()
{
    if (PlayerBase* plane = localPlayer())
        plane->openShield(kShieldTime, kShieldMaxCoins);
}

void GrivoGameMgr::PlayerStartPowerGun(int grade)
{
    if (PlayerBase* plane = localPlayer())
        plane->startPowerByGrade(grade);
}

bool GrivoGameMgr::IsBigBangKilled() const
{
    const PlayerBase* plane = localPlayer();
    // True only while a living plane's big skill is still running; without a plane it is false.
    return plane && !plane->isDead() && !plane->isBigSkillFinish();
}

bool GrivoGameMgr::IsNoDamagePassed() const
{
    // The flag is shared with PlayerCallBack, which sets it on a bullet hit or a ram.
    // ChallengePlayerCallBack does not set it.
    return !UIAchievementMgr::player_has_be_hit;
}
