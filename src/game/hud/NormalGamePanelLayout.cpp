/*
 * Builds the widgets on two layers, a top bar and a left column, each holding its own sprite
 * batch. init makes the batches and layers first because initBatchNode and initMenu add to them,
 * and a false from either one ends it early. Both layers then wait in a stretched state until
 * do_fly_in_anim scales them back to normal. Positions are written for buttons on the left, and
 * followButtonSide mirrors them when the setting asks for the right.
 */
#include "game/hud/NormalGamePanel.h"

#include "engine/action/Actions.h"
#include "engine/core/Settings.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/RadialProgress.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/ui/Menu.h"
#include "game/app/KestrixGamer.h"
#include "game/data/DesignSize.h"
#include "game/host/ZanvoSdk.h"
#include "game/hud/HudButtons.h"
#include "game/stage/GrivoGameMgr.h"
#include "game/widget/Purse.h"
#include "game/widget/Scenery.h"

using namespace engine;

namespace {

// Both batches draw from this one sheet, so a sprite added to either batch must have its frame in
// it.
constexpr const char* kTexture = "ui2/anim_and_batch.png";
constexpr Vec2 kTopLeft{0, kDesignHeight};
constexpr Vec2 kAnchorTopLeft{0, 1};
constexpr float kInfoBoxHeight = 213;
constexpr int kGaugeZ = 20;

constexpr int kCounterX = 48;
constexpr int kCoinDigitsY = 868;
constexpr int kHitDigitsY = 820;
constexpr int kCoinDigitsTag = 1000;
constexpr int kHitDigitsTag = 3000;

/// Stretched about the screen's centre, the bars lie beyond its edges.
constexpr float kOffScreenStretch = 1.5F;
constexpr float kFlyInSeconds = 0.3F;

} // namespace

bool NormalGamePanel::init()
{
    m_topBatch = SpriteBatch::create(kTexture);
    m_columnBatch = SpriteBatch::create(kTexture);
    if (!m_topBatch || !m_columnBatch)
        return false;

    m_topBar = addAt(*this, Layer::create(), {});
    m_topBar->addChild(m_topBatch);
    m_leftColumn = addAt(*this, Layer::create(), {});
    m_leftColumn->addChild(m_columnBatch);
    if (!initBatchNode() || !initMenu())
        return false;

    // The top bar is stretched in height only and the column in width only, so each leaves by its
    // own edge. A point 300 units from the centre sits at 450 until the fly-in.
    m_topBar->setScaleY(kOffScreenStretch);
    m_leftColumn->setScaleX(kOffScreenStretch);
    scheduleUpdate();
    setKeypadEnabled(true);
    if (KestrixGamer::shareKestrixGamer()->IsVibrateOn())
        ZanvoSdkOsVibrateEnable();
    Settings::flush();
    // Needs all the widgets to exist, so it comes after initBatchNode and initMenu.
    followButtonSide();
    return true;
}

bool NormalGamePanel::initBatchNode()
{
    m_buttonBackdrop = addAt(*m_columnBatch, anchored(frameSpriteOf("bar/btn_bg.png"), {}), {0, 158});
    m_bloodBackdrop = addAt(*m_topBatch, anchored(frameSpriteOf("bar/sp_blood_bg.png"), kAnchorTopLeft), kTopLeft);
    m_bloodBar = addAt(*m_topBatch, anchored(frameSpriteOf("bar/sp_blood_1.png"), {0, 0.5F}), {160, 926});
    // The bar's untouched texture rectangle, kept from here because the sprite still shows its
    // full length.
    m_bloodBarRect = m_bloodBar->getTextureRect();
    m_lifeCount = addAt(*m_topBar, frameSpriteOf("bar/3.png"), {75, 924});

    m_coinCounter.reset(BKNumberLabels::create(m_columnBatch, kCoinDigitsTag, "bar/foo_%d.png"));
    m_coinCounter->setPosition(kCounterX, kCoinDigitsY);
    m_coinCounter->setString("5647382910");
    m_hitCounter.reset(createHitDigits());
    // Starts from the manager's tally rather than 0, so a panel built in the middle of a run shows
    // the hits already made.
    showCount(*m_hitCounter, GrivoGameMgr::shareGrivoGameMgr()->GetEenemyHited());

    m_chargeGauge = RadialProgress::create(FrameCache::get("bar/btn_xuli.png"));
    if (!m_chargeGauge)
        return false;
    // Goes on the layer rather than in the batch, with a z far above the info box at -1.
    addAt(*m_leftColumn, m_chargeGauge, HudButtons::kChargePosition, kGaugeZ);
    return setInfoBox("bar/sp_info.png");
}

