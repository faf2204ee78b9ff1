/*
 * Builds the player's plane and keeps its attached parts in step with it. `create` runs `init`,
 * which settles the type, blood, look, collision area and glass layer in that order, and gives up
 * when the record, the blood or the body is missing. Later the overridden setters pass owner,
 * position and shadow on to those wing planes, shield or bomb that exist by then. Events leave
 * through a single handler, and without one they are dropped.
 */
#include "game/player/PlayerBase.h"

#include "engine/action/Actions.h"
#include "engine/scene/SpriteBatch.h"
#include "game/data/ItemNames.h"
#include "game/data/PlaneType.h"
#include "game/data/config/GameConfig.h"
#include "game/data/save/ValueGuard.h"
#include "game/data/user/BKUserData.h"
#include "game/data/user/ShopItems.h"
#include "game/player/Creation.h"
#include "game/player/PlaneParts.h"
#include "game/player/shield/ShieldItem.h"
#include "game/player/skill/BigSkill.h"
#include "game/player/wing/WingPlane.h"
#include "game/util/CommonUtil.h"

namespace {

constexpr int kStageOwner = 0;
constexpr int kPreviewOwner = 1;

// Used for planes whose record names no kind of life, in place of a looked-up value.
constexpr int kUnlimitedBlood = 10'000'000;
constexpr float kStandardRadius = 15;
constexpr float kLargeRadius = 25;
constexpr engine::Vec2 kFirstPlace{320, 200};
constexpr float kFingerClearance = 40;
/// Just after the menus, and before everything else.
constexpr int kTouchPriority = engine::kMenuTouchPriority + 1;

constexpr const char* kGlassPicture = "effect/glass/glass_broken.jpeg";
constexpr int kGlassZ = 3;

// The s07's ornaments: a spinning core and a blinking light.
constexpr engine::Vec2 kCorePlace{160, 129};
constexpr int kLastCoreFrame = 8;
constexpr float kCoreFrameSeconds = 0.05F;
constexpr engine::Vec2 kLightPlace{160, 155};
constexpr int kLightFrame = 9;
constexpr float kLightFadeSeconds = 0.5F;

FrameSeries planeFrames(const std::string& prefix, int first, int last)
{
    return findFrames(prefix, first, last, "PlayerBase::initAnimation get sprite frame err! the file name is {}");
}

/// Counted from 1; 0 for the endless plane, which has no upgrades.
int defenseGradeOf(int type)
{
    if (type == PlaneType::kEndless)
        return 0;
    // Standard planes follow one another in the shop table, so type 3 reads row `kFirstPlane` + 3.
    // The s07 lies outside that run and has a row of its own.
    const int row = type == PlaneType::kS07 ? ShopRow::kS07 : ShopRow::kFirstPlane + type;
    return BKUserData::shareBKUserData()->getPlanePropertyGrade(ShopItemKeyMap[row].name, GradeKey::kDefense);
}

// The ornament becomes a child of the body, not of the plane, so its place is measured within the
// body's picture.
void addOrnament(engine::Sprite& body, engine::SpriteFrame* frame, engine::Vec2 place, engine::Action* loop)
{
    engine::Sprite* ornament = engine::Sprite::createWithFrame(frame);
    ornament->setPosition(place);
    ornament->runAction(engine::repeatForever(loop));
    body.addChild(ornament);
}

} // namespace

PlayerBase* PlayerBase::create(int type, bool preview)
{
    return createOrLog<PlayerBase>("PlayerBase::create err!", &PlayerBase::init, type, preview);
}

PlayerBase::~PlayerBase()
{
    // The handler may be gone already. The guns stop with their own destruction, but the bomb hangs elsewhere.
    m_handler = nullptr;
    if (m_bigSkill && !m_bigSkill->isBigSkillFinish())
        stopBigSkill();
}

bool PlayerBase::init(int type, bool preview)
{
    if (!PlaneType::isStandard(type) && type != PlaneType::kS07 && type != PlaneType::kEndless) {
        engine::logError("PlayerBase::init the type is err, {}", type);
        return engine::verify(false, "PlayerBase::init the type is err!");
    }

    const std::int64_t startTime = CommonUtil::getTime();
    // Stored before the helpers below run, since the blood, the look and the collision radius are
    // all chosen by `m_planeType`.
    m_planeType = type;
    const ConfigPlayer* config = planeConfig(type);
    if (!engine::verify(config != nullptr, "PlayerBase::init get playerConfig err!") || !initBlood(*config))
        return false;
    m_moveSpeed = config->speed;
    m_name = config->name;

    // A plane can fly without some of its poses, but not without a body.
    initAnimation(preview);
    if (!m_body)
        return false;
    // Half the body's height plus the clearance: a body 120 high gives an offset of 60 + 40 = 100.
    // This needs the body, and so follows the check above.
    m_touchOffset = {0, m_body->getContentSize().height / 2 + kFingerClearance};
    initCollisionArea(*config);
    initGlassLayer();

    playAnimation(PlaneLook::Normal);
    setPosition(kFirstPlace.x, kFirstPlace.y);
    listenForTouches(kTouchPriority, false);
    scheduleUpdate();
    engine::log("PlayerBase::init the init plane use time {} -1", CommonUtil::getTime() - startTime);
    return true;
}

