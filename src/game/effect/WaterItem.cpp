/*
 * Builds a splash sprite with its frame animation and plays it once. A prototype loads the frames
 * of its kind; the copies take over its texture and animation, so playing a splash reads no files.
 * When the animation ends, a callback has the splash removed.
 */
#include "game/effect/WaterItem.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "game/util/FrameSequence.h"

namespace {

struct SplashTiming {
    int frames;
    float frameSeconds;
};

// Indexed by the number of the `SplashKind`, so the order must match the enum. The whole run is
// frames times seconds: 21 * 0.04 = 0.84 s for the second entry, 0.5 s for the others.
constexpr SplashTiming kTimings[kSplashKindCount] = {{10, 0.05f}, {21, 0.04f}, {10, 0.05f}};

} // namespace

WaterItem* WaterItem::create(SplashKind kind)
{
    WaterItem* item = engine::create<WaterItem>(kind);
    if (!item)
        engine::log("WaterItem::create err!");
    return item;
}

std::string WaterItem::sheetOf(SplashKind kind)
{
    // Folder and file share the number: kind 1 gives "effect/water/1/1".
    return fmt::format("effect/water/{0}/{0}", static_cast<int>(kind));
}

bool WaterItem::init(SplashKind kind)
{
    const int number = static_cast<int>(kind);
    // Must precede the lookup in `kTimings`, because the enum can be cast from any number.
    if (!engine::verify(number >= 0 && number < kSplashKindCount, "WaterItem::init the type is err!"))
        return false;
    m_kind = kind;
    const SplashTiming& timing = kTimings[number];
    const auto frames =
        loadFrameSequence(sheetOf(kind), fmt::format("water_{}", number), timing.frames, "WaterItem::init");
    if (frames.empty())
        return false;
    m_animation.reset(engine::animate(frames, timing.frameSeconds));
    return initWithFrame(frames.front());
}

WaterItem* WaterItem::copy(WaterItem* into) const
{
    if (!into)
        into = engine::make<WaterItem>();
    // Bypasses `init`, and with it the loading of frames. Opacity and position are not copied
    // here; the caller sets them.
    into->initWithTexture(getTexture(), getTextureRect());
    into->setRotation(getRotation());
    into->m_kind = m_kind;
    into->m_animation = m_animation;
    return into;
}

void WaterItem::playAction()
{
    // The callback is the last step of the sequence, so the splash stays until its final frame has
    // had its time.
    runAction(engine::sequence(m_animation->clone(), engine::call([this] { finishCallBack(); })));
}

void WaterItem::finishCallBack()
{
    WaterLayer::shareWaterLayer()->removeWaterItem(this);
}
