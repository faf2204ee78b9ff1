/*
 * Draws elements by writing them as an SVG document and having librsvg render it through cairo.
 * drawSvg puts the definitions and the open groups in front of the elements, rasterise renders the
 * text into a pixel grid, and trimmed cuts out the drawn part with its position. Canvas::inside
 * records a group twice, as a matrix for scale() and as a start tag for the document, so
 * applyTransform has to read transforms the way SVG does.
 */
#include "content/picture/Canvas.h"

#include "content/core/Error.h"

#include <librsvg/rsvg.h>

#include <cstdint>
#include <numbers>
#include <span>

namespace content {

namespace {

constexpr std::string_view kFontFamily = "WenQuanYi Micro Hei";
constexpr std::string_view kDefinitions =
    "defs linearGradient radialGradient clipPath mask pattern filter marker symbol";
// With the definitions and the names starting with "fe", these are the elements appendSvg lets
// through.
constexpr std::string_view kShapes = "g path rect circle ellipse line polyline polygon text tspan use stop svg";
constexpr float kDegree = std::numbers::pi_v<float> / 180;

void applyTransform(cairo_matrix_t& matrix, const Element& element)
{
    for (const std::string& step : split(element.get("transform", ""), ")")) {
        // Splitting at ")" leaves "translate(10 20", which becomes the words "translate", "10" and
        // "20". A comma between two transforms is dropped here as well.
        const std::vector<std::string> words = split(step, "( ,\n");
        const auto argument = [&](std::size_t n, float fallback = 0) {
            // Word 0 is the function's name, so argument n is word n + 1.
            return n + 1 < words.size() ? element.toNumber(words[n + 1]) : fallback;
        };
        cairo_matrix_t local;
        if (words.at(0) == "translate") {
            cairo_matrix_init_translate(&local, argument(0), argument(1));
        } else if (words[0] == "scale") {
            // A single factor applies to both axes.
            cairo_matrix_init_scale(&local, argument(0), argument(1, argument(0)));
        } else if (words[0] == "rotate") {
            // Turns about the point in arguments 1 and 2. Cairo applies the step added last first:
            // the point moves to the origin, the rotation follows, and the point moves back.
            // Without a point it is the origin.
            cairo_matrix_init_translate(&local, argument(1), argument(2));
            cairo_matrix_rotate(&local, argument(0) * kDegree);
            cairo_matrix_translate(&local, -argument(1), -argument(2));
        } else if (words[0] == "matrix") {
            // The fields of cairo_matrix_t are xx, yx, xy, yy, x0, y0, the same order as the six
            // values in SVG.
            local = {argument(0), argument(1), argument(2), argument(3), argument(4), argument(5)};
        } else if (words[0] == "skewX") {
            local = {1, 0, std::tan(argument(0) * kDegree), 1, 0, 0};
        } else if (words[0] == "skewY") {
            local = {1, std::tan(argument(0) * kDegree), 0, 1, 0, 0};
        } else {
            fail(element.place(), "there is no transform \"{}\"", words[0]);
        }
        // Cairo applies the first factor first, so a later step acts on the content before the
        // earlier ones, as in SVG. The result may be one of the operands.
        cairo_matrix_multiply(&matrix, &local, &matrix);
    }
}

/// The definition for "linear(angle, stops…)" or "radial([cx cy r,] stops…)", a stop being "colour [position]".
std::string gradient(const Element& owner, std::string_view shorthand, const std::string& id)
{
    // "linear(45, #f00, #00f 80%)" gives the terms "linear", "45", "#f00" and "#00f 80%".
    std::vector<std::string> terms = split(shorthand, "(,)");
    const std::string kind = terms.front();
    terms.erase(terms.begin());
    // The defaults are a gradient from top to bottom, or a circle that fills the box, in fractions
    // of the box.
    std::vector<float> shape = kind == "linear" ? std::vector{90.0f} : std::vector{0.5f, 0.5f, 0.5f};
    // A first term without "#" is taken as the geometry, so when that is left out the first stop
    // has to start with "#".
    if (!terms.empty() && !terms.front().starts_with('#')) {
        // A temporary element lets numbers() check the count and report the owner's place.
        const Element geometry{owner.name, {{kind, terms.front()}}, {}, "", owner.file, owner.line};
        shape = geometry.numbers(kind, shape.size());
        terms.erase(terms.begin());
    }
    if (terms.size() < 2)
        fail(owner.place(), "a gradient needs two colours");

    std::string svg = fmt::format(R"(<{}Gradient id="{}" )", kind, id);
    if (kind == "linear") {
        // The line runs through the middle of the box. At 90 degrees it goes from (0.5, 0) to
        // (0.5, 1), which is downwards because y grows down in SVG.
        const float dx = std::cos(shape[0] * kDegree) / 2;
        const float dy = std::sin(shape[0] * kDegree) / 2;
        svg += fmt::format(R"(x1="{}" y1="{}" x2="{}" y2="{}">)", 0.5f - dx, 0.5f - dy, 0.5f + dx, 0.5f + dy);
    } else {
        svg += fmt::format(R"(cx="{}" cy="{}" r="{}">)", shape[0], shape[1], shape[2]);
    }
    for (std::size_t index = 0; index < terms.size(); ++index) {
        const std::vector<std::string> stop = split(terms[index]);
        // Called for its check alone: a bad colour is reported with the owner's place, and the
        // stop keeps its original spelling.
        owner.toColor(stop[0]);
        // Three stops get 0, 0.5 and 1. The check for two terms above keeps the divisor from being
        // 0, and a stop's own position does not shift the others.
        const std::string even = fmt::to_string(static_cast<float>(index) / static_cast<float>(terms.size() - 1));
        svg += fmt::format(R"(<stop stop-color="{}" offset="{}"/>)", stop[0], stop.size() > 1 ? stop[1] : even);
    }
    return svg + fmt::format("</{}Gradient>", kind);
}

/// The element's start tag, after the definitions of its shorthand gradients.
std::string openSvg(const Element& element)
{
    Element tag{element.name, element.attributes};
    std::string definitions;
    for (auto& [name, value] : tag.attributes) {
        if (value.starts_with("linear(") || value.starts_with("radial(")) {
            // The id comes from the value, so equal shorthands share one id and their repeated
            // definitions are identical.
            const std::string id = fmt::format("g{:x}", std::hash<std::string>{}(value));
            definitions += gradient(element, value, id);
            value = fmt::format("url(#{})", id);
        }
    }
    return definitions + startTag(tag);
}

void appendSvg(std::string& svg, const Element& element)
{
    if (element.name.empty()) {
        svg += toXml(element);
        return;
    }
    // A misspelt part name passes through expansion as a plain element and is caught here.
    if (!isAmong(element.name, kShapes) && !isAmong(element.name, kDefinitions) && !element.name.starts_with("fe"))
        fail(element.place(), "<{}> is neither a part nor something that can be drawn here", element.name);
    svg += openSvg(element);
    for (const Element& child : element.children)
        appendSvg(svg, child);
    svg += fmt::format("</{}>", element.name);
}

/// The drawn part of a surface of premultiplied ARGB words.
Layer trimmed(const Grid<std::uint32_t>& surface)
{
    // The bounds start inside out, so the first drawn row sets them all, and a right edge still at
    // -1 means that nothing was drawn.
    int left = surface.width(), right = -1, top = surface.height(), bottom = -1;
    const std::vector<std::uint32_t> emptyRow(surface.width());
    for (int y = 0; y < surface.height(); ++y) {
        const std::span row(&surface(0, y), emptyRow.size());
        if (std::equal(emptyRow.begin(), emptyRow.end(), row.data()))
            continue;
        const auto isDrawn = [](std::uint32_t word) { return word != 0; };
        left = std::min<int>(left, std::find_if(row.begin(), row.end(), isDrawn) - row.begin());
        // The distance to rend() counts the pixels up to and including the last drawn one, hence
        // the 1 taken off: a last pixel at index 3 gives 4 - 1.
        right = std::max<int>(right, row.rend() - std::find_if(row.rbegin(), row.rend(), isDrawn) - 1);
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0)
        return {};
    const auto pixel = [&](int x, int y) {
        const std::uint32_t word = surface(left + x, top + y);
        Rgba color = rgb(word);
        color.a = static_cast<float>(word >> 24) / 255;
        return color;
    };
    return {Image::from(right - left + 1, bottom - top + 1, pixel), left, top};
}

Layer rasterise(const std::string& svg, int width, int height, const Element& origin)
{
    // Cairo draws directly into this grid, so it is declared before the surface and destroyed
    // after it.
    Grid<std::uint32_t> pixels(width, height);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(&pixels(0, 0)), CAIRO_FORMAT_ARGB32, width,
                                            height, width * 4),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!handle || !rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
        // Takes ownership first, so the GError is freed when fail() throws.
        const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
        fail(origin.place(), "{}", error->message);
    }
    // Cairo may hold back drawing; flushing finishes it before the grid is read directly.
    cairo_surface_flush(surface.get());
    return trimmed(pixels);
}

} // namespace

