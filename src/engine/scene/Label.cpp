/*
 * Wraps and measures text, paints it into one texture and draws that as a single quad. `layOut`
 * sets the lines and sizes and drops the texture; changes of alignment, rim or shade only drop it,
 * since they leave the sizes alone. `draw` paints again when the texture is gone, so several
 * changes between two frames cost one painting. Plain text is painted white and tinted when drawn,
 * whereas a label with a rim or shade has its colours mixed into the picture.
 */
#include "engine/scene/Label.h"

#include "engine/render/Renderer.h"
#include "engine/scene/TrueTypeFace.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

constexpr Color4 kClearWhite = withAlpha(kWhite, 0);
// `spread` goes over the picture once for each offset in a square, so its cost grows with the
// square of the width: 17 x 17 offsets at 8.
constexpr int kWidestOutline = 8;
constexpr int kWidestShade = 16;

/// The share of the spare room that goes before the text. Both alignments count start, centre, end.
template <typename Alignment>
float leadingShare(Alignment alignment)
{
    // Left or top gives 0, centre 0.5, right or bottom 1. This rests on the order of the
    // enumerators.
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
            // Full weight up to `radius`, then falling to nothing one pixel further, which smooths
            // the rim's round corners. For a radius of 2, the offset (2, 0) weighs 1, (2, 1) about
            // 0.76 and (2, 2) about 0.17.
            const float weight = std::min(static_cast<float>(radius + 1) - Vec2(dx, dy).length(), 1.0F);
            // Source pixels in the margin are skipped, which keeps `x + dx` and `y + dy` inside
            // the picture.
            for (int y = radius; weight > 0 && y < glyphs.height() - radius; ++y) {
                for (int x = radius; x < glyphs.width() - radius; ++x) {
                    std::uint8_t& alpha = rim.at(x + dx, y + dy).a;
                    // The strongest cover wins. Adding them up would overflow the byte where
                    // neighbouring glyph pixels overlap.
                    alpha = std::max(alpha, static_cast<std::uint8_t>(static_cast<float>(glyphs.at(x, y).a) * weight));
                }
            }
        }
    }
    return rim;
}

/// The alpha of `coverage` averaged over `radius` pixels on either side, along rows or along columns. Outside the
/// picture counts as clear.
Image blurredAlong(const Image& coverage, int radius, bool columns)
{
    Image blurred(coverage.width(), coverage.height(), kClearWhite);
    const int length = columns ? coverage.height() : coverage.width();
    const int lines = columns ? coverage.width() : coverage.height();
    const auto index = [&](int line, int i) {
        return static_cast<std::size_t>(columns ? i * coverage.width() + line : line * coverage.width() + i);
    };
    const std::vector<Color4>& from = coverage.pixels();
    std::vector<Color4>& to = blurred.pixels();
    for (int line = 0; line < lines; ++line) {
        int sum = 0;
        // A running sum makes the cost independent of the radius. Starting at `-radius` fills the
        // window before the first pixel is written. With a radius of 1, the row 0 90 0 becomes 30
        // 30 30.
        for (int i = -radius; i < length; ++i) {
            if (i + radius < length)
                sum += from[index(line, i + radius)].a;
            if (i - radius - 1 >= 0)
                sum -= from[index(line, i - radius - 1)].a;
            // The divisor is the full window even at the ends, which is how the outside counts as
            // clear.
            if (i >= 0)
                to[index(line, i)].a = static_cast<std::uint8_t>(sum / (2 * radius + 1));
        }
    }
    return blurred;
}

/// `coverage` spread softly about `reach` pixels further: two blurs of half that, nearly a bell curve, doubled so that
/// it stays whole along the edge it comes from.
Image softened(const Image& coverage, int reach)
{
    // A reach of 8 gives two blurs of 4. A reach of 1 still needs a radius of 1 and so spreads 2
    // pixels, for which `margin` has one to spare.
    const int radius = std::max(reach / 2, 1);
    Image soft = coverage;
    for (int pass = 0; pass < 2; ++pass)
        soft = blurredAlong(blurredAlong(soft, radius, false), radius, true);
    for (Color4& pixel : soft.pixels())
        pixel.a = static_cast<std::uint8_t>(std::min(2 * pixel.a, int{kOpaque}));
    return soft;
}

/// Lays `color` over `picture` where `coverage` covers it, `color`'s alpha scaling the cover.
void laidOver(Image& picture, const Image& coverage, Color4 color)
{
    constexpr auto kFull = static_cast<float>(kOpaque);
    // Both pictures must have the same size, as pixels are matched by index.
    for (std::size_t i = 0; i < picture.pixels().size(); ++i) {
        Color4& below = picture.pixels()[i];
        // Colours are not premultiplied, so the mix is divided by the total cover. Opaque black at
        // a coverage of 51 over opaque white gives 0.2 above and 0.8 below: grey 204, alpha 255.
        const float above = static_cast<float>(coverage.pixels()[i].a) * static_cast<float>(color.a) / (kFull * kFull);
        const float under = static_cast<float>(below.a) / kFull * (1 - above);
        const float total = above + under;
        // Besides avoiding a division by zero, this leaves a clear pixel the colour it had, which
        // `paint` relies on for its edges.
        if (total <= 0)
            continue;
        const auto mix = [&](std::uint8_t top, std::uint8_t bottom) {
            return static_cast<std::uint8_t>(
                std::lround((static_cast<float>(top) * above + static_cast<float>(bottom) * under) / total));
        };
        below = {mix(color.r, below.r), mix(color.g, below.g), mix(color.b, below.b),
                 static_cast<std::uint8_t>(std::lround(total * kFull))};
    }
}

} // namespace

