/*
 * Plans one copy job for the font and one for each text file that no other planner has claimed. A
 * job reads its file, checks it and returns the same text under its target path. The characters
 * are checked against the game's font, and JSON and XML files must also parse. It has to run after
 * the planners that compile some of these files, because it finds those by the jobs already in the
 * plan.
 */
#include "content/text/TextPlanner.h"

#include "content/core/Error.h"
#include "content/core/Files.h"
#include "content/text/Typeface.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <tinyxml2.h>

#include <algorithm>
#include <memory>
#include <sstream>

namespace content {

namespace {

// The font gets this path in the package whatever its own file is called.
constexpr const char* kFontPath = "font/text.ttc";

struct CopiedFolder {
    std::string_view source;
    std::string_view target;
};

// The files from "config/" keep their folder, while those from the other two lose it:
// "layouts/a.xml" becomes "a.xml".
constexpr CopiedFolder kCopiedFolders[] = {{"config/", "config/"}, {"layouts/", ""}, {"text/", ""}};

void checkJson(const std::string& text, const std::string& source)
{
    rapidjson::Document document;
    // Comments and trailing commas are allowed here, although strict JSON has neither.
    if (!document.Parse<rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag>(text.c_str())
             .HasParseError())
        return;
    // The parser gives only an offset, so the line is 1 plus the line breaks before it.
    const auto line = 1 + std::ranges::count(text.substr(0, document.GetErrorOffset()), '\n');
    fail(fmt::format("{}:{}", source, line), "{}", rapidjson::GetParseError_En(document.GetParseError()));
}

void checkXml(const std::string& text, const std::string& source)
{
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS)
        fail(fmt::format("{}:{}", source, document.ErrorLineNum()), "{}", document.ErrorName());
}

void checkText(const std::string& text, const std::string& source, const Typeface& typeface)
{
    std::istringstream lines(text);
    int number = 0;
    // Goes line by line so that an error can name the line, counted from 1.
    for (std::string line; std::getline(lines, line);)
        typeface.require(line, fmt::format("{}:{}", source, ++number));

    // Some JSON files end in "Json" without a dot. A file with any other ending gets only the
    // character check.
    if (source.ends_with(".json") || source.ends_with("Json"))
        checkJson(text, source);
    else if (source.ends_with(".xml") || source.ends_with(".plist"))
        checkXml(text, source);
}

} // namespace

void planTexts(Plan& plan)
{
    const auto copyFont = [font = plan.font](const auto&) { return Package{{kFontPath, readFile(font)}}; };
    plan.jobs.push_back({kFontPath, plan.font.filename(), "", copyFont});

    // The font is loaded once, and the jobs share it. The shared pointer keeps it alive after this
    // function returns.
    const auto typeface = std::make_shared<const Typeface>(plan.font);
    for (const CopiedFolder& folder : kCopiedFolders) {
        for (const std::string& file : listFiles(plan.sources / folder.source)) {
            const std::string source = std::string(folder.source) + file;
            if (std::ranges::count(plan.jobs, source, &Job::source) > 0)
                continue; // An earlier planner compiles it.
            const std::string target = std::string(folder.target) + file;
            // The job is stored in the plan and outlives this loop, so it captures by value. The
            // text it checks is the very text it returns.
            const auto copy = [=, path = plan.sources / source](const auto&) {
                const std::string text = readFile(path);
                checkText(text, source, *typeface);
                return Package{{target, text}};
            };
            plan.jobs.push_back({target, source, "", copy});
        }
    }
}

} // namespace content
