/*
 * Loads pictures, sheets, fonts and particle files from a temporary folder, both well-formed and
 * broken, and checks what comes back and what is reported. The files are written by the tests
 * themselves, mostly as small property lists put together by the helpers at the top, and the
 * fixture always supplies one picture of 8 by 4 pixels. Requests in the background need frames to
 * be stepped before their callbacks arrive, while the direct calls answer at once.
 */
#include "engine/audio/Audio.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "support/ResourceFolderTest.h"

#include <fmt/core.h>

#include <cstdlib>
#include <thread>

namespace {

using namespace engine;
using testing::ElementsAre;

// A value that begins with an angle bracket is taken as ready-made markup and put in as it is; any
// other is wrapped as a string.
std::string propertyList(const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::string body;
    for (const auto& [key, value] : entries)
        body += fmt::format("<key>{}</key>{}", key, value.starts_with('<') ? value : "<string>" + value + "</string>");
    return "<plist><dict>" + body + "</dict></plist>";
}

// A sheet with one frame, f.png, whose place in the picture is the only thing that varies.
std::string sheetOf(const std::string& rect)
{
    return propertyList(
        {{"frames", "<dict><key>f.png</key><dict><key>frame</key><string>" + rect + "</string></dict></dict>"}});
}

class Loading : public ResourceFolderTest {
protected:
    Loading() { writePicture("a.jpeg", Image(8, 4, {255, 0, 0, 102})); }
};

TEST_F(Loading, PicturesAreDecodedByContent)
{
    ASSERT_TRUE(Image(8, 8, {0, 0, 250, 255}).saveJpeg(pathOf("photo.png")));
    // JPEG has no transparency, so an alpha of 102 shows that the name's ending was not believed.
    EXPECT_EQ(Image::load("a.jpeg")->at(0, 0).a, 102);
    // The reverse case, real JPEG data under a PNG name. The format is lossy, hence the tolerance.
    EXPECT_NEAR(Image::load("photo.png")->at(0, 0).b, 250, 3);
}

TEST_F(Loading, EveryRequestCompletesOnceInOrderOnALaterFrame)
{
    writePicture("cached.png", Image(1, 1));
    for (const bool deterministic : {true, false}) {
        // Empties the cache left by the pass before, so a.jpeg has to be loaded anew in both
        // modes.
        TextureCache::shutDown();
        TextureCache::setDeterministic(deterministic);
        // Already present when it is asked for below, so it could be answered first, but it has to
        // wait its turn behind a.jpeg.
        TextureCache::load("cached.png");
        std::vector<std::string> arrived;
        for (const char* name : {"a.jpeg", "cached.png", "absent.png", "a.jpeg"}) {
            TextureCache::loadAsync(name, nullptr,
                                    [&](Texture* texture) { arrived.push_back(texture ? texture->name() : "null"); });
        }
        // Not even the cached picture may call back from inside the request.
        EXPECT_THAT(arrived, ElementsAre());
        waitUntil(
            [&] {
                // Stepping frames takes hardly any real time, so this gives a loader in the
                // background a chance to work.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return arrived.size() >= 4;
            },
            600);
        // A few more frames, in which a callback made twice would show up.
        step(5);
        EXPECT_THAT(arrived, ElementsAre("a.jpeg", "cached.png", "null", "a.jpeg"));
        expectErrorNaming("absent.png");
    }
}

TEST_F(Loading, QuittingAbandonsRequests)
{
    // Large enough that the loader is still decoding when the quit comes, with music playing on the audio thread.
    writePicture("large.png", Image(1024, 1024, {0, 90, 0, 255}));
    borrow("sounds/eff/alarm_25.ogg");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Audio::open());
    Audio::playMusic("sounds/eff/alarm_25.ogg", true);
    // Fifty requests tied to the scene are still open at the quit, and a callback for any of them
    // fails the test.
    for (int count = 0; count < 50; ++count)
        TextureCache::loadAsync(count % 2 ? "a.jpeg" : "large.png", &scene(), [](Texture*) { ADD_FAILURE(); });
    quit();
}

