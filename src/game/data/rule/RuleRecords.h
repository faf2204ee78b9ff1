#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

// The records of the rule files, byte for byte. Times are milliseconds, lengths design pixels and angles degrees
// counter-clockwise from +x. A default-made record has every option off and every list empty.

/// Switches an option off, and ends a list.
inline constexpr std::int16_t kRuleNone = -1;

/// Rule files count in milliseconds, the game in seconds.
constexpr float ruleSeconds(std::int32_t milliseconds)
{
    return static_cast<float>(milliseconds) / 1000.0F;
}

/// Bytes that the game does not read.
template <std::size_t Size>
using RuleGap = std::array<std::uint8_t, Size>;

struct RulePoint {
    std::int16_t x = kRuleNone;
    std::int16_t y = kRuleNone;
};

template <std::size_t Size>
constexpr std::array<std::int16_t, Size> emptyRuleList()
{
    std::array<std::int16_t, Size> list{};
    list.fill(kRuleNone);
    return list;
}

/// The entries of a list before its end mark: the first value, or the first x, that is `kRuleNone`.
template <typename Entry, std::size_t Size>
std::span<const Entry> ruleEntries(const std::array<Entry, Size>& list)
{
    const auto isEnd = [](const Entry& entry) {
        if constexpr (std::is_integral_v<Entry>)
            return entry == kRuleNone;
        else
            return entry.x == kRuleNone;
    };
    return {list.begin(), std::find_if(list.begin(), list.end(), isEnd)};
}

/// The points of an outline. They pair up into separate segments, so an odd last point is dropped.
template <std::size_t Size>
std::span<const RulePoint> ruleOutline(const std::array<RulePoint, Size>& list)
{
    const auto points = ruleEntries(list);
    return points.first(points.size() - points.size() % 2);
}

/// One flight segment of one enemy. The records of a group stand together, and all but `trackIndex`,
/// `animationIndex` and `rotation` is read from the group's first record only.
struct StrategyRule {
    std::int16_t id = 0; ///< The group; the table is sorted by it.
    RuleGap<2> gap0{};
    std::int32_t enemyIndex = 0;
    std::int32_t gateBoss = 0; ///< 1: the enemy's death or escape ends the stage.
    std::int32_t appearTime = 0;
    std::int32_t firstVolleyTime = 0;
    std::int32_t selfKillTime = kRuleNone;
    std::int32_t deathRing = kRuleNone;                              ///< 0 or more: a ring of bullets at death.
    std::array<std::int16_t, 256> barrageIds = emptyRuleList<256>(); ///< One for each gun, in mount order.
    std::int32_t repeatInterval = 0;
    std::int16_t trackIndex = 0;
    std::int16_t animationIndex = kRuleNone;
    std::int16_t rotation = 0; ///< Clockwise. Applies only to a segment with an animation.
    RuleGap<2> gap1{};
    std::int32_t bombs = 0;
    std::int32_t shields = 0;
    std::int32_t heals = 0;
    std::int32_t powerUps = 0;
    std::int16_t link = 0; ///< 1: enemies 17 and 34 come and go with an electric arc.
    std::int16_t hittable = 1;
};

struct TrackRule {
    std::int16_t index = 0;
    std::int16_t type = 0; ///< The motion law, 0 to 6.
    std::int32_t startX = 0;
    std::int32_t startY = 0;
    std::int32_t endX = 0;
    std::int32_t endY = 0;
    std::int32_t duration = 0;
};

struct AnimationRule {
    std::int16_t index = 0;
    RuleGap<2> gap0{};
    std::int16_t firstFrame = 0;
    std::int16_t lastFrame = 0;
    std::int32_t runTime = 0; ///< For the whole range.
    std::int16_t loop = 0;
    RuleGap<10> gap1{};
};

struct BarrageRule {
    static constexpr std::size_t kAimAnglesRead = 16;

