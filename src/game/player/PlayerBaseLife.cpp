/*
 * Keeps the plane's blood, which is stored encrypted, and takes the plane through hits, death and
 * revival. A collision leads to takeHit(), which reports it through sendEvent() and then judges
 * the blood that remains: death, the broken look or a red flash. killPlayer() shuts the plane
 * down, playDieAction() sets off blasts around it until crash() hides it, and reviveLife() brings
 * it back. These last two and killPlayer() send their event at the very end, so a handler that
 * calls back finds their work done.
 */
#include "game/player/PlayerBase.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/SpriteBatch.h"
#include "game/data/DesignSize.h"
#include "game/data/Random.h"
#include "game/data/save/ValueGuard.h"
#include "game/effect/BoomLayer.h"
#include "game/effect/SoundPlayer.h"
#include "game/enemy/EnemyNode.h"
#include "game/player/shield/ShieldItem.h"
#include "game/player/skill/BigSkill.h"
#include "game/stage/GrivoGameMgr.h"

namespace {

// The status flags.
constexpr int kInvincible = 1;
constexpr int kFlashing = 2;

constexpr int kHeavyBulletPower = 30;
// A share of full life: with a life of 100 the plane breaks at 29 left, not at 30.
constexpr float kBrokenBloodShare = 0.3F;
constexpr float kHitFlashSeconds = 2.1F;
constexpr int kInvincibilityCoins = 1000;

constexpr float kBlastInterval = 0.1F;
constexpr int kBlastReach = 80;
constexpr int kBlastSoundOdds = 4;
constexpr float kDeathZoomSeconds = 0.6F;
constexpr float kDeathZoomShortHold = 0.1F;
constexpr float kDeathZoomReturnSeconds = 0.5F;
constexpr float kDeathZoomScale = 1.2F;

constexpr int kCrackCount = 4;
constexpr int kFirstShatteredCrack = 2;
/// Cracks keep to the lower half of the screen, away from where enemies come in.
constexpr int kCrackAreaWidth = static_cast<int>(kDesignWidth);
constexpr int kCrackAreaHeight = static_cast<int>(kDesignHeight / 2);
constexpr float kCrackReddenSeconds = 0.1F;
constexpr float kCrackPaleSeconds = 1;
constexpr float kCrackFadeSeconds = 10;

engine::Vec2 randomPoint(int width, int height)
{
    const int x = Random::below(width);
    return {x, Random::below(height)};
}

} // namespace

int PlayerBase::getLife() const
{
    return QvtDecrypt(m_maxBlood);
}

int PlayerBase::getRemainLife() const
{
    return QvtDecrypt(m_blood);
}

void PlayerBase::reduceBlood(int damage)
{
    // Worked out in 64 bits so that an extreme damage cannot overflow. The result stays between 0
    // and full life: 20 left less 50 gives 0, and a negative damage heals up to the full amount.
    // The inner max() keeps the upper bound from falling below 0, which std::clamp does not allow.
    const std::int64_t left = std::int64_t{getRemainLife()} - damage;
    m_blood = QvtEncrypt(static_cast<int>(std::clamp<std::int64_t>(left, 0, std::max(getLife(), 0))));
}

void PlayerBase::recoverBlood()
{
    m_blood = m_maxBlood;
    playAnimation(PlaneLook::Normal | PlaneLook::TintOff);
    clearGlass();
}

bool PlayerBase::isBroken() const
{
    // Goes by the look, not by the blood; showUnlessBroken() uses it to keep a steering look from
    // replacing the damage.
    return (m_animationState & PlaneLook::Broken) != 0;
}

bool PlayerBase::collisionDetect(BulletBase* bullet)
{
    if (isOutOfPlay())
        return false;
    // Asked before m_collidable, so the big skill and the shield can stop bullets even while the
    // plane itself cannot be hit.
    if (isScreenedFrom(bullet))
        return true;

    engine::Vec2 point;
    if (!m_collidable || !PlaneBase::collisionDetect(bullet, point))
        return false;
    // An invincible plane takes no harm here, yet the bullet still counts as having hit.
    takeHit(PLAYER_EVENT_HIT_BULLET, {.bullet = bullet});
    return true;
}

bool PlayerBase::isScreenedFrom(BulletBase* bullet)
{
    if (engine::Vec2 point; m_bigSkill && m_bigSkill->collisionDetect(bullet, point)) {
        BoomLayer& effects = *BoomLayer::shareBoomLayer();
        effects.Play(BoomKind::Spark, point, false);
        effects.Play(bullet->getPower() > kHeavyBulletPower ? BoomKind::Medium : BoomKind::Small, point, false);
        return true;
    }
    return m_shield && m_shield->IsVaild() && m_shield->detectAttack(bullet);
}

bool PlayerBase::collisionDetectWithEnemy(EnemyNode* enemy)
{
    if (!enemy) {
        engine::logError("PlayerBase::collisionDetectWithEnemy the enemy is null!");
        return false;
    }

    engine::Vec2 point;
    if (isOutOfPlay() || !enemy->isAir() || enemy->getSizeClass() > 0
        || !enemy->calculateCrossWithCircle(m_planePosition, m_collisionRadius, point))
        return false;
    takeHit(PLAYER_EVENT_HIT_ENEMY, {.enemy = enemy});
    return true;
}

