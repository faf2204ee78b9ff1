/*
 * Builds an explosion sprite from a numbered picture sheet and plays it once. A prototype gets its
 * frames and animation in init, copy hands them to another fire, and playAction runs a clone of
 * the animation. When that ends, finishCallBack has the BoomLayer take the fire out of its batch,
 * which the layer finds by the picture path kept in m_textureName.
 */
#include "game/effect/BoomFire.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "game/effect/BoomLayer.h"
#include "game/util/FrameSequence.h"

namespace {

constexpr float kFadeInTime = 0.5f;
constexpr float kFadeOutTime = 1;

/// A frame lasts a whole number of units: the first ones as `leadingUnits` says, the rest `units`.
struct FireTiming {
    int frames;
    float unitSeconds;
    int units;
    std::array<int, 10> leadingUnits = {};

    // A frame past the end of leadingUnits, or one with a zero there, lasts `units`. For Small,
    // frame 0 takes 2 units and the other eight take 6 each: 50 units of 0.015 s, or 0.75 s.
    int unitsOf(std::size_t frame) const
    {
        return frame < leadingUnits.size() && leadingUnits[frame] > 0 ? leadingUnits[frame] : units;
    }
};

// Indexed by the value of BoomKind, so the rows must keep the order of the enum.
constexpr FireTiming kTimings[kBoomKindCount] = {
    {9, 0.015f, 6, {2}},                            // Small
    {10, 0.015f, 6, {1, 2}},                        // Medium
    {10, 0.015f, 6, {1, 2}},                        // Glint
    {10, 0.1f, 1},                                  // Flare
    {37, 0.05f, 1},                                 // Large
    {18, 0.01f, 5, {5, 2, 2, 2, 2, 2, 3, 3, 4, 4}}, // Spark
    {7, 0.05f, 1},                                  // Blaze
    {1, 0.05f, 1},                                  // Muzzle
    {34, 0.05f, 1},                                 // FireColumn
    {32, 0.025f, 1},                                // Exhaust
};

bool fades(BoomKind kind)
{
    return kind == BoomKind::Glint || kind == BoomKind::Flare || kind == BoomKind::Large;
}

} // namespace

BoomFire* BoomFire::create(BoomKind kind)
{
    BoomFire* fire = engine::create<BoomFire>(kind);
    if (!fire)
        engine::log("BoomFire::create err!");
    return fire;
}

bool BoomFire::init(BoomKind kind)
{
    const int number = static_cast<int>(kind);
    // The number indexes kTimings below, so it has to be in range first.
    if (number < 0 || number >= kBoomKindCount) {
        engine::log("BoomFire::init the type is err, type value is {}", number);
        return false;
    }
    m_kind = kind;
    const std::string name = fmt::format("boom_{}", number);
    const std::string sheet = "effect/boom/" + name;
    m_textureName = sheet + ".jpeg";

    const FireTiming& timing = kTimings[number];
    const auto frames = loadFrameSequence(sheet, name, timing.frames, "BoomFire::init");
    if (frames.empty())
        return false;
    // The animation has one delay for all its steps, so a frame that lasts several units is
    // entered that many times in a row.
    std::vector<engine::SpriteFrame*> units;
    for (std::size_t i = 0; i < frames.size(); ++i)
        units.insert(units.end(), timing.unitsOf(i), frames[i]);
    m_animation.reset(engine::animate(units, timing.unitSeconds));
    // Nothing shows until the animation's first step.
    return initWithTexture(frames.front()->getTexture(), {});
}

// Position and scale are not carried over; BoomLayer::addBoomFire places the copy.
BoomFire* BoomFire::copy(BoomFire* target) const
{
    if (!target)
        target = engine::make<BoomFire>();
    target->m_kind = m_kind;
    target->initWithTexture(getTexture(), getTextureRect());
    target->setRotation(getRotation());
    target->m_animation = m_animation;
    target->m_textureName = m_textureName;
    return target;
}

void BoomFire::playAction()
{
    // The fade runs beside the frames, and only the frames decide when the fire goes: Large fades
    // for 1.5 s, while its 37 frames take 1.85 s.
    if (fades(m_kind))
        runAction(engine::sequence(engine::fadeIn(kFadeInTime), engine::fadeOut(kFadeOutTime)));
    runAction(engine::sequence(m_animation->clone(), engine::call([this] { finishCallBack(); })));
}

void BoomFire::finishCallBack()
{
    BoomLayer::shareBoomLayer()->removeBoomFire(this);
}
