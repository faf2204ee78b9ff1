/*
 * Plans a job for each landscape or sheet that the sources in the maps folder expand to. Nothing
 * is painted here: a job holds a key, digested from the painting code and the element's XML, and
 * functions that paint when they are called. Those functions capture copies, since the elements
 * are gone by then.
 */
#include "content/landscape/LandscapePlanner.h"

#include "content/art/PictureStep.h"
#include "content/art/Sheet.h"
#include "content/core/Digest.h"
#include "content/core/Error.h"
#include "content/core/Files.h"
#include "content/landscape/Landscape.h"
#include "content/markup/Template.h"
#include "content/raster/Png.h"

namespace content {

namespace {

// The code's digest is worked out once per run. Painting code that moves outside these paths needs
// its own entry, or the key would not change along with it.
std::string keyOf(const Element& source)
{
    static const std::string code = digest({toolDigest("tools/content/landscape/"), toolDigest("tools/content/raster/"),
                                            toolDigest("tools/content/core/ExpressionParser")});
    return digest({code, toXml(source)});
}

/// All the pictures are cut from one painting, so that they join.
Job tilesJob(const Element& source, const std::string& file)
{
    std::vector<Element> tiles = source.children;
    std::erase_if(tiles, [](const Element& child) { return child.name != "picture"; });
    // Checked while planning, because the job below is named after the first picture.
    if (tiles.empty())
        fail(source.place(), "a <landscape> outside a sheet needs a <picture>");

    const auto cut = [source, tiles](const auto&) {
        const Image whole = landscape::paintLandscape(source);
        Package package;
        for (const Element& tile : tiles) {
            // Runs with the job, so a wrong attribute on a picture is reported only then. Without
            // "top" and "height" a picture is the whole painting.
            tile.allowOnly("path top height");
            const Image part =
                whole.cropped(0, tile.integer("top", 0), whole.width(), tile.integer("height", whole.height()));
            package[tile.get("path")] = encodePng(dithered(part, 1));
        }
        return package;
    };
    return {tiles.front().get("path"), file, keyOf(source), cut};
}

/// A landscape with several names is painted once and shown by each of those frames.
Job sheetJob(const Element& sheet, const std::string& file)
{
    // Entry i holds the names for step i; `pack` relies on both lists keeping the order of the
    // frames.
    std::vector<std::vector<std::string>> namesOfStep;
    std::vector<Step> steps;
    for (const Element& frame : sheet.children) {
        namesOfStep.push_back(split(frame.get("name")));
        // Each frame is a step with a key of its own, which a change to a sibling frame leaves
        // alone.
        steps.push_back({keyOf(frame), [frame] { return encodePng(dithered(landscape::paintLandscape(frame), 1)); }});
    }

    const std::string path = sheet.get("path");
    const auto pack = [path, namesOfStep](const std::vector<std::string>& painted) {
        std::vector<std::string> names;
        std::vector<std::string> pictures;
        for (std::size_t step = 0; step < painted.size(); ++step) {
            names.insert(names.end(), namesOfStep[step].begin(), namesOfStep[step].end());
            // Fills up to the number of names with the same picture: a frame named "a b" adds two
            // names and two copies, so both lists stay equally long.
            pictures.resize(names.size(), painted[step]);
        }
        return makeSheet(path, names, pictures);
    };
    // The sheet's XML includes its frames, so changing any frame changes this key too.
    return {path, file, digest({assemblyDigest(), keyOf(sheet)}), pack, std::move(steps)};
}

} // namespace

void planLandscapes(Plan& plan)
{
    const std::filesystem::path folder = plan.sources / "maps";
    const SourceReader read = [&](const std::string& file) { return readFile(folder / file); };
    for (const std::string& file : listFiles(folder)) {
        for (const Element& output : expandSource(file, read, "maps/")) {
            if (output.name == "landscape")
                plan.jobs.push_back(tilesJob(output, "maps/" + file));
            else if (output.name == "sheet")
                plan.jobs.push_back(sheetJob(output, "maps/" + file));
            else
                fail(output.place(), "<{}> is neither a landscape nor a sheet", output.name);
        }
    }
}

} // namespace content