void PlayerBase::takeHit(PlayerEvent event, const PlayerEventData& data)
{
    if (isInvincible())
        return;
    // The handler runs inside this call and may lower the blood or even kill the plane. The tests
    // must therefore follow it, and m_dead keeps killPlayer() from running a second time.
    sendEvent(event, data);

    if (getRemainLife() <= 0 && !m_dead) {
        killPlayer();
    } else if (static_cast<float>(getRemainLife()) / static_cast<float>(getLife()) < kBrokenBloodShare) {
        playAnimation(PlaneLook::Broken);
        playAnimation(PlaneLook::TintOn);
    } else {
        playAnimation(PlaneLook::RedFlashOff);
        playAnimation(PlaneLook::RedFlashOn);
        // Drops the earlier timer, so that a new hit gets its full flash: hits at 0 and 1 seconds
        // end it at 3.1, not at 2.1.
        unschedule(&PlayerBase::endHitFlash);
        scheduleOnce(&PlayerBase::endHitFlash, kHitFlashSeconds);
        m_statusFlags |= kFlashing;
    }
}

void PlayerBase::endHitFlash()
{
    if ((m_statusFlags & kFlashing) != 0)
        playAnimation(PlaneLook::RedFlashOff);
    m_statusFlags &= ~kFlashing;
}

void PlayerBase::setInvincibleStatus(float seconds)
{
    openShield(seconds, kInvincibilityCoins);
    // The newest call decides: 10 seconds followed at once by 3 end after those 3. For 0 seconds
    // no timer is set and the state lasts until clearInvincibleStatus() is called; an older timer
    // left running would cut it short.
    unschedule(&PlayerBase::clearInvincibleStatus);
    if (!GeometryUtil::isZero(seconds))
        scheduleOnce(&PlayerBase::clearInvincibleStatus, seconds);
    m_statusFlags |= kInvincible;
}

void PlayerBase::clearInvincibleStatus(float)
{
    playAnimation(PlaneLook::BlinkOff);
    m_statusFlags &= ~kInvincible;
}

bool PlayerBase::isInvincible() const
{
    return (m_statusFlags & kInvincible) != 0;
}

void PlayerBase::killPlayer()
{
    m_dead = true;
    m_blood = QvtEncrypt(0);
    m_touchId.reset();
    stopWeapons();
    setWingPlanesActive(false);
    setShadowVisible(false);
    playAnimation(PlaneLook::Broken);
    clearGlass();
    sendEvent(PLAYER_EVENT_KILLED);
}

void PlayerBase::playDieAction(float seconds)
{
    freeze();
    if (GeometryUtil::isZero(seconds)) {
        crash();
        return;
    }

    // A second call starts both timers afresh, so no earlier crash stays due.
    unschedule(&PlayerBase::playSmallBlast);
    unschedule(&PlayerBase::crash);
    schedule(&PlayerBase::playSmallBlast, kBlastInterval);
    scheduleOnce(&PlayerBase::crash, seconds);

    // Zoom and hold together fill the time up to the crash: 2 seconds give a hold of 1.4. Below
    // 0.6 seconds the difference would be negative, so a short fixed hold is used.
    const float hold = seconds < kDeathZoomSeconds ? kDeathZoomShortHold : seconds - kDeathZoomSeconds;
    GrivoGameMgr::shareGrivoGameMgr()->CameraScaleTo(m_planePosition, kDeathZoomSeconds, hold, kDeathZoomReturnSeconds,
                                                     kDeathZoomScale);
}

void PlayerBase::playSmallBlast()
{
    // The blasts are spread over a square of side 160 with the plane at its centre.
    const engine::Vec2 corner = m_planePosition - engine::Vec2(kBlastReach, kBlastReach);
    const engine::Vec2 place = corner + randomPoint(2 * kBlastReach, 2 * kBlastReach);
    BoomLayer::shareBoomLayer()->PlayEx(BoomKind::Small, place, Halo::Embers, Random::oneIn(kBlastSoundOdds));
}

void PlayerBase::crash()
{
    unschedule(&PlayerBase::playSmallBlast);
    m_body->setScale(1);
    setVisible(false);
    unfreeze();
    sendEvent(PLAYER_EVENT_DIE_OVER);
}

// The shadows stay hidden until the next entrance.
void PlayerBase::reviveLife()
{
    m_dead = false;
    // Cleared directly, since unfreeze() would also start the weapons.
    m_frozen = false;
    m_touchId.reset();
    stopWeapons();

    m_body->setScale(1);
    setVisible(true);
    recoverBlood();
    setWingPlanesActive(true);
    sendEvent(PLAYER_EVENT_REVIVED);
}

void PlayerBase::addBrokenEffect(int crack)
{
    if (!m_glassLayer || crack < 0 || crack >= kCrackCount) {
        engine::log("PlayerBase::addBrokenEffect the broken batch is NULL, type is {}", crack);
        return;
    }

    if (engine::Sprite* glass = engine::Sprite::createWithFrameName(fmt::format("glass_broken_{}.png", crack))) {
        glass->setPosition(randomPoint(kCrackAreaWidth, kCrackAreaHeight));
        m_glassLayer->addChild(glass);
        // The crack takes 11.1 seconds in all and then removes itself, unless clearGlass() comes
        // first.
        glass->runAction(engine::sequence(engine::tintTo(kCrackReddenSeconds, engine::kRed),
                                          engine::tintTo(kCrackPaleSeconds, engine::kWhite),
                                          engine::fadeOut(kCrackFadeSeconds), engine::removeSelf()));
    }
    SoundPlayer::shareSoundPlayer()->Play(crack >= kFirstShatteredCrack ? SoundId::GlassShatter : SoundId::GlassCrack);
}

void PlayerBase::clearGlass()
{
    if (m_glassLayer)
        m_glassLayer->removeAllChildren();
}
