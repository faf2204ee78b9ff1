/*
 * Scrolls two cloud sprites as one band. Each scroll tick moves the lower sprite down by speed
 * times elapsed time and puts the other directly on top of it; when the lower one has left through
 * the bottom, the two trade roles. A second timer, the ramp, changes the same speed and opacity
 * while the scroll goes on. Starting and stopping share one reset, so a stopped curtain can be
 * started again under another parent.
 */
#include "game/effect/MoveCloud.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "game/data/DesignSize.h"

#include <algorithm>

namespace {

constexpr const char* kCloudPicture = "map/enter_cloud.png";
constexpr int kTouchPriority = -127;
constexpr float kTintTime = 3;

engine::Color colourOf(int red, int green, int blue)
{
    return {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(blue)};
}

float clampedOpacity(int opacity)
{
    return static_cast<float>(std::clamp<int>(opacity, 0, engine::kOpaque));
}

} // namespace

MoveCloud* MoveCloud::create()
{
    MoveCloud* curtain = engine::create<MoveCloud>();
    if (!curtain)
        engine::log("MoveCloud::create err!");
    return curtain;
}

bool MoveCloud::init()
{
    // The anchor is the top-left corner, so a cloud's y is its top edge. The wrap test in
    // `scrollTick` relies on this.
    const auto addCloud = [this](float top) {
        engine::Sprite* cloud = engine::Sprite::create(kCloudPicture);
        if (cloud) {
            cloud->setAnchorPoint({0, 1});
            cloud->setPosition(0, top);
            addChild(cloud);
        }
        return cloud;
    };
    m_cloudPre.reset(addCloud(kDesignHeight));
    m_cloudNext.reset(addCloud(2 * kDesignHeight));
    setTouchPriority(kTouchPriority);
    return m_cloudPre && m_cloudNext;
}

bool MoveCloud::hasClouds() const
{
    // Both checks run before their results are combined, so a missing lower cloud does not hide a
    // missing upper one.
    const bool hasLower = engine::verify(m_cloudPre, "MoveCloud::getCloudInfo the m_cloudPre is NULL");
    return engine::verify(m_cloudNext, "MoveCloud::getCloudInfo the m_cloudNext is NULL") && hasLower;
}

// Needs 0 to 255, because the cast keeps just the low eight bits.
void MoveCloud::setCloudOpacity(int opacity)
{
    for (engine::Sprite* cloud : {m_cloudPre.get(), m_cloudNext.get()}) {
        if (cloud)
            cloud->setOpacity(static_cast<std::uint8_t>(opacity));
    }
}

void MoveCloud::placeClouds(engine::Vec2 lowerCorner)
{
    m_cloudPre->setPosition(lowerCorner);
    // Spacing by the picture's own height makes the edges meet, whatever gap `init` left between
    // the two.
    m_cloudNext->setPosition(lowerCorner.x, lowerCorner.y + m_cloudPre->getContentSize().height);
}

void MoveCloud::resetMotion(float speed, int opacity)
{
    unschedule(&MoveCloud::scrollTick);
    setCloudOpacity(opacity);
    m_speed = speed;
    m_acceleration = 0;
    m_startOpacity = m_endOpacity = static_cast<float>(opacity);
    // With a duration of 0, a ramp that is still scheduled ends itself at its next counted tick,
    // before it touches speed or opacity.
    m_rampDuration = m_rampElapsed = 0;
}

void MoveCloud::startMoveCloud(float speed, int opacity, engine::Node* parent, int z)
{
    if (!engine::verify(parent, "MoveCloud::startMoveCloud the node is NULL"))
        return;
    // Leaving the old parent may give up the last reference, so this one holds the curtain until
    // the new parent has it.
    const engine::RefPtr<MoveCloud> keepAlive(this);
    removeFromParent();
    parent->addChild(this, z);
    resetMotion(speed, opacity);
    schedule(&MoveCloud::scrollTick);
}

