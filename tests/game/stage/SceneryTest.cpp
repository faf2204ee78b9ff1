/*
 * Checks the moving scenery and the life bars, mostly without playing a stage: the tests create a
 * layer, call update() with a fixed time step and inspect its children after each step. For map
 * layers they also collect which pictures meet while scrolling, then load those pictures and
 * compare the rows along each join. Whatever the scroll position, the children must leave no gap
 * in the window of 640 by 960.
 */
#include "game/stage/LifeBarMgr.h"
#include "game/stage/MapLayer.h"
#include "game/stage/StageTest.h"
#include "game/stage/WaveLayer.h"

namespace {

/// The mean difference of two rows, over the channels weighted by their alpha.
double differenceOf(const engine::Image& a, int rowOfA, const engine::Image& b, int rowOfB)
{
    double sum = 0;
    for (int x = 0; x < a.width(); ++x) {
        const engine::Color4 p = a.pixels()[rowOfA * a.width() + x];
        const engine::Color4 q = b.pixels()[rowOfB * b.width() + x];
        sum += std::abs(p.r * p.a - q.r * q.a) + std::abs(p.g * p.a - q.g * q.a) + std::abs(p.b * p.a - q.b * q.a);
    }
    // Dividing by 255 takes the alpha weight out again and by 3 averages the channels, so the
    // result is in channel steps: opaque greys of 100 and 90 give 10. The second picture must be
    // at least as wide as the first.
    return sum / (3 * 255.0 * a.width());
}

void expectNoSeam(const std::string& lowerPicture, const std::string& upperPicture)
{
    const engine::Image lower = engine::Image::load(lowerPicture).value();
    const engine::Image upper = engine::Image::load(upperPicture).value();
    const int last = upper.height() - 1;
    // The pictures' own change from row to row at the join sets the measure, so a detailed picture
    // may differ more across the join than a flat one.
    const double nearby = std::max(differenceOf(lower, 0, lower, 1), differenceOf(upper, last, upper, last - 1));
    // The dither does not carry on across a join, which may add up to half of its step of 17.
    EXPECT_LT(differenceOf(lower, 0, upper, last), nearby + 5) << lowerPicture << " under " << upperPicture;
}

TEST_F(StageTest, EveryMapLayerCoversTheScreenForEverAndItsPicturesJoin)
{
    // Each entry holds the map, the layer's index and the number of different picture pairs that
    // should meet.
    const std::tuple<int, int, std::size_t> layers[]{{0, 0, 2}, {0, 1, 1}, {2, 0, 4}, {2, 1, 4},
                                                     {3, 0, 1}, {4, 0, 1}, {5, 0, 5}};
    for (const auto& [map, index, joinCount] : layers) {
        MapLayer* layer = MapLayer::create(map, index);
        layer->setMoveSpeed(850);
        std::set<std::pair<std::string, std::string>> joins;
        // At a speed of 850 these steps scroll about 28,000 units, enough for the pictures to come
        // round and show their joins.
        for (int i = 0; i < 2000; ++i) {
            layer->update(1.0f / 60);
            const MapSection* below = nullptr;
            for (const engine::Node* child : layer->getChildren()) {
                const auto* section = static_cast<const MapSection*>(child);
                if (below)
                    joins.emplace(below->pictureName(), section->pictureName());
                // Children run from the bottom up. The lowest must start at or below the window's
                // edge, and each further one exactly where the one before it ends.
                ASSERT_TRUE(below ? section->getPositionY() == below->getTop() : section->getPositionY() <= 0);
                below = section;
            }
            ASSERT_GE(below->getTop(), 960) << "map " << map;
        }
        EXPECT_EQ(joins.size(), joinCount);
        for (const auto& [lower, upper] : joins)
            expectNoSeam(lower, upper);
    }
}

TEST_F(StageTest, AMapIgnoresAStallAndRefusesALayerThatItLacks)
{
    MapLayer* layer = MapLayer::create(3, 0);
    layer->setMoveSpeed(80);
    layer->setMapPosition(100);
    // At a speed of 80 a step of 1.5 seconds would move the map by 120. It is ignored, so the
    // position stays at -100.
    layer->update(1.5f);
    EXPECT_EQ(layer->getChildren().front()->getPositionY(), -100);

    EXPECT_EQ(MapLayer::create(3, 1), nullptr);
    EXPECT_THAT(takeErrors(), testing::Contains(testing::HasSubstr("layer count is err")));
}

TEST_F(StageTest, WavesAlwaysCoverTheScreen)
{
    WaveLayer* waves = WaveLayer::create();
    for (int i = 0; i < 3000; ++i) {
        waves->update(1.0f / 60);
        for (float y = 0; y <= 960; y += 20) {
            // Turns a point on the window's left edge into the layer's own space, where the waves'
            // boxes are.
            const engine::Vec2 left = engine::Vec2(0, y) - waves->getPosition();
            // One and the same wave has to reach from the left edge to the right. Two waves that
            // each cover half would not do.
            ASSERT_TRUE(std::ranges::any_of(waves->getChildren(), [&](const engine::Node* wave) {
                return wave->boundingBox().contains(left) && wave->boundingBox().contains(left + engine::Vec2(640, 0));
            }));
        }
    }
}

TEST_F(StageTest, OnlyTheFirstOceanStageLeavesOutTheFarRocks)
{
    constexpr int kElementsTag = 3;
    for (const auto& [scene, objects] : {std::pair{1, 25u}, {17, 28u}, {19, 28u}}) {
        enterStage(scene);
        EXPECT_EQ(playtest::Sight::ofClass("OceanScene").at(0)->getChildByTag(kElementsTag)->getChildren().size(),
                  objects);
    }
}

TEST_F(StageTest, LifeBarsShrinkFromTheRightAndAreFoundByTheirOwner)
{
    LifeBar* bar = LifeBar::create(LifeBar::kEnemyStyle, 7);
    const engine::Node* foreground = bar->getChildByTag(1);
    const engine::Rect full = foreground->boundingBox();
    // Fractions are held between 0 and 1, and a tiny one is shown as empty: -3 gives 0, 7 gives
    // the full width.
    for (const auto& [fraction, shown] : {std::pair{0.5f, 0.5f}, {-3.0f, 0.0f}, {0.000001f, 0.0f}, {7.0f, 1.0f}}) {
        bar->setProcess(fraction);
        // The left edge stays at full.x while the width changes, so the bar loses length at its
        // right end.
        EXPECT_EQ(foreground->boundingBox(), engine::Rect(full.x, full.y, full.width * shown, full.height));
    }

    LifeBarMgr* bars = LifeBarMgr::shareLifeBarMgr();
    bars->addLifeBar(bar);
    bars->addItemIcon(ItemIcon::create(7 + ItemIcon::kOwnerIdOffset));
    bars->removeLifeBar(8);
    // Icons are kept under the owner's id plus an offset. This call removes the icon and leaves
    // the bar of owner 7, while the call for 8 matches nothing.
    bars->removeLifeBar(7 + ItemIcon::kOwnerIdOffset);
    EXPECT_THAT(bars->getChildren(), testing::ElementsAre(bar));
}

} // namespace
