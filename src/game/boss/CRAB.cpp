/*
 * Moves the crab in two ways: MovingWholeBody shifts all its pictures with the land, and the
 * walking script raises the body and the legs in separate steps. UpdateMotion counts frames until
 * a tick is due, and runTick then plays the next group of steps. The centre m_onLayer is kept
 * apart from the body's picture, so code that moves the body has to bring it and the guns along. A
 * form riding on another is moved by SetRapidBodyPosition alone and catches up in takeOverAt.
 */
#include "game/boss/CRAB.h"

#include "engine/action/Actions.h"
#include "engine/scene/SpriteBatch.h"
#include "game/boss/BossRuleCheck.h"
#include "game/boss/BossStage.h"
#include "game/data/DesignSize.h"
#include "game/effect/WaterLayer.h"
#include "game/enemy/WeaponNode.h"
#include "game/stage/GrivoGameMgr.h"
#include "game/util/AnimationSprite.h"
#include "game/util/CommonUtil.h"

using engine::Vec2;

namespace {

constexpr float kFrameMilliseconds = 1000.0f / kFramesPerSecond;
constexpr std::size_t kSpinningParts[] = {6, 7};
constexpr float kSpinPerFrame = 40;

constexpr const char* kFootprintImage = "role/boss/0/ex/pt/se.jpeg";
constexpr int kFootprintOpacity = 100;
constexpr float kFootprintEndY = -200;
/// The step rate of the small crab, whose feet are placed differently.
constexpr int kSmallCrabRate = 50;

// Shared by all crabs and never reset, so a second form's fittings carry on from the angle the
// first left.
float sharedSpinAngle = 0;

/// From the middle of a leg's picture to its foot.
float footOffset(std::size_t leg, int stepRate)
{
    // Odd and even legs are offset to opposite sides, and the sides are swapped for the small
    // crab: leg 1 gets -30 here but +60 below.
    if (stepRate == kSmallCrabRate)
        return leg == 1 || leg == 3 ? -30.0f : 30.0f;
    return leg == 0 || leg == 2 ? -50.0f : 60.0f;
}

void raise(engine::Node& node, float dy)
{
    node.setPosition(node.getPositionX(), node.getPositionY() + dy);
}

void showFrame(AnimationSprite& sprite, int frame)
{
    sprite.SetInterval(frame, frame);
    sprite.Play(PlayMode::BackToStart);
}

} // namespace

CRAB::CRAB()
    : BossForm({.name = "CRAB", .kind = BossKind::Crab, .firstBlastDelay = 0.01f})
{
}

bool CRAB::Init(const RuleBoss& rules)
{
    m_footprints = engine::SpriteBatch::create(kFootprintImage);
    if (!m_footprints)
        return false;
    addChild(m_footprints);
    if (!build(rules))
        return false;

    for (AnimationSprite* picture : pictures())
        picture->setVisible(false);
    for (WeaponNode* gun : m_weapon)
        gun->setVisible(false);
    m_onLayer = getBodyPosition();
    // Integer division drops the fraction, so 30 steps per second give 33 ms. The rate must not be
    // 0, which findMotionFault refuses.
    const int wholeMilliseconds = static_cast<int>(CommonUtil::kMillisecondsPerSecond) / m_motion.fps;
    m_tickInterval = static_cast<float>(wholeMilliseconds);
    return true;
}

std::vector<AnimationSprite*> CRAB::pictures() const
{
    std::vector sprites{m_body.sprite};
    for (const Part& part : m_part)
        sprites.push_back(part.sprite);
    return sprites;
}

void CRAB::SetRapidBodyPosition(float x, float y)
{
    BossForm::SetRapidBodyPosition(x, y);
    placeParts();
}

void CRAB::takeOverAt(Vec2 place)
{
    // While the form was riding, its picture moved but this centre did not.
    SetOnLayerPosition(place.x, place.y);
    // They were left behind while the form rode on the first, and would show there for a frame.
    UpdateWeaponPosition();
    UnhideRapidPart();
    UnhideWeapon();
}

void CRAB::UnshotRapidPart()
{
    for (const Part& part : m_part)
        part.sprite->setVisible(true);
}

void CRAB::HideRapidBody()
{
    m_body.sprite->SetCurrentFrame(0);
}

void CRAB::rewindParts(bool visible)
{
    for (const Part& part : m_part) {
        part.sprite->SetCurrentFrame(0);
        part.sprite->setVisible(visible);
    }
}

void CRAB::UnhideWeapon()
{
    for (WeaponNode* gun : m_weapon)
        gun->setVisible(true);
}

bool CRAB::takeBullet(BulletBase& bullet, Vec2& hit)
{
    // A bullet that meets a gun still costs the crab life, and is not tried against the outline.
    if (!hitGun(bullet, hit))
        return hitOutline(bullet, hit);
    KillBlood(bullet.getPower());
    return true;
}

