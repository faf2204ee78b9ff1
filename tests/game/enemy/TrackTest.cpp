/*
 * Checks the two timed helpers of a flight: the track, which turns elapsed time into a position,
 * and the action, which turns progress into a picture. A track is stepped by time differences and
 * adds them up itself, while the action is given its progress from 0 to 1.
 */
#include "engine/scene/Sprite.h"
#include "game/enemy/EnemyAction.h"
#include "game/enemy/TrackNode.h"
#include "support/EffectsTest.h"

using engine::Vec2;
using testing::ElementsAre;
using TrackTest = EffectsTest;

TEST_F(TrackTest, EveryLawPassesItsHalfwayPointAndReachesTheEnd)
{
    // A coordinate that starts slowly has covered a quarter of its way at half time, one that
    // starts fast three quarters, and an even one half.
    const Vec2 halfway[] = {{50, 100}, {25, 150}, {25, 150}, {75, 50}, {75, 50}, {25, 50}, {75, 150}};
    for (int law = 0; law < 7; ++law) {
        TrackNode* track = TrackNode::create(law, 0, 0, 100, 200, 2);
        Vec2 point;
        // The two steps add up to 1 s, half of the track's 2 s.
        for (const float dt : {0.25f, 0.75f})
            track->getTrackPoint(&point.x, &point.y, dt);
        EXPECT_EQ(point, halfway[law]) << "law " << law;

        // The shift moves the end from (100, 200) to (110, 195). A track is still valid exactly at
        // its end, and any further time ends it.
        track->changeTrack(10, -5);
        track->getTrackPoint(&point.x, &point.y, 1);
        EXPECT_EQ(point, Vec2(110, 195)) << "law " << law;
        EXPECT_TRUE(track->checkTrackVaild());
        track->getTrackPoint(&point.x, &point.y, 0.01f);
        EXPECT_FALSE(track->checkTrackVaild());
    }
}

TEST_F(TrackTest, AnUnknownLawStandsForEverAndNoTimeIsRefused)
{
    TrackNode* track = TrackNode::create(7, 0, 0, 100, 200, 1);
    Vec2 point(3, 4);
    track->getTrackPoint(&point.x, &point.y, 5);
    EXPECT_EQ(point, Vec2(3, 4));
    EXPECT_TRUE(track->checkTrackVaild());

    EXPECT_EQ(TrackNode::create(0, 0, 0, 1, 1, 0.0000005f), nullptr);
    EXPECT_THAT(takeErrors(), ElementsAre("TrackNode::create err!"));
}

TEST_F(TrackTest, FramesAreSpreadOverTheRangeInEitherDirection)
{
    engine::Sprite* sprite = engine::Sprite::create("weapon/mg/weapon.jpeg");
    EnemyAction::Frames frames;
    // Frame i starts at x = i in the texture, so the shown rectangle's x tells which frame it is.
    for (int i = 0; i < 10; ++i)
        frames.push_back(engine::SpriteFrame::create(sprite->getTexture(), {i, 0, 1, 1}));
    const auto shownBy = [&](EnemyAction& action) {
        std::vector<float> shown;
        action.startWithTarget(sprite);
        for (const float progress : {0.0f, 0.5f, 0.9f, 1.0f}) {
            action.update(progress);
            shown.push_back(sprite->getTextureRect().x);
        }
        return shown;
    };

    EnemyAction* action = EnemyAction::create(frames);
    ASSERT_TRUE(action->setAction(2, 5, 1));
    // Ten frames end at index 9, so 10 is refused. The range set before stays in force, as the
    // next check shows.
    EXPECT_FALSE(action->setAction(0, 10, 1));
    EXPECT_EQ(takeErrors().size(), 1U);
    // The four frames lie three steps apart and the progress is rounded down: 0.9 * 3 = 2.7 gives
    // 2 + 2 = 4. The last frame appears only at 1.
    EXPECT_THAT(shownBy(*action), ElementsAre(2, 3, 4, 5));
    EXPECT_THAT(shownBy(*action->reverse()), ElementsAre(5, 4, 3, 2));
}
