/*
 * Collects textured quads in a queue and draws each run that shares a texture and a mixing with
 * one OpenGL call. prepare() builds the program and buffers once a context exists; drawing then
 * takes place between begin(), which sets the viewport, clip and vertex pointers, and end(), which
 * draws what is left. Anything that changes state the queued quads depend on must flush() first.
 * Positions have their origin at the bottom left of the area, while texture rows count from the
 * top.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/Image.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

namespace engine {
namespace {

// The last vertex is number 2047 * 4 + 3 = 8191, well within the 16-bit indices.
constexpr std::size_t kQueueCapacity = 2048;
// Two triangles that share the edge from corner 1 to corner 2, in makeQuad()'s order: bottom left,
// bottom right, top left, top right.
constexpr std::array<GLushort, 6> kQuadIndices{0, 1, 2, 2, 1, 3};

enum Attribute : GLuint { kPosition, kTexel, kColor };

// Maps 0 to `area` onto OpenGL's -1 to 1: in an area 480 wide, x = 120 gives 120 / 480 * 2 - 1 =
// -0.5.
constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec2 texel;
attribute vec4 color;
uniform vec2 area;
varying vec2 sampleAt;
varying vec4 tint;
void main()
{
    sampleAt = texel;
    tint = color;
    gl_Position = vec4(position / area * 2.0 - 1.0, 0.0, 1.0);
})";

// OpenGL ES 2 leaves high precision optional in fragment shaders, hence the fallback.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 sampleAt;
varying vec4 tint;
void main()
{
    gl_FragColor = texture2D(picture, sampleAt) * tint;
})";

/// The compiler's own words on `shader`, which it may leave empty.
std::string compilerMessage(GLuint shader)
{
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::string message(static_cast<std::size_t>(std::max(length, 0)), '\0');
    if (!message.empty())
        glGetShaderInfoLog(shader, length, nullptr, message.data());
    // The reported length counts the terminating zero, which is cut off here.
    message.resize(std::strlen(message.c_str()));
    return message;
}

void attachShader(GLuint program, GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // Only logged: linking then fails as well, and linkProgram() returns 0.
    if (!compiled)
        logError("OpenGL did not compile the sprite's {} shader: {}", kind == GL_VERTEX_SHADER ? "vertex" : "fragment",
                 compilerMessage(shader));
    glAttachShader(program, shader);
    // The shader is merely marked for deletion while attached, and goes with the program.
    glDeleteShader(shader);
}

GLuint linkProgram()
{
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    // Locations take effect at the next link, so they are bound before it.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexel, "texel");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked)
        return program;
    logError("OpenGL refused the sprite shader");
    glDeleteProgram(program);
    return 0;
}

GLuint makeIndexBuffer()
{
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < kQueueCapacity; ++quad) {
        // Quad 1 gets 4, 5, 6, 6, 5, 7.
        for (const GLushort corner : kQuadIndices)
            indices.push_back(static_cast<GLushort>(quad * std::tuple_size_v<Quad> + corner));
    }
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    // Stays bound from here on; flush() relies on that when it passes a null offset.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    return buffer;
}

void describeAttribute(Attribute attribute, GLint components, GLenum type, const void* first)
{
    glEnableVertexAttribArray(attribute);
    // Colour bytes are normalised from 0..255 to 0..1; floats pass unchanged.
    glVertexAttribPointer(attribute, components, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), first);
}

float unit(std::uint8_t channel)
{
    return static_cast<float>(channel) / kOpaque;
}

} // namespace

Quad makeQuad(const Transform& transform, const Rect& area, const Texture& texture, const Rect& source, Color4 color)
{
    const Size size = texture.size();
    const float left = source.x / size.width;
    const float right = source.maxX() / size.width;
    const float top = source.y / size.height;
    const float bottom = source.maxY() / size.height;
    // The lower corners take the larger texture coordinate. A source from y 0 to 32 in a texture
    // 64 high puts 0.5 at the bottom and 0 at the top.
    return {{{transform.apply({area.x, area.y}), {left, bottom}, color},
             {transform.apply({area.maxX(), area.y}), {right, bottom}, color},
             {transform.apply({area.x, area.maxY()}), {left, top}, color},
             {transform.apply({area.maxX(), area.maxY()}), {right, top}, color}}};
}

Renderer& Renderer::shared()
{
    static auto* instance = new Renderer;
    return *instance;
}

// Queues a quad, or drops it when it is fully transparent or outside the clip. Call it between
// begin() and end(), since it needs the clip list and the vertex pointers.
void Renderer::drawQuad(const Quad& quad, Texture* texture, Blend blend)
{
    const auto allHaveAlpha = [&](std::uint8_t alpha) {
        return std::ranges::all_of(quad, [alpha](const Vertex& vertex) { return vertex.color.a == alpha; });
    };
    if (allHaveAlpha(0) || isOutOfSight(quad))
        return;
    if (!texture)
        texture = m_white;

    Mixing mixing = Mixing::Additive;
    // With every source pixel opaque, blending would give the source itself, so it is switched
    // off.
    if (blend == Blend::Normal)
        mixing = texture->isOpaque() && allHaveAlpha(kOpaque) ? Mixing::None : Mixing::Normal;
    if (texture != m_texture || mixing != m_mixing || m_queue.size() == kQueueCapacity) {
        // Must come before the new texture and mixing are stored, because it draws the queue with
        // the old ones.
        flush();
        m_texture.reset(texture);
        m_mixing = mixing;
    }
    m_queue.push_back(quad);
}

void Renderer::fillRect(const Transform& transform, const Rect& area, Color4 color)
{
    drawQuad(makeQuad(transform, area, *m_white, m_white->bounds(), color), nullptr);
}

void Renderer::drawLine(const Transform& transform, Vec2 from, Vec2 to, float width, Color4 color)
{
    const Vec2 start = transform.apply(from);
    const Vec2 along = transform.apply(to) - start;
    // The width is applied after the transform, so scaling does not thicken the line, and it is at
    // least 1.
    const Vec2 across = Vec2(-along.y, along.x).normalized() * std::max(width, 1.0F);
    // Stretches a unit square along the line and centres it across. From (0, 0) to (10, 0) at
    // width 2, the square starts at (0, -1) and spans 10 by 2.
    fillRect({along, across, start - across / 2}, {0, 0, 1, 1}, color);
}

void Renderer::pushClip(const Rect& box)
{
    // Quads already queued belong to the former clip.
    flush();
    // Intersecting keeps a nested clip from reaching outside its parent.
    m_clips.push_back(m_clips.back().intersection(box));
    applyClip();
}

void Renderer::popClip()
{
    flush();
    // Each pop must match a push: the entry that begin() made has to stay, as back() is read
    // throughout.
    m_clips.pop_back();
    applyClip();
}

void Renderer::setContextSource(std::function<bool()> makeContext)
{
    m_makeContext = std::move(makeContext);
}

// Repeats are cheap once the program exists; after a failure the next call tries again.
bool Renderer::prepare()
{
    if (m_program)
        return true;
    if (!m_makeContext || !m_makeContext())
        return false;
    m_program = linkProgram();
    if (!m_program)
        return false;
    m_indexBuffer = makeIndexBuffer();
    m_white.reset(Texture::create(Image(1, 1, Color4()), PixelFormat::Rgba8888));
    // Has to precede begin(), which hands the queue's address to OpenGL.
    m_queue.reserve(kQueueCapacity);
    return true;
}

void Renderer::shutDown()
{
    m_white.reset();
    if (m_program) {
        glDeleteBuffers(1, &m_indexBuffer);
        // Zeroing the name makes a second call harmless and lets prepare() build everything anew,
        // once a context source is set again.
        glDeleteProgram(std::exchange(m_program, 0));
    }
    m_makeContext = nullptr;
}

void Renderer::upload(Texture* texture)
{
    if (m_program && texture)
        texture->bind();
}

void Renderer::begin(const Viewport& viewport, Size area, Color4 background)
{
    m_viewport = viewport;
    m_area = area;
    m_clips.assign(1, Rect(Vec2(), area));
    m_drawCalls = 0;

    // Comes before glClear(), which a scissor left on would confine to its box.
    applyClip();
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glClearColor(unit(background.r), unit(background.g), unit(background.b), unit(background.a));
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(m_program);
    // Uniforms go to the program in use, so this follows glUseProgram().
    glUniform2f(glGetUniformLocation(m_program, "area"), area.width, area.height);

    // The queue never grows past what was reserved, so it stays where it is.
    const auto* vertices = reinterpret_cast<const std::byte*>(m_queue.data());
    // With no array buffer bound, these are addresses in our own memory, read at each draw call.
    describeAttribute(kPosition, 2, GL_FLOAT, vertices + offsetof(Vertex, position));
    describeAttribute(kTexel, 2, GL_FLOAT, vertices + offsetof(Vertex, texel));
    describeAttribute(kColor, 4, GL_UNSIGNED_BYTE, vertices + offsetof(Vertex, color));
    // Happens once, and only after the vertex pointers above are set.
    if (std::exchange(m_warmUpPending, false))
        drawMissingKinds();
}

void Renderer::end()
{
    flush();
    m_texture.reset();
    if (const GLenum error = glGetError(); error != GL_NO_ERROR)
        logError("OpenGL error 0x{:04X} while drawing", error);
}

bool Renderer::isOutOfSight(const Quad& quad) const
{
    // Tests the bounding box, so a rotated quad may be kept although only its box touches the
    // clip.
    const auto [left, right] =
        std::minmax({quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x});
    const auto [bottom, top] =
        std::minmax({quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y});
    return m_clips.back().intersection({left, bottom, right - left, top - bottom}).isEmpty();
}

void Renderer::flush()
{
    if (m_queue.empty())
        return;
    m_texture->bind();
    if (m_mixing == Mixing::None) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        // Additive keeps all of what is behind; normal mixing keeps the share that the source's
        // alpha leaves.
        const GLenum behind = m_mixing == Mixing::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
        // Alpha has its own factors, so that a render target gathers true coverage: 0.5 over 0.5
        // gives 0.5 + 0.5 * 0.5 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, behind, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_queue.size() * kQuadIndices.size()), GL_UNSIGNED_SHORT,
                   nullptr);
    m_queue.clear();
    ++m_drawCalls;
    // Ordinary drawing counts too, so drawMissingKinds() can pass over what was already drawn.
    m_drawnKinds.set(kindOf(m_mixing, *m_texture));
}

// Packs mixing, format and whether each side is a power of two into one number. Mixing 2 and
// format 1 at 64 by 48 give (2 * 2 + 1) * 4 + 2 + 0 = 22.
std::size_t Renderer::kindOf(Mixing mixing, const Texture& texture)
{
    const auto isPowerOfTwo = [](int side) { return std::has_single_bit(static_cast<unsigned>(side)); };
    return (static_cast<std::size_t>(mixing) * 2 + static_cast<std::size_t>(texture.format())) * 4
           + (isPowerOfTwo(texture.size().width) ? 2 : 0) + (isPowerOfTwo(texture.size().height) ? 1 : 0);
}

void Renderer::drawMissingKinds()
{
    // A quad of no area rasterises nothing, but the renderer still readies all it needs to draw it.
    constexpr int kPowerOfTwoSide = 2;
    constexpr int kOtherSide = 3;
    // Restored at the end, so the warm-up does not show in the frame's count.
    const int drawCalls = m_drawCalls;
    for (const Mixing mixing : {Mixing::None, Mixing::Normal, Mixing::Additive}) {
        for (const PixelFormat format : {PixelFormat::Rgba8888, PixelFormat::Rgba4444}) {
            for (const int width : {kPowerOfTwoSide, kOtherSide}) {
                for (const int height : {kPowerOfTwoSide, kOtherSide}) {
                    const RefPtr<Texture> texture(Texture::create(Image(width, height, Color4()), format));
                    if (m_drawnKinds.test(kindOf(mixing, *texture)))
                        continue;
                    m_texture = texture;
                    m_mixing = mixing;
                    // Goes straight into the queue, where drawQuad()'s checks cannot drop it.
                    m_queue.push_back({});
                    flush();
                }
            }
        }
    }
    m_texture.reset();
    m_drawCalls = drawCalls;
}

void Renderer::applyClip()
{
    // The lone entry is the whole area, which needs no scissor.
    if (m_clips.size() == 1) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect& box = m_clips.back();
    const float scaleX = static_cast<float>(m_viewport.width) / m_area.width;
    const float scaleY = static_cast<float>(m_viewport.height) / m_area.height;
    glEnable(GL_SCISSOR_TEST);
    // The scissor is in window pixels, so the box is scaled and moved by the viewport. With a
    // viewport 960 wide at x = 20 for an area 480 wide, a box at x = 10 of width 100 becomes x =
    // 40, width 200.
    glScissor(m_viewport.x + static_cast<int>(box.x * scaleX), m_viewport.y + static_cast<int>(box.y * scaleY),
              static_cast<int>(box.width * scaleX), static_cast<int>(box.height * scaleY));
}

} // namespace engine