    std::int16_t id = 0;
    std::int16_t aim = 0;         ///< Not 0: the gun follows the nearer player.
    std::int32_t fan = kRuleNone; ///< Any other value turns the fan on.
    std::int32_t fanCount = 0;
    std::int32_t fanStep = 0;
    std::int32_t splitType = kRuleNone; ///< 0 or more: the bullets burst after `splitTime`.
    std::int32_t splitTime = 0;
    std::int32_t swingAngle = kRuleNone;
    std::int32_t swingSpeed = 0;
    float speedScaleStep = 0;          ///< Above 0: on.
    std::int32_t reduceDistance = 0;   ///< Above 0: bullets reach their own speed over this distance...
    std::int32_t reduceStartSpeed = 0; ///< ...starting from this one.
    std::array<std::int16_t, 360> aimAngles = emptyRuleList<360>();
    std::int16_t turnSpeed = 0;
    RuleGap<2> gap0{};
    std::int32_t firstDelay = 0;
    std::int32_t burstWait = 0;
    std::int32_t bursts = 1; ///< In one cycle; `kRuleNone` fires for ever.
    std::int16_t shotsPerBurst = 1;
    std::int16_t shotInterval = 0;
    std::int32_t bulletPower = 0;
    std::int16_t bulletSpeed = 0;
    std::int16_t bulletSpin = 0;
    std::int16_t bulletType = 0;
    RuleGap<6> gap1{};
};

/// A gun mounted on an enemy.
struct BatteryRule {
    RuleGap<8> gap0{};
    std::int32_t life = 0;
    std::array<std::int32_t, 2> spare{}; ///< Kept with the gun, never used.
    std::int16_t hitRadius = kRuleNone;  ///< Below 0: the gun cannot be hit.
    std::int16_t fireSound = kRuleNone;
    RuleGap<4> gap1{};
    std::int32_t firstFrame = kRuleNone;
    std::int32_t lastFrame = kRuleNone;
    RuleGap<4> gap2{};
    std::array<RulePoint, 5> holes{};
};

/// Loaded and scaled, but nothing is built from it: a barrage describes its own bullet.
struct BulletRule {
    std::int16_t index = 0;
    std::int16_t kind = 0;
    std::int32_t power = 0;
    std::int16_t speed = 0;
    std::int16_t spin = 0;
    std::int16_t type = 0;
    RuleGap<6> gap0{};
};

/// Values of `EnemyRule::category`.
namespace EnemyCategory {
inline constexpr int kAir = 0;         ///< Crashes where it dies.
inline constexpr int kAirGliding = 1;  ///< Keeps to its track while it crashes.
inline constexpr int kAirNoSparks = 2; ///< Shows no sparks when broken.
inline constexpr int kGround = 3;
inline constexpr int kSea = 4;

constexpr bool isAir(int category)
{
    return category <= kAirNoSparks;
}
} // namespace EnemyCategory

struct EnemyRule {
    struct Mount {
        std::int16_t x = kRuleNone;
        std::int16_t y = kRuleNone;
        std::int16_t batteryIndex = kRuleNone;
    };

    std::int16_t index = 0;
    std::int16_t enemyId = 0; ///< Chooses the pictures, and a few special behaviours.
    std::int16_t category = EnemyCategory::kAir;
    std::int16_t sizeClass = 0;  ///< 0 (small) to 3.
    std::int16_t paceHolder = 0; ///< 1: later air enemies wait while this one lives.
    RuleGap<2> gap0{};
    std::int32_t life = 0;
    std::int32_t score = 0;
    std::int32_t coins = 0;
    std::array<RulePoint, 30> outline{};
    std::array<Mount, 20> mounts{};
    std::array<std::uint8_t, 3> tint{255, 255, 255};
    RuleGap<1> gap1{};
};

/// One life phase of a boss form. Record 0 also describes the form itself.
struct BossRule {
    struct Weapon {
        std::int16_t id = 0; ///< Of a `WeaponMgRule`.
        std::int16_t x = 0;
        std::int16_t y = 0;
    };

    static constexpr int kMaxPhases = 12;
    static constexpr int kMaxBarrages = 64;
    static constexpr int kMaxWeapons = 32;

    RuleGap<2> gap0{};
    std::int16_t res_id = 0;
    std::int32_t life = 0;      ///< Record 0: the form's full life.
    std::int32_t life_line = 0; ///< Later records: the phase starts when life is at or below this.
    std::array<std::int16_t, 260> barrage = emptyRuleList<260>(); ///< By gun; a negative index silences the gun.
    std::int16_t weapon_count = 0;
    std::array<Weapon, 33> weapon{};
    RuleGap<2> gap1{};
    std::int16_t sprite_id = 0;
};

inline constexpr int RULE_RAPID_BODY_PART_MAX = 12;

