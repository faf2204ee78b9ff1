#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A box that groups widgets, anchored at its lower left. It is invisible unless it is filled.
class Panel : public Widget {
public:
    Panel() { setAnchorPoint({}); }
    static Panel* create() { return engine::create<Panel>(); }

    void setSize(Size size) { m_size = size; }
    Size getSize() const override { return m_size; }
    void setFill(Color4 fill) { m_fill = fill; }
    void setClipping(bool clips) { m_clips = clips; }
    bool clipsChildren() const override { return m_clips; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Size m_size;
    Color4 m_fill{0, 0, 0, 0};
    bool m_clips = false;
};

} // namespace engine
