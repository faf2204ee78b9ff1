/*
 * Builds the guns of the enemy side from their rules and turns them toward a player. A turret
 * takes its pictures from its enemy's sheet, a boss's gun from the common weapon sheet; both paths
 * end by setting muzzles and scheduling updates. On each update the gun first aims, if its barrage
 * wants that, and then leaves the rest of the work to `WeaponBase`. Life, muzzles, sounds and
 * animations are handed to the base class, which shares them with the code here.
 */
#include "game/enemy/WeaponNode.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "game/data/ConfigMgr.h"
#include "game/effect/BoomLayer.h"
#include "game/effect/SoundPlayer.h"
#include "game/enemy/EnemyKind.h"
#include "game/enemy/EnemySheet.h"
#include "game/enemy/Outline.h"
#include "game/player/PlayerBase.h"
#include "game/stage/GrivoGameMgr.h"

using engine::Vec2;

namespace {

constexpr float kPointingDown = -90;
constexpr float kTurretFrameTime = 0.05f;
constexpr float kWreckedTurretTime = 0.01f;
constexpr std::string_view kTurretBuilder = "WeaponNode::initAnimation";

constexpr float kBossGunFrameTime = 0.02f;
constexpr std::string_view kBlankImage = "weapon/blank.jpeg";

/// The point of the picture about which a turret turns.
Vec2 turretPivot(int enemyId, int firstFrame)
{
    // The pivot is a fraction of the picture's size, so {0.5, 0.33} lies on the vertical middle
    // line, a third of the way along the height.
    if (enemyId == 7 || enemyId == 25)
        return {0.5f, 0.33f};
    if (enemyId != EnemyId::kWreckShip)
        return engine::kAnchorCentre;
    // The wreck ship carries turrets with different pictures, told apart by their first frame: 4
    // gives 0.25, 2 gives 0.38 and the others 0.28.
    return {0.5f, firstFrame == 4 ? 0.25f : firstFrame == 2 ? 0.38f : 0.28f};
}

Vec2 bossGunPivot(int spriteId)
{
    switch (spriteId) {
    case 23:
        return {0.5f, 0.642f};
    case 26:
        return {0.75f, 0.5f};
    case 27:
        return {0.25f, 0.5f};
    default:
        return engine::kAnchorCentre;
    }
}

/// The frames of the range in playing order, up to the first that is missing.
std::vector<engine::SpriteFrame*> bossGunFrames(int spriteId, WeaponMgRule::Frames range)
{
    std::vector<engine::SpriteFrame*> frames;
    // A range may run backwards: 5 to 3 gives step -1 and plays 5, 4, 3, ending when the index
    // reaches 2. Equal ends give one frame. The end test is an inequality because it has to work
    // in both directions.
    const int step = range.first <= range.last ? 1 : -1;
    for (int index = range.first; index != range.last + step; index += step) {
        engine::SpriteFrame* frame = engine::FrameCache::get(fmt::format("weapon_{}_{}.png", spriteId, index));
        if (!frame)
            break;
        frames.push_back(frame);
    }
    return frames;
}

} // namespace

WeaponNode* WeaponNode::create(int enemyId, const BatteryRule* rule)
{
    auto* turret = engine::create<WeaponNode>(enemyId, rule);
    if (!turret)
        engine::logError("WeaponNode::create err!");
    return turret;
}

WeaponNode* WeaponNode::createEx(int enemyId, const BatteryRule* rule)
{
    if (!rule) {
        engine::logError("WeaponNode create the rule is NULL!");
        return nullptr;
    }
    // `init` is bypassed here, so no turret animations are loaded; the blank picture comes from
    // the enemy's own sheet image, and `mountTurret` does the rest of the set-up.
    auto* turret = engine::make<WeaponNode>();
    EnemySheet::showBlank(*turret, EnemySheet::image(enemyId));
    turret->mountTurret(*rule);
    return turret;
}

WeaponNode* WeaponNode::create(const WeaponMgRule* rule)
{
    auto* gun = engine::create<WeaponNode>(rule);
    if (!gun)
        engine::logError("WeaponNode::create WeaponMgRule err!");
    return gun;
}

