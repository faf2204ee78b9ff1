/*
 * Keeps the in-game display in step with the run, and turns its buttons and the back key into
 * stage commands or the pause menu. onEnter redraws everything from stored values; after that,
 * update charges the gauge, follows the local player's life and switches the buttons on and off.
 * The item and charge buttons test the player's state before they act, and a used item is taken
 * from both the shown count and the saved stock. m_paused is set while the pause scene is up, and
 * keeps a second one from being pushed.
 */
#include "game/hud/NormalGamePanel.h"

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/RadialProgress.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "game/data/DesignSize.h"
#include "game/data/ItemId.h"
#include "game/data/PlaneType.h"
#include "game/data/SceneId.h"
#include "game/data/SettingKeys.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/data/save/ProgressStore.h"
#include "game/host/DataCheckMgr.h"
#include "game/host/ZanvoSdk.h"
#include "game/hud/Talking.h"
#include "game/hud/UiSettingAndShopping.h"
#include "game/player/PlayerBase.h"
#include "game/screen/achievement/UIAchievementMgr.h"
#include "game/stage/GrivoGameMgr.h"
#include "game/widget/Purse.h"
#include "game/widget/Scenery.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;

namespace {

constexpr int kMostLivesShown = 3;

constexpr float kBouncePeriod = 3.2F;
constexpr float kBounceSeconds = 3;
constexpr float kBounceHeight = 10;
constexpr int kBounces = 10;

GrivoGameMgr& manager()
{
    return *GrivoGameMgr::shareGrivoGameMgr();
}

PlayerBase* localPlayer()
{
    return manager().GetPlayerHandle(0);
}

int currentPlane()
{
    return BKGetIntegerForKey(SettingKey::kCurrentPlane, PlaneChoice::kNone);
}

std::string savedChargeKey()
{
    // The plane is part of the key, so each plane keeps a charge of its own.
    return fmt::format("current_select_plane_{}_xuli", currentPlane());
}

void bounceWhenDue(float& timer, float dt, Node* button, Node* label)
{
    timer += dt;
    // The period of 3.2 seconds is longer than the 3 seconds of bouncing, so both nodes are at
    // rest again when their positions are read as the next landing point.
    if (timer <= kBouncePeriod)
        return;
    timer = 0;
    for (Node* node : {button, label})
        node->runAction(jumpTo(kBounceSeconds, node->getPosition(), kBounceHeight, kBounces));
}

void spendItem(int itemId, const char* name, E_ACHIEVEMENT achievement, const char* event)
{
    // The second argument is a change and not a total: -1 takes one item, and IncreaseBbCount
    // passes 1 to add one.
    QvtSetHaveItem(itemId, -1);
    UIAchievementMgr::check_achievement(achievement);
    ZanvoSdkOsSetEvent(event, std::to_string(manager().GetCurrentScene()).c_str());
    DataCheckMgr::ITEM(DC_ITEM_USE, name, 1);
}

} // namespace

void NormalGamePanel::onEnter()
{
    Layer::onEnter();
    UnhideBar();
    updateCoinCurrent();
    setBloodCurrent(m_blood);
    setXuliCurrent(m_charge);
    // setHitCurrent ignores calls while the layer is not running, so this has to follow
    // Layer::onEnter.
    setHitCurrent(manager().GetEenemyHited());
    showStoredItems();
    resetPlaneLifeCountDot();
    // Cleared on entry too, for a return from the pause scene that did not go through
    // pressResumeButtom.
    m_paused = false;
    followButtonSide();
}

void NormalGamePanel::onExit()
{
    Layer::onExit();
    HideBar();
}

void NormalGamePanel::update(float dt)
{
    // The charge is counted in seconds: a capacity of 20 fills in 20 seconds of play.
    setXuliCurrent(m_charge + dt);

    const PlayerBase* player = localPlayer();
    if (!player)
        return;
    // The first frame with a player only takes over the full life and the plane. Until then the
    // life bar may have no maximum to measure against.
    if (!m_playerFound) {
        m_playerFound = true;
        setBloodMax(player->getLife());
        m_planeIndex = currentPlane();
        return;
    }
    if (m_blood != player->getRemainLife())
        setBloodCurrent(player->getRemainLife());
    updateButtons(*player);
    // With none left, the button and its label bounce from time to time to draw the eye.
    if (m_shieldCount == 0)
        bounceWhenDue(m_shieldBounceTime, dt, m_shieldButton, m_shieldLabel);
    if (m_bombCount == 0)
        bounceWhenDue(m_bombBounceTime, dt, m_bombPicture, m_bombLabel);
}

