#pragma once

#include "engine/scene/Sprite.h"

/// One crater. Its `HoleNode` updates it.
class HoleSprite : public engine::Sprite {
public:
    /// Null without a texture.
    static HoleSprite* create(engine::Texture* texture) { return engine::create<HoleSprite>(texture); }
    bool init(engine::Texture* texture) { return texture && initWithTexture(texture); }

    /// Downward, in px/s.
    void startMove(float speed) { m_speed = speed; }
    void update(float dt) override { setPositionY(getPositionY() - m_speed * dt); }

private:
    float m_speed = 0;
};
