/*
 * Keeps one sprite batch and one prototype splash for each kind, and plays a splash by copying the
 * prototype into its batch. The splash runs by itself and comes back through `removeWaterItem`
 * when it is done.
 */
#include "game/effect/WaterLayer.h"

#include "engine/core/Log.h"
#include "engine/scene/SpriteBatch.h"
#include "game/effect/WaterItem.h"
#include "game/util/Singleton.h"

namespace {

constexpr float kLargeSplashDrop = 30;
constexpr std::uint8_t kWakeOpacity = 100;

Singleton<WaterLayer> instance;

} // namespace

WaterLayer* WaterLayer::shareWaterLayer()
{
    return instance.get(Create);
}

bool WaterLayer::getInitFlag()
{
    return instance.exists();
}

void WaterLayer::destroyInstance()
{
    instance.destroy();
}

WaterLayer* WaterLayer::Create()
{
    return engine::create<WaterLayer>();
}

bool WaterLayer::init()
{
    for (int number = 0; number < kSplashKindCount; ++number) {
        const auto kind = static_cast<SplashKind>(number);
        // A prototype is made only if its batch exists. `Play` relies on this: it tests the
        // prototype alone before using both.
        m_batches[number].reset(engine::SpriteBatch::create(WaterItem::sheetOf(kind) + ".jpeg"));
        if (m_batches[number]) {
            addChild(m_batches[number]);
            m_prototypes[number].reset(WaterItem::create(kind));
        }
    }
    // Missing art does not fail the layer; the other kinds still work.
    return true;
}

void WaterLayer::Play(SplashKind kind, engine::Vec2 point)
{
    const int number = static_cast<int>(kind);
    if (number < 0 || number >= kSplashKindCount || !m_prototypes[number])
        return;
    WaterItem* splash = m_prototypes[number]->copy();
    // `point` is a by-value copy, so the shift stays local: a large splash asked for at y 200
    // appears at 170.
    if (kind == SplashKind::Large)
        point.y -= kLargeSplashDrop;
    if (kind == SplashKind::Wake)
        splash->setOpacity(kWakeOpacity);
    m_batches[number]->addChild(splash);
    splash->setPosition(point);
    splash->playAction();
}

void WaterLayer::removeWaterItem(WaterItem* item)
{
    // Detaches the splash from whatever parent it has, so the caller need not know the batch.
    if (item)
        item->removeFromParent();
    else
        engine::log("WaterLayer::removeWaterItem the node is NULL");
}

void WaterLayer::cleanWarterLayer()
{
    // Empties the batches but keeps them and the prototypes, so `Play` works again at once.
    for (engine::SpriteBatch* batch : m_batches) {
        if (batch)
            batch->removeAllChildren();
    }
}
