#include "content/art/ArtPlanner.h"

#include "content/art/BitmapFont.h"
#include "content/art/PictureStep.h"
#include "content/art/Sheet.h"
#include "content/core/Digest.h"
#include "content/core/Error.h"
#include "content/core/Files.h"
#include "content/core/Parallel.h"
#include "content/markup/Template.h"
#include "content/text/Typeface.h"

#include <set>

namespace content {

namespace {

struct Frame {
    std::string sheet;
    std::string name;
    std::string source;
    std::string place;
    Step step;
};

/// What one source declares. Frames are gathered into sheets afterwards, since sources may share a sheet.
struct Declarations {
    std::vector<Job> jobs;
    std::vector<Frame> frames;
};

void requireCharacters(const Element& element, const Typeface& typeface)
{
    if (!element.text.empty())
        typeface.require(element.text, element.place());
    for (const Element& child : element.children)
        requireCharacters(child, typeface);
}

Job fixedFile(const std::string& path, const std::string& source, const std::string& bytes)
{
    return {path, source, "", [=](const auto&) { return Package{{path, bytes}}; }};
}

/// Turns "#rrggbbaa" and "x y" into the forms in which the engine reads colours and points.
std::string plistValue(const std::string& value)
{
    if (const std::optional<Rgba> color = parseColor(value)) {
        const std::string_view opaqueForm = value.size() <= kLongestShortColor ? "#rgb" : "#rrggbb";
        const Rgba hue = parseColor(value.substr(0, opaqueForm.size())).value();
        return fmt::format("{:.3f},{:.3f},{:.3f},{:.3f}", hue.r, hue.g, hue.b, color->a);
    }
    const std::vector<std::string> words = split(value);
    const bool isPoint = words.size() == 2 && parseNumber(words[0]) && parseNumber(words[1]);
    return isPoint ? fmt::format("{{{},{}}}", words[0], words[1]) : value;
}

/// Each attribute but the path is an entry.
std::string plistText(const Element& plist)
{
    std::string entries;
    for (const auto& [key, value] : plist.attributes) {
        const Element entry{parseNumber(value) ? "real" : "string", {}, {{.name = "", .text = plistValue(value)}}};
        if (key != "path")
            entries += fmt::format("<key>{}</key>{}\n", key, toXml(entry));
    }
    return propertyList(entries);
}

void declareFrames(Element& sheet, const std::string& source, Declarations& out)
{
    for (Element& frame : sheet.children) {
        if (frame.name != "frame")
            fail(frame.place(), "a <sheet> holds only frames, not <{}>", frame.name);
        for (const Attribute& shared : sheet.attributes) {
            if (!frame.has(shared.name))
                frame.attributes.push_back(shared);
        }
        out.frames.push_back(
            {sheet.get("path"), frame.get("name"), source, frame.place(), pictureStep(std::move(frame))});
    }
}

void declare(Element& element, const std::string& source, const Plan& plan, const Typeface& typeface, Declarations& out)
{
    if (!isAmong(element.name, "picture sheet bitmap-font plist document"))
        fail(element.place(), "<{}> is neither a part nor a kind of output", element.name);
    requireCharacters(element, typeface);
    const std::string path = element.get("path");
    if (element.name == "picture") {
        const auto name = [path](const std::vector<std::string>& pictures) {
            return Package{{path, pictures.front()}};
        };
        out.jobs.push_back({path, source, "", name, {pictureStep(std::move(element))}});
    } else if (element.name == "sheet") {
        declareFrames(element, source, out);
    } else if (element.name == "bitmap-font") {
        out.jobs.push_back(bitmapFontJob(element, plan.sources, typeface));
    } else if (element.name == "plist") {
        out.jobs.push_back(fixedFile(path, source, plistText(element)));
    } else if (element.children.size() == 1) {
        out.jobs.push_back(fixedFile(path, source, toXml(element.children.front()) + "\n"));
    } else {
        fail(element.place(), "a <document> holds one root element");
    }
}

Job sheetJob(const std::string& path, std::vector<Frame>& frames)
{
    std::set<std::string_view> sources;
    std::map<std::string_view, std::string_view> places;
    std::vector<std::string> names;
    std::vector<Step> steps;
    for (Frame& frame : frames) {
        if (const auto [first, isNew] = places.emplace(frame.name, frame.place); !isNew)
            fail(frame.place, "the frame \"{}\" is already drawn at {}", frame.name, first->second);
        sources.insert(frame.source);
        names.push_back(frame.name);
        steps.push_back(std::move(frame.step));
    }
    return {path, fmt::to_string(fmt::join(sources, ", ")),
            digest({assemblyDigest(), fmt::to_string(fmt::join(names, "\n"))}),
            [=](const std::vector<std::string>& pictures) { return makeSheet(path, names, pictures); },
            std::move(steps)};
}

} // namespace

void planArt(Plan& plan)
{
    const std::filesystem::path folder = plan.sources / "art";
    std::vector<std::string> files = listFiles(folder);
    std::erase_if(files, [](const std::string& file) { return !file.ends_with(".xml"); });
    const SourceReader read = [&](const std::string& file) { return readFile(folder / file); };
    const Typeface typeface(plan.font);

    std::vector<Declarations> declarations(files.size());
    parallelFor(files.size(), plan.threads, [&](std::size_t index) {
        for (Element& element : expandSource(files[index], read))
            declare(element, "art/" + files[index], plan, typeface, declarations[index]);
    });

    std::map<std::string, std::vector<Frame>> sheets;
    for (Declarations& declared : declarations) {
        std::ranges::move(declared.jobs, std::back_inserter(plan.jobs));
        for (Frame& frame : declared.frames)
            sheets[frame.sheet].push_back(std::move(frame));
    }
    for (auto& [path, frames] : sheets)
        plan.jobs.push_back(sheetJob(path, frames));
}

} // namespace content
