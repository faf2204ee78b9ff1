#include "engine/scene/Label.h"

#include "engine/render/Renderer.h"
#include "engine/scene/TrueTypeFace.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Color4 kClearWhite = withAlpha(kWhite, 0);
constexpr int kWidestOutline = 8;

/// The share of the spare room that goes before the text. Both alignments count start, centre, end.
template <typename Alignment>
float leadingShare(Alignment alignment)
{
    return static_cast<float>(alignment) / 2;
}

int widestOf(const std::vector<std::string>& lines, const TrueTypeFace& face)
{
    int widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, face.widthOf(line));
    return widest;
}

/// The coverage of `glyphs`, spread by `radius` pixels. The picture has a margin of at least that.
Image spread(const Image& glyphs, int radius)
{
    Image rim(glyphs.width(), glyphs.height(), kClearWhite);
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const float weight = std::min(static_cast<float>(radius + 1) - Vec2(dx, dy).length(), 1.0F);
            for (int y = radius; weight > 0 && y < glyphs.height() - radius; ++y) {
                for (int x = radius; x < glyphs.width() - radius; ++x) {
                    std::uint8_t& alpha = rim.at(x + dx, y + dy).a;
                    alpha = std::max(alpha, static_cast<std::uint8_t>(static_cast<float>(glyphs.at(x, y).a) * weight));
                }
            }
        }
    }
    return rim;
}

} // namespace

TextNode::TextNode()
{
    setAnchorPoint(kAnchorCentre);
}

void TextNode::setString(std::string_view text)
{
    if (text == m_text)
        return;
    m_text = text;
    layOut();
}

Transform TextNode::onWholePixels(Transform toWorld)
{
    if (toWorld.xAxis == Vec2(1, 0) && toWorld.yAxis == Vec2(0, 1))
        toWorld.origin = {std::round(toWorld.origin.x), std::round(toWorld.origin.y)};
    return toWorld;
}

Label* Label::create(std::string_view text, std::string_view /*font*/, float size, Size box, TextAlign align,
                     VerticalAlign verticalAlign)
{
    auto* label = engine::create<Label>(text, size);
    if (label) {
        label->setAlignment(align, verticalAlign);
        label->setDimensions(box);
    }
    return label;
}

bool Label::init(std::string_view text, float size)
{
    if (!TrueTypeFace::atSize(size))
        return false;
    setFontSize(size);
    setString(text);
    return true;
}

void Label::setFontSize(float size)
{
    m_fontSize = size;
    layOut();
}

void Label::setDimensions(Size box)
{
    if (std::exchange(m_box, box) != box)
        layOut();
}

void Label::setAlignment(TextAlign align, VerticalAlign verticalAlign)
{
    m_align = align;
    m_verticalAlign = verticalAlign;
    m_glyphs.reset();
}

void Label::setOutline(int width, Color color)
{
    m_outlineWidth = std::clamp(width, 0, kWidestOutline);
    m_outlineColor = color;
    m_glyphs.reset();
}

void Label::layOut()
{
    m_glyphs.reset();
    const TrueTypeFace* face = TrueTypeFace::atSize(m_fontSize);
    if (!face)
        return;
    m_lines = face->wrap(getString(), m_box.width);
    m_textSize = {widestOf(m_lines, *face), face->lineHeight() * std::ssize(m_lines)};
    setContentSize(
        {m_box.width > 0 ? m_box.width : m_textSize.width, m_box.height > 0 ? m_box.height : m_textSize.height});
}

void Label::paint(const TrueTypeFace& face)
{
    const int margin = m_outlineWidth + 1;
    const auto side = [&](float length) { return std::min(static_cast<int>(length) + 2 * margin, Image::kMaxSide); };
    Image canvas(side(m_textSize.width), side(m_textSize.height), kClearWhite);
    int y = margin;
    for (const std::string& line : m_lines) {
        const float spare = m_textSize.width - static_cast<float>(face.widthOf(line));
        face.paint(line, canvas, margin + static_cast<int>(spare * leadingShare(m_align)), y);
        y += face.lineHeight();
    }
    m_glyphs = Texture::create(canvas, PixelFormat::Rgba8888);
    m_outline = m_outlineWidth > 0 ? Texture::create(spread(canvas, m_outlineWidth), PixelFormat::Rgba8888) : nullptr;
}

void Label::draw(Renderer& renderer, const Transform& toWorld)
{
    const TrueTypeFace* face = getString().empty() ? nullptr : TrueTypeFace::atSize(m_fontSize);
    if (!face)
        return;
    if (!m_glyphs)
        paint(*face);

    const Size box = getContentSize();
    const auto margin = static_cast<float>(m_outlineWidth + 1);
    const Vec2 corner(std::round((box.width - m_textSize.width) * leadingShare(m_align)) - margin,
                      std::round((box.height - m_textSize.height) * (1 - leadingShare(m_verticalAlign))) - margin);
    const auto drawIn = [&](Texture& texture, Color color) {
        renderer.drawQuad(makeQuad(onWholePixels(toWorld), {corner, texture.size()}, texture, texture.bounds(),
                                   withAlpha(color, getOpacity())),
                          &texture);
    };
    if (m_outline)
        drawIn(*m_outline, m_outlineColor);
    drawIn(*m_glyphs, getColor());
}

} // namespace engine
