/*
 * Runs the countdown after a lost game and leads it to a revival or to the end of the run. After a
 * short delay dao_ji_shi starts two action chains that keep step, one for each digit sprite, and
 * the end of the second one calls onGameOver. The revive button spends a card and posts
 * kReviveInPlace, which the dialog itself observes and answers with m_onContinue. The close button
 * and an expired countdown both end in m_onLost.
 */
#include "game/hud/GameLostDialog.h"

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/core/Settings.h"
#include "engine/ui/Menu.h"
#include "game/data/DesignSize.h"
#include "game/data/Notifications.h"
#include "game/data/SettingKeys.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/effect/SoundPlayer.h"
#include "game/host/ZanvoSdk.h"
#include "game/hud/PlayTime.h"
#include "game/screen/UISceneMgr.h"
#include "game/screen/achievement/UIAchievementMgr.h"
#include "game/stage/GrivoGameMgr.h"
#include "game/widget/CloseButton.h"
#include "game/widget/Scenery.h"
#include "game/widget/UiUtil.h"

using namespace engine;

namespace {

constexpr int kCountdownFrom = 3;
constexpr float kCountdownDelay = 2;
constexpr float kGameOverSeconds = 6;
constexpr float kGameOverScale = 2.5F;
constexpr float kMenuDropSeconds = 0.2F;

// Each second, the big digit shrinks into place and then a faint copy of it bursts outwards.
constexpr float kShrinkSeconds = 0.8F;
constexpr float kFlashSeconds = 0.2F;
constexpr float kBigScale = 2;
constexpr float kFlashScale = 1.5F;
constexpr std::uint8_t kBigOpacity = 78;
constexpr std::uint8_t kFlashOpacity = 34;
constexpr int kBigTag = 101;
constexpr int kFlashTag = 102;

void showDigit(Sprite& sprite, int digit, float scale, std::uint8_t opacity)
{
    // Scale and opacity are set again with each picture, because the last second's actions left
    // the sprite changed.
    sprite.initWithFile(fmt::format("youlost/number/{}.png", digit));
    sprite.setScale(scale);
    sprite.setOpacity(opacity);
}

// Built afresh on each call, since the normal and the pressed state each need a node of their own.
Sprite* reviveImage()
{
    Sprite* image = spriteOf("youlost/btn_reborn.png");
    addCentred(*image, spriteOf("youlost/btn_reborn_label.png"), 2);
    return image;
}

void reportRevival()
{
    constexpr int kRevived = 1;
    log("GameLostDialog revive result {}", kRevived);
    UIAchievementMgr::check_achievement(E_ACHIEVEMENT_THREE_REVIVES);
    // The dialog is among the observers: this post is what starts yuandifuhuo.
    Notifications::post(Notification::kReviveInPlace);
}

} // namespace

bool GameLostDialog::init()
{
    UIAchievementMgr::check_achievement(E_ACHIEVEMENT_FIRST_BLOOD);
    ZanvoSdkOsSetEvent("PLAYER_DEAD", ("DEAD_IN_" + describePlayTime()).c_str());
    // Both call-backs must be set before the buttons or the countdown can run, as they are later
    // called without a null check.
    setGameLostCallBack(GrivoGameMgr::GameLostCallback);
    setGameContinueCallBack(GrivoGameMgr::GameContinueCallbackRebornCard);

    addPictures();
    addButtons();
    scheduleOnce(&GameLostDialog::per_dao_ji_shi, kCountdownDelay);
    return true;
}

void GameLostDialog::addPictures()
{
    addAt(*this, spriteOf("youlost/bg.png"), kScreenCentre);
    // The same limit of one card that on_btn_msg applies to a press.
    if (BKGetIntegerForKey(SettingKey::kRebornCard) >= 1)
        addAt(*this, spriteOf("ui2/bg_reborn_card.png"), kScreenCentre);

    m_gameOverPicture = addAt(*this, spriteOf("youlost/gameover.png"), {320, 462});
    m_gameOverPicture->setScale(kGameOverScale);
    m_flashDigit = addAt(*this, Sprite::create(), kScreenCentre);
    m_flashDigit->setTag(kFlashTag);
    m_bigDigit = addAt(*this, Sprite::create(), kScreenCentre);
    m_bigDigit->setTag(kBigTag);
    // All three wait unseen: dao_ji_shi shows the big digit, the flash chain its faint copy and
    // onGameOver the picture.
    for (Sprite* sprite : {m_gameOverPicture, m_flashDigit, m_bigDigit})
        sprite->setVisible(false);
}

void GameLostDialog::addButtons()
{
    Sprite* glowing = reviveImage();
    addCentred(*glowing, spriteOf("youlost/btn_reborn_sp.png"), 1)->runAction(pulseOutIn(1));

    m_menu = addAt(*this, Menu::create(), {});
    addAt(*m_menu, MenuItem::create(glowing, reviveImage(), [this] { on_btn_msg(); }), {320, 305});
    addAt(*m_menu, MenuItem::create(BKGetCloseBtnNormal(), BKGetCloseBtnPressed(), [this] { on_btn_close(); }),
          {496, 709});
}

void GameLostDialog::onEnter()
{
    Layer::onEnter();
    Notifications::observe(this, Notification::kReviveInPlace, &GameLostDialog::yuandifuhuo);
    Notifications::observe(this, Notification::kComeToForeground, &GameLostDialog::dao_ji_shi);
}

