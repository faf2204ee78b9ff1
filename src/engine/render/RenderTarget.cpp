/*
 * Points the shared renderer at a frame buffer backed by a texture, and reads the result back as
 * an Image. The frame buffer is made at the first render, when a context is certain, and its
 * presence tells readImage() that there is a picture. Each use binds it for a scope only and then
 * restores the previous binding.
 */
#include "engine/render/RenderTarget.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {
namespace {

/// Binds a frame buffer for the length of a scope.
class BoundFrameBuffer {
public:
    explicit BoundFrameBuffer(GLuint frameBuffer)
    {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_previous);
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    }
    BoundFrameBuffer(const BoundFrameBuffer&) = delete;
    BoundFrameBuffer& operator=(const BoundFrameBuffer&) = delete;
    ~BoundFrameBuffer() { glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_previous)); }

private:
    GLint m_previous = 0;
};

// Truncates after clamping to 1 and Image::kMaxSide: 0.4 gives 1 and 99.9 gives 99.
int wholePixels(float length)
{
    return static_cast<int>(std::clamp(length, 1.0F, static_cast<float>(Image::kMaxSide)));
}

/// Blending over a transparent background leaves colours multiplied by their alpha.
Color4 withStraightAlpha(Color4 pixel)
{
    // No alpha leaves nothing to divide by, and full alpha changed nothing.
    if (pixel.a == 0 || pixel.a == kOpaque)
        return pixel;
    const auto restore = [&](int channel) {
        // A channel of 200 drawn at alpha 128 is stored as 100, and 100 * 255 / 128 restores 199.
        // The cap is for channels above their alpha, which additive drawing can leave.
        return static_cast<std::uint8_t>(std::min<int>(channel * kOpaque / pixel.a, kOpaque));
    };
    return {restore(pixel.r), restore(pixel.g), restore(pixel.b), pixel.a};
}

} // namespace

RenderTarget::RenderTarget(Size size)
    : m_texture(Texture::create(Image(wholePixels(size.width), wholePixels(size.height)), PixelFormat::Rgba8888))
{
}

RenderTarget::~RenderTarget()
{
    if (m_frameBuffer)
        glDeleteFramebuffers(1, &m_frameBuffer);
}

bool RenderTarget::render(Node& node)
{
    // The identity transform places the node as if its parent were the target, over a fully
    // transparent background.
    return render([&](Renderer& renderer) { node.visit(renderer, Transform()); }, withAlpha(kBlack, 0));
}

bool RenderTarget::render(const std::function<void(Renderer&)>& draw, Color4 background)
{
    Renderer& renderer = Renderer::shared();
    if (!renderer.prepare()) {
        logError("There is no OpenGL context to draw a picture with");
        return false;
    }
    if (!m_frameBuffer)
        glGenFramebuffers(1, &m_frameBuffer);
    const BoundFrameBuffer bound(m_frameBuffer);
    // Acts on the frame buffer that is bound, so it must follow the binding.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture->bind(), 0);

    const Size size = m_texture->size();
    renderer.begin({0, 0, wholePixels(size.width), wholePixels(size.height)}, size, background);
    draw(renderer);
    renderer.end();
    return true;
}

Image RenderTarget::readImage() const
{
    Image image(wholePixels(m_texture->size().width), wholePixels(m_texture->size().height));
    // Nothing was rendered yet, and the image's default fill is already transparent.
    if (!m_frameBuffer)
        return image;
    const BoundFrameBuffer bound(m_frameBuffer);
    glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    // OpenGL delivers the bottom row first. Of five rows, 0 and 4 are swapped, then 1 and 3, and
    // row 2 stays.
    for (int top = 0, bottom = image.height() - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&image.at(0, top), &image.at(0, top) + image.width(), &image.at(0, bottom));
    std::ranges::transform(image.pixels(), image.pixels().begin(), withStraightAlpha);
    return image;
}

} // namespace engine