bool WeaponNode::init(int enemyId, const BatteryRule* rule)
{
    if (!rule) {
        engine::logError("WeaponNode::init the rule is NULL!");
        return false;
    }
    // Missing pictures do not make this fail: the turret is still mounted, with its life, muzzles
    // and direction, but lacks some or all of its animations.
    initAnimation(enemyId, *rule);
    mountTurret(*rule);
    return true;
}

void WeaponNode::mountTurret(const BatteryRule& rule)
{
    // A negative life in the rule becomes 0.
    m_life = std::max(rule.life, 0);
    m_collisionRadius = rule.hitRadius;
    m_fireSound = rule.fireSound;
    setMuzzles(toVectors(ruleEntries(rule.holes)));
    setFireDirection(kPointingDown);
    scheduleUpdate();
}

void WeaponNode::initAnimation(int enemyId, const BatteryRule& rule)
{
    const EnemyResInfo* resources = ConfigMgr::getEnemyResInfo(enemyId);
    if (!resources) {
        engine::log("WeaponNode::initAnimation res or rule err! enemy id is {}", enemyId);
        engine::verify(false, "WeaponNode::initAnimation param is err!");
        return;
    }
    // A turret without a first frame, or of an enemy without gun frames, still exists as a gun; it
    // only gets the blank picture.
    if (rule.firstFrame == kRuleNone || resources->gunFrames <= 0) {
        EnemySheet::showBlank(*this, EnemySheet::image(enemyId));
        return;
    }

    const auto framesOf = [&](std::string_view series, int last) {
        return EnemySheet::frames(enemyId, series, rule.firstFrame, last, kTurretBuilder);
    };
    // The resting frame is fetched as a range of one, so it can be shown even when a later recoil
    // frame is missing.
    const auto resting = framesOf(EnemySheet::kTurret, rule.firstFrame);
    if (!resting)
        return;
    setDisplayFrame(resting->front());
    const auto recoil = framesOf(EnemySheet::kTurret, rule.lastFrame);
    if (!recoil)
        return;
    // The recoil plays forwards and then backwards to end on the resting frame. Frames 2 to 4
    // become 2, 3, 4, 4, 3, 2, which at 0.05 seconds each take 0.3 seconds.
    std::vector thereAndBack = *recoil;
    thereAndBack.insert(thereAndBack.end(), recoil->rbegin(), recoil->rend());
    setAnimation(WeaponAnimation::Shot, engine::animate(thereAndBack, kTurretFrameTime));
    setAnchorPoint(turretPivot(enemyId, rule.firstFrame));

    // Only the wreck ship's turrets get a destroyed picture here, a single frame that shares its
    // number with the resting one.
    if (enemyId != EnemyId::kWreckShip)
        return;
    if (const auto wrecked = framesOf(EnemySheet::kBrokenTurret, rule.firstFrame))
        setAnimation(WeaponAnimation::Destroyed, engine::animate(*wrecked, kWreckedTurretTime));
}

bool WeaponNode::init(const WeaponMgRule* rule)
{
    if (!engine::verify(rule, "WeaponBase::init the rule is err!"))
        return false;
    m_grade = rule->grade;
    m_life = rule->life;
    m_fireSound = rule->fireSound;
    if (rule->spriteId == kRuleNone) {
        initWithFile(kBlankImage);
        setTextureRect({});
    } else {
        // `initAnimation` has to come first, since it registers the idle animation that is played
        // next.
        initAnimation(*rule);
        playAnimation(WeaponAnimation::Idle);
        setAnchorPoint(bossGunPivot(rule->spriteId));
    }
    setOutline(toVectors(ruleOutline(rule->outline)));
    setArrAndFireHole(*rule);
    scheduleUpdate();
    return true;
}

void WeaponNode::initAnimation(const WeaponMgRule& rule)
{
    engine::FrameCache::addSheet("weapon/mg/weapon.plist", "weapon/mg/weapon.jpeg");
    // The first frame of the fire start doubles as the resting picture. Without one, the gun stays
    // blank but may still have the other animations.
    if (rule.fireStart.first == kRuleNone)
        EnemySheet::showBlank(*this, kBlankImage);
    else
        initWithFrameName(fmt::format("weapon_{}_{}.png", rule.spriteId, rule.fireStart.first));
    // The idle animation is a single frame taken from what the sprite shows now, so the picture
    // has to be set before this.
    setAnimation(WeaponAnimation::Idle, engine::animate({displayFrame()}, kBossGunFrameTime));

    const std::pair<WeaponAnimation, WeaponMgRule::Frames> ranges[] = {{WeaponAnimation::FireOn, rule.fireStart},
                                                                       {WeaponAnimation::Shot, rule.shot},
                                                                       {WeaponAnimation::FireOff, rule.fireStop},
                                                                       {WeaponAnimation::Destroyed, rule.destroyed}};
    for (const auto& [type, range] : ranges) {
        // A range without a first frame leaves its animation unset.
        if (range.first != kRuleNone)
            setAnimation(type, engine::animate(bossGunFrames(rule.spriteId, range), kBossGunFrameTime));
    }
}