TextNode::TextNode()
{
    setAnchorPoint(kAnchorCentre);
}

void TextNode::setString(std::string_view text)
{
    // Setting the same text again costs nothing. It also means that an empty first text causes no
    // layout here.
    if (text == m_text)
        return;
    m_text = text;
    layOut();
}

Transform TextNode::onWholePixels(Transform toWorld)
{
    // Turned or scaled text is left where it is, because rounding its origin would not line its
    // pixels up and would make it jerk as it moves.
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
    // Before the text, so that it is laid out at its real size. This also runs the layout that
    // `setString` skips for an empty text.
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
    // Wrapping and content size do not depend on the alignment, so a new picture is enough.
    m_glyphs.reset();
}

void Label::setOutline(int width, Color color)
{
    m_outlineWidth = std::clamp(width, 0, kWidestOutline);
    m_outlineColor = color;
    m_glyphs.reset();
}

void Label::setShade(int reach, Color4 color)
{
    m_shadeReach = std::clamp(reach, 0, kWidestShade);
    m_shadeColor = color;
    m_glyphs.reset();
}

void Label::setColor(Color color)
{
    // Compared before the base class stores the new colour. Without layers the picture is kept, as
    // the colour is applied in `draw`.
    if (isLayered() && color != getColor())
        m_glyphs.reset();
    TextNode::setColor(color);
}

bool Label::isLayered() const
{
    return m_outlineWidth > 0 || m_shadeReach > 0;
}

int Label::margin() const
{
    return m_outlineWidth + m_shadeReach + 1;
}

void Label::layOut()
{
    m_glyphs.reset();
    const TrueTypeFace* face = TrueTypeFace::atSize(m_fontSize);
    if (!face)
        return;
    m_lines = face->wrap(getString(), m_box.width);
    // The text's own size is kept apart from the content size, because alignment needs the room
    // left between them. A box of 200 x 0 around three lines of 24 gives a content size of 200 x
    // 72.
    m_textSize = {widestOf(m_lines, *face), face->lineHeight() * std::ssize(m_lines)};
    setContentSize(
        {m_box.width > 0 ? m_box.width : m_textSize.width, m_box.height > 0 ? m_box.height : m_textSize.height});
}

void Label::paint(const TrueTypeFace& face)
{
    const int margin = this->margin();
    // A margin on both sides, capped at the largest picture allowed.
    const auto side = [&](float length) { return std::min(static_cast<int>(length) + 2 * margin, Image::kMaxSide); };
    Image canvas(side(m_textSize.width), side(m_textSize.height), kClearWhite);
    int y = margin;
    for (const std::string& line : m_lines) {
        // Lines are aligned within the widest one here; `textRect` places the whole block in the
        // box. A line of 60 under one of 100 starts 20 in when centred and 40 when right-aligned.
        const float spare = m_textSize.width - static_cast<float>(face.widthOf(line));
        face.paint(line, canvas, margin + static_cast<int>(spare * leadingShare(m_align)), y);
        y += face.lineHeight();
    }
    if (!isLayered()) {
        m_glyphs.reset(Texture::create(canvas, PixelFormat::Rgba8888));
        return;
    }
    // One picture, so that the label fades as a whole: drawn one by one, each layer would show through the next.
    // Its clear pixels take the colour of the outermost layer, which a filtered edge then blends with.
    const Color outermost = m_shadeReach > 0 ? m_shadeColor.rgb() : m_outlineColor;
    Image layers(canvas.width(), canvas.height(), withAlpha(outermost, 0));
    std::optional<Image> rim;
    if (m_outlineWidth > 0)
        rim = spread(canvas, m_outlineWidth);
    // Painted from the bottom up: shade, rim, then glyphs. The shade grows from the rim if there
    // is one, so that it reaches beyond it.
    if (m_shadeReach > 0)
        laidOver(layers, softened(rim ? *rim : canvas, m_shadeReach), m_shadeColor);
    if (rim)
        laidOver(layers, *rim, withAlpha(m_outlineColor, kOpaque));
    // Opaque, since the node's opacity is applied to the finished picture in `draw`.
    laidOver(layers, canvas, withAlpha(getColor(), kOpaque));
    m_glyphs.reset(Texture::create(layers, PixelFormat::Rgba8888));
}

Rect Label::textRect() const
{
    const Size box = getContentSize();
    // The vertical share is reversed because y grows upwards. In a box of 100, text 40 high lies
    // at 60 for top, 30 for centre and 0 for bottom. Text taller than its box gets a negative y at
    // the top alignment and hangs out below.
    return {{std::round((box.width - m_textSize.width) * leadingShare(m_align)),
             std::round((box.height - m_textSize.height) * (1 - leadingShare(m_verticalAlign)))},
            m_textSize};
}

void Label::draw(Renderer& renderer, const Transform& toWorld)
{
    const TrueTypeFace* face = getString().empty() ? nullptr : TrueTypeFace::atSize(m_fontSize);
    if (!face)
        return;
    if (!m_glyphs)
        paint(*face);

    const auto margin = static_cast<float>(this->margin());
    // Moved out by the margin, so that the text inside the picture lands on `textRect`. Both terms
    // are whole numbers, which keeps the pixel alignment of `onWholePixels`.
    const Vec2 corner = textRect().origin() - Vec2(margin, margin);
    renderer.drawQuad(makeQuad(onWholePixels(toWorld), {corner, m_glyphs->size()}, *m_glyphs, m_glyphs->bounds(),
                               withAlpha(isLayered() ? kWhite : getColor(), getOpacity())),
                      m_glyphs.get());
}

} // namespace engine