float Canvas::scale() const
{
    // The root of the area factor: scale(2 8) gives 4. The absolute value is for mirrored
    // matrices, whose determinant is negative.
    return static_cast<float>(std::sqrt(std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx)));
}

Canvas Canvas::inside(const Element& group) const
{
    Canvas inner = *this;
    applyTransform(inner.matrix, group);
    // The group has to be a "g", because drawSvg closes each entry with "</g>".
    inner.groups.push_back(openSvg(group));
    return inner;
}

Layer Canvas::drawSvg(const std::vector<const Element*>& elements) const
{
    // Also guarantees the first element, whose place is used below for errors from the renderer.
    if (elements.empty())
        return {};
    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="{}" )"
                                  R"(text-rendering="geometricPrecision"><defs>{}</defs>{})",
                                  width, height, kFontFamily, definitions, fmt::join(groups, ""));
    for (const Element* element : elements)
        appendSvg(svg, *element);
    for (std::size_t group = 0; group < groups.size(); ++group)
        svg += "</g>";
    return rasterise(svg + "</svg>", width, height, *elements.front());
}

std::string_view svgRendererVersion()
{
    // The version of the headers used in the build, not of the library loaded at run time.
    return LIBRSVG_VERSION;
}

std::string collectDefinitions(const Element& root)
{
    std::string svg;
    for (const Element& child : root.children) {
        // A definition is written whole, with its children, so the search goes down only into
        // other elements. The groups around a definition are not written, and their transforms do
        // not reach it.
        if (isAmong(child.name, kDefinitions))
            appendSvg(svg, child);
        else
            svg += collectDefinitions(child);
    }
    return svg;
}

} // namespace content
