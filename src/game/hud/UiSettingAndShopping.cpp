/*
 * Assembles the pause menu over a still picture of the stage and handles its ways out. The resume
 * and close buttons and the back key go through return_to_game, the home button through
 * on_btn_home; both ask leave(), which lets just one of them act. The arrows do not touch the shop
 * directly but post notifications on which the table view pages. Subclasses change the outcome by
 * overriding refitPlane and abandonRun, and the look by calling hideShop after init.
 */
#include "game/hud/UiSettingAndShopping.h"

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Notifications.h"
#include "engine/ui/Menu.h"
#include "game/app/KestrixGamer.h"
#include "game/data/ItemId.h"
#include "game/data/Notifications.h"
#include "game/data/SceneId.h"
#include "game/data/SettingKeys.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/data/save/ProgressStore.h"
#include "game/data/user/BKUserData.h"
#include "game/hud/BKPlayerInfoNode.h"
#include "game/hud/StatusBar.h"
#include "game/hud/UIShopTableView.h"
#include "game/player/PlayerBase.h"
#include "game/player/wing/WingPlane.h"
#include "game/screen/ranking/GameRanking.h"
#include "game/stage/GrivoGameMgr.h"
#include "game/widget/DialogSetting.h"
#include "game/widget/Scenery.h"

using namespace engine;

namespace {

constexpr int kStagePictureZ = -2;
constexpr int kStagePictureTag = 501;
constexpr int kPanelZ = -1;
constexpr int kArrowMenuTag = 502;
constexpr int kSettingsZ = 1000;

/// The close button shows a dimmed copy of its picture under one that pulses.
constexpr std::uint8_t kDimmedCloseOpacity = 168;
constexpr float kClosePulseSeconds = 0.5F;

Sprite* blinkingCloseImage()
{
    constexpr const char* kPicture = "setting/icon_close2.png";
    Sprite* image = spriteOf(kPicture);
    image->setOpacity(kDimmedCloseOpacity);
    addCentred(*image, spriteOf(kPicture))->runAction(pulseInOut(kClosePulseSeconds));
    return image;
}

// The first wing plane speaks for all; without one the answer is kNone, which is also the default
// of the saved choice.
int wingPlaneKindOf(const PlayerBase& player)
{
    return player.getWingPlanes().empty() ? ItemId::kNone : player.getWingPlanes().front()->getPlaneType();
}

} // namespace

bool UiSettingAndShopping::init()
{
    if (!UIBaseLayer::init())
        return false;
    addChild(snapshotOfRunningScene(), kStagePictureZ, kStagePictureTag);
    if (!addShop())
        return false;

    m_panel = addAt(*this, spriteOf("ui2/bg_front_sprite.png"), {320, 470}, kPanelZ);
    m_panel->setOpacity(0);
    m_panel->runAction(fadeIn(1));
    addButtons();
    setKeypadEnabled(true);
    // Has to come after addShop, the panel and addButtons, since hideShop uses the nodes they
    // create without checking them.
    if (SceneId::isBossMode(GrivoGameMgr::shareGrivoGameMgr()->GetCurrentScene()))
        hideShop();
    return true;
}

bool UiSettingAndShopping::addShop()
{
    m_shop = UIShopTableView::create(0);
    BKPlayerInfoNode* coinBar = BKPlayerInfoNode::create();
    // Both are checked before either is added, so a failure ends init with neither in the tree.
    if (!m_shop || !coinBar)
        return false;
    addAt(*this, m_shop, {32, 510});

    m_arrowMenu = Menu::create();
    addAt(*m_arrowMenu, MenuItem::create("shopping/btn_left_select.png", "shopping/btn_left.png", do_left), {16, 600});
    addAt(*m_arrowMenu, MenuItem::create("shopping/btn_right_select.png", "shopping/btn_right.png", do_right),
          {624, 600});
    addChild(m_arrowMenu, 0, kArrowMenuTag);

    m_coinBar = addAt(*this, coinBar, {});
    if (QvtIsOnlineModeEnable())
        coinBar->setupTwoPlayer();
    else
        coinBar->setupOnePlayer();
    return true;
}

