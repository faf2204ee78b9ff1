// The layering of the sources: the engine includes nothing of the game, and inside the game a header includes only
// folders that the map in docs/architecture.md lists before its own, reading each line from the left.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

namespace {

// The build has to define this path, so that the tests find the sources from any working
// directory.
const fs::path kRoot = KESTRIX_SOURCE_DIR;

// A file that can't be opened gives no lines and no error. A lost map therefore shows up as an
// empty order, which the comparison with the real folders reports.
std::vector<std::string> linesOf(const fs::path& file)
{
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

/// The folders of the game in the order of the map: the lines indented under "src/game/", each read up to its
/// first word that is not a folder.
std::vector<std::string> gameFolderOrder(const fs::path& document)
{
    std::vector<std::string> folders;
    bool inGame = false;
    for (const std::string& line : linesOf(document)) {
        if (line.starts_with("src/game/")) {
            inGame = true;
            continue;
        }
        if (!inGame)
            continue;
        // The first line without an indent of two spaces ends the block, and an empty line does so
        // too.
        if (!line.starts_with("  "))
            break;
        std::istringstream words(line);
        // Reads up to the first word without a slash at its end: "  data/ util/ and more" gives
        // data and util.
        for (std::string word; words >> word && word.ends_with('/');)
            folders.push_back(word.substr(0, word.size() - 1));
    }
    return folders;
}

std::vector<fs::path> filesBelow(const fs::path& folder, const std::set<std::string>& extensions)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && extensions.contains(entry.path().extension().string()))
            files.push_back(entry.path());
    }
    // The order of a directory walk is unspecified; sorting makes the reports the same on each run
    // and lets a test compare them in sequence.
    std::ranges::sort(files);
    return files;
}

/// Each include of the game's own files: the line number, the included path and its folder.
struct GameInclude {
    int line;
    std::string path;
    std::string folder;
};

std::vector<GameInclude> gameIncludes(const fs::path& file)
{
    // Takes quotes or angle brackets and spaces around the hash. The first group is the whole path
    // and the second its top folder: game/late/deep/Deep.h gives late. The anchor at the start
    // keeps out includes behind a comment sign.
    static const std::regex kInclude(R"(^\s*#\s*include\s*["<](game/([^/">]+)[^">]*)[">])");
    std::vector<GameInclude> found;
    int number = 0;
    for (const std::string& line : linesOf(file)) {
        // Counted before the match, so that the first line is 1, as in an editor.
        ++number;
        if (std::smatch match; std::regex_search(line, match, kInclude))
            found.push_back({number, match[1], match[2]});
    }
    return found;
}

/// One line for each include in a header below `game` that breaks the order.
std::vector<std::string> layeringFaults(const fs::path& game, const std::vector<std::string>& order)
{
    // A folder that isn't listed gets the size of the list, a rank above all listed ones, so
    // including it is always a fault.
    const auto rank = [&order](const std::string& folder) { return std::ranges::find(order, folder) - order.begin(); };
    std::vector<std::string> faults;
    for (const fs::path& header : filesBelow(game, {".h"})) {
        const fs::path relative = fs::relative(header, game);
        // The first part of the path, so late/deep/Deep.h belongs to late and may include anything
        // from there.
        const std::string own = relative.begin()->string();
        for (const GameInclude& include : gameIncludes(header)) {
            if (include.folder == own)
                continue;
            // Equal ranks are a fault as well: two different folders share one only when neither
            // is listed.
            if (rank(include.folder) >= rank(own))
                faults.push_back(fmt::format("{}:{} includes {}, but {}/ is not listed before {}/", relative.string(),
                                             include.line, include.path, include.folder, own));
        }
    }
    return faults;
}

// Direct children only, as bare names like those in the map. They come unsorted, so callers must
// not rely on their order.
std::vector<std::string> subfolders(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_directory())
            names.push_back(entry.path().filename().string());
    }
    return names;
}

} // namespace

TEST(HeaderLayeringTest, TheMapListsEachFolderOfTheGameOnce)
{
    const std::vector<std::string> order = gameFolderOrder(kRoot / "docs/architecture.md");
    // Fails for a folder missing from the map, for one that no longer exists and for one listed
    // twice, but leaves the order to the next test.
    EXPECT_THAT(order, UnorderedElementsAreArray(subfolders(kRoot / "src/game")));
}

TEST(HeaderLayeringTest, AGameHeaderIncludesOnlyFoldersListedBeforeItsOwn)
{
    // Each fault is added as a failure of its own, so one run names them all.
    for (const std::string& fault : layeringFaults(kRoot / "src/game", gameFolderOrder(kRoot / "docs/architecture.md")))
        ADD_FAILURE() << fault;
}

TEST(HeaderLayeringTest, TheEngineIncludesNothingOfTheGame)
{
    // Source files are read too, unlike in the game, where the order binds headers only.
    for (const fs::path& file : filesBelow(kRoot / "src/engine", {".h", ".cpp"})) {
        for (const GameInclude& include : gameIncludes(file))
            ADD_FAILURE() << fs::relative(file, kRoot).string() << ":" << include.line << " includes " << include.path;
    }
}

// Runs the check on a small made-up tree, since the real one, when in order, can't show that
// faults are found.
TEST(HeaderLayeringTest, AnIncludeOfALaterOrUnlistedFolderIsNamed)
{
    // The process id keeps test runs at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / fmt::format("kestrix-layering-{}", getpid());
    const auto write = [&root](const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before the check reads it.
        std::ofstream(root / path) << text;
    };
    write("early/Early.h", "#pragma once\n#include \"game/early/Other.h\"\n#include <vector>\n");
    write("late/Late.h", "#pragma once\n#include \"engine/core/Log.h\"\n#include \"game/early/Early.h\"\n");
    // Allowed twice over: a file in a subfolder includes its own top folder and an earlier one.
    write("late/deep/Deep.h", "#pragma once\n\n#include \"game/late/Late.h\"\n#include \"game/early/Early.h\"\n");
    write("early/Bad.h", "#pragma once\n// a comment\n#include \"game/late/deep/Deep.h\"\n");
    write("early/Stray.h", "#pragma once\n  #  include <game/unlisted/Thing.h>\n");
    // Would be a fault in a header; as a source file it must be passed over.
    write("late/Fine.cpp", "#include \"game/unlisted/Thing.h\"\n");

    const std::vector<std::string> faults = layeringFaults(root, {"early", "late"});
    // The faults are plain strings by now, so the tree can go before the check, and a failed check
    // leaves nothing behind.
    fs::remove_all(root);
    EXPECT_THAT(faults,
                ElementsAre("early/Bad.h:3 includes game/late/deep/Deep.h, but late/ is not listed before early/",
                            "early/Stray.h:2 includes game/unlisted/Thing.h, but unlisted/ is not listed before "
                            "early/"));
}
