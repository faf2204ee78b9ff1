/*
 * Provides stateless helpers for time, random scatter, text and screenshots. The point functions
 * share randomOffset, and getRandNum can reseed from getTime.
 */
#include "game/util/CommonUtil.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Director.h"
#include "game/data/Random.h"

#include <cstdlib>

namespace {

// Magnitude and sign are separate draws, so a radius of 3 has the outcomes -2, -1, 0, 0, 1 and 2.
int randomOffset(int radius)
{
    const int magnitude = Random::below(radius);
    return Random::oneIn(2) ? magnitude : -magnitude;
}

} // namespace

int CommonUtil::getTime()
{
    // Only 32 bits are kept, so 3,000,000,000 comes out as -1,294,967,296.
    return static_cast<int>(static_cast<std::uint32_t>(engine::Clock::milliseconds()));
}

void CommonUtil::GetRaduisPoint(int radius, int x, int y, int* outX, int* outY)
{
    const auto scatter = [radius](int coordinate) {
        // With a radius of 3, a coordinate of 0 gives -1 to 3.
        return radius < 1 ? coordinate : (coordinate == 0 ? 1 : coordinate) + randomOffset(radius);
    };
    *outX = scatter(x);
    *outY = scatter(y);
}

engine::Vec2 CommonUtil::randomPointNear(const engine::Vec2& centre, int radius)
{
    int x = 0;
    int y = 0;
    // The casts cut toward zero, so 0.6 becomes 0 and is then scattered around 1.
    GetRaduisPoint(radius, static_cast<int>(centre.x), static_cast<int>(centre.y), &x, &y);
    return {x, y};
}

void CommonUtil::GetRaduisPointEx(int radius, int* outDx, int* outDy)
{
    // The outputs stay untouched here, so the caller must have set them beforehand.
    if (radius == 0)
        return;
    *outDx = randomOffset(std::abs(radius));
    *outDy = randomOffset(std::abs(radius));
}

int CommonUtil::getRandNum(int bound, bool reseed)
{
    if (bound < 1)
        return 0;
    // Two reseeding calls within one millisecond start the same sequence again.
    if (reseed)
        srand48(getTime());
    return Random::below(bound);
}

std::vector<std::string> CommonUtil::split(const std::string& text, const char* delimiters)
{
    std::vector<std::string> tokens;
    for (std::size_t start = text.find_first_not_of(delimiters); start != std::string::npos;) {
        // For the last piece this can be npos; substr then stops at the end of the text, and the
        // next search ends the loop.
        const std::size_t end = text.find_first_of(delimiters, start);
        tokens.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(delimiters, end);
    }
    return tokens;
}

int CommonUtil::str2int(const std::string& text)
{
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

bool CommonUtil::ScreenShotToJpeg(const engine::Rect& area)
{
    const engine::Size window = engine::winSize();
    if (area.x < 0 || area.y < 0 || area.maxX() > window.width || area.maxY() > window.height)
        engine::log("CommonUtil::ScreenShotToJpeg the rect is err!");

    engine::Scene* scene = engine::Director::shared().getRunningScene();
    engine::RenderTarget target(window);
    // Each step runs only if the one before it succeeded.
    return scene && target.render(*scene)
           && target.readImage().saveJpeg(engine::Files::writablePath() + kScreenShotFile);
}
