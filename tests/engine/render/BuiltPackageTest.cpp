/*
 * Walks through the built resources and loads every sprite sheet with the engine's own reader,
 * then looks up one frame by name to see that its size came through.
 */
#include "engine/render/SpriteFrame.h"
#include "support/EngineTest.h"

#include <filesystem>

namespace {

using BuiltPackage = EngineTest;

TEST_F(BuiltPackage, TheEngineReadsEverySheet)
{
    const std::filesystem::path root = playtest::builtResourceDirectory();
    int sheets = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // The engine is given names relative to the resource folder, with forward slashes on every
        // platform.
        const std::string path = entry.path().lexically_relative(root).generic_string();
        if (!path.ends_with(".plist") || path.find("particle") != path.npos)
            continue;
        EXPECT_TRUE(engine::FrameCache::addSheet(path)) << path;
        ++sheets;
    }
    // Without this an empty or half-built folder would pass, as the loop would have little or
    // nothing to check.
    EXPECT_GT(sheets, 36);

    const engine::SpriteFrame* frame = engine::FrameCache::get("player_m_22_0.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getRect().size(), engine::Size(320, 260));
}

} // namespace
