/*
 * Checks that the pictures named by layouts, particle files, the player table and the enemy roster
 * exist in the package. The last function queues the checks in a plan, and each receives the
 * package as its argument. Checks of numbered animation frames share one class, which reads a
 * sheet's frame list once and looks names up in it. The first missing picture ends a check with an
 * error that names the place that asked for it.
 */
#include "content/check/References.h"

#include "content/art/Sheet.h"
#include "content/core/Error.h"
#include "content/core/Files.h"
#include "content/markup/Element.h"

#include <rapidjson/document.h>

#include <fnmatch.h>
#include <regex>
#include <sstream>

namespace content {

namespace {

// A path below the plan's sources, unlike the player table, which is read from the package.
constexpr const char* kRoster = "rules/roster.xml";
constexpr const char* kPlayerTable = "config/config_player.json";

/// The frames of one sheet, for a source that needs them.
class SheetFrames {
public:
    SheetFrames(const Package& package, std::string path, std::string place)
        : m_path(std::move(path))
        , m_place(std::move(place))
    {
        // Tested first, so that a missing sheet is reported with the place that needs it. The
        // parameters have been moved from, so only the members may be read here.
        if (!package.contains(m_path))
            fail(m_place, "the sheet {} is not drawn", m_path);
        m_frames = framesOf(package.at(m_path));
    }

    // The result points into this object's list and must not outlive it.
    const FrameRect& require(const std::string& name) const
    {
        const auto found = std::ranges::find(m_frames, name, &NamedFrame::name);
        if (found == m_frames.end())
            fail(m_place, "the sheet {} has no frame {}", m_path, name);
        return found->rect;
    }

