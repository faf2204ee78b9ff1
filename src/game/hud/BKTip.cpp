/*
 * Builds the tutorial's one-button scenes and carries a press back to the stage. Each init gives
 * build its layout and a working copy of a display button, and build lays the snapshot, veil,
 * button, text and arrow over one another. Each press handler goes through leave, and acts on the
 * stage only if that call was the one that popped the scene.
 */
#include "game/hud/BKTip.h"

#include "engine/ui/Menu.h"
#include "game/data/DesignSize.h"
#include "game/hud/BKGameGuildLayer.h"
#include "game/hud/HudButtons.h"
#include "game/hud/StatusBar.h"
#include "game/player/PlayerBase.h"
#include "game/stage/GrivoGameMgr.h"
#include "game/stage/KestrixScene.h"
#include "game/widget/Scenery.h"
#include "game/widget/UIGuideWithButtonLayer.h"

using namespace engine;

namespace {

constexpr int kWindowWidth = 100;
constexpr int kWindowHeight = 80;
constexpr int kSnapshotZ = -100;
// The text and arrow go one step above the veil, so that it does not cover them.
constexpr int kAboveVeilZ = UIGuideWithButtonLayer::kZ + 1;

constexpr float kFreeShieldSeconds = 15;
constexpr int kFreeShieldCoins = 10;
constexpr float kChargeGlowPulseSeconds = 0.1F;

void cancelZoomAndShake()
{
    GrivoGameMgr* manager = GrivoGameMgr::shareGrivoGameMgr();
    if (Node* stage = manager->getStageLayer()) {
        stage->setScale(1);
        stage->setPosition(Vec2());
    }
    manager->setPosition(Vec2());
}

} // namespace

void BKTip::build(const Design& design, MenuItem* button)
{
    // Must come before the snapshot, or a stage caught in mid-zoom or mid-shake would be frozen
    // out of line with the window and the button.
    cancelZoomAndShake();
    addChild(snapshotOfRunningScene(), kSnapshotZ);

    const bool onRight = HudButtons::areOnRight();
    // The window is a strip at the screen's edge: x is 0 on the left and kDesignWidth - 100 on the
    // right. Only its height above the bottom depends on the tip.
    const int windowX = onRight ? static_cast<int>(kDesignWidth) - kWindowWidth : 0;
    UIGuideWithButtonLayer::showOn(*this)->addClickableArea(windowX, design.windowY, kWindowWidth, kWindowHeight);
    addChild(Menu::create({button}));

    Sprite* text = addAt(*this, anchored(spriteOf(design.text), {}), design.textCorner, kAboveVeilZ);
    Sprite* arrow = addAt(*this, anchored(spriteOf(design.arrow), {}), design.arrowCorner, kAboveVeilZ);
    // The layouts are written for the left side. The text is moved without being flipped, so that
    // it stays readable, while the arrow is flipped to point the other way.
    if (onRight) {
        HudButtons::mirrorButton(*button);
        HudButtons::mirror(*text);
        HudButtons::mirrorAndFlip(*arrow);
    }
}

bool BKTip::leave()
{
    return popSceneOnce(m_left);
}

bool BKTipShield::init()
{
    build({198, "dp/guide_line/tip_shield_txt.png", {38, 68}, "dp/guide_line/tip_shield_ar.png", {38, 130}},
          HudButtons::createShield([this] { on_pressed_btn_shield(); }));
    return true;
}

void BKTipShield::on_pressed_btn_shield()
{
    PlayerBase* player = GrivoGameMgr::shareGrivoGameMgr()->GetPlayerHandle(0);
    // leave() is tested first, so the tip closes even when there is no player to shield.
    if (leave() && player)
        player->openShield(kFreeShieldSeconds, kFreeShieldCoins);
}

BKTipXuli::~BKTipXuli()
{
    // Cleared here, so that the flag lasts as long as the tip does; until then showTipXuli ignores
    // further calls.
    BKGameGuildLayer::tip_xuli_show_ing = false;
}

bool BKTipXuli::init()
{
    build({422, "dp/guide_line/tip_xuli_txt.png", {25, 570}, "dp/guide_line/tip_xuli_ar.png", {25, 511}},
          HudButtons::createCharge([this] { on_pressed_btn_xuli(); }));

    Sprite* glow = HudButtons::createChargeGlow();
    glow->runAction(pulseInOut(kChargeGlowPulseSeconds));
    // build mirrors only the button, text and arrow, so the glow has to follow by itself.
    if (HudButtons::areOnRight())
        HudButtons::mirrorAndFlip(*glow);
    addChild(glow);
    return true;
}

void BKTipXuli::on_pressed_btn_xuli()
{
    StatusBar* bar = GrivoGameMgr::shareGrivoGameMgr()->getStatusBar();
    if (leave() && bar)
        bar->on_pressed_btn_xuli_delay();
}

bool BKTipDz::init()
{
    build({310, "dp/guide_line/tip_dz_txt.png", {110, 408}, "dp/guide_line/tip_dz_ar.png", {110, 353}},
          HudButtons::createBomb(HudButtons::createBombPicture(), [this] { on_pressed_btn_dz(); }));
    return true;
}

void BKTipDz::on_pressed_btn_dz()
{
    // The command is sent directly, and no bomb is taken from the player's stock here.
    if (leave())
        GrivoGameMgr::shareGrivoGameMgr()->SendCommand(GAME_COMMAND_BOMB);
}
