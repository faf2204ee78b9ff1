/*
 * Plays explosions, halos and lightning bolts on the shared BoomLayer and checks what they show,
 * how long they last and which sounds they start. Tests advance the game by frames or seconds,
 * then inspect the layer's children, the screenshot or the sound count. Effects are expected to
 * leave the layer by themselves, and several loops depend on that, because a leftover child would
 * be taken for part of the next case.
 */
#include "engine/core/Files.h"
#include "game/effect/BoomFire.h"
#include "game/effect/ElectricEffect.h"
#include "playtest/harness/Sight.h"
#include "support/EffectsTest.h"

using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;
namespace Sight = playtest::Sight;

class BoomLayerTest : public EffectsTest {
protected:
    static constexpr Vec2 kPoint{320, 400};

    /// Pixels that are not black.
    int litPixels()
    {
        // Adds up the three channels, so very dark pixels do not count: (20, 20, 20) gives 60 and
        // is left out, (21, 20, 20) is counted.
        return static_cast<int>(std::ranges::count_if(
            screenshot().pixels(), [](engine::Color4 pixel) { return pixel.r + pixel.g + pixel.b > 60; }));
    }

    BoomLayer* m_layer = add(BoomLayer::shareBoomLayer());
};

TEST_F(BoomLayerTest, EachKindHasItsHaloFireAndSound)
{
    // A halo of -1 means that no particle effect is expected, 0 seconds that no fire is left to
    // wait for, and a null sound that the kind is silent.
    const struct {
        int kind;
        int halo;
        float lift;
        double seconds;
        const char* sound;
    } cases[] = {
        {0, 1, 0, 0.75, "exp_12"}, {1, 1, 0, 0.765, "exp_13"}, {2, 1, 0, 0, nullptr},      {3, 2, 0, 0, nullptr},
        {4, 3, 0, 1.85, "exp_39"}, {5, -1, 0, 0.69, nullptr},  {6, 0, 180, 0.35, nullptr}, {7, -1, 0, 0.05, nullptr},
        {8, 0, 100, 1.7, nullptr}, {9, -1, 0, 0.8, nullptr},   {10, -1, 0, 0, nullptr},
    };
    for (const auto& [kind, halo, lift, seconds, sound] : cases) {
        SCOPED_TRACE(kind);
        const int soundsBefore = countSounds("");
        m_layer->Play(static_cast<BoomKind>(kind), kPoint, true);
        // The count grows over the whole loop, so only its difference belongs to this case.
        EXPECT_EQ(countSounds("") - soundsBefore, sound ? 1 : 0);
        EXPECT_TRUE(!sound || countSounds(sound) == 1);

        const ZvParticle* particles = Sight::top<ZvParticle>();
        ASSERT_EQ(particles != nullptr, halo >= 0);
        if (particles) {
            EXPECT_EQ(particles->path(), "effect/particle/" + std::to_string(halo) + ".plist");
            EXPECT_EQ(particles->getPosition(), kPoint + Vec2(0, lift));
        }

        const int start = frame();
        waitUntil([] { return !Sight::top<BoomFire>(); }, 3);
        // The fire's life is measured in whole frames, and the tolerance allows it to be about two
        // frames off.
        EXPECT_NEAR((frame() - start) * kFrameTime, seconds, 2.1 * kFrameTime);
        // A halo may outlast its fire. The extra second lets it end, so that the next case starts
        // with an empty layer.
        wait(1);
        EXPECT_THAT(m_layer->getChildren(), IsEmpty());
    }
}

TEST_F(BoomLayerTest, TheLargeFireFadesInAndOut)
{
    m_layer->PlayEx(BoomKind::Large, kPoint, Halo::None, false);
    EXPECT_EQ(Sight::top<ZvParticle>(), nullptr);
    EXPECT_EQ(countSounds(""), 0);
    const BoomFire* fire = Sight::top<BoomFire>();
    wait(0.25);
    // At 0.25 seconds the fire is at about half of 255, and one second later at about a quarter,
    // so it must have risen and fallen in between.
    EXPECT_NEAR(fire->getOpacity(), 127, 12);
    wait(1);
    EXPECT_NEAR(fire->getOpacity(), 64, 12);
}

TEST_F(BoomLayerTest, EveryHaloShowsAndAllButTheJetEnd)
{
    // Type 50 comes last because it does not end by itself. Placed earlier, it would stay in the
    // layer and spoil the checks for the types after it.
    for (const int type : {0, 1, 2, 3, 4, 7, 8, 30, 31, 32, 37, 51, 52, 53, 54, 55, 56, 57, 58, 59, 50}) {
        SCOPED_TRACE(type);
        ASSERT_TRUE(m_layer->PlayHalo(static_cast<Halo>(type), kPoint));
        step(6);
        EXPECT_GT(litPixels(), 50);
        wait(1.5);
        EXPECT_EQ(m_layer->getChildren().empty(), type != 50);
    }
    EXPECT_EQ(m_layer->PlayHalo(static_cast<Halo>(34), kPoint), nullptr);
    EXPECT_EQ(m_layer->PlayHalo(static_cast<Halo>(9), kPoint), nullptr);
}

