/*
 * Builds one enemy bullet from a frame of a shared sheet and fits its collision line to that
 * frame. The static create runs init, which picks the frame by type and, for blinking types,
 * prepares an overlay and its action. Nothing blinks until startAction runs that action.
 */
#include "game/enemy/BulletNpc.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"

namespace {

constexpr const char* kSheet = "bullet/enemy/bullets.plist";
constexpr const char* kImage = "bullet/enemy/bullets.jpeg";
constexpr float kBlinkTime = 0.1f;

bool blinks(int type)
{
    return (type >= 0 && type <= 7) || type == 12 || type == 13;
}

} // namespace

BulletNpc* BulletNpc::create(int type, int power, int spin, int speed)
{
    auto* bullet = engine::create<BulletNpc>(type, power, spin, speed);
    if (!bullet)
        engine::logError("Create BulletNode err!");
    return bullet;
}

bool BulletNpc::init(int type, int power, int spin, int speed)
{
    m_kind = type;
    m_textureName = kImage;
    engine::FrameCache::addSheet(kSheet, kImage);

    // Blinking types have a pair of frames, the others a single one: type 3 starts with
    // bullet_3_0.png, type 9 has bullet_9.png.
    const std::string name = fmt::format("bullet_{}{}.png", type, blinks(type) ? "_0" : "");
    engine::SpriteFrame* frame = engine::FrameCache::find(name);
    if (!frame) {
        engine::log("BulletMain::init init bullet sprite frame err！, the file name is {}", name);
        return engine::verify(false, "BulletMain::init init bullet sprite frame err！");
    }
    initWithFrame(frame);
    if (blinks(type))
        addBlinkingOverlay();

    m_power = power;
    m_speed = static_cast<float>(speed);
    m_spin = static_cast<float>(spin);
    // The cast drops the fraction: a frame 12 wide and 31 high gives 15, and a segment from (-4,
    // -15) to (4, 15).
    m_extent = static_cast<int>(frame->getRect().height / 2);
    const engine::Vec2 corner(frame->getRect().width / 3, m_extent);
    setCollisionSegment(-corner, corner);
    return true;
}

void BulletNpc::addBlinkingOverlay()
{
    engine::Sprite* overlay = engine::Sprite::createWithFrameName(fmt::format("bullet_{}_1.png", m_kind));
    // Without its second frame the bullet still works, unblinking.
    if (!overlay)
        return;
    setOverlay(overlay);
    setAction(engine::repeatForever(engine::sequence(engine::fadeIn(kBlinkTime), engine::fadeOut(kBlinkTime))));
}

BulletBase* BulletNpc::copy(BulletBase* into)
{
    return BulletBase::copy(into ? into : newBullet<BulletNpc>());
}

void BulletNpc::startAction()
{
    if (m_overlay)
        m_overlay->runAction(m_action);
}
