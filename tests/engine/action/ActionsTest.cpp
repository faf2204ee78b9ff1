/*
 * Runs actions on a sprite and checks where they bring it, both part of the way and at the end. A
 * test starts an action with begin, which uses up the frame at progress 0, so that a following
 * wait of some seconds equals the progress made by the action. Half-way values are compared with a
 * tolerance, while end values are mostly compared exactly, because an action has to land on its
 * goal and not near it.
 */
#include "engine/action/Actions.h"
#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

class Actions : public EngineTest {
protected:
    /// Starts the action and spends its first frame, which is at progress 0.
    void begin(Action* action)
    {
        node->runAction(action);
        step();
    }

    Sprite* node = add(Sprite::create());
};

TEST_F(Actions, AKeptActionReadsItsStartAtEachRunAndEndsExactly)
{
    const Vec2 goal(100.1F, -0.3F);
    const RefPtr<Action> kept(sequence(delay(0.07F), moveTo(0.33F, goal)));
    // The same action object runs twice from different places, so a start remembered from the
    // first run would show in the second.
    for (const float start : {0.0F, 500.7F}) {
        node->setPosition(start, 0);
        begin(kept);
        wait(0.25);
        // Of the 0.25 s waited the delay takes 0.07, which leaves 0.18 of the 0.33 s move: about
        // 54.6 when starting from 0 and 282.2 when starting from 500.7.
        EXPECT_NEAR(node->getPositionX(), std::lerp(start, goal.x, 0.18F / 0.33F), 0.01);
        wait(0.15);
        // An exact comparison, with a goal that floats cannot hold exactly: the end must be the
        // goal itself, not a sum of small moves.
        EXPECT_EQ(node->getPosition(), goal);
        EXPECT_EQ(node->runningActionCount(), 0);
    }
}

TEST_F(Actions, ActionsOfNoLengthCompleteInOneFrame)
{
    int calls = 0;
    // Each part has length 0, so the single frame spent by begin must carry the sequence through
    // all of them, including both rounds of the repeat.
    begin(sequence(scaleTo(0, 3), repeat(call([&] { ++calls; }), 2), spawn(hide(), rotateTo(0, 30))));
    EXPECT_EQ(node->getScale(), 3);
    EXPECT_EQ(node->getRotation(), 30);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(node->runningActionCount(), 0);
}

TEST_F(Actions, FadingInAndOutIsAbsoluteAndFadingToIsNot)
{
    // The node starts at opacity 40. Fading in or out ignores that and runs over the full range,
    // 127 at half time, while fadeTo starts from the 40 and is at 20 on its way to 0.
    for (const auto& [action, halfway] : std::vector<std::pair<RefPtr<Action>, int>>{
             {RefPtr(fadeIn(1)), 127}, {RefPtr(fadeOut(1)), 127}, {RefPtr(fadeTo(1, 0)), 20}}) {
        node->stopAllActions();
        node->setOpacity(40);
        begin(action);
        wait(0.5);
        EXPECT_NEAR(node->getOpacity(), halfway, 1);
    }
}

TEST_F(Actions, TintingByWrapsRound)
{
    begin(tintBy(1, 0, 255, 255));
    wait(0.5);
    // Green and blue start at 255 and gain about 127 by half time: 382 less 256 is 126. At the end
    // 510 less 256 is 254. Red gains nothing and stays.
    EXPECT_EQ(node->getColor(), (Color{255, 126, 126}));
    wait(0.5);
    EXPECT_EQ(node->getColor(), (Color{255, 254, 254}));
}

TEST_F(Actions, AJumpCarriesAlongAnOutsideMove)
{
    begin(jumpTo(1, {0, 0}, 10, 1));
    wait(0.5);
    EXPECT_NEAR(node->getPositionY(), 10, 0.01);
    // Something else moves the node in mid-jump. The jump must add to that position instead of
    // writing its own, so the node ends at 530 although the jump was aimed at 0.
    node->setPosition(node->getPosition() + Vec2(530, 0));
    wait(0.5);
    EXPECT_EQ(node->getPosition(), Vec2(530, 0));
}

TEST_F(Actions, RotatingToTakesTheShorterWay)
{
    node->setRotation(350);
    begin(rotateTo(1, 10));
    wait(0.5);
    // The short way from 350 to 10 is 20 degrees and passes 360 at half time; the long way would
    // be at 180. The remainder treats 0 and 360 alike.
    EXPECT_NEAR(std::remainder(node->getRotation(), 360.0F), 0, 0.01);
}