    /// `range` is the first and the last number that follow `stem`; a first of −1 is no range.
    void requireRange(const std::string& stem, std::string_view range) const
    {
        const std::vector<std::string> ends = split(range, " ;");
        // Throws if the range has fewer than two parts or if a part does not begin with a number.
        const int first = std::stoi(ends.at(0));
        const int last = std::stoi(ends.at(1));
        // The ends may come in either order: 3 and 1 ask for frames 1, 2 and 3, as 1 and 3 do.
        for (int number = std::min(first, last); first != -1 && number <= std::max(first, last); ++number)
            require(fmt::format("{}{}.png", stem, number));
    }

private:
    std::string m_path;
    std::string m_place;
    std::vector<NamedFrame> m_frames;
};

/// Every name by which a layout can ask for a picture: a path, a path below the search folder "ui", or a frame.
std::vector<std::string> pictureNames(const Package& package)
{
    constexpr std::string_view kSearchFolder = "ui/";
    std::vector<std::string> names;
    for (const auto& [path, bytes] : package) {
        names.push_back(path);
        // For example, "ui/shop/buy.png" is also listed as "shop/buy.png".
        if (path.starts_with(kSearchFolder))
            names.push_back(path.substr(kSearchFolder.size()));
        if (path.ends_with(".plist")) {
            // Frames are listed without their sheet, so a layout's name is satisfied by a frame of
            // that name in whichever sheet holds it.
            for (NamedFrame& frame : framesOf(bytes))
                names.push_back(std::move(frame.name));
        }
    }
    return names;
}

void checkEnemy(const Element& enemy, const Package& package)
{
    const int id = enemy.integer("id");
    // An id of 7 leads to "role/enemy/7/enemy_7.plist".
    const SheetFrames sheet(package, fmt::format("role/enemy/{0}/enemy_{0}.plist", id), enemy.place());
    const std::vector<float> size = enemy.numbers("size", 2);
    // Frames count from 0, so 4 frames need the numbers 0 to 3.
    for (int number = 0; number < enemy.integer("frames"); ++number) {
        const FrameRect& frame = sheet.require(fmt::format("enemy_{}_m{}.png", id, number));
        // Every frame must have exactly the size in the roster, not just the first.
        if (frame.width != size[0] || frame.height != size[1])
            fail(enemy.place(), "the enemy is drawn at {} x {}", frame.width, frame.height);
    }
    for (const Element& child : enemy.children) {
        // A child with frames of its own draws them from the enemy's sheet, under the letter w for
        // a turret and m for anything else.
        if (child.has("frames"))
            sheet.requireRange(fmt::format("enemy_{}_{}", id, child.name == "turret" ? 'w' : 'm'), child.get("frames"));
    }
}

} // namespace

void checkLayoutPictures(const std::string& text, const std::string& source, const Package& package)
{
    // Matches a quoted name that ends in .png or .jpeg. The first group leaves out the quotes.
    static const std::regex kPicture(R"re("([^"]*\.(png|jpeg))")re");
    static const std::regex kPlaceholder(R"(\{\w+\})");
    const std::vector<std::string> names = pictureNames(package);
    std::istringstream lines(text);
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        for (std::sregex_iterator match(line.begin(), line.end(), kPicture), end; match != end; ++match) {
            // A name with a placeholder becomes a pattern: "plane_{id}.png" turns into
            // "plane_*.png", and a single picture that fits is enough.
            const std::string pattern = std::regex_replace(match->str(1), kPlaceholder, "*");
            // Without flags, fnmatch lets the star run across slashes too, and the pattern must
            // cover the whole name.
            if (std::ranges::none_of(
                    names, [&](const std::string& name) { return fnmatch(pattern.c_str(), name.c_str(), 0) == 0; }))
                fail(fmt::format("{}:{}", source, number), "the picture {} is not drawn", match->str(1));
        }
    }
}

void checkParticleTextures(const Package& package)
{
    // The key and its string must adjoin, with no space between the tags.
    static const std::regex kTexture("<key>texture</key><string>([^<]*)<");
    for (const auto& [path, bytes] : package) {
        std::smatch match;
        // A property list without a texture is passed over. Only the first texture in a file is
        // looked at.
        if (!path.ends_with(".plist") || !std::regex_search(bytes, match, kTexture))
            continue;
        // The texture is looked for beside its particle file and then from the root of the
        // package. "spark.png" in "fx/fire.plist" means "fx/spark.png" first.
        const std::string beside = std::filesystem::path(path).replace_filename(match.str(1)).generic_string();
        if (!package.contains(beside) && !package.contains(match.str(1)))
            fail(path, "the texture {} is not drawn", match.str(1));
    }
}

void checkPlaneFrames(const Package& package)
{
    // Each pose in the table with the letter that its frames carry. Four poses share the letter m.
    constexpr std::pair<const char*, char> kPoses[] = {{"normal", 'm'}, {"left", 'm'},  {"right", 'm'},
                                                       {"turn", 'm'},   {"enter", 'b'}, {"broken", 'd'}};
    rapidjson::Document table;
    table.Parse(package.at(kPlayerTable).c_str());
    for (const rapidjson::Value& poses : table["playerAnimation"].GetArray()) {
        const int type = poses["id"].GetInt();
        // A fault is reported against config/arsenal.xml, not against the table that is read here.
        const SheetFrames sheet(package, fmt::format("role/hero/{0}/{0}.plist", type),
                                fmt::format("config/arsenal.xml, plane {}", type));
        // For plane 3, an "enter" range from 1 to 5 needs "player_b_3_1.png" to
        // "player_b_3_5.png".
        for (const auto& [pose, letter] : kPoses)
            sheet.requireRange(fmt::format("player_{}_{}_", letter, type), poses[pose].GetString());
    }
}

void checkEnemyFrames(const std::string& roster, const Package& package)
{
    const Element root = parseXml(roster, kRoster);
    // Every direct child of the root is taken for an enemy, whatever its name.
    for (const Element& enemy : root.children)
        checkEnemy(enemy, package);
}

void planReferenceChecks(Plan& plan)
{
    // A copy for the lambdas to capture by value, so that they do not depend on the plan or on
    // this call's variables.
    const std::filesystem::path sources = plan.sources;
    // The layouts are listed now but read only when their check runs, so a file added in between
    // is not checked.
    for (const std::string& file : listFiles(sources / "layouts")) {
        const std::string source = "layouts/" + file;
        plan.checks.emplace_back(
            [=](const Package& package) { checkLayoutPictures(readFile(sources / source), source, package); });
    }
    plan.checks.emplace_back(checkParticleTextures);
    plan.checks.emplace_back(checkPlaneFrames);
    plan.checks.emplace_back([=](const Package& package) { checkEnemyFrames(readFile(sources / kRoster), package); });
}

} // namespace content