void UiSettingAndShopping::addButtons()
{
    Menu* menu = addAt(*this, Menu::create(), {});
    const auto resume = [this] { return_to_game(); };
    addAt(*menu, MenuItem::create("ui2/ttt/btn_back_to_game.jpeg", "ui2/ttt/btn_back_to_game_pressed.jpeg", resume),
          {225, 310});
    addAt(*menu,
          MenuItem::create("setting/btn_setting.png", "setting/btn_setting_pressed.png", [this] { on_btn_setting(); }),
          {320, 310});
    addAt(*menu,
          MenuItem::create("setting/btn_homepage.png", "setting/btn_homepage_pressed.png", [this] { on_btn_home(); }),
          {415, 310});
    m_closeButton = addAt(
        *menu, MenuItem::create(blinkingCloseImage(), spriteOf("setting/icon_close_pressed2.png"), resume), {565, 917});
}

// Sets fixed positions and visibility, so a second call changes nothing, as when a subclass calls
// it after init has already done so for boss mode.
void UiSettingAndShopping::hideShop()
{
    for (Node* node : {m_arrowMenu, m_coinBar, m_shop})
        node->setVisible(false);
    m_closeButton->setPosition(Vec2(565, 927));
    m_panel->setPosition(kScreenCentre);
}

bool UiSettingAndShopping::leave()
{
    return popSceneOnce(m_left);
}

void UiSettingAndShopping::return_to_game()
{
    if (!leave())
        return;
    refitPlane();
    if (StatusBar* bar = GrivoGameMgr::shareGrivoGameMgr()->getStatusBar())
        bar->UnhideBar();
    if (KestrixGamer::shareKestrixGamer()->IsSoundOn())
        Audio::resumeMusic();
}

// Compares the saved choice with the wing plane in flight. With none chosen the present one is
// removed, a different kind is added and given its grade, and the same kind is left as it is.
// Firing starts again in all three cases, but nothing happens without a player.
void UiSettingAndShopping::refitPlane()
{
    PlayerBase* player = GrivoGameMgr::shareGrivoGameMgr()->GetPlayerHandle(0);
    if (!player)
        return;

    const int chosen = BKGetIntegerForKey(SettingKey::kCurrentWingPlane, ItemId::kNone);
    if (chosen == ItemId::kNone) {
        player->deleteWingPlane();
    } else if (chosen != wingPlaneKindOf(*player)) {
        player->addWingPlane(chosen);
        player->setWingPlaneGrade(
            BKUserData::shareBKUserData()->getWingPlaneGrade(BKUserData::getCurrentUseWingPlane()));
    }
    player->startFire();
}

void UiSettingAndShopping::on_btn_home()
{
    // The scene is popped before the home command is sent, and a refused leave sends nothing.
    if (leave())
        goto_home();
}

void UiSettingAndShopping::goto_home()
{
    abandonRun();
    GrivoGameMgr::shareGrivoGameMgr()->SendCommand(GAME_COMMAND_HOME);
}

void UiSettingAndShopping::abandonRun()
{
    // Saving comes before the reset, so the run's coin count is still in place while it runs.
    save_user_achieve();
    GrivoGameMgr::shareGrivoGameMgr()->SetPlayerCoin(0);
}

void UiSettingAndShopping::on_btn_setting()
{
    // The menu stays beneath the dialog, whose z of 1000 puts it above what init added.
    addChild(DialogSetting::create(), kSettingsZ);
}

void UiSettingAndShopping::do_left()
{
    // The shop hears this only while it is on stage, as it stops observing in onExit.
    Notifications::post(Notification::kTableViewDoLeft);
}

void UiSettingAndShopping::do_right()
{
    Notifications::post(Notification::kTableViewDoRight);
}
