/*
 * Builds the body and shadow pictures from the enemy's sheet and switches them between frame
 * animation, spinning and the broken look. initAnimatioin must run first, since the other methods
 * use the body sprite without a check. A Picture owns its frame and repeat actions, while the
 * broken look is a separate action that Picture::stop leaves running.
 */
#include "game/enemy/EnemyNode.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "game/data/ConfigMgr.h"
#include "game/enemy/EnemyAction.h"
#include "game/enemy/EnemySheet.h"
#include "game/util/GeometryUtil.h"

using engine::Vec2;

namespace {

constexpr std::string_view kBuilder = "EnemyNode::initAnimatioin";
constexpr Vec2 kShadowOffset{100, -100};
constexpr Vec2 kLowShadowOffset{30, -20};
constexpr float kBrokenFrameTime = 0.025f;
constexpr float kSpinPeriod = 0.6f;
constexpr float kWreckBlinkTime = 1;
constexpr Vec2 kWreckFireOffset{0, -42};

} // namespace

bool EnemyNode::Picture::load(int enemyId, std::string_view series, int count, int startFrame)
{
    // Nothing to load counts as success. For the shadow this leaves the sprite null, which is how
    // the rest of the class knows that there is none.
    if (count <= 0)
        return true;
    const auto all = EnemySheet::frames(enemyId, series, 0, count - 1, kBuilder);
    if (!all)
        return false;
    // The body's sprite already exists and is a child of the unit, so it is kept; only the
    // shadow's is made here.
    if (!sprite)
        sprite.reset(engine::Sprite::create());
    // startFrame must lie between 0 and count - 1: a count of 4 loads frames 0 to 3.
    sprite->setDisplayFrame(all->at(static_cast<std::size_t>(startFrame)));
    frames.reset(EnemyAction::create(*all));
    return true;
}

// A picture without frames reports success, so a unit with no shadow is no error. Where frames
// exist, load has made the sprite too, and stop can use it unchecked.
bool EnemyNode::Picture::play(int first, int last, float seconds, bool loop)
{
    if (!frames)
        return true;
    stop();
    const bool accepted = frames->setAction(first, last, seconds);
    if (loop)
        repeat.reset(engine::repeatForever(frames));
    sprite->runAction(loop ? repeat.get() : frames.get());
    return accepted;
}

void EnemyNode::Picture::stop()
{
    sprite->stopAction(frames);
    sprite->stopAction(repeat);
    repeat = nullptr;
}

void EnemyNode::initAnimatioin(const EnemyResInfo& resources)
{
    // Created before the resource check, so that the body sprite exists even when the rest of the
    // setup is abandoned.
    m_body.sprite.reset(engine::Sprite::create());
    if (resources.bodyFrames <= 0 && resources.shadowFrames <= 0 && resources.gunFrames <= 0) {
        engine::log("EnemyNode::initAnimatioin the res is not exist! enemy id is {}", m_enemyId);
        engine::verify(false, "EnemyNode::initAnimatioin the res is not exist!");
        return;
    }
    EnemySheet::load(m_enemyId);
    const std::string image = EnemySheet::image(m_enemyId);
    EnemySheet::showBlank(*m_body.sprite, image);
    EnemySheet::showBlank(*this, image);
    // Children are placed from the corner, which must be the origin.
    setAnchorPoint({});
    addChild(m_body.sprite);

    if (!m_body.load(m_enemyId, EnemySheet::kBody, resources.bodyFrames, resources.startFrame)
        || !m_shadow.load(m_enemyId, EnemySheet::kShadow, resources.shadowFrames, resources.startFrame))
        return;
    if (m_shadow.sprite)
        m_shadow.sprite->setPosition(m_enemyId == EnemyId::kLowFlier ? kLowShadowOffset : kShadowOffset);
    initBrokenLook(resources);
}

void EnemyNode::initBrokenLook(const EnemyResInfo& resources)
{
    // Without broken frames m_brokenAction stays null, and showBroken then leaves the current
    // animation running.
    if (resources.firstBrokenFrame == -1)
        return;
    if (m_enemyId == EnemyId::kWreckShip) {
        // The wreck ship's action is a single call that rebuilds the picture, not a loop of
        // frames.
        m_brokenAction.reset(engine::call([this] { specialBroken(); }));
        return;
    }
    const auto frames = EnemySheet::frames(m_enemyId, EnemySheet::kBroken, resources.firstBrokenFrame,
                                           resources.lastBrokenFrame, kBuilder);
    if (frames)
        m_brokenAction.reset(engine::repeatForever(engine::animate(*frames, kBrokenFrameTime)));
}

void EnemyNode::playAnimation(int first, int last, float seconds, bool loop)
{
    // Once the unit is broken, a frame animation would draw over the broken look.
    if (m_status != EnemyStatus::Normal)
        return;
    if (!m_body.play(first, last, seconds, loop))
        engine::logError("EnemyNode::playAnimation err the enemy id is {}", m_enemyId);
    m_shadow.play(first, last, seconds, loop);
}

void EnemyNode::spin()
{
    m_body.stop();
    // Kept in the repeat slot, so that the next Picture::stop ends the spin as it would a looping
    // animation.
    m_body.repeat.reset(
        m_body.sprite->runAction(engine::repeatForever(engine::rotateBy(kSpinPeriod, GeometryUtil::kFullTurn))));
}

void EnemyNode::showBroken()
{
    if (!m_brokenAction)
        return;
    m_body.stop();
    // The wreck ship only stops its animation here; becomeWreck starts its broken look when it
    // dies.
    if (m_enemyId != EnemyId::kWreckShip)
        startBrokenLook();
    if (m_shadow.sprite)
        m_shadow.sprite->stopAllActions();
}

void EnemyNode::startBrokenLook()
{
    // The broken event may come again while the loop is running, and the same action must not be
    // started twice.
    if (m_brokenAction && !m_body.sprite->isRunningAction(m_brokenAction))
        m_body.sprite->runAction(m_brokenAction);
}

void EnemyNode::specialBroken()
{
    m_body.sprite->setDisplayFrame(EnemySheet::findFrame(m_enemyId, EnemySheet::kBroken, 0));
    engine::SpriteFrame* fireFrame = EnemySheet::findFrame(m_enemyId, EnemySheet::kBroken, 1);
    if (!fireFrame) {
        engine::logError("EnemyNode::specialBroken get enemy_10_d1.png err!");
        return;
    }
    engine::Sprite* fire = engine::Sprite::createWithFrame(fireFrame);
    // One second in and one second out make the fire blink on a cycle of two seconds.
    fire->runAction(
        engine::repeatForever(engine::sequence(engine::fadeIn(kWreckBlinkTime), engine::fadeOut(kWreckBlinkTime))));
    // Children are placed from the body's corner, so the offset is added to the centre of its
    // content.
    fire->setPosition(m_body.sprite->getContentSize().centre() + kWreckFireOffset);
    m_body.sprite->addChild(fire);
}
