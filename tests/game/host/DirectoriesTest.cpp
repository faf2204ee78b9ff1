/*
 * Checks how the host functions create and remove directories on the real file system, inside a
 * temporary root. touch() builds the trees, and the tests then compare return codes and what is
 * left on disk.
 */
#include "game/host/ZanvoSdk.h"

#include "support/EngineTest.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class Directories : public EngineTest {
protected:
    fs::path at(const fs::path& name) const { return m_root.path() / name; }

    void touch(const fs::path& name) const
    {
        fs::create_directories(at(name).parent_path());
        std::ofstream(at(name)) << "x";
    }

private:
    playtest::TemporaryDirectory m_root;
};

TEST_F(Directories, CreationIsPrivateAndReportsFailure)
{
    EXPECT_EQ(ZanvoSdkOsCreateDir(at("new").c_str()), 0);
    EXPECT_EQ(fs::status(at("new")).permissions(), fs::perms::owner_all);
    // A directory that already exists counts as success, but a file in its place does not.
    EXPECT_EQ(ZanvoSdkOsCreateDir(at("new").c_str()), 0);

    touch("file");
    EXPECT_LT(ZanvoSdkOsCreateDir(at("file").c_str()), 0);
    EXPECT_LT(ZanvoSdkOsCreateDir(at("no/parent").c_str()), 0);
    // Missing parents are not created on the way.
    EXPECT_FALSE(fs::exists(at("no")));
    EXPECT_EQ(ZanvoSdkOsCreateDir(nullptr), -1);
}

TEST_F(Directories, RemovalTakesLongPathsAndNeverFollowsALink)
{
    // Each name is short enough for a file system, but the two together make a path of over 400
    // characters.
    const fs::path longName = std::string(200, 'n');
    touch("tree" / longName / longName / "deep");
    touch("tree/.hidden");
    touch("outside/precious");
    fs::create_directory_symlink(at("outside"), at("tree/link"));
    fs::create_symlink(at("nowhere"), at("tree/dangling"));
    fs::create_directory_symlink(at("outside"), at("door"));

    EXPECT_EQ(ZanvoSdkOsDeleteDir(at("tree").c_str()), 0);
    // With a trailing slash the system would normally resolve the link to its target. Only the
    // link may go, and the file behind it must stay.
    EXPECT_EQ(ZanvoSdkOsDeleteDir(at("door/").c_str()), 0);
    EXPECT_FALSE(fs::exists(at("tree")));
    // exists() would follow the link, so the link itself is tested.
    EXPECT_FALSE(fs::is_symlink(at("door")));
    EXPECT_TRUE(fs::exists(at("outside/precious")));
}

TEST_F(Directories, RemovalReportsFailure)
{
    touch("folder/file");
    EXPECT_EQ(ZanvoSdkOsDeleteDir(nullptr), -1);
    // A missing path and a path that is no directory give the same code, -2. Failures during the
    // removal itself give lower ones.
    EXPECT_EQ(ZanvoSdkOsDeleteDir(at("absent").c_str()), -2);
    EXPECT_EQ(ZanvoSdkOsDeleteDir(at("folder/file").c_str()), -2);
    // Not even the superuser can remove a directory by the name ".".
    EXPECT_LT(ZanvoSdkOsDeleteDir(at("folder/.").c_str()), -2);
}

} // namespace
