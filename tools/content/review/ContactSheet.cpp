/*
 * Draws the PNG pictures of a package onto one labelled sheet. exhibitsOf decodes them, cuts them
 * into the frames of the property list that shares their path, and zooms them. contactSheet then
 * places the results in rows, gathering pictures and label elements as it goes. Painting waits
 * until the layout is complete, because the size of the sheet comes from the farthest right and
 * bottom edges reached.
 */
#include "content/review/ContactSheet.h"

#include "content/art/Sheet.h"
#include "content/core/Build.h"
#include "content/core/Error.h"
#include "content/picture/Canvas.h"
#include "content/raster/Filters.h"
#include "content/raster/Png.h"

namespace content {

namespace {

constexpr int kGap = 6;
constexpr int kLabelHeight = 13;
constexpr int kLabelAdvance = 6;
constexpr int kLongestLabel = 18;

struct Exhibit {
    std::string name;
    Image image;
};

Image zoomed(Image image, float zoom)
{
    // Shrinking goes by whole factors: a zoom of 0.3 gives 1 / 0.3 = 3.33, and so a third of the
    // size.
    if (zoom < 1)
        return shrunk(image, static_cast<int>(std::lround(1 / zoom)));
    // The halves map pixel centre to pixel centre. At zoom 2, column 1 samples at 1.5 / 2 - 0.5 =
    // 0.25.
    const auto pixel = [&](int x, int y) { return image.sample((x + 0.5f) / zoom - 0.5f, (y + 0.5f) / zoom - 0.5f); };
    return Image::from(static_cast<int>(image.width() * zoom), static_cast<int>(image.height() * zoom), pixel);
}

std::vector<Exhibit> exhibitsOf(const Package& package, const ContactOptions& options)
{
    std::vector<Exhibit> exhibits;
    for (const auto& [path, bytes] : package) {
        if (!bytes.starts_with("\x89PNG"))
            continue;
        const Image texture = decodePng(bytes);
        const auto list = package.find(withExtension(path, ".plist"));
        auto frames = framesOf(list == package.end() ? propertyList("") : list->second);
        // A picture without frames becomes a single frame that covers it all, under its own path.
        if (frames.empty())
            frames.push_back({path, {0, 0, texture.width(), texture.height()}});
        for (const auto& [name, frame] : frames) {
            if (options.names.empty() || matchesAny(name, options.names))
                exhibits.push_back(
                    {withExtension(name, ""),
                     zoomed(texture.cropped(frame.x, frame.y, frame.width, frame.height), options.zoom)});
        }
    }
    return exhibits;
}

} // namespace

std::string contactSheet(const Package& package, const ContactOptions& options)
{
    const Rgba background = Element{.name = "--background"}.toColor(options.background);
    Element labels{"g", {{"font-size", "11"}, {"fill", background.luminance() > 0.6f ? "#000" : "#fff"}}};
    std::vector<Layer> layers;
    int x = kGap, y = kGap, right = 0, bottom = 0;
    for (Exhibit& exhibit : exhibitsOf(package, options)) {
        // The label may be as long as the picture is wide, but at least 18 letters: a picture 240
        // wide allows 40. Longer names lose their beginning.
        const int letters =
            std::min<int>(std::ssize(exhibit.name), std::max(kLongestLabel, exhibit.image.width() / kLabelAdvance));
        const int width = std::max(exhibit.image.width(), letters * kLabelAdvance);
        // The first test keeps an exhibit wider than the sheet from wrapping again when it already
        // starts a row.
        if (x > kGap && x + width > options.width) {
            x = kGap;
            y = bottom;
        }
        const int baseline = y + exhibit.image.height() + kLabelHeight;
        const Element text{.name = "", .text = exhibit.name.substr(exhibit.name.size() - letters)};
        labels.children.push_back({"text", {{"x", std::to_string(x)}, {"y", std::to_string(baseline - 2)}}, {text}});
        for (Rgba& pixel : exhibit.image)
            pixel = over(pixel, background);
        layers.push_back({std::move(exhibit.image), x, y});
        x += width + kGap;
        right = std::max(right, x);
        bottom = std::max(bottom, baseline + kGap);
    }
    if (layers.empty())
        fail("--contact", "there are no pictures to show");

    // The darker ground between the pictures shows where each ends.
    Layer sheet{Image(right, bottom, background.shaded(0.8f))};
    for (const Layer& layer : layers)
        sheet.draw(layer);
    sheet.draw(Canvas{right, bottom}.drawSvg({&labels}));
    return encodePng(sheet.image);
}

} // namespace content