TEST_F(BoomLayerTest, FiresOfAKindShareOneDrawAndPlayAgainAfterAClear)
{
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 30; ++i)
            m_layer->Play(BoomKind::Spark, {20 * i, 400}, false);
        step();
        // Thirty sparks stand side by side from x = 0 to 580 and must still go out in a single
        // draw. The second round shows that clearing the layer does not prevent this.
        EXPECT_EQ(Sight::all<BoomFire>().size(), 30U);
        EXPECT_EQ(draw(), 1);
        m_layer->clearBoomLayer();
        EXPECT_EQ(litPixels(), 0);
    }
}

TEST_F(BoomLayerTest, MissingResourcesPlayNothingAndAreNotKept)
{
    // The writable folder takes the place of the resources, so the pictures and particle files are
    // not found.
    engine::Files::setResourceRoot(engine::Files::writablePath());
    m_layer->Play(BoomKind::Small, kPoint, true);
    EXPECT_EQ(m_layer->createParticle(Halo::Jet), nullptr);
    EXPECT_THAT(m_layer->getChildren(), IsEmpty());
    EXPECT_EQ(countLogLines("BoomFire::create err!"), 1);
    EXPECT_THAT(takeErrors(), testing::Contains(testing::HasSubstr("boom_0_0.png")));

    engine::Files::setResourceRoot(playtest::builtResourceDirectory());
    // With the resources back, the same halo must load, which shows that the earlier failure was
    // not remembered.
    EXPECT_NE(m_layer->createParticle(Halo::Jet), nullptr);
}

TEST_F(BoomLayerTest, ABoltRunsBetweenItsEndsAndLeavesNothingBehind)
{
    // The ends are 240 apart across and 320 up, so the bolt is 400 long. It is built along its own
    // y axis and then turned, which is why its local point (0, 400) must land on (340, 420).
    const ElectricEffect* bolt = m_layer->playElectricEffect({100, 100}, {340, 420}, 0.3f, {0, 0, 255});
    ASSERT_EQ(bolt->strands().size(), 3U);
    std::vector<float> radii;
    for (const EletricNode& node : bolt->strands()[0].nodes())
        radii.push_back(node.getRadius());
    EXPECT_THAT(radii, ElementsAre(0, 30, 60, 60, 30, 0));
    EXPECT_THAT(bolt->convertToWorldSpace({0, 400}), IsNear(340, 420, 0.01f));

    step(5);
    // Notes the first number that seed 1 yields. After seeding again and drawing, the next number
    // must still be that one.
    const long next = (srand48(1), lrand48());
    srand48(1);
    EXPECT_GT(litPixels(), 300);
    EXPECT_EQ(lrand48(), next) << "drawing must not use the game's random numbers";
    wait(0.3);
    EXPECT_THAT(m_layer->getChildren(), IsEmpty());
}

TEST_F(BoomLayerTest, ShortBoltsAreStraightAndStopOneSampleShort)
{
    const ElectricEffect* none = m_layer->playElectricEffect(kPoint, kPoint, 0.1f, {});
    const ElectricEffect* bolt = m_layer->playElectricEffect({0, 0}, {100, 0}, 0.1f, {});
    // A length of 100 is sampled every 25 units, and the end itself is left out. The points are
    // local, so they run along y although the bolt lies along x.
    EXPECT_THAT(bolt->strands()[0].points(), ElementsAre(Vec2(0, 0), Vec2(0, 25), Vec2(0, 50), Vec2(0, 75)));
    step(2);
    // With both ends at the same place there is no length to sample, so the strand has no points.
    EXPECT_THAT(none->strands()[0].points(), IsEmpty());
}

TEST_F(BoomLayerTest, AFaintStrandIsOnePixelWideAndKeepsItsColouredEdges)
{
    /// Draws one straight strand up the screen from (320, 300).
    class Strand : public engine::Node {
    public:
        // The strand rises from y = 300 to 600 on the screen, so the row at 400 read below crosses
        // it well away from both ends.
        Strand()
            : m_flow({0, 0, 255}, ElectricEffectType::Line, 4)
        {
            m_flow.AddNode({0, 0}, 0, 10);
            m_flow.AddNode({0, 300}, 0, 10);
            setPosition(320, 300);
        }

        void draw(engine::Renderer& renderer, const engine::Transform& toWorld) override
        {
            m_flow.draw(renderer, toWorld);
        }

        ElectricFlow m_flow;
    };

    // The brightness is the strand's only random number: find a seed that makes it faint.
    long seed = 0;
    // Tries seeds from 0 upwards until the first random number falls into the lowest fifth of its
    // range.
    while ((srand48(seed), lrand48()) >= (1L << 31) / 5)
        ++seed;
    Strand* strand = add(engine::make<Strand>());
    // The search has already used up that number, so the same seed is set again for flicker to
    // draw it.
    srand48(seed);
    strand->m_flow.flicker();
    step();

    const engine::Image picture = screenshot();
    // The core covers the pixel left of x = 320; each coloured edge lies one pixel beside it.
    const auto at = [&picture](int x) { return picture.at(x, picture.height() - 1 - 400); };
    // The core is faint but has equal red and blue, while the edges beside it have blue and no
    // red. One pixel further out, at 317 and 321, nothing of the strand remains.
    EXPECT_GT(at(319).r, 10);
    EXPECT_EQ(at(319).r, at(319).b);
    for (const int edge : {318, 320}) {
        EXPECT_EQ(at(edge).r, 0) << edge;
        EXPECT_GT(at(edge).b, 40) << edge;
    }
    EXPECT_EQ(at(317), at(321));
    EXPECT_EQ(at(317).b, 0);
}