TEST_F(Loading, ASheetKeepsItsTextureThroughAPurgeAndCanBeAddedAgain)
{
    // The frame starts at x 2 and is 6 wide, so it just fits the picture's 8 pixels.
    const std::string sheet = sheetOf("{{2,0},{6,4}}");
    writeFile("a.plist", sheet);
    writePicture("unused.png", Image(1, 1));
    TextureCache::load("unused.png");
    ASSERT_TRUE(FrameCache::addSheet("a.plist", "a.jpeg"));
    step();
    TextureCache::removeUnused();
    EXPECT_FALSE(TextureCache::contains("unused.png"));
    // The same texture object, so the sheet's frame kept it through the purge; a reload would have
    // made another.
    EXPECT_EQ(FrameCache::get("f.png")->getTexture(), TextureCache::load("a.jpeg"));

    // Would fail if it were parsed, so the success below shows that a sheet already loaded is not
    // read again.
    writeFile("a.plist", "not read again");
    EXPECT_TRUE(FrameCache::addSheet("a.plist", "a.jpeg"));
    FrameCache::removeSheet("a.plist");
    EXPECT_EQ(FrameCache::find("f.png"), nullptr);
    // Once removed, the sheet is read from the file again, which therefore has to be valid.
    writeFile("a.plist", sheet);
    ASSERT_TRUE(FrameCache::addSheet("a.plist", "a.jpeg"));
    EXPECT_EQ(Sprite::createWithFrameName("f.png")->getContentSize(), Size(6, 4));
}

TEST_F(Loading, ABadFileGivesOneErrorThatNamesItAndNoResult)
{
    const std::string picture = *Files::read("a.jpeg");
    // Each row holds a file name, broken contents for it and the call that reads it. The frame in
    // outside.plist ends at 4 + 6 = 10, beyond the picture's width of 8. The label asks for Arial,
    // but the error has to name font/text.ttc.
    const std::vector<std::tuple<std::string, std::string, std::function<bool(const std::string&)>>> cases{
        {"cut.png", picture.substr(0, picture.size() / 2), [](auto& name) { return Sprite::create(name); }},
        {"outside.plist", sheetOf("{{4,0},{6,4}}"), [](auto& name) { return FrameCache::addSheet(name, "a.jpeg"); }},
        {"empty.fnt", "common lineHeight=9", [](auto& name) { return BitmapLabel::create("", name); }},
        {"font/text.ttc", "no font", [](auto&) { return Label::create("", "Arial", 20); }},
        {"greedy.plist", propertyList({{"maxParticles", "999999999"}, {"life", "1"}, {"texture", "a.jpeg"}}),
         [](auto& name) { return ParticleSystem::create(name); }},
    };
    for (const auto& [name, malformed, load] : cases) {
        // The first try comes before the file exists; the broken and the empty contents follow.
        EXPECT_FALSE(load(name));
        expectErrorNaming(name);
        for (const std::string& bytes : {malformed, std::string()}) {
            writeFile(name, bytes);
            EXPECT_FALSE(load(name));
            expectErrorNaming(name);
        }
    }
}

TEST_F(Loading, ParticlesOfBothModesMoveAndTheirEmitterLeavesWhenTheyAreSpent)
{
    writePicture("dot.png", Image(2, 2, Color4()));
    using Entries = std::vector<std::pair<std::string, std::string>>;
    // Each row holds settings and the distance from the emitter after half a second. Speed 100
    // gives x 50, and gravity gives -80 × 0.5² / 2 = -10. In radius mode the radius has shrunk
    // from 100 to 50 and turned by 90 degrees, which is straight up.
    const std::vector<std::pair<Entries, Vec2>> cases{
        {{{"speed", "100"}, {"gravity", "{0,-80}"}}, {50, -10}},
        {{{"mode", "radius"}, {"startRadius", "100"}, {"endRadius", "0"}, {"rotationPerSecond", "180"}}, {0, 50}},
    };
    // The entries are copied because the common ones are appended to them.
    for (auto [entries, offset] : cases) {
        // The rate would allow about 50 particles in the 0.05 s of emission, so the limit of 5 is
        // what decides the count.
        const Entries common{{"maxParticles", "5"},   {"life", "1"},      {"duration", "0.05"},
                             {"emissionRate", "999"}, {"startSize", "4"}, {"texture", "dot.png"},
                             {"endColor", "1,1,1,1"}};
        entries.insert(entries.end(), common.begin(), common.end());
        writeFile("p.plist", propertyList(entries));
        ParticleSystem* emitter = add(ParticleSystem::create("p.plist"));
        emitter->setPosition(100, 860);
        emitter->setAutoRemoveOnFinish(true);
        wait(0.5);
        EXPECT_EQ(emitter->particleCount(), 5);
        // Node positions count upwards and picture rows downwards: a height of 860 is row 100, and
        // the offset is subtracted. The first case looks at pixel (150, 110), the second at (100,
        // 50).
        EXPECT_EQ(screenshot().at(100 + static_cast<int>(offset.x), 100 - static_cast<int>(offset.y)), Color4());
        // Makes 1.1 s in all, just past the 1.05 s after which the last particle must be gone.
        wait(0.6);
        EXPECT_TRUE(scene().getChildren().empty());
    }
}

} // namespace