void NormalGamePanel::updateButtons(const PlayerBase& player)
{
    // Boss mode allows neither bombs nor shields, whatever the stock.
    const bool itemsAllowed = !SceneId::isBossMode(manager().GetCurrentScene());
    const bool bombReady = itemsAllowed && player.isBigSkillFinish();
    m_bombButton->setEnabled(bombReady);
    m_bombLabel->setVisible(bombReady);
    m_shieldButton->setEnabled(itemsAllowed && !player.isDead());
    m_shieldLabel->setString(std::to_string(m_shieldCount));
}

void NormalGamePanel::showCount(BKNumberLabels& counter, int count)
{
    counter.setString(std::to_string(std::max(count, 0)));
}

void NormalGamePanel::setHitCurrent(int hits)
{
    if (isRunning())
        showCount(*m_hitCounter, hits);
}

int NormalGamePanel::getCoinCurrent() const
{
    return manager().GetPlayerCoin();
}

void NormalGamePanel::clearCoinCurrent()
{
    manager().SetPlayerCoin(0);
}

void NormalGamePanel::updateCoinCurrent()
{
    const int total = coinsInBothPurses();
    showCount(*m_coinCounter, total);
    if (total > 0)
        fitInfoBox(total);
}

void NormalGamePanel::setBloodCurrent(int blood)
{
    m_blood = blood;
    // A maximum of 0 gives an empty bar instead of a division by zero. With 30 of 120 left, the
    // ratio is 0.25 and a quarter of the bar's texture is shown.
    const float ratio = m_bloodMax == 0 ? 0 : static_cast<float>(blood) / static_cast<float>(m_bloodMax);
    Rect shown = m_bloodBarRect;
    shown.width *= std::clamp(ratio, 0.0F, 1.0F);
    m_bloodBar->setTextureRect(shown);
}

void NormalGamePanel::resetPlaneLifeCountDot()
{
    const int lives = manager().getPlaneLifeCount();
    // There are pictures for 0 to 3 lives; with any other number the last one stays.
    if (lives >= 0 && lives <= kMostLivesShown)
        m_lifeCount->initWithFrameName(fmt::format("bar/{}.png", lives));
}

void NormalGamePanel::setCurrentBBCount(int bombs)
{
    m_bombCount = bombs;
    m_bombLabel->setString(std::to_string(bombs));
}

void NormalGamePanel::showStoredItems()
{
    setCurrentBBCount(QvtGetTotallItemsHave(ItemId::kBomb));
    m_shieldCount = QvtGetTotallItemsHave(ItemId::kShield);
    m_shieldLabel->setString(std::to_string(m_shieldCount));
}

void NormalGamePanel::IncreaseBbCount()
{
    QvtSetHaveItem(ItemId::kBomb, 1);
    // The saved stock and the shown count are kept separately, so both have to be raised.
    setCurrentBBCount(m_bombCount + 1);
}

void NormalGamePanel::setXuliMax(float capacity)
{
    m_chargeCapacity = capacity;
    // Assigned before the call, so that setXuliCurrent finds no change and does not write the
    // value back, unless it exceeds the new capacity.
    m_charge = static_cast<float>(Settings::getInteger(savedChargeKey()));
    setXuliCurrent(m_charge);
}

void NormalGamePanel::setXuliCurrent(float charge)
{
    charge = std::min(charge, m_chargeCapacity);
    if (charge != m_charge) {
        m_charge = charge;
        // Only whole seconds are saved: a charge of 7.9 comes back as 7.
        Settings::setInteger(savedChargeKey(), static_cast<int>(charge));
    }
    const float ratio = m_chargeCapacity > 0 ? std::max(m_charge / m_chargeCapacity, 0.0F) : 0;
    m_chargeGauge->setPercentage(ratio * 100);
    // The exact comparison works because a full charge was cut to the capacity itself. It holds on
    // each call while the gauge is full, so an automatic shot that was refused is tried again on
    // the next frame.
    if (ratio == 1)
        on_xu_li_enable();
}

