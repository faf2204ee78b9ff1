/*
 * Shows the effects one at a time, takes a screenshot of each and judges it by numbers instead of
 * comparing stored pictures. The lit pixels are counted and averaged into a centre, which must lie
 * near the place where the effect was put. Each loop empties its layer before the next effect,
 * either by waiting or by clearing it, since remains would shift the centre and the count.
 */
#include "game/effect/BoomFire.h"
#include "game/effect/ElectricEffect.h"
#include "game/effect/WaterItem.h"
#include "playtest/harness/Sight.h"
#include "support/EffectsTest.h"

#include <cstdlib>
#include <fmt/core.h>

namespace Sight = playtest::Sight;

/// Every effect that the fights show, drawn by itself in the middle of a black screen. Each must light the screen
/// around its own place and nowhere else. With KESTRIX_SHOTS naming a folder, the pictures are saved there.
class EffectPicturesTest : public EffectsTest {
protected:
    static constexpr engine::Vec2 kPoint{320, 480};

    struct Lit {
        int pixels = 0;
        engine::Vec2 centre;
        // Set as soon as one lit pixel has channels that differ, so an effect drawn only in greys
        // does not pass.
        bool colourful = false;
    };

    /// The pixels that are not black, and where they lie on average, in design coordinates.
    Lit lit(const std::string& name)
    {
        const engine::Image picture = screenshot();
        if (const char* folder = std::getenv("KESTRIX_SHOTS"))
            picture.savePng(fmt::format("{}/{}.png", folder, name));
        Lit found;
        engine::Vec2 sum;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const engine::Color4 pixel = picture.at(x, y);
                if (pixel.r + pixel.g + pixel.b <= 60)
                    continue;
                ++found.pixels;
                // Rows of the image count from the top and design coordinates from the bottom, so
                // y is turned over before it is added.
                sum += engine::Vec2(x, picture.height() - 1 - y);
                found.colourful = found.colourful || pixel.r != pixel.g || pixel.g != pixel.b;
            }
        }
        // Without a lit pixel there is nothing to divide by. The centre then keeps its initial
        // value, and the pixel count makes the check fail.
        if (found.pixels > 0)
            found.centre = sum / static_cast<float>(found.pixels);
        return found;
    }

    // Fails when too few pixels are lit, when their centre is farther than the given distance from
    // the place, or when the picture has no colour. A lopsided effect is fine as long as its
    // average stays within that distance.
    void expectShown(const std::string& name, engine::Vec2 place, int atLeast, float within = 90)
    {
        SCOPED_TRACE(name);
        const Lit shown = lit(name);
        EXPECT_GE(shown.pixels, atLeast);
        EXPECT_LE(shown.centre.distanceTo(place), within) << shown.centre.x << ", " << shown.centre.y;
        EXPECT_TRUE(shown.colourful);
    }

    /// Lets the layer's own clock empty it again.
    void clearAfter(engine::Node& layer)
    {
        // The wait gives up after 4 seconds, so an effect that never ends fails the check below
        // and does not hang the test.
        waitUntil([&layer] { return layer.getChildren().empty(); }, 4);
        EXPECT_TRUE(layer.getChildren().empty());
    }
};

TEST_F(EffectPicturesTest, EveryExplosionShowsItsFireAndHalo)
{
    BoomLayer* layer = add(BoomLayer::shareBoomLayer());
    const struct {
        BoomKind kind;
        double seconds; ///< When the fire is at its fullest.
        float lift;     ///< Of the halo.
    } cases[] = {
        {BoomKind::Small, 0.15, 0},   {BoomKind::Medium, 0.15, 0}, {BoomKind::Glint, 0.1, 0},
        {BoomKind::Flare, 0.1, 0},    {BoomKind::Large, 0.5, 0},   {BoomKind::Spark, 0.1, 0},
        {BoomKind::Blaze, 0.15, 180}, {BoomKind::Muzzle, 0, 0},    {BoomKind::FireColumn, 0.5, 100},
        {BoomKind::Exhaust, 0.3, 0},
    };
    for (const auto& [kind, seconds, lift] : cases) {
        layer->Play(kind, kPoint, false);
        // Muzzle has no waiting time, so this step is what gives it a frame before its picture is
        // taken.
        step();
        wait(seconds);
        // The fire lies at the point, a raised halo pulls the light up a little.
        expectShown(fmt::format("boom-{}", static_cast<int>(kind)), kPoint + engine::Vec2(0, lift / 2), 400);
        clearAfter(*layer);
    }
}

TEST_F(EffectPicturesTest, EveryHaloTheGameUsesShows)
{
    BoomLayer* layer = add(BoomLayer::shareBoomLayer());
    for (const int type : {0, 1, 2, 3, 4, 7, 8, 30, 31, 32, 37, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59}) {
        ASSERT_TRUE(layer->PlayHalo(static_cast<Halo>(type), kPoint));
        wait(0.15);
        expectShown(fmt::format("halo-{}", type), kPoint, 80, 120);
        // Clearing by force allows type 50, which does not end by itself, to stand in the middle
        // of this list.
        layer->clearBoomLayer();
    }
}

TEST_F(EffectPicturesTest, ABoltJoinsItsEnds)
{
    BoomLayer* layer = add(BoomLayer::shareBoomLayer());
    // The middle between these ends is (320, 480), which is kPoint, so the centre of the light can
    // be held to a narrow 40.
    layer->playElectricEffect({160, 240}, {480, 720}, 0.3f, {80, 160, 255});
    step(3);
    expectShown("bolt", kPoint, 600, 40);
    clearAfter(*layer);
}

TEST_F(EffectPicturesTest, EverySplashShows)
{
    WaterLayer* water = add(WaterLayer::shareWaterLayer());
    for (const SplashKind kind : {SplashKind::Large, SplashKind::Wake, SplashKind::Small}) {
        water->Play(kind, kPoint);
        wait(0.15);
        // The place is asked of the splash itself, because a kind may be set off from the point it
        // was played at.
        expectShown(fmt::format("splash-{}", static_cast<int>(kind)), Sight::top<WaterItem>()->getPosition(), 300);
        EXPECT_TRUE(waitUntil([] { return !Sight::top<WaterItem>(); }, 2));
    }
}

TEST_F(EffectPicturesTest, EveryPickupShows)
{
    ItemSystem* items = add(ItemSystem::shareItemSystem());
    // The items are moved by this observer during the frames that the test steps through.
    setFrameObserver([items] { items->update(kFrameTime); });
    for (const ItemKind kind : {ITEM_KIND_COIN, ITEM_KIND_BOMB, ITEM_KIND_POWER_UP, ITEM_KIND_REBORN_CARD,
                                ITEM_KIND_SPIT, ITEM_KIND_HEAL, ITEM_KIND_SHIELD}) {
        items->addItems(kind, 1, 1, kPoint.x, kPoint.y);
        ASSERT_EQ(items->getItems().size(), 1U);
        step(10);
        // An item may have moved in those ten frames, so its present position is compared, with
        // only 20 of tolerance.
        expectShown(fmt::format("pickup-{}", static_cast<int>(kind)), items->getItems()[0]->getPosition(), 200, 20);
        // The next kind expects to find exactly one item, so this one has to go first.
        items->clearItems(ITEM_KIND_ALL);
    }
}