void MoveCloud::stopMoveCloud(float delay)
{
    // A new request replaces a delayed stop that is still waiting.
    unschedule(&MoveCloud::stopNow);
    if (delay > 0)
        scheduleOnce(&MoveCloud::stopNow, delay);
    else
        stopNow();
}

void MoveCloud::stopNow()
{
    unschedule(&MoveCloud::rampTick);
    resetMotion(0, engine::kOpaque);
    // Comes last, because the parent may hold the final reference and no member may be used after
    // that.
    removeFromParent();
}

void MoveCloud::scrollTick(float dt)
{
    if (!m_cloudPre || !m_cloudNext) {
        engine::log("GrivoGameMgr::enterCloudUpdate the m_cloudPre or m_cloudNext is NULL");
        return;
    }
    const engine::Vec2 drop(0, m_speed * dt);
    // A top edge below 0 means the whole cloud is off the bottom. With clouds 1000 high, a lower
    // top at 3 and a drop of 5, the swap makes the cloud at 1003 the lower one; it moves to 998
    // and the other goes to 1998.
    if (m_cloudPre->getPositionY() - drop.y < 0)
        std::swap(m_cloudPre, m_cloudNext);
    placeClouds(m_cloudPre->getPosition() - drop);
}

void MoveCloud::accMoveCloud(float duration, float acceleration, int fromOpacity, int toOpacity, float delay)
{
    unschedule(&MoveCloud::rampTick);
    m_acceleration = acceleration;
    m_rampDuration = duration;
    m_rampElapsed = 0;
    m_startOpacity = clampedOpacity(fromOpacity);
    m_endOpacity = clampedOpacity(toOpacity);
    // The first tick after a delay is given the whole delay as its time.
    m_skipNextTick = delay > 0;
    schedule(&MoveCloud::rampTick, 0, engine::Timing::kForever, delay);
}

void MoveCloud::rampTick(float dt)
{
    if (std::exchange(m_skipNextTick, false))
        return;
    m_rampElapsed += dt;
    // Tested before the division below, so a duration of 0 ends here.
    if (m_rampElapsed >= m_rampDuration) {
        m_acceleration = 0;
        unschedule(&MoveCloud::rampTick);
        return;
    }
    m_speed += m_acceleration * dt;
    // Linear in the elapsed time: from 255 to 55 over 4 s, the opacity after 1 s is 255 - 200 * 1
    // / 4 = 205.
    setCloudOpacity(
        static_cast<int>(m_startOpacity + (m_endOpacity - m_startOpacity) * m_rampElapsed / m_rampDuration));
}

void MoveCloud::setCloudInfo(float x, float y, int opacity, float speed)
{
    if (!hasClouds())
        return;
    placeClouds({x, y});
    setCloudOpacity(opacity);
    // With both ends equal, a ramp under way holds this opacity, while its acceleration carries on
    // from the new speed.
    m_startOpacity = m_endOpacity = static_cast<float>(opacity);
    m_speed = speed;
}

void MoveCloud::getCloudInfo(float* x, float* y, int* opacity, float* speed) const
{
    if (!hasClouds())
        return;
    m_cloudPre->getPosition(x, y);
    *opacity = m_cloudPre->getOpacity();
    *speed = m_speed;
}

void MoveCloud::setTint(int red, int green, int blue)
{
    for (engine::Sprite* cloud : {m_cloudPre.get(), m_cloudNext.get()})
        cloud->runAction(engine::tintTo(kTintTime, colourOf(red, green, blue)));
}

void MoveCloud::setTintAtOnce(int red, int green, int blue)
{
    for (engine::Sprite* cloud : {m_cloudPre.get(), m_cloudNext.get()})
        cloud->setColor(colourOf(red, green, blue));
}

void MoveCloud::setTouchCallBack(TouchCallback callback)
{
    if (callback)
        m_touchCallback = std::move(callback);
}

bool MoveCloud::touchBegan(const engine::Touch& touch)
{
    // A copy, because the callback may replace itself or end the curtain.
    if (const TouchCallback callback = m_touchCallback)
        callback(this, touch);
    return false;
}
