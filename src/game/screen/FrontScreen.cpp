/*
 * Gives the front-end screens their shared handling of the back key and the coin label. A coin
 * notification does not refresh the label directly but restarts a timer, and the timer calls the
 * screen's own `refreshCoins`.
 */
#include "game/screen/FrontScreen.h"

#include "engine/core/Notifications.h"
#include "engine/core/Settings.h"
#include "game/data/Notifications.h"
#include "game/data/save/ProgressStore.h"
#include "game/screen/UISceneMgr.h"

namespace {

constexpr float kKeypadDelay = 1;

} // namespace

void requestScreen(ESceneControlID id)
{
    UISceneMgr::getInstance()->goToScene(id, false);
}

void saveProgress()
{
    QvtFree();
    engine::Settings::flush();
}

void FrontScreen::keyBackClicked()
{
    requestScreen(ESceneControlID::Home);
}

void FrontScreen::onExit()
{
    Layer::onExit();
    engine::Notifications::stopObserving(this, Notification::kCoinChanged);
    unschedule(&FrontScreen::delay_for_enabled_keypad);
}

void FrontScreen::enableKeypadSoon()
{
    unschedule(&FrontScreen::delay_for_enabled_keypad);
    scheduleOnce(&FrontScreen::delay_for_enabled_keypad, kKeypadDelay);
}

void FrontScreen::delay_for_enabled_keypad()
{
    setKeypadEnabled(true);
}

void FrontScreen::observeCoins(float delay)
{
    m_coinDelay = delay;
    engine::Notifications::observe(this, Notification::kCoinChanged, &FrontScreen::on_coin_change);
}

void FrontScreen::on_coin_change()
{
    // Each change cancels the pending refresh and starts the wait again. With a delay of 0.5,
    // changes at 0 and 0.3 seconds give a single refresh at 0.8.
    unschedule(&FrontScreen::update_label_delay);
    scheduleOnce(&FrontScreen::update_label_delay, m_coinDelay);
}

void FrontScreen::update_label_delay()
{
    refreshCoins();
}
