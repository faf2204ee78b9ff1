#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows a sector of a picture, clockwise from the top; anchored at its centre.
class RadialProgress : public Node {
public:
    /// Null for a null frame.
    static RadialProgress* create(SpriteFrame* frame) { return engine::create<RadialProgress>(frame); }
    bool init(SpriteFrame* frame);

    /// Held between 0, where it starts, and 100.
    void setPercentage(float percentage);

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    RefPtr<SpriteFrame> m_frame;
    float m_percentage = 0;
};

} // namespace engine
