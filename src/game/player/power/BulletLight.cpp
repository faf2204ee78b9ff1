/*
 * Catches the enemy bullets that touch a rectangular band and hands some of them to the player's
 * side an update later. Each update first reflects what the previous one caught, then scans the
 * enemy barrage again. A touched bullet is invalidated and bursts, and a draw decides whether
 * m_caught keeps a reference to it, which holds the bullet in memory until it is reflected.
 */
#include "game/player/power/BulletLight.h"

#include "engine/action/Actions.h"
#include "game/combat/BarrageMgr.h"
#include "game/effect/BoomLayer.h"
#include "game/player/power/PowerParts.h"
#include "game/util/CommonUtil.h"

namespace {

constexpr int kLastSet = 6;
constexpr int kLastFrame = 7;
constexpr float kFrameSeconds = 0.05F;

constexpr float kSideMargin = 20;
// Every bullet counts as a square of 8 by 8, whatever the size of its picture.
constexpr engine::Vec2 kBulletReach{4, 4};
constexpr int kPercent = 100;

constexpr float kReflectedSpeedFactor = 3;
constexpr float kTintSeconds = 0.5F;

// Grades -2 to 2 give 50, 3 gives 100, and all others, -3 included, give 150.
int reflectedPower(int grade)
{
    if (std::abs(grade) <= 2)
        return 50;
    return grade == 3 ? 100 : 150;
}

Segment boxAround(engine::Vec2 centre, engine::Vec2 reach)
{
    return {centre - reach, centre + reach};
}

} // namespace

BulletLight* BulletLight::create(const ConfigPowerLight& config)
{
    return createOrLog<BulletLight>("BulletLight::create err!", &BulletLight::init, config);
}

bool BulletLight::init(const ConfigPowerLight& config)
{
    // The cap at 6 is for the picture only; m_grade keeps the configured value, which sets the
    // reflected power.
    const std::string name = fmt::format("light_{}", std::min(config.grade, kLastSet));
    m_textureName = loadPowerSheet("power/light/" + name, ".png");
    const FrameSeries frames =
        findFrames(name + "_", 0, kLastFrame, "BulletLight::initAnimation get frame err!, the fileName is {}");
    if (frames.empty())
        return false;

    m_grade = config.grade;
    m_bounce = config.bounce;
    initWithFrame(frames.front());
    setAction(engine::repeatForever(engine::animate(frames, kFrameSeconds)));
    // For a picture of 300 by 90 the reach is 170 by 30: the band is 20 wider than the picture on
    // each side but has only two thirds of its height.
    m_reach = {getContentSize().width / 2 + kSideMargin, getContentSize().height / 3};
    return true;
}

BulletBase* BulletLight::copy(BulletBase* into)
{
    into = BulletBase::copy(into ? into : newBullet<BulletLight>());
    if (auto* band = dynamic_cast<BulletLight*>(into)) {
        band->m_grade = m_grade;
        band->m_bounce = m_bounce;
        band->m_reach = m_reach;
        // A reused band must not send back bullets that it caught in an earlier shot.
        band->m_caught.clear();
    }
    return into;
}

void BulletLight::update(float /*dt*/)
{
    // The registry has let go of a caught bullet by now, so one with a parent was sent back by an overlapping band.
    for (BulletBase* bullet : std::exchange(m_caught, {})) {
        if (!bullet->getParent())
            reflect(*bullet);
    }
    // Catching comes last, so a new catch waits for the next update. The exchange above has left
    // m_caught empty for it.
    catchBullets();
}

void BulletLight::reflect(BulletBase& bullet) const
{
    bullet.setPower(reflectedPower(m_grade));
    bullet.reverseSpeedEx(kReflectedSpeedFactor);
    bullet.runAction(engine::tintBy(kTintSeconds, 0, 255, 255));
    BarrageMgr::shareBarrageMgr()->addBulletToScene(BulletGroup::Player, &bullet);
}

void BulletLight::catchBullets()
{
    const Segment band = boxAround(getPosition(), m_reach);
    for (BulletBase* bullet : BarrageMgr::shareBarrageMgr()->getEnemyBarrage()) {
        const engine::Vec2 place = bullet->getPosition();
        if (!GeometryUtil::crossRect(boxAround(place, kBulletReach).data(), band.data()))
            continue;

        bullet->setVaild(false);
        // The draw is 0 to 99 and the bound is included: a bounce of 30 reflects 31 of 100 bullets
        // on average. The others are just destroyed.
        if (CommonUtil::getRandNum(kPercent, false) <= m_bounce)
            m_caught.emplace_back(bullet);
        BoomLayer::shareBoomLayer()->PlayEx(BoomKind::Spark, place, Halo::Embers, false);
        BoomLayer::shareBoomLayer()->PlayEx(BoomKind::Small, place, Halo::Embers, false);
    }
}
