#pragma once

#include "engine/scene/Layer.h"

#include <array>

namespace engine {
class SpriteBatch;
}
class WaterItem;

enum class SplashKind {
    Large = 0, ///< A fall into the sea, or a hit on a large vessel.
    Wake = 1,
    Small = 2,
};

constexpr int kSplashKindCount = 3;

/// The splashes and wakes of the sea maps, one batch for each kind.
class WaterLayer : public engine::Layer {
public:
    static WaterLayer* shareWaterLayer();
    static bool getInitFlag();
    /// Detaches and drops the instance, if any; the next use makes a new one.
    static void destroyInstance();
    static WaterLayer* Create();

    bool init();

    /// An unknown kind, or one whose art is missing, adds nothing.
    void Play(SplashKind kind, engine::Vec2 point);
    void removeWaterItem(WaterItem* item);
    void cleanWarterLayer();

private:
    std::array<engine::RefPtr<engine::SpriteBatch>, kSplashKindCount> m_batches;
    std::array<engine::RefPtr<WaterItem>, kSplashKindCount> m_prototypes;
};
