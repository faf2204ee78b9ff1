/*
 * Plays tutorial tips from a timed list. doNext adds the frame time to a clock, and an entry that
 * has come due is shown and then erased, so it appears once. The shield and bomb tips push their
 * scene at once, while the charge tip first lets update fill the gauge.
 */
#include "game/hud/BKGameGuildLayer.h"

#include "game/data/DesignSize.h"
#include "game/hud/BKTip.h"
#include "game/hud/StatusBar.h"
#include "game/stage/GrivoGameMgr.h"
#include "game/widget/Scenery.h"

bool BKGameGuildLayer::init()
{
    tip_xuli_show_ing = false;
    return true;
}

void BKGameGuildLayer::doNext(float dt)
{
    m_elapsed += dt;
    // The entry that moves up into a removed one's place is passed over, and waits for the next call.
    for (std::ptrdiff_t index = 0; index < std::ssize(m_timeline); ++index) {
        const auto entry = m_timeline.begin() + index;
        if (entry->time <= m_elapsed) {
            showTip(entry->tip);
            m_timeline.erase(entry);
        }
    }
}

void BKGameGuildLayer::showTip(Tip tip)
{
    switch (tip) {
    case Tip::Charge:
        showTipXuli();
        break;
    case Tip::Bomb:
        showTipDz();
        break;
    case Tip::Shield:
        showTipShield();
        break;
    }
}

void BKGameGuildLayer::showTipShield()
{
    pushSceneWith(BKTipShield::create());
}

void BKGameGuildLayer::showTipDz()
{
    pushSceneWith(BKTipDz::create());
}

void BKGameGuildLayer::showTipXuli()
{
    // While the flag is still set, a repeated call does nothing.
    if (!std::exchange(tip_xuli_show_ing, true))
        scheduleUpdate();
}

void BKGameGuildLayer::update(float dt)
{
    constexpr float kPercentPerFrame = 2;

    StatusBar* bar = GrivoGameMgr::shareGrivoGameMgr()->getStatusBar();
    if (!bar)
        return;
    if (bar->getXuliCurrent() >= bar->getXuliMax()) {
        // Stopped before the push, so that the full gauge cannot push a second tip.
        unscheduleUpdate();
        pushSceneWith(BKTipXuli::create());
        return;
    }
    // With a maximum of 1000, one percent is 10, and a frame of 1 / kFramesPerSecond adds about
    // 20.
    const float onePercent = std::trunc(bar->getXuliMax() / 100);
    bar->setXuliCurrent(bar->getXuliCurrent() + std::trunc(onePercent * dt * kFramesPerSecond * kPercentPerFrame));
}