bool NormalGamePanel::initMenu()
{
    m_pauseButton = MenuItem::create(frameSpriteOf("bar/btn_pause.png"), frameSpriteOf("bar/btn_pause_pressed.png"),
                                     [this] { on_pressed_pause(); });
    m_pauseButton->setPosition(Vec2(565, 917));
    m_chargeButton = HudButtons::createCharge([this] { on_pressed_btn_xuli(); });
    // The charge starts at 0, so there is nothing to fire yet.
    m_chargeButton->setEnabled(false);
    m_bombPicture = HudButtons::createBombPicture();
    m_bombButton = HudButtons::createBomb(m_bombPicture, [this] { on_pressed_btn_dz(); });
    m_shieldButton = HudButtons::createShield([this] { on_pressed_btn_shield(); });
    m_leftColumn->addChild(Menu::create({m_bombButton, m_chargeButton, m_shieldButton}));
    // Pause has a menu of its own on the top bar, so it slides in with that bar and stays put when
    // the other buttons change sides.
    m_topBar->addChild(Menu::create({m_pauseButton}));

    m_bombLabel = addCountLabel({55, 329});
    m_shieldLabel = addCountLabel(HudButtons::kShieldPosition);
    if (!m_bombLabel || !m_shieldLabel)
        return false;
    showStoredItems();

    m_chargeGlow = HudButtons::createChargeGlow();
    m_chargeGlow->setVisible(false);
    // One pulse takes 0.2 seconds, dimming to 100 and returning to opaque, and it repeats for as
    // long as the glow exists.
    m_chargeGlow->runAction(repeatForever(sequence(fadeTo(0.1F, 100), fadeTo(0.1F, kOpaque))));
    m_columnBatch->addChild(m_chargeGlow);
    return true;
}

bool NormalGamePanel::setInfoBox(const char* frame)
{
    // The new box is made before the old one is removed, so a missing frame leaves the current box
    // in place.
    NineSlice* box = NineSlice::createWithFrameName(frame);
    if (!box)
        return false;
    m_leftColumn->removeChild(m_infoBox);
    m_infoBox = addAt(*m_leftColumn, anchored(box, kAnchorTopLeft), kTopLeft, -1);
    fitInfoBox(0);
    return true;
}

void NormalGamePanel::fitInfoBox(int coins)
{
    // Only the width follows the coins. The box is anchored at its top left corner, so it grows to
    // the right and its top edge stays still.
    m_infoBox->setContentSize({coinBoxWidth(coins), kInfoBoxHeight});
}

BKNumberLabels* NormalGamePanel::createHitDigits()
{
    // The digits join the column's batch, so this must not be called before init has created it.
    BKNumberLabels* digits = BKNumberLabels::create(m_columnBatch, kHitDigitsTag, "bar/bar_%d.png");
    digits->setPosition(kCounterX, kHitDigitsY);
    return digits;
}

AtlasLabel* NormalGamePanel::addCountLabel(Vec2 position)
{
    AtlasLabel* label = AtlasLabel::create("00", "ui2/LabelNunTP.jpeg", 15, 24, '0');
    return label ? addAt(*m_leftColumn, label, position) : nullptr;
}

void NormalGamePanel::do_fly_in_anim()
{
    // scaleTo acts on both axes, but each layer was stretched on one only, so the other axis stays
    // at 1 throughout.
    m_topBar->runAction(scaleTo(kFlyInSeconds, 1));
    m_leftColumn->runAction(scaleTo(kFlyInSeconds, 1));
}

void NormalGamePanel::followButtonSide()
{
    // The flag records the side the widgets are on now and starts as left. Mirroring only when it
    // differs from the setting makes repeated calls harmless, and the same calls bring the widgets
    // back when the setting changes again.
    if (m_buttonsOnRight == HudButtons::areOnRight())
        return;
    m_buttonsOnRight = !m_buttonsOnRight;

    for (Sprite* sprite : {m_buttonBackdrop, m_chargeGlow})
        HudButtons::mirrorAndFlip(*sprite);
    for (MenuItem* button : {m_bombButton, m_chargeButton, m_shieldButton})
        HudButtons::mirrorButton(*button);
    for (Node* node : std::initializer_list<Node*>{m_bombLabel, m_shieldLabel, m_chargeGauge})
        HudButtons::mirror(*node);
}
