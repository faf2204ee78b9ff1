#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace engine {

/// A picture stretched to the node's content size with its border kept as it is; anchored at its centre.
/// It starts at the picture's size, with a border of a third of that.
class NineSlice : public Node {
public:
    /// Null, with an error logged, when the picture or frame is missing.
    static NineSlice* create(std::string_view picture);
    static NineSlice* createWithFrameName(std::string_view name);
    static NineSlice* createWithFrame(SpriteFrame* frame) { return engine::create<NineSlice>(frame); }
    bool init(SpriteFrame* frame);

    /// The width of the left and right edges, and the height of the top and bottom ones.
    void setBorder(Size border) { m_border = border; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    RefPtr<SpriteFrame> m_frame;
    Size m_border;
};

} // namespace engine
