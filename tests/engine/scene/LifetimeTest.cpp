/*
 * Pins down when nodes and scenes are destroyed and in which order they are told of it. Probes
 * write their events into a shared journal, and the tests compare what `take` returns after each
 * stage. An object from `make` that nobody holds lives until the frame ends, so many tests call
 * `step` first to leave the scene or a RefPtr as the last holder. Scene changes asked of the
 * director likewise wait for the next step.
 */
#include "engine/Probe.h"
#include "engine/action/Actions.h"
#include "engine/core/Notifications.h"
#include "support/EngineTest.h"

#include <type_traits>

namespace {

using namespace engine;
using testing::ElementsAre;
using NodeProbe = Probe<Node>;

// Holding an object is written out; letting go, widening and observing stay silent.
static_assert(!std::is_convertible_v<Node*, RefPtr<Node>>);
// A plain `pointer = node` does not compile, so taking hold needs a constructor call or `reset`.
static_assert(!std::is_assignable_v<RefPtr<Node>&, Node*>);
static_assert(std::is_constructible_v<RefPtr<Node>, Node*>);
static_assert(std::is_convertible_v<std::nullptr_t, RefPtr<Node>>);
static_assert(std::is_convertible_v<RefPtr<Scene>, RefPtr<Node>>);
static_assert(std::is_convertible_v<RefPtr<Node>, Node*>);

// A base class of its own because bases are built in the order listed and destroyed in reverse:
// standing before EngineTest, the journal is still there for probes destroyed while the engine is
// taken down.
struct JournalHolder {
    Journal journal;
};

class Lifetime : protected JournalHolder, public EngineTest {
protected:
    // Empties the journal as it reads it, so each check sees just what happened since the one
    // before.
    Journal take() { return std::exchange(journal, {}); }
    Scene* newScene(const char* name) { return make<Probe<Scene>>(journal, name); }
    Director& director = Director::shared();
};

TEST_F(Lifetime, ReplacingDestroysTheOldSceneBeforeTheNewOneEnters)
{
    director.replaceScene(newScene("old"));
    step();
    take();
    director.replaceScene(newScene("new"));
    // Asking for the change does nothing yet; the old scene stays until the step.
    EXPECT_THAT(take(), ElementsAre());
    step();
    EXPECT_THAT(take(), ElementsAre("old exit", "old cleanup", "old destroyed", "new enter"));
}

TEST_F(Lifetime, APushedSceneSuspendsTheOneBelowWithoutCleanUp)
{
    director.replaceScene(newScene("stage"));
    step();
    Node* mover = add(Node::create());
    mover->runAction(moveBy(1, {60, 0}));
    director.pushScene(newScene("pause"));
    step();
    wait(2);
    // The action stands still while its scene is covered, although two seconds pass; the full
    // second is still to come after the pop.
    EXPECT_EQ(mover->getPositionX(), 0);
    director.popScene();
    wait(2);
    EXPECT_EQ(mover->getPositionX(), 60);
    // The covered scene exits but gets no cleanup, which would have dropped the mover's action.
    // The popped one is gone before the stage enters again.
    EXPECT_THAT(take(), ElementsAre("stage enter", "stage exit", "pause enter", "pause exit", "pause cleanup",
                                    "pause destroyed", "stage enter"));
}

TEST_F(Lifetime, ReplacingLeavesNoSceneBuriedAndWinsOverALatePop)
{
    director.replaceScene(newScene("stage"));
    step();
    director.pushScene(newScene("pause"));
    step();
    take();
    director.replaceScene(newScene("home"));
    // Both requests fall in one frame. Were the pop carried out as well, it would take away the
    // home scene just asked for.
    director.popScene();
    step();
    // The stage already exited when it was covered, so it goes straight to cleanup here without a
    // second exit.
    EXPECT_THAT(take(), ElementsAre("pause exit", "pause cleanup", "pause destroyed", "stage cleanup",
                                    "stage destroyed", "home enter"));
    EXPECT_FALSE(director.hasEnded());
}

TEST_F(Lifetime, ScenesGoBeforeTheApplication)
{
    // A local class cannot reach the fixture's members, so it is handed the journal by reference.
    struct Game : Application {
        explicit Game(Journal& events)
            : journal(events)
        {
        }
        ~Game() override { journal.emplace_back("application destroyed"); }
        bool launch() override { return true; }
        void enterBackground() override {}
        void enterForeground() override {}
        Journal& journal;
    };
    runtime().launch(std::make_unique<Game>(journal));
    director.replaceScene(newScene("stage"));
    step();
    director.pushScene(newScene("pause"));
    step();
    take();
    quit();
    // The application comes last, so it is still there while scenes are being destroyed.
    EXPECT_THAT(take(), ElementsAre("pause exit", "pause cleanup", "pause destroyed", "stage cleanup",
                                    "stage destroyed", "application destroyed"));
}

TEST_F(Lifetime, ANodeThatRemovesItsParentLivesUntilItsCallReturns)
{
    // Five routes by which the engine can call into a node: frame update, timer, action,
    // notification and touch. In each the node must survive its own removal.
    const std::vector<std::function<void(TouchProbe*)>> ways{
        [](TouchProbe* node) { node->scheduleUpdate(); },
        [](TouchProbe* node) { node->schedule(&TouchProbe::react); },
        [](TouchProbe* node) { node->runAction(call([node] { node->react(); })); },
        [](TouchProbe* node) {
            Notifications::observe(node, "now", &TouchProbe::react);
            Notifications::post("now");
        },
        [this](TouchProbe* node) {
            node->setTouchEnabled(true);
            tap({1, 1});
        },
    };
    for (const auto& call : ways) {
        Node* parent = add(Node::create());
        auto* node = make<TouchProbe>(journal, "node");
        auto* sibling = make<NodeProbe>(journal, "sibling");
        parent->addChild(node);
        parent->addChild(sibling);
        // Ends the frame in which the nodes were made; otherwise the hold that `make` leaves until
        // then would keep them alive and hide a mistake.
        step();
        take();
        // The captured pointers hold nothing, so during the call the engine alone keeps the node
        // alive.
        node->reaction = [=] {
            parent->removeFromParent();
            EXPECT_EQ(node->getParent(), nullptr);
        };
        call(node);
        step(2);
        // "node called" comes after the sibling is destroyed and before the node is: the node
        // finishes its call although its parent and the rest of the family are gone.
        EXPECT_THAT(take(), ElementsAre("node exit", "sibling exit", "node cleanup", "sibling cleanup",
                                        "sibling destroyed", "node called", "node destroyed"));
    }
}

TEST_F(Lifetime, APointerReleasedAtTheFrameEndKeepsItsNodeUntilThen)
{
    Node* parent = add(Node::create());
    RefPtr<NodeProbe> dialog(make<NodeProbe>(journal, "dialog"));
    parent->addChild(dialog.get());
    step();
    take();

    parent->removeChild(dialog.get());
    // Empties the pointer at once but passes its hold on to the end of the frame, so the node has
    // been cleaned up and is not yet destroyed.
    releaseAtFrameEnd(dialog);
    EXPECT_EQ(dialog.get(), nullptr);
    EXPECT_THAT(take(), ElementsAre("dialog exit", "dialog cleanup"));
    step();
    EXPECT_THAT(take(), ElementsAre("dialog destroyed"));

    // The pointer is empty by now, and handing over an empty one does nothing.
    releaseAtFrameEnd(dialog);
    step();
    EXPECT_THAT(take(), ElementsAre());
}

TEST_F(Lifetime, RemovingWhatIsNotThereDoesNothing)
{
    Node* parent = add(Node::create());
    Node* stranger = add(Node::create());
    parent->addChild(Node::create(), 0, 7);
    parent->removeChild(nullptr);
    // The stranger is a child of the scene, not of this parent, so it must stay where it is. In
    // the same way no child has tag 8, just one with 7.
    parent->removeChild(stranger);
    parent->removeChildByTag(8);
    EXPECT_EQ(parent->getChildren().size(), 1U);
    EXPECT_EQ(stranger->getParent(), &scene());
}

TEST_F(Lifetime, ASingletonCanBeDeletedWhileItIsInTheScene)
{
    // Owned by the unique_ptr and not by counting, so the destructor itself must take the node out
    // of its parent, the timers and the actions.
    auto singleton = std::make_unique<NodeProbe>(journal, "singleton");
    add(singleton.get())->scheduleUpdate();
    singleton->schedule(&NodeProbe::react);
    singleton->runAction(moveBy(1, {1, 1}));
    singleton.reset();
    step(2);
    EXPECT_TRUE(scene().getChildren().empty());
    // No exit or cleanup is reported on this way out, and two more frames call nothing on the dead
    // node.
    EXPECT_THAT(take(), ElementsAre("singleton enter", "singleton destroyed"));
}

TEST_F(Lifetime, APooledClassIsFreedThroughItsOwnOperator)
{
    // Static because a local class may not use ordinary variables of the function around it.
    static int freed = 0;
    struct Pooled : Node {
        static void* operator new(std::size_t size) { return ::operator new(size); }
        static void operator delete(void* block)
        {
            ++freed;
            ::operator delete(block);
        }
    };
    make<Pooled>();
    step();
    EXPECT_EQ(freed, 1);
}

TEST_F(Lifetime, AHeldObjectIsLetGoOnlyAfterTheNextIsCounted)
{
    RefPtr<NodeProbe> held(make<NodeProbe>(journal, "first"));
    step();
    // The pointer is the sole holder after the step. Letting go before counting the new object
    // would destroy the very one being set.
    held.reset(held.get());
    EXPECT_THAT(take(), ElementsAre());
    held.reset(make<NodeProbe>(journal, "second"));
    EXPECT_THAT(take(), ElementsAre("first destroyed"));
    // This object was made in the current frame, so the hold from `make` outlasts the reset until
    // the step.
    held.reset();
    EXPECT_THAT(take(), ElementsAre());
    step();
    EXPECT_THAT(take(), ElementsAre("second destroyed"));
}

TEST_F(Lifetime, WorkWaitsOutsideTheSceneAndEndsWithCleanUp)
{
    // Held here so that the family survives being taken out of the scene.
    const RefPtr<Node> parent(Node::create());
    auto* node = make<TouchProbe>(journal, "node");
    parent->addChild(node);
    node->setVisible(false);
    node->setTouchEnabled(true);
    node->setKeypadEnabled(true);
    node->scheduleUpdate();
    node->schedule(&TouchProbe::react);
    node->runAction(repeatForever(call([node] { node->react(); })));
    // Three means one call each from the update, the timer and the repeated action; being
    // invisible stops none of them.
    const auto callsInOneFrame = [&] {
        node->calls = 0;
        step();
        return node->calls;
    };

    EXPECT_EQ(callsInOneFrame(), 0);
    add(parent.get());
    EXPECT_EQ(callsInOneFrame(), 3);
    // Without cleanup the work is merely paused and goes on once the parent is back.
    parent->removeFromParent(false);
    EXPECT_EQ(callsInOneFrame(), 0);
    add(parent.get());
    EXPECT_EQ(callsInOneFrame(), 3);
    parent->removeFromParent();
    add(parent.get());
    // Cleanup has dropped all three for good, while touch and keypad stay switched on, as the tap
    // and the back key show.
    EXPECT_EQ(callsInOneFrame(), 0);
    tap({1, 1});
    EXPECT_EQ(node->calls, 1);
    back();
    EXPECT_EQ(journal.back(), "node back");
}

TEST_F(Lifetime, PendingWorkDoesNotKeepANodeAlive)
{
    auto* node = make<NodeProbe>(journal, "node");
    node->scheduleUpdate();
    node->scheduleOnce(&NodeProbe::react, 1);
    node->runAction(fadeOut(1));
    Notifications::observe(node, "later", &NodeProbe::react);
    // The node was never added, so it goes at the end of this frame despite four kinds of waiting
    // work, and the later post finds no observer.
    step();
    Notifications::post("later");
    EXPECT_THAT(take(), ElementsAre("node destroyed"));
}

} // namespace
