/*
 * Runs the player's shield through its opening, idle pulse, hit flash, closing blink and end.
 * startShield sends out a coin wave and resets the timer, and update starts the blink near the end
 * and then closes the shield. detectAttack tests a bullet against the absorbing radius and may
 * answer with lightning. The idle and hit actions are built once and kept, so they can be run
 * again after stopAllActions; the hit action ends by returning to the idle one.
 */
#include "game/player/shield/ShieldItem.h"

#include "engine/action/Actions.h"
#include "game/combat/BarrageMgr.h"
#include "game/data/Random.h"
#include "game/effect/BoomLayer.h"
#include "game/effect/SoundPlayer.h"
#include "game/enemy/EnemyMgr.h"
#include "game/player/Creation.h"
#include "game/player/Lightning.h"
#include "game/player/shield/ShieldWave.h"

#include <algorithm>

namespace {

constexpr int kLastIdleFrame = 14;
constexpr float kIdleFrameSeconds = 0.06F;
constexpr float kIdleGapSeconds = 0.5F;
constexpr int kLastHitFrame = 8;
constexpr float kHitFrameSeconds = 0.05F;

constexpr float kWarningSeconds = 1.5F;
constexpr float kBlinkSeconds = 0.4F;
constexpr int kBlinks = 2;

constexpr int kStrikeOdds = 2;

FrameSeries shieldFrames(const char* prefix, int last)
{
    return findFrames(prefix, 0, last, "ShieldItem::initWithType get frame err!, the fileName is {}");
}

} // namespace

ShieldItem* ShieldItem::create(int type)
{
    return createOrLog<ShieldItem>("ShieldItem::create err!", &ShieldItem::initWithType, type);
}

bool ShieldItem::initWithType(int /*type*/)
{
    engine::FrameCache::addSheet("weapon/mg/shield.plist", "weapon/mg/shield.jpeg");
    if (!initActions())
        return false;
    runAction(m_idleAction);
    scheduleUpdate();
    return true;
}

bool ShieldItem::initActions()
{
    const FrameSeries idle = shieldFrames("shield_normal_", kLastIdleFrame);
    FrameSeries hit = idle.empty() ? FrameSeries() : shieldFrames("shield_hit_", kLastHitFrame);
    if (hit.empty())
        return false;

    initWithFrame(idle.front());
    // One round lasts 1.4 seconds: 15 frames at 0.06 make 0.9 seconds of picture, followed by 0.5
    // seconds hidden before the shield shows again.
    m_idleAction.reset(engine::repeatForever(
        engine::sequence(engine::animate(idle, kIdleFrameSeconds), engine::call([this] { shieldHildCallFunc(); }),
                         engine::delay(kIdleGapSeconds), engine::call([this] { shieldShowCallFunc(); }))));

    // The flash of a hit shows for two frames.
    m_warningFrame.reset(hit.front());
    // Repeating the first frame makes ten frames out of nine, so the flash takes 0.5 seconds
    // before the idle action returns.
    hit.insert(hit.begin(), m_warningFrame);
    m_hitAction.reset(
        engine::sequence(engine::animate(hit, kHitFrameSeconds), engine::call([this] { runShieldCallFunc(); })));
    return true;
}

void ShieldItem::setShielWave(float radius, float time)
{
    m_waveRadius = radius;
    m_waveTime = time;
}

void ShieldItem::startShield(float duration, int realCoins)
{
    BoomLayer::shareBoomLayer()->PlayHalo(Halo::ShieldOpen, getPosition());
    BoomLayer::shareBoomLayer()->PlayHalo(Halo::PowerUp, getPosition());
    sendWave(realCoins);
    SoundPlayer::shareSoundPlayer()->Play(SoundId::Force);

    // Stopping a blink restores the visibility that it began with, so the shield is shown after that.
    runShieldCallFunc();
    setVisible(true);
    m_open = true;
    m_duration = duration;
    m_elapsed = 0;
    m_warning = false;
}

void ShieldItem::sendWave(int realCoins)
{
    ShieldWave* wave = ShieldWave::create(m_waveRadius, m_waveTime, realCoins);
    if (!wave)
        return;
    BarrageMgr::shareBarrageMgr()->addBulletToScene(BulletGroup::Player, wave);
    wave->setPosition(getPosition());
    // The wave measures its reach from this start position, which has to be set apart from the
    // node's own.
    wave->setStartPosition(getPositionX(), getPositionY());
}

void ShieldItem::stopShield()
{
    m_open = false;
    m_warning = false;
    // The actions go first, because a stopped blink restores the visibility it began with and
    // could undo the hiding below.
    stopAllActions();
    setVisible(false);
}

void ShieldItem::update(float dt)
{
    if (!m_open)
        return;

    m_elapsed += dt;
    // The end is tested before the warning. With a duration of 5 the blink starts once 3.5 seconds
    // have passed; a duration under 1.5 blinks from the first update that does not already end the
    // shield.
    if (m_elapsed > m_duration)
        stopShield();
    else if (m_elapsed > m_duration - kWarningSeconds && !m_warning)
        stopWarmTips();
}

void ShieldItem::stopWarmTips()
{
    // The flag keeps update from restarting the blink in each frame, and keeps hits from replacing
    // it with the flash.
    m_warning = true;
    stopAllActions();
    setDisplayFrame(m_warningFrame);
    runAction(engine::repeatForever(engine::blink(kBlinkSeconds, kBlinks)));
}

void ShieldItem::runShieldCallFunc()
{
    stopAllActions();
    runAction(m_idleAction);
}

bool ShieldItem::detectAttack(BulletBase* bullet)
{
    if (!bullet) {
        engine::logError("ShieldItem::detectAttack the param is NULL!");
        return false;
    }
    // Squared values avoid a square root. A bullet exactly on the radius is not absorbed: at
    // radius 80 the squared distance must be below 6400.
    if (!m_open
        || GeometryUtil::squaredDistance(bullet->getPosition(), getPosition()) >= m_absorbRadius * m_absorbRadius)
        return false;

    BoomLayer::shareBoomLayer()->PlayHalo(Halo::Electric, bullet->getPosition());
    SoundPlayer::shareSoundPlayer()->Play(SoundId::ShieldAbsorb);
    if (!m_warning) {
        stopAllActions();
        // The idle action may have been stopped in its hidden gap, which would leave the flash
        // unseen.
        setVisible(true);
        runAction(m_hitAction);
    }
    if (Random::oneIn(kStrikeOdds))
        strikeBack();
    return true;
}

void ShieldItem::strikeBack()
{
    EnemyMgr& manager = *EnemyMgr::shareEnemyMgr();
    // Picks the first living enemy in list order, not the nearest.
    const auto living = std::ranges::find_if(manager.getEnemyList(), &EnemyNode::isAlive);
    if (living == manager.getEnemyList().end())
        return;

    const EnemyNode& enemy = **living;
    Lightning::strike(getPosition(), enemy.getPosition());
    // Enemies of other size classes get the lightning as an effect but are not killed by it.
    if (enemy.getSizeClass() == 0)
        manager.killEnemyById(enemy.getInstanceId());
}