void GameLostDialog::onExit()
{
    Layer::onExit();
    Notifications::stopObserving(this);
}

void GameLostDialog::setGameContinueCallBack(ZanvoGameContinue callback)
{
    // A null call-back is reported and leaves the earlier one in place.
    if (verify(callback != nullptr, "continue_callback!=0"))
        m_onContinue = callback;
}

void GameLostDialog::setGameLostCallBack(ZanvoGameLost callback)
{
    if (verify(callback != nullptr, "lost_callback!=0"))
        m_onLost = callback;
}

void GameLostDialog::dao_ji_shi()
{
    // kComeToForeground also leads here, so the count begins again at 3 whenever the game returns.
    // The old actions are stopped first, or two chains would drive the same digit.
    m_bigNumber = m_flashNumber = kCountdownFrom;

    m_bigDigit->stopAllActions();
    showDigit(*m_bigDigit, m_bigNumber, kBigScale, kOpaque);
    m_bigDigit->setVisible(true);
    // Each round lasts 0.8 + 0.2 = 1 second, and the wait at its end leaves room for the flash.
    Action* shrink = spawn(fadeTo(kShrinkSeconds, kBigOpacity), ease(Ease::BackIn, scaleTo(kShrinkSeconds, 1)));
    m_bigDigit->runAction(
        repeat(sequence(shrink, delay(kFlashSeconds), call([this] { nextSecond(); })), kCountdownFrom));

    m_flashDigit->stopAllActions();
    showDigit(*m_flashDigit, m_flashNumber, 1, kFlashOpacity);
    // Also 0.8 + 0.2 = 1 second, so the burst starts just as the big digit has finished shrinking.
    // Three rounds put onGameOver 3 seconds after the start.
    Action* flash = sequence(delay(kShrinkSeconds), show(), scaleTo(kFlashSeconds, kFlashScale), hide(),
                             call([this] { nextSecond_num_bg(); }));
    m_flashDigit->runAction(sequence(repeat(flash, kCountdownFrom), call([this] { onGameOver(); })));
}

void GameLostDialog::nextSecond()
{
    // Three rounds take the number from 3 through 2 and 1 to 0, so the last call puts up the 0
    // picture.
    if (m_bigNumber > 0)
        showDigit(*m_bigDigit, --m_bigNumber, kBigScale, kBigOpacity);
}

void GameLostDialog::nextSecond_num_bg()
{
    // The copy has just been hidden, so the new digit and the reset scale are not seen before the
    // next burst.
    if (m_flashNumber > 0)
        showDigit(*m_flashDigit, --m_flashNumber, 1, kFlashOpacity);
}

void GameLostDialog::onGameOver()
{
    // Disabled before it drops, so that no button can be pressed on the way down.
    m_menu->setEnabled(false);
    m_menu->runAction(moveBy(kMenuDropSeconds, {0, -kDesignHeight}));
    m_gameOverPicture->setVisible(true);
    m_gameOver = true;

    Audio::stopMusic();
    Audio::setMusicVolume(1);
    SoundPlayer::shareSoundPlayer()->PlayMusic("sounds/gameover.ogg", false);
    // Leaves the picture and the music 6 seconds before the run is given up.
    scheduleOnce(&GameLostDialog::backToHomePage, kGameOverSeconds);
}

void GameLostDialog::backToHomePage()
{
    if (!m_gameOver)
        return;
    m_onLost();
    GrivoGameMgr::shareGrivoGameMgr()->SendCommand(GAME_COMMAND_HOME);
}

void GameLostDialog::on_btn_msg()
{
    UiUtil::playSound(BK_SOUND_NO::Click);
    // The stock is read at the moment of the press. Without a card there is only the click, and
    // the countdown runs on.
    if (BKGetIntegerForKey(SettingKey::kRebornCard) < 1)
        return;
    BKAddIntegerForKey(SettingKey::kRebornCard, -1);
    // Written out before the revival, so that the card stays spent even if the game is closed
    // right after.
    Settings::flush();

    // The card is spent: neither a second press nor the countdown may come between this and the revival.
    m_menu->setEnabled(false);
    // onGameOver hangs at the end of this sprite's chain, so stopping it cancels the game over.
    // unscheduleAll also drops a countdown that has not started yet, and must precede
    // reportRevival, which schedules the revival itself.
    m_flashDigit->stopAllActions();
    unscheduleAll();
    reportRevival();
}

void GameLostDialog::yuandifuhuo()
{
    // Put off to a scheduled call, because m_onContinue can remove the dialog, and that should not
    // happen while the notification is still being delivered.
    scheduleOnce(&GameLostDialog::yuandifuhuo_delay);
}

void GameLostDialog::yuandifuhuo_delay()
{
    Notifications::post(Notification::kCoinChanged);
    m_onContinue();
    // The call-back may have removed the dialog, so no member is used after it.
    ZanvoSdkOsSetEvent("PLAYER_BUY_ALIVE", "UMENG_PLAYER_BUY_ALIVE");
}

void GameLostDialog::on_btn_close()
{
    // m_onLost can remove the dialog while its own button handler is still running; this reference
    // keeps it alive until the end.
    const RefPtr<Node> keepAlive(this);
    onGameOver();
    m_onLost();
    UISceneMgr::getInstance()->goToScene(ESceneControlID::Home, false);
}
