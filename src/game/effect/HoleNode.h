#pragma once

#include "engine/scene/SpriteBatch.h"

#include <vector>

class HoleSprite;

/// A layer of craters that scroll away with the ground. It has no clock: its owner calls `update`.
class HoleNode : public engine::SpriteBatch {
public:
    static constexpr int kLayerCount = 2;

    /// Layer 0 or 1, made on first use; null for any other index.
    static HoleNode* shareHoleNode(int index);
    static bool getHoleNodeInitFlag();
    static bool getHoleNodeExInitFlag();
    /// Detaches and drops both layers; the next use makes new ones.
    static void destroyInstance();

    bool init();

    /// A crater at (x, y) that moves down at `speed` px/s.
    void Add(float x, float y, float speed, float scale, int opacity);
    void clearAllHole();
    void update(float dt) override;

private:
    std::vector<engine::RefPtr<HoleSprite>> m_holes;
};
