/*
 * Makes the main gun's bullets from one numbered frame of a sprite sheet: create() gives a
 * prototype by way of init(), and copy() fills a given bullet or a new one from it.
 */
#include "game/player/gun/BulletMain.h"

#include "game/player/Creation.h"

BulletMain* BulletMain::create(int resource)
{
    return createOrLog<BulletMain>("BulletMain::create err!", &BulletMain::init, resource);
}

bool BulletMain::init(int resource)
{
    m_kind = resource;
    m_textureName = "bullet/hero/bullets.jpeg";
    // The sheet has to be added before findFrames() looks for its frame.
    engine::FrameCache::addSheet("bullet/hero/bullets.plist", m_textureName);

    const FrameSeries frames = findFrames("bullet_main_", resource, resource,
                                          "BulletMain::init init bullet sprite frame err！, the file name is {}");
    if (!engine::verify(!frames.empty(), "BulletMain::init init bullet sprite frame err！"))
        return false;
    initWithFrame(frames.front());

    m_extent = static_cast<int>(getContentSize().height / 2);
    // The segment runs through the middle of the picture: a height of 21 gives (0, 10) to (0,
    // -10).
    setCollisionSegment({0, m_extent}, {0, -m_extent});
    return true;
}

BulletBase* BulletMain::copy(BulletBase* into)
{
    return BulletBase::copy(into ? into : newBullet<BulletMain>());
}

void BulletMain::startAction()
{
    if (m_overlay)
        m_overlay->runAction(m_action);
}
