/*
 * Sends touches and the back key through the engine to several probe layers and compares the
 * shared journal with the order expected. Each test adds its layers, clears the journal of the
 * lines about entering the scene, and then acts with one finger or the key. The priority, the
 * swallowing and the claim of each layer together decide who hears what.
 */
#include "engine/input/InputDispatcher.h"
#include "engine/Probe.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;

// A base class of its own, listed before EngineTest, so the journal is built earlier and destroyed
// later than the engine's test set-up, whose nodes still write to it as they go.
struct JournalHolder {
    Journal journal;
};

class Input : protected JournalHolder, public EngineTest {
protected:
    TouchProbe* listener(const char* name, int priority, bool swallows = false)
    {
        auto* layer = make<TouchProbe>(journal, name);
        layer->listenForTouches(priority, swallows);
        layer->setKeypadEnabled(true);
        return layer;
    }
};

TEST_F(Input, LowerPrioritiesComeFirstAndEqualOnesLastRegisteredFirst)
{
    // Added at 100, yet called last: the priority decides, not the place among the children.
    add(listener("low", 0), 100);
    TouchProbe* dialog = listener("dialog", -128);
    dialog->addChild(listener("its menu", -128));
    // Registering again must neither give the dialog a second call nor move it ahead of its menu,
    // which has the same priority.
    add(dialog)->registerWithTouchDispatcher();
    add(listener("chest", -127));
    journal.clear();
    press({1, 1});
    EXPECT_THAT(journal, ElementsAre("its menu called", "dialog called", "chest called", "low called"));
    release();
}

TEST_F(Input, OnlyClaimantsHearTheRestAndOnlyAClaimSwallows)
{
    // Swallows, but refuses the touch, so the touch goes on to the next layer.
    add(listener("declines", -3, true))->claims = false;
    add(listener("watches", -2));
    add(listener("swallows", -1, true));
    add(listener("below", 0));
    journal.clear();
    press({1, 1});
    moveFinger({2, 2});
    // Going to the background cancels the touch for both claimants, so the release that follows
    // finds nobody to tell.
    runtime().enterBackground();
    release();
    EXPECT_THAT(journal, ElementsAre("declines called", "watches called", "swallows called", "watches moved",
                                     "swallows moved", "watches cancelled", "swallows cancelled"));
}

TEST_F(Input, AHandlerAddedDuringATouchWaitsForTheNext)
{
    // At priority 1 the new layer would be next in line for this very touch, but it must not hear
    // it. It enters before "opener called" because a probe reacts first and notes afterwards.
    add(listener("opener", 0))->reaction = [this] { add(listener("late", 1)); };
    journal.clear();
    tap({1, 1});
    EXPECT_THAT(journal, ElementsAre("late enter", "opener called", "opener ended"));
}

TEST_F(Input, TheBackKeyGoesToEveryEnabledLayerUnlessTheOverlayWantsIt)
{
    add(listener("first", 0));
    add(listener("deaf", 0))->setKeypadEnabled(false);
    add(listener("second", 0));
    // Has its keypad enabled and is alive, but is in no scene, so it stays silent.
    const RefPtr<Layer> outside(listener("outside", 0));
    journal.clear();
    back();
    // With a listening layer in the overlay, the second press reaches that one alone.
    Director::shared().overlay()->addChild(listener("box", 0));
    back();
    EXPECT_THAT(journal, ElementsAre("first back", "second back", "box enter", "box back"));
}

} // namespace
