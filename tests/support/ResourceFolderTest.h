#pragma once

#include "engine/core/Files.h"
#include "engine/render/Image.h"
#include "support/EngineTest.h"

#include <filesystem>

/// An `EngineTest` whose resources are the ones that the test writes.
class ResourceFolderTest : public EngineTest {
protected:
    ResourceFolderTest() { engine::Files::setResourceRoot(m_folder.path()); }

    std::string pathOf(const std::string& name) const
    {
        const std::filesystem::path path = std::filesystem::path(m_folder.path()) / name;
        std::filesystem::create_directories(path.parent_path());
        return path;
    }

    void writeFile(const std::string& name, std::string_view bytes) const
    {
        ASSERT_TRUE(engine::Files::replaceFile(pathOf(name), bytes));
    }

    void writePicture(const std::string& name, const engine::Image& image) const
    {
        ASSERT_TRUE(image.savePng(pathOf(name)));
    }

    /// Takes a file over from the built package.
    void borrow(const std::string& name) const
    {
        std::filesystem::copy(playtest::builtResourceDirectory() + "/" + name, pathOf(name));
    }

    /// Expects exactly one error since the last call, and that it names `file`.
    void expectErrorNaming(const std::string& file)
    {
        EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr(file)));
    }

private:
    playtest::TemporaryDirectory m_folder;
};
