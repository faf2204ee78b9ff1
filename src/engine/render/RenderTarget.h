#pragma once

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

#include <functional>

namespace engine {

class Node;
class Renderer;

/// Draws into a 32-bit texture instead of the window, one pixel for each design pixel.
class RenderTarget {
public:
    /// The size is truncated to whole pixels.
    explicit RenderTarget(Size size);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    /// Replaces the picture with the node and its children, placed as if its parent were the target.
    /// False, with an error logged, when there is nothing to draw with. Not for use inside a node's `draw`.
    bool render(Node& node);
    bool render(const std::function<void(Renderer&)>& draw, Color4 background);

    /// Outlives the target if it is kept. Its bottom row comes first, so a sprite shows it flipped vertically.
    Texture* texture() const { return m_texture; }
    /// The picture, top row first; transparent before the first `render`.
    Image readImage() const;

private:
    RefPtr<Texture> m_texture;
    unsigned m_frameBuffer = 0;
};

} // namespace engine
