#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

#include <array>
#include <bitset>
#include <functional>
#include <vector>

namespace engine {

enum class Blend { Normal, Additive };

struct Vertex {
    Vec2 position;
    Vec2 texel; ///< 0 to 1 across the texture, from its upper left
    Color4 color;
};

/// Lower left, lower right, upper left, upper right; in design pixels.
using Quad = std::array<Vertex, 4>;

/// The quad that shows `source` (in texture pixels) over `area` (in the space that `transform` maps).
Quad makeQuad(const Transform& transform, const Rect& area, const Texture& texture, const Rect& source, Color4 color);

/// A box of whole pixels in a frame buffer, from its lower left.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// One queue of quads, sent to OpenGL ES 2 only when texture, blending, clipping or target changes.
class Renderer {
public:
    static Renderer& shared();

    /// A null texture draws plain colour.
    void drawQuad(const Quad& quad, Texture* texture, Blend blend = Blend::Normal);
    void fillRect(const Transform& transform, const Rect& area, Color4 color);
    /// At least one pixel wide.
    void drawLine(const Transform& transform, Vec2 from, Vec2 to, float width, Color4 color);

    /// Confines drawing to a box in design pixels, within any box pushed before.
    void pushClip(const Rect& box);
    void popClip();

    /// `makeContext` gives the calling thread a GL context, and is called when one is first needed.
    void setContextSource(std::function<bool()> makeContext);
    /// False when there is no GL context to be had.
    bool prepare();
    /// Frees the GL objects; the context must still exist.
    void shutDown();
    /// Sends a texture to the GPU now rather than when it is first drawn, once drawing has begun; does nothing
    /// before that or for null. Outside `begin` and `end` only.
    void upload(Texture* texture);
    /// Has the next frame draw, invisibly, one quad of each kind of drawing not yet done: each blending with each
    /// pixel format and each mix of power-of-two sides. A software renderer builds its code for a kind at first use,
    /// which can cost a frame in the middle of a fight; this moves that cost to where it is asked for.
    void warmUp() { m_warmUpPending = true; }

    /// Clears the bound frame buffer and maps `area` design pixels onto `viewport`. `prepare` must have succeeded.
    void begin(const Viewport& viewport, Size area, Color4 background);
    /// Sends what is queued, and logs any GL error.
    void end();
    /// Of the last `begin` and `end`.
    int drawCalls() const { return m_drawCalls; }

private:
    enum class Mixing { None, Normal, Additive };

    bool isOutOfSight(const Quad& quad) const;
    void flush();
    void applyClip();
    void drawMissingKinds();
    static std::size_t kindOf(Mixing mixing, const Texture& texture);

    std::function<bool()> m_makeContext;
    unsigned m_program = 0;
    unsigned m_indexBuffer = 0;
    RefPtr<Texture> m_white;

    Viewport m_viewport;
    Size m_area;
    std::vector<Rect> m_clips;
    std::vector<Quad> m_queue;
    RefPtr<Texture> m_texture;
    Mixing m_mixing = Mixing::Normal;
    int m_drawCalls = 0;
    bool m_warmUpPending = false;
    /// By `kindOf`: three blendings, two pixel formats, and each side a power of two or not.
    static constexpr std::size_t kKinds = 3 * 2 * 2 * 2;
    std::bitset<kKinds> m_drawnKinds;
};

} // namespace engine
