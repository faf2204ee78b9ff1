/*
 * Compiles a barrage element into the fixed record that the game reads. compileBarrage refuses
 * unknown attributes, then passes one record through four readers: the bullet, its flight, the
 * directions and the rhythm. The stage's tuning scales damage, speed and pauses on the way, and
 * mirroring touches only the directions. The readers write through store, which rounds and checks
 * the range, so several rules are tested on the stored field and not on the attribute.
 * readFlightEffects and readDirections leave the record's defaults where an optional group is
 * absent.
 */
#include "content/rules/Barrage.h"

#include "content/rules/Angles.h"
#include "content/rules/Fields.h"

namespace content {

namespace {

constexpr int kBulletTypes = 16;
/// Together they let a gun turn right round before its first shot.
constexpr float kDefaultTurnSpeed = 600;
// At 600 degrees a second, 0.3 seconds allow a turn of 180 degrees.
constexpr float kDefaultDelay = 0.3F;
constexpr float kDefaultRest = 2;

void readBullet(const Element& source, const BarrageTuning& tuning, BarrageRule& rule)
{
    store(rule.bulletType, source.number("bullet"), source, "the bullet");
    if (rule.bulletType < 0 || rule.bulletType >= kBulletTypes)
        fail(source.place(), "there is no picture of bullet {}", rule.bulletType);
    store(rule.bulletPower, source.number("damage", 1) * tuning.damage, source, "the damage");
    store(rule.bulletSpeed, source.number("speed") * tuning.bulletSpeed, source, "the speed");
    store(rule.bulletSpin, source.number("spin", 0), source, "the spin");
    // Tested after rounding, so a scaled speed of 0.4, which is stored as 0, is refused too.
    if (rule.bulletSpeed <= 0)
        fail(source.place(), "a bullet without speed would never leave");
}

void readFlightEffects(const Element& source, const BarrageTuning& tuning, BarrageRule& rule)
{
    if (source.has("split")) {
        // A type of 0 goes with the time. A split of 1.2 seconds with bullets 1.5 times as fast is
        // stored as 800 milliseconds.
        rule.splitType = 0;
        // Faster bullets burst sooner, and so in the same place.
        storeTime(rule.splitTime, source.number("split") / tuning.bulletSpeed, source, "the split time");
    }
    if (source.has("launch")) {
        const auto launch = source.numbers("launch", 2);
        store(rule.reduceStartSpeed, launch[0], source, "the launch speed");
        store(rule.reduceDistance, launch[1], source, "the launch distance");
    }
    // Set without store, and so without its rounding and range check.
    rule.speedScaleStep = source.number("ramp", 0);
    if (rule.reduceDistance > 0 && rule.speedScaleStep > 1)
        fail(source.place(), "a launch with a ramp above 1 would send bullets backwards");
}

void readDirections(const Element& source, bool mirrored, BarrageRule& rule)
{
    rule.aim = source.integer("aim", 0) != 0 ? 1 : 0;
    store(rule.turnSpeed, source.number("turn", kDefaultTurnSpeed), source, "the turning speed");
    if (rule.aim != 0 && (source.has("angles") || source.has("swing")))
        fail(source.place(), "a gun that aims ignores its angles and its swing");

    const std::vector<float> angles = numberList(source, "angles");
    if (angles.size() > BarrageRule::kAimAnglesRead)
        fail(source.place(), "at most {} angles are used", BarrageRule::kAimAnglesRead);
    for (std::size_t i = 0; i < angles.size(); ++i) {
        // Mirroring reflects the angle about the vertical: 30 becomes 150. Down stays down, since
        // 180 - 270 = -90 wraps to 270.
        const long degrees = std::lround(mirrored ? kHeadingLeft - angles[i] : angles[i]);
        rule.aimAngles[i] = static_cast<std::int16_t>(wrapDegrees(degrees));
    }

    if (source.has("fan")) {
        const auto fan = source.numbers("fan", 2);
        rule.fan = 0;
        store(rule.fanCount, fan[0], source, "the fan's size");
        store(rule.fanStep, fan[1], source, "the fan's step");
    }
    if (source.has("swing")) {
        const auto swing = source.numbers("swing", 2);
        store(rule.swingAngle, mirrored ? -swing[0] : swing[0], source, "the swing");
        store(rule.swingSpeed, swing[1], source, "the swing's speed");
        // Tested after mirroring and rounding, so that a swing of 1 on a mirrored gun is caught as
        // well.
        if (rule.swingAngle == kRuleNone)
            fail(source.place(), "a swing of -1 would mean no swing");
    }
}

void readRhythm(const Element& source, const BarrageTuning& tuning, BarrageRule& rule)
{
    storeTime(rule.firstDelay, source.number("delay", kDefaultDelay), source, "the delay");
    if (source.has("shots")) {
        const auto shots = source.numbers("shots", 2);
        store(rule.shotsPerBurst, shots[0], source, "the number of shots");
        // The time between shots is left unscaled; the fire rate shortens only the pauses between
        // bursts and cycles.
        storeTime(rule.shotInterval, shots[1], source, "the time between shots");
    }
    if (source.has("bursts")) {
        const std::vector<std::string> bursts = split(source.get("bursts"));
        if (bursts.size() != 2)
            fail(source.place(), R"("bursts" takes a number or "forever", and a pause)");
        // The mark for "no value" stands for bursts without end. A number is stored as it is
        // given.
        store(rule.bursts, bursts[0] == "forever" ? kRuleNone : source.toNumber(bursts[0]), source, "the bursts");
        // A pause of 2 seconds at a fire rate of 1.6 becomes 1250 milliseconds.
        storeTime(rule.burstWait, source.toNumber(bursts[1]) / tuning.fireRate, source, "the time between bursts");
    }
}

} // namespace

BarrageTuning BarrageTuning::of(const Element& stage)
{
    return {stage.number("damage", 1), stage.number("bullet-speed", 1), stage.number("fire-rate", 1)};
}

BarrageRule compileBarrage(const Element& barrage, const BarrageTuning& tuning, bool mirrored)
{
    // "rest" is allowed although the record has no use for it here, because barrageRest reads it
    // from the same element.
    barrage.allowOnly(
        "name bullet damage speed spin split launch ramp aim turn angles fan swing delay shots bursts rest");
    BarrageRule rule;
    readBullet(barrage, tuning, rule);
    readFlightEffects(barrage, tuning, rule);
    readDirections(barrage, mirrored, rule);
    readRhythm(barrage, tuning, rule);
    return rule;
}

float barrageRest(const Element& barrage, const BarrageTuning& tuning)
{
    return barrage.number("rest", kDefaultRest) / tuning.fireRate;
}

} // namespace content