bool PlayerBase::initBlood(const ConfigPlayer& config)
{
    int blood = kUnlimitedBlood;
    if (config.lifeType != ConfigPlayer::kNone) {
        const CConfigPlayer& planes = *GameConfig::shareGameConfig()->getConfigPlayer();
        // One is taken off the grade, so a defense grade of 3 looks up life record 2. A record
        // that is not found fails the whole `init`.
        const ConfigPlayerLife* life = planes.getConfigPlayerLife(m_planeType, defenseGradeOf(m_planeType) - 1);
        if (!engine::verify(life != nullptr, "PlayerBase::init get ConfigPlayerLife err!"))
            return false;
        blood = life->lifeValue;
    }
    // The plane starts at full blood. Both fields hold what `QvtEncrypt` returns, not the plain
    // number.
    m_blood = m_maxBlood = QvtEncrypt(blood);
    return true;
}

bool PlayerBase::initAnimation(int preview)
{
    // A preview stops here, so it gets neither ornaments nor a shadow.
    if (preview)
        return initPreviewLook();

    const bool built = PlaneBase::initAnimation();
    // The body is tested apart from `built`, because `init` accepts a plane whose look is
    // incomplete as long as it has a body. Ornaments hang on the body and so have to come after
    // it. When they fail, no shadow is made either.
    if (!m_body || (m_planeType == PlaneType::kS07 && !addOrnaments()))
        return false;
    m_shadow.reset(createShadow(m_planeType, 0));
    return built;
}

bool PlayerBase::initPreviewLook()
{
    engine::FrameCache::addSheet("role/hero/player_pre.plist", "role/hero/player_pre.png");
    // First and last are the same number, so type 3 asks for "player_pre_3.png" alone, and the
    // result has one frame or none.
    const FrameSeries frames = planeFrames("player_pre_", m_planeType, m_planeType);
    if (frames.empty())
        return false;

    m_body.reset(engine::Sprite::createWithFrame(frames.front()));
    addChild(m_body);
    m_poses[PlanePose::Normal] = {engine::RefPtr(frames.front())};
    buildEffects();
    return true;
}

bool PlayerBase::addOrnaments()
{
    FrameSeries frames = planeFrames(fmt::format("player_l_{}_", m_planeType), 0, kLightFrame);
    if (frames.empty())
        return false;

    // The last frame is the light and must be taken before the resize drops it. Frames 0 to 8
    // remain for the core: nine frames of 0.05 seconds, or 0.45 seconds a turn.
    engine::SpriteFrame* light = frames[kLightFrame];
    frames.resize(kLastCoreFrame + 1);
    addOrnament(*m_body, frames.front(), kCorePlace, engine::animate(frames, kCoreFrameSeconds));
    // Half a second in and half a second out make one blink a second.
    addOrnament(*m_body, light, kLightPlace,
                engine::sequence(engine::fadeIn(kLightFadeSeconds), engine::fadeOut(kLightFadeSeconds)));
    return true;
}

void PlayerBase::initCollisionArea(const ConfigPlayer& config)
{
    m_collisionRadius = PlaneType::isStandard(m_planeType) ? kStandardRadius : kLargeRadius;
    setOutline(config.collision);
}

void PlayerBase::initGlassLayer()
{
    engine::FrameCache::addSheet("effect/glass/glass_broken.plist", kGlassPicture);
    m_glassLayer = engine::SpriteBatch::create(kGlassPicture);
    // The plane goes on without a glass layer when the batch cannot be made, so users of
    // `m_glassLayer` must expect null.
    if (m_glassLayer)
        addChild(m_glassLayer, kGlassZ);
}

void PlayerBase::registerEventCallBack(PlayerEventHandler handler)
{
    if (handler)
        m_handler = std::move(handler);
    else
        engine::logError("PlayerBase::registerEventCallBack the param is NULL");
}

void PlayerBase::sendEvent(PlayerEvent event, const PlayerEventData& data)
{
    // A copy, since the handler may register another.
    if (const PlayerEventHandler handler = m_handler)
        handler(event, this, data);
}

// Reaches only what is fitted at the time. Wing planes, main guns and power guns added later take
// the owner as they are made.
void PlayerBase::setOwnerId(int id)
{
    PlaneBase::setOwnerId(id);
    for (WingPlane* wing : m_wingPlanes)
        wing->setOwnerId(id);
    if (m_bigSkill)
        m_bigSkill->setOwnerId(id);
    // The flag goes to the main gun present at this call, set for owner 0 and cleared for other
    // owners.
    if (WeaponBase* gun = getWeapon(kMainGunKey))
        gun->setHitFlag(id == kStageOwner);
    // The member is a plain pointer that does not keep the layer alive, so it is nulled in the
    // same step as the removal.
    if (id == kPreviewOwner)
        removeChild(std::exchange(m_glassLayer, nullptr));
}

void PlayerBase::setPosition(float x, float y)
{
    PlaneBase::setPosition(x, y);
    for (WingPlane* wing : m_wingPlanes) {
        // A wing plane that is not following at the moment is not told, and keeps to its own
        // course.
        if (wing->getFollowFlag())
            wing->playerCallBack(x, y);
    }
    // The shield does not move along by being a child, since children are placed in stage
    // coordinates.
    if (m_shield)
        m_shield->setPosition(x, y);
}

void PlayerBase::addShadowTo(engine::Node* parent, int z)
{
    PlaneBase::addShadowTo(parent, z);
    for (WingPlane* wing : m_wingPlanes)
        wing->addShadowTo(parent, z);
    if (m_bigSkill)
        m_bigSkill->addShadowTo(parent, z);
}

void PlayerBase::setShadowVisible(bool visible)
{
    PlaneBase::setShadowVisible(visible);
    for (WingPlane* wing : m_wingPlanes)
        wing->setShadowVisible(visible);
}

void PlayerBase::update(float dt)
{
    // The flight comes first because the sparks are placed at the wing planes' positions.
    fly(dt);
    sparkWingPlanes();
}