void NormalGamePanel::on_xu_li_enable()
{
    m_chargeButton->setVisible(true);
    m_chargeButton->setEnabled(true);
    m_chargeGlow->setVisible(true);
    if (m_planeIndex == PlaneChoice::kS07 || m_autoCharge)
        on_pressed_btn_xuli();
}

void NormalGamePanel::on_pressed_btn_xuli()
{
    const PlayerBase* player = localPlayer();
    // Tested before anything changes, so a refused press keeps the full charge.
    if (!player || player->isDead() || player->isfreezed() || !player->isPowerFinish())
        return;
    // This may run inside an outer setXuliCurrent. A charge of 0 gives a ratio of 0, so the nested
    // call cannot fire again.
    setXuliCurrent(0);
    m_chargeGlow->setVisible(false);
    m_chargeButton->setEnabled(false);
    manager().PlayerStartPowerGun(player->getPowerGunGrade());
}

void NormalGamePanel::on_pressed_btn_xuli_delay()
{
    // The gauge empties at once, and the rest is left to the scheduled call.
    setXuliCurrent(0);
    scheduleOnce(&NormalGamePanel::on_pressed_btn_xuli_delay_dt);
}

void NormalGamePanel::on_pressed_btn_dz()
{
    const PlayerBase* player = localPlayer();
    // The saved stock decides here, not the shown count. A missing player does not stop the bomb,
    // though it does stop the shield.
    if (QvtGetTotallItemsHave(ItemId::kBomb) < 1 || (player && !player->isBigSkillFinish()))
        return;
    manager().SendCommand(GAME_COMMAND_BOMB);
    setCurrentBBCount(m_bombCount - 1);
    spendItem(ItemId::kBomb, ItemName::kBomb, E_ACHIEVEMENT_8_BOMBS, "USED_BB_ON_SCENE");
}

void NormalGamePanel::on_pressed_btn_shield()
{
    const PlayerBase* player = localPlayer();
    if (QvtGetTotallItemsHave(ItemId::kShield) < 1 || !player || player->isDead() || player->isfreezed())
        return;
    --m_shieldCount;
    manager().SendCommand(GAME_COMMAND_SHIELD);
    spendItem(ItemId::kShield, ItemName::kShield, E_ACHIEVEMENT_8_SHIELDS, "USED_SHIELD_ON_SCENE");
}

void NormalGamePanel::keyBackClicked()
{
    const Node* lostDialog = manager().getLostDialog();
    // A lost dialog counts as open only while it has a parent; one that was removed does not block
    // the key.
    if ((lostDialog && lostDialog->getParent()) || Talking::is_talking || manager().isEnding())
        return;
    on_pressed_pause();
}

bool NormalGamePanel::isRunOver() const
{
    // A won boss-mode stage is not marked as over: it only hides the display.
    return manager().isStageOver() || (manager().isPlaying() && !isVisible());
}

void NormalGamePanel::on_pressed_pause()
{
    // The stage takes input until the end of the frame, and a second press would stack a second menu. A run that has
    // ended has its result up, which the pause menu would cover and could leave without.
    if (m_paused || isRunOver())
        return;
    Audio::pauseMusic();
    showPause();
    Director::shared().setFrameInterval(kFrameInterval);
}

void NormalGamePanel::showPause()
{
    HideBar();
    pushPauseScene(UiSettingAndShopping::create());
}

void NormalGamePanel::pushPauseScene(Layer* menu)
{
    m_paused = pushSceneWith(menu);
    // If the scene was not pushed, the play goes on, so the bar hidden by showPause has to come
    // back.
    if (!m_paused)
        UnhideBar();
}

void NormalGamePanel::pressResumeButtom()
{
    // The flag is cleared in the same step, so a second press cannot pop the stage's own scene as
    // well.
    if (std::exchange(m_paused, false))
        Director::shared().popScene();
}

void NormalGamePanel::on_btn_ok()
{
    Director::shared().resume();
}