void CRAB::StartMotion()
{
    // A crab already in motion is not rewound. The step cursor is kept in either case, so the
    // script goes on where it stopped.
    if (!m_paused)
        return;
    for (AnimationSprite* picture : pictures())
        picture->Play(PlayMode::BackToStart);
    m_paused = false;
}

void CRAB::PauseMotion()
{
    for (AnimationSprite* picture : pictures())
        picture->Pause();
    m_paused = true;
}

void CRAB::ResumeMotion()
{
    for (AnimationSprite* picture : pictures())
        picture->Resume();
    m_paused = false;
}

void CRAB::UpdateMotion()
{
    if (m_paused)
        return;
    // Each call counts as one nominal frame, and time beyond the interval is dropped. At 60 frames
    // per second and an interval of 33 ms, two calls add 33.3, so every second call ticks;
    // walkCrab, with two calls per update, then gets a tick each time.
    if (m_sinceTick >= m_tickInterval) {
        m_sinceTick = 0;
        runTick();
        showLife();
    }
    m_sinceTick += kFrameMilliseconds;
}

void CRAB::runTick()
{
    const auto steps = std::span(m_motion.steps).first(static_cast<std::size_t>(m_motion.step_count));
    // Also keeps the modulo below from dividing by zero.
    if (steps.empty())
        return;
    const int group = steps[m_stepCursor].group;
    // Neighbouring steps with the same group number run in one tick. For groups 0, 0, 1 the first
    // tick runs two steps, the second runs one, and the cursor wraps to 0.
    for (; m_stepCursor < steps.size() && steps[m_stepCursor].group == group; ++m_stepCursor) {
        const RapidMotionRule::Step& step = steps[m_stepCursor];
        if (step.kind == RapidMotionRule::Step::kBody)
            stepBody(static_cast<std::size_t>(step.frame));
        else if (step.kind == RapidMotionRule::Step::kPart)
            stepPart(static_cast<std::size_t>(step.part), static_cast<std::size_t>(step.frame));
    }
    m_stepCursor %= steps.size();
}

// The legs stay put, as they rise by steps of their own, while guns and fittings go with the body.
// The frame only picks the rise; the picture shown is always frame 0.
void CRAB::stepBody(std::size_t frame)
{
    const float dy = m_body.rule.step_dy[frame].dy;
    showFrame(*m_body.sprite, 0);
    raise(*m_body.sprite, dy);
    m_onLayer.y += dy;
    MovingWeapon(dy);
    MovingStaticPart(dy);
}

void CRAB::MovingWeapon(float dy)
{
    for (WeaponNode* gun : m_weapon)
        raise(*gun, dy);
}

void CRAB::MovingStaticPart(float dy)
{
    for (std::size_t i = kCrabLegs; i < std::min(m_part.size(), kCrabPartsWithFittings); ++i)
        raise(*m_part[i].sprite, dy);
}

void CRAB::stepPart(std::size_t index, std::size_t frame)
{
    const Part& part = m_part[index];
    showFrame(*part.sprite, static_cast<int>(frame));
    raise(*part.sprite, part.rule.step_dy[frame].dy);
    // The print table may be shorter than the table of rises.
    if (frame < part.rule.print.size() && part.rule.print[frame].flag == 1)
        leaveFootprint(index, part.sprite->getPosition());
}

void CRAB::leaveFootprint(std::size_t part, Vec2 partPosition)
{
    const Vec2 foot = partPosition + Vec2{footOffset(part, m_motion.fps), 0};
    if (const BossStage* stage = findBossStage(GrivoGameMgr::shareGrivoGameMgr()->GetCurrentScene());
        stage && stage->wades) {
        WaterLayer::shareWaterLayer()->Play(SplashKind::Large, foot);
        return;
    }
    engine::Sprite* print = engine::Sprite::create(kFootprintImage);
    print->setOpacity(kFootprintOpacity);
    print->setPosition(foot);
    // The duration makes the print keep pace with the land: from y = 450 at 65 px/s it travels 650
    // px in 10 s. setMolSpeed must have run before the crab walks, since the speed starts at 0.
    print->runAction(engine::moveTo((foot.y - kFootprintEndY) / m_footprintSpeed, {foot.x, kFootprintEndY}));
    m_footprints->addChild(print);
}

void CRAB::MovingWholeBody(float dy)
{
    for (AnimationSprite* picture : pictures())
        raise(*picture, dy);
    m_onLayer = getBodyPosition();
    UpdateWeaponPosition();
    showLife();
}

void CRAB::TrackPoint()
{
    if (m_part.size() < kCrabPartsWithFittings)
        return;
    for (const std::size_t index : kSpinningParts)
        m_part[index].sprite->setRotation(sharedSpinAngle);
    sharedSpinAngle += kSpinPerFrame;
}
