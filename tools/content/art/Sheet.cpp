#include "content/art/Sheet.h"

#include "content/core/Error.h"
#include "content/markup/Element.h"
#include "content/picture/Painter.h"
#include "content/raster/Png.h"

#include <numeric>

namespace content {

namespace {

constexpr int kRing = 1;

struct Shelves {
    std::vector<FrameRect> places;
    int width = 0;
    int height = 0;
};

/// Lays the images out in rows, tallest first. The first row of texels stays empty.
Shelves shelve(const std::vector<Image>& images, int widest)
{
    std::vector<std::size_t> order(images.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t index) { return images[index].height(); });

    Shelves shelves{std::vector<FrameRect>(images.size()), 1, 1};
    int left = 0;
    int top = 1;
    for (std::size_t index : order) {
        const Image& image = images[index];
        if (left + image.width() + 2 * kRing > widest) {
            left = 0;
            top = shelves.height;
        }
        shelves.places[index] = {left + kRing, top + kRing, image.width(), image.height()};
        left += image.width() + 2 * kRing;
        shelves.width = std::max(shelves.width, left);
        shelves.height = std::max(shelves.height, top + image.height() + 2 * kRing);
    }
    return shelves;
}

Shelves smallestShelves(const std::vector<Image>& images, std::string_view place)
{
    constexpr int kWidthStep = 64;
    std::optional<Shelves> best;
    for (int widest = kLargestTexture; widest > 0; widest -= kWidthStep) {
        Shelves shelves = shelve(images, widest);
        if (std::max(shelves.width, shelves.height) <= kLargestTexture
            && (!best || shelves.width + shelves.height < best->width + best->height))
            best = std::move(shelves);
    }
    if (!best)
        fail(place, "the frames do not fit on a sheet of {0} x {0}", kLargestTexture);
    return *best;
}

} // namespace

PackedSheet packSheet(const std::vector<std::string>& pictures, std::string_view place)
{
    std::vector<Image> images;
    std::map<std::string_view, std::size_t> indices;
    for (const std::string& picture : pictures) {
        if (indices.emplace(picture, images.size()).second)
            images.push_back(decodePng(picture));
    }
    const Shelves shelves = smallestShelves(images, place);

    PackedSheet sheet{Image(shelves.width, shelves.height), {}};
    for (std::size_t index = 0; index < images.size(); ++index) {
        const FrameRect& frame = shelves.places[index];
        for (int y = -kRing; y < frame.height + kRing; ++y) {
            for (int x = -kRing; x < frame.width + kRing; ++x)
                sheet.texture(frame.x + x, frame.y + y) = images[index].clamped(x, y);
        }
    }
    for (const std::string& picture : pictures)
        sheet.places.push_back(shelves.places[indices[picture]]);
    return sheet;
}

Package makeSheet(const std::string& path, const std::vector<std::string>& names,
                  const std::vector<std::string>& pictures)
{
    const PackedSheet sheet = packSheet(pictures, path);
    std::string entries = "<key>frames</key>\n<dict>\n";
    for (std::size_t index = 0; index < names.size(); ++index) {
        const FrameRect& frame = sheet.places[index];
        const std::string size = fmt::format("{{{},{}}}", frame.width, frame.height);
        entries += fmt::format("<key>{}</key><dict><key>frame</key><string>{{{{{},{}}},{}}}</string>"
                               "<key>offset</key><string>{{0,0}}</string><key>rotated</key><false/>"
                               "<key>sourceSize</key><string>{}</string></dict>\n",
                               toXml({.name = "", .text = names[index]}), frame.x, frame.y, size, size);
    }
    entries += fmt::format("</dict>\n<key>metadata</key>\n<dict><key>textureFileName</key><string>{}</string></dict>\n",
                           std::filesystem::path(path).filename().string());
    return {{path, encodePng(sheet.texture)}, {withExtension(path, ".plist"), propertyList(entries)}};
}

std::vector<NamedFrame> framesOf(const std::string& propertyList)
{
    const auto textOf = [](const Element& element) { return element.children.at(0).text; };
    const Element root = parseXml(propertyList, "property list");
    const std::vector<Element>& top = root.children.at(0).children;
    std::vector<NamedFrame> frames;
    if (top.size() < 2 || textOf(top[0]) != "frames")
        return frames;
    const std::vector<Element>& entries = top[1].children;
    for (std::size_t key = 0; key + 1 < entries.size(); key += 2) {
        const std::vector<std::string> numbers = split(textOf(entries[key + 1].children.at(1)), "{},");
        const auto number = [&](std::size_t index) { return std::stoi(numbers.at(index)); };
        frames.push_back({textOf(entries[key]), {number(0), number(1), number(2), number(3)}});
    }
    return frames;
}

std::string withExtension(const std::string& path, std::string_view extension)
{
    return std::filesystem::path(path).replace_extension(extension).generic_string();
}

std::string propertyList(std::string_view entries)
{
    return fmt::format(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n{}</dict>\n</plist>\n", entries);
}

} // namespace content
