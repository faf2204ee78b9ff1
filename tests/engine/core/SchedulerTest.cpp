/*
 * Checks on which frames timers fire and who hears a notification. The fixture's node writes the
 * number of the current frame into a list at each tick, so a whole timetable is compared at once.
 * Time advances only through step and wait, at 60 frames a second, which makes half a second frame
 * 30.
 */
#include "engine/core/Notifications.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;

template <typename Base>
struct Ticker : Base {
    void tick() { onTick(); }
    std::function<void()> onTick;
};

using NodeTicker = Ticker<Node>;

class Timers : public EngineTest {
protected:
    Timers()
    {
        node->onTick = [this] { ticks.push_back(now()); };
    }
    /// The number of the frame under way, from 1.
    int now() const { return frame() - m_start + 1; }

    NodeTicker* node = add(make<NodeTicker>());
    std::vector<int> ticks;

private:
    int m_start = frame();
};

TEST_F(Timers, RepeatingNTimesCallsNPlusOneTimesAfterTheDelay)
{
    node->schedule(&NodeTicker::tick, 1, 2, 0.5F);
    wait(10);
    // Half a second of delay gives frame 30, and the two repeats follow 60 frames apart: three
    // calls for a count of 2.
    EXPECT_THAT(ticks, ElementsAre(30, 90, 150));
}

TEST_F(Timers, SchedulingAgainNeitherDoublesNorRestartsButCancellingFirstRestarts)
{
    node->scheduleOnce(&NodeTicker::tick, 1);
    wait(0.5);
    node->scheduleOnce(&NodeTicker::tick, 1);
    wait(0.5);
    node->scheduleOnce(&NodeTicker::tick, 1);
    wait(0.5);
    node->unschedule(&NodeTicker::tick);
    node->scheduleOnce(&NodeTicker::tick, 1);
    wait(5);
    // The second request, at frame 30, is ignored, so the first fires at 60. The third, made after
    // that, is a new timer, but it is cancelled at 90 and started over, which gives 150.
    EXPECT_THAT(ticks, ElementsAre(60, 150));
}

TEST_F(Timers, AOneShotCanScheduleItselfForTheNextFrame)
{
    node->onTick = [this] {
        ticks.push_back(now());
        if (ticks.size() < 3)
            node->scheduleOnce(&NodeTicker::tick);
    };
    node->scheduleOnce(&NodeTicker::tick);
    step(10);
    EXPECT_THAT(ticks, ElementsAre(1, 2, 3));
}

TEST_F(Timers, APlainObjectsTimerOutlastsAChangeOfScene)
{
    // No scene holds this object, so the reference here is what keeps it alive.
    const RefPtr<Ticker<Object>> object(make<Ticker<Object>>());
    // The copied function uses the fixture and not the node, so it still works once the node's
    // scene has been replaced.
    object->onTick = node->onTick;
    Scheduler::schedule(object.get(), &Ticker<Object>::tick, Timing::once(0.1F));
    Director::shared().replaceScene(Scene::create());
    wait(1);
    EXPECT_THAT(ticks, ElementsAre(6));
}

TEST_F(Timers, NoTimePassesWhileTheDirectorIsPaused)
{
    node->scheduleOnce(&NodeTicker::tick, 0.5F);
    Director::shared().pause();
    wait(1);
    Director::shared().resume();
    wait(1);
    // The 60 frames of the pause are counted but bring the timer no nearer; it needs 30 more after
    // the resume.
    EXPECT_THAT(ticks, ElementsAre(90));
}

TEST_F(Timers, NotificationsNestAndSkipObserversRemovedMeanwhile)
{
    Node* second = add(Node::create());
    Node* third = add(Node::create());
    std::vector<int> heard;
    const auto hear = [&](int value) { heard.push_back(value); };
    Notifications::observe(node, "outer", [&](int value) {
        Notifications::post("inner", value + 1);
        Notifications::stopObserving(second, "outer");
    });
    Notifications::observe(second, "inner", hear);
    Notifications::observe(second, "outer", hear);
    Notifications::observe(third, "outer", hear);
    Notifications::observe(third, "outer", hear);
    // The node's observer runs first and posts 2, which second hears at once. It then removes
    // second from "outer", so second is passed over in the round already under way. Third
    // registered twice but hears the 1 once.
    Notifications::post("outer", 1);
    EXPECT_THAT(heard, ElementsAre(2, 1));
}

} // namespace