void WeaponNode::setArrAndFireHole(const WeaponMgRule& rule)
{
    // Guns up to this id fire from their centre whatever their hole count, without a log line. For
    // later ids a count outside 1 to `kMaxHoles` is logged and treated the same way. Either way
    // the one muzzle is at the origin, and the early return leaves the drawn angle and the fire
    // direction as they were.
    const bool firesFromCentre = rule.id <= WeaponMgRule::kLastCentreFiringId;
    if (firesFromCentre || rule.holeCount < 1 || rule.holeCount > WeaponMgRule::kMaxHoles) {
        if (!firesFromCentre)
            engine::logError("MainGun::setArrAndFireHole the hole totall is {}, err!", rule.holeCount);
        setMuzzles(std::array{Vec2()});
        return;
    }

    std::vector<Vec2> holes;
    Vec2 sum;
    for (int i = 0; i < rule.holeCount; ++i) {
        holes.push_back(toVector(rule.hole(i)));
        sum += holes.back();
    }
    setMuzzles(holes);
    // The gun points from its centre toward the average of its holes: holes at (-10, -40) and (10,
    // -40) give (0, -40), straight down. The count is at least 1 here, so the division is defined.
    const Vec2 mean = sum / static_cast<float>(holes.size());
    m_artAngle = GeometryUtil::calculateVectorAngle(mean.x, mean.y);
    setFireDirection(m_artAngle);
}

void WeaponNode::update(float dt)
{
    // Aiming comes before the base update, so that the base class works with the turn requested in
    // this frame.
    if (m_status && m_firing && m_aim) {
        Vec2 target;
        getNearestPlayerPos(&target.x, &target.y);
        aimTarget(target.x, target.y);
    }
    WeaponBase::update(dt);
}

void WeaponNode::getNearestPlayerPos(float* x, float* y) const
{
    PlayerBase* first = nullptr;
    PlayerBase* second = nullptr;
    GrivoGameMgr::shareGrivoGameMgr()->GetPlayers(&first, &second);
    if (!first && !second) {
        engine::log("EnemyNode::getNearestPlayerPos the game have no playr!");
        return;
    }
    // Squared distances order the players just as real ones would, without a square root.
    const auto distanceTo = [this](const PlayerBase& player) {
        return GeometryUtil::squaredDistance(player.getPlanePosition(), m_gunPosition);
    };
    // A lone player is chosen without measuring any distance. With two, the comparison is strict,
    // so a tie goes to the second.
    const bool firstIsNearer = !second || (first && distanceTo(*first) < distanceTo(*second));
    (firstIsNearer ? first : second)->getPosition(x, y);
}

void WeaponNode::aimTarget(float x, float y)
{
    // The angle is taken from the gun's own position, and the turn is made at `m_turnSpeed`. A gun
    // whose status is zero does not turn.
    if (m_status)
        rotateTo(GeometryUtil::calculateVectorAngle(x - m_gunPosition.x, y - m_gunPosition.y), m_turnSpeed);
}

void WeaponNode::playEventEffects(WeaponEvent event, const WeaponBase& gun)
{
    if (event == WEAPON_EVENT_SHOT) {
        // Muzzles are offsets from the gun, so its position is added for each flash. The sound
        // plays once per shot, however many muzzles there are.
        for (const Vec2& muzzle : gun.getHoleList())
            BoomLayer::shareBoomLayer()->Play(BoomKind::Muzzle, gun.getPosition() + muzzle, false);
        SoundPlayer::shareSoundPlayer()->Play(SoundId::EnemyFire);
    } else if (event == WEAPON_EVENT_HIT) {
        BoomLayer::shareBoomLayer()->Play(BoomKind::Spark, gun.getPosition(), true);
    }
}