/// What one motion frame does to a boss's body or part.
struct RapidStep {
    RuleGap<2> gap{};
    std::int16_t dy = 0;
};

struct RapidBodyRule {
    struct Slot {
        std::int16_t z = 0; ///< The part is drawn at this z-order + 1.
        RuleGap<2> gap{};
    };

    RuleGap<4> gap0{};
    std::int16_t part_count = 0;
    RuleGap<2> gap1{};
    std::array<Slot, RULE_RAPID_BODY_PART_MAX> part_z{};
    std::array<RapidStep, 62> step_dy{}; ///< By motion frame.
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::array<RulePoint, 4> outline{};
    RuleGap<2> gap2{};
};

struct RapidPartRule {
    struct Print {
        RuleGap<2> gap{};
        std::int16_t flag = 0; ///< 1: the part leaves a footprint at this frame.
    };

    RuleGap<2> gap0{};
    std::int16_t z_slot = 0;
    RuleGap<2> gap1{};
    std::array<RapidStep, 41> step_dy{}; ///< By motion frame.
    std::array<Print, 21> print{};       ///< By motion frame.
    std::int16_t x = 0;
    std::int16_t y = 0;
    RuleGap<16> gap2{};
    std::int16_t sprite_id = 0;
};

/// The crab's walking script.
struct RapidMotionRule {
    struct Step {
        static constexpr std::int32_t kBody = 0;
        static constexpr std::int32_t kPart = 1;

        std::int32_t group = 0; ///< Consecutive steps of one group run in the same tick.
        std::int32_t kind = kBody;
        std::int32_t part = 0;
        std::int32_t frame = 0;
    };

    RuleGap<4> gap0{};
    std::int32_t step_count = 0;
    std::array<Step, 256> steps{};
    std::int16_t fps = 0;
    RuleGap<2> gap1{};
};

/// A boss's gun.
struct WeaponMgRule {
    /// Played downward when `first` is the greater. A `first` of `kRuleNone` means no animation.
    struct Frames {
        std::int16_t first = kRuleNone;
        std::int16_t last = kRuleNone;
    };

    static constexpr int kLastCentreFiringId = 5;
    static constexpr int kMaxHoles = 16;

    std::int16_t id = 0;
    RuleGap<12> gap0{};
    std::int16_t life = 0;
    std::int16_t holeCount = 0;
    std::array<RulePoint, 4> holes{};
    std::array<RulePoint, 6> outline{};
    std::int16_t fireSound = kRuleNone;
    std::int16_t grade = 0;
    RuleGap<14> gap1{};
    std::int16_t spare = 0; ///< Kept with the gun, never used.
    RuleGap<6> gap2{};
    std::int16_t spriteId = kRuleNone;
    Frames fireStart; ///< Its first frame is also the idle frame.
    Frames shot;
    Frames fireStop;
    Frames destroyed;
    RuleGap<2> gap3{};

    /// Hole `index`, below `kMaxHoles`. Holes beyond the fourth take the bytes of the fields that follow.
    RulePoint hole(int index) const
    {
        std::array<std::int16_t, 2> xy{};
        const std::size_t offset = offsetof(WeaponMgRule, holes) + sizeof xy * static_cast<std::size_t>(index);
        std::memcpy(xy.data(), std::as_bytes(std::span(this, 1)).subspan(offset).data(), sizeof xy);
        return {xy[0], xy[1]};
    }
};

// Loaded and kept, but never looked into.
struct WeaponBulletRule {
    RuleGap<16> bytes{};
};
struct WeaponExRule {
    RuleGap<24> bytes{};
};
struct WeaponBbRule {
    RuleGap<52> bytes{};
};
struct PlayerRule {
    RuleGap<52> bytes{};
};

static_assert(sizeof(StrategyRule) == 572 && sizeof(TrackRule) == 24 && sizeof(BarrageRule) == 800);
static_assert(sizeof(AnimationRule) == 24 && sizeof(BatteryRule) == 60 && sizeof(BulletRule) == 20);
static_assert(sizeof(EnemyRule) == 268 && sizeof(BossRule) == 736 && sizeof(RapidBodyRule) == 326);
static_assert(sizeof(RapidPartRule) == 276 && sizeof(RapidMotionRule) == 4108 && sizeof(WeaponMgRule) == 104);
