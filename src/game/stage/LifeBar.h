#pragma once

#include "engine/scene/Sprite.h"

/// A child of `LifeBarMgr`, which finds it by its owner's id.
class OwnedMarker : public engine::Sprite {
public:
    static constexpr const char* kSheet = "role/life_item.plist";
    static constexpr const char* kTexture = "role/life_item.jpeg";

    int getOwnerId() const { return m_ownerId; }

protected:
    int m_ownerId = 0;
};

/// A health bar, centred on its position.
class LifeBar : public OwnedMarker {
public:
    static constexpr int kEnemyStyle = 0;
    static constexpr int kBossStyle = 1;
    static constexpr int kBossOwnerId = 1000000;
    /// Where the bar of a boss or a gate boss stays.
    static constexpr engine::Vec2 kBossPosition{320, 878};

    static LifeBar* create(int style, int ownerId) { return engine::create<LifeBar>(style, ownerId); }
    bool init(int style, int ownerId);

    /// Shows that fraction of the bar, clamped to 0 to 1.
    void setProcess(float fraction);

private:
    engine::Sprite* m_foreground = nullptr;
    int m_fullWidth = 0;
};