TEST_F(Actions, EasesBendTheWayButArriveOnTime)
{
    // Each row holds a curve, a time within the one-second move and the place expected on the way
    // from 0 to 100. The Back curves leave that range on purpose, hence -9.9 and 109.9.
    const std::vector<std::tuple<Ease, float, float>> cases{
        {Ease::BackIn, 0.4F, -9.9F},           {Ease::BackOut, 0.6F, 109.9F},   {Ease::BackInOut, 0.2F, -5.0F},
        {Ease::BounceOut, 0.2F, 30.25F},       {Ease::BounceOut, 0.55F, 75.0F}, {Ease::ExponentialIn, 0.9F, 50.0F},
        {Ease::ExponentialInOut, 0.55F, 75.0F}};
    for (const auto& [curve, time, x] : cases) {
        node->setPosition(0, 0);
        // Runs a clone, so the copy has to carry both the curve and the move inside it.
        begin(ease(curve, moveTo(1, {100, 0}))->clone());
        wait(time);
        EXPECT_NEAR(node->getPositionX(), x, 0.1) << static_cast<int>(curve);
        wait(1 - time);
        EXPECT_EQ(node->getPositionX(), 100);
    }
}

TEST_F(Actions, RepeatingForEverDoesNotDrift)
{
    int laps = 0;
    // One round lasts 0.22 s and counts two laps, so 22 s hold 100 rounds or 200 laps. At 60
    // frames a second no part fills whole frames (0.07 s is 4.2 of them), so the time left over by
    // one part must pass to the next, or the laps would fall behind.
    Action* out = sequence(moveBy(0.07F, {10, 0}), spawn(moveBy(0.04F, {0, 5}), call([&] { ++laps; })));
    Action* back = sequence(moveBy(0.04F, {0, -5}), call([&] { ++laps; }), moveBy(0.07F, {-10, 0}));
    begin(repeatForever(sequence(out, back)));
    wait(22);
    EXPECT_NEAR(laps, 200, 1);
    // The four moves of a round cancel out, so any larger distance is an error that has built up.
    EXPECT_LT(node->getPosition().length(), 1);
}

TEST_F(Actions, ACallBackMayRestartItsOwnSequence)
{
    int calls = 0;
    RefPtr<Action> whole;
    CallAction* again = call([&] {
        // The first two calls start the sequence again from inside itself and the third does not:
        // three runs of 1 each bring the node to 3.
        if (++calls < 3)
            node->runAction(whole);
    });
    whole.reset(sequence(moveBy(0.1F, {1, 0}), again));
    begin(whole);
    wait(1);
    EXPECT_EQ(calls, 3);
    EXPECT_NEAR(node->getPositionX(), 3, 0.001);
}

TEST_F(Actions, AStoppedBlinkLeavesTheNodeVisible)
{
    begin(repeatForever(blink(0.4F, 2)));
    wait(0.45);
    // At 0.45 s the second round is 0.05 s old, and the node is in a hidden phase. Stopping there
    // must not leave it hidden.
    EXPECT_FALSE(node->isVisible());
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());
}

TEST_F(Actions, AnAnimationShowsEachFrameForItsTime)
{
    Texture* texture = Texture::create(Image(4, 1));
    std::vector<SpriteFrame*> frames;
    frames.reserve(3);
    // The frames are one pixel wide and lie side by side, so the x of the texture rectangle tells
    // which one is shown.
    for (int x = 0; x < 3; ++x)
        frames.push_back(SpriteFrame::create(texture, {x, 0, 1, 1}));
    Action* forwards = animate(frames, 2.0F / 60);
    node->runAction(sequence(forwards, animate({frames.rbegin(), frames.rend()}, 2.0F / 60)));
    std::vector<float> shown;
    while (node->runningActionCount() > 0) {
        step();
        shown.push_back(node->getTextureRect().x);
    }
    // Each frame lasts two steps, so both directions together take twelve. The thirteenth value is
    // there because the first step is at progress 0. The four 2s are the last frame forwards and
    // the first one backwards.
    EXPECT_THAT(shown, testing::ElementsAre(0, 0, 1, 1, 2, 2, 2, 2, 1, 1, 0, 0, 0));
}

TEST_F(Actions, ThePointFormsNeverReachTheCoordinateForms)
{
    // Overrides the forms that take separate coordinates with ones that fail the test, to prove
    // that moving a node by its point or by its x alone does not pass through them.
    struct Plane : Node {
        using Node::getPosition;
        using Node::setPosition;
        void setPosition(float /*x*/, float /*y*/) override { ADD_FAILURE(); }
        void getPosition(float* /*x*/, float* /*y*/) const override { ADD_FAILURE(); }
    };
    Node* plane = add(make<Plane>());
    plane->setPositionX(3);
    plane->runAction(moveBy(0.1F, {1, 2}));
    wait(0.2);
    EXPECT_EQ(plane->getPosition(), Vec2(4, 2));
}

} // namespace
