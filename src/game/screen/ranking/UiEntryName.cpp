/*
 * Lays out the name screen around a `TextFieldTTFActionLayer` and turns its result into
 * leaderboard names. `init` builds the plain form, in which OK only settles the nickname;
 * `setFlagRanking`, called after it, switches to the leaderboard form. There OK closes the
 * keyboard, falls back to the default name if none is stored, writes the name into both lists and
 * asks for the stage leaderboard.
 */
#include "game/screen/ranking/UiEntryName.h"

#include "engine/action/Actions.h"
#include "engine/ui/Menu.h"
#include "game/data/save/ProgressStore.h"
#include "game/screen/BoardParts.h"
#include "game/screen/FrontScreen.h"
#include "game/screen/ranking/GameRanking.h"
#include "game/screen/ranking/TextFieldTTFActionLayer.h"
#include "game/widget/Scenery.h"

using engine::Vec2;

namespace {

constexpr const char* kDefaultNickname = "AAAA";

constexpr int kMarqueeTag = 1001;
constexpr int kMarqueeWidth = 300;
constexpr int kInputZ = 100;
constexpr Vec2 kOkPosition{320, 287};
// The same point as `kFieldPosition` in TextFieldTTFActionLayer, so that the box lies behind the
// typed text.
constexpr Vec2 kNameBoxPosition{320, 620};
constexpr Vec2 kNotePosition{297, 503};
constexpr Vec2 kNoteTextPosition{202, 502};
constexpr Vec2 kHeadingPosition{320, 736};

constexpr float kPulseTime = 2;
constexpr std::uint8_t kPulseLow = 64;
constexpr std::uint8_t kPulseHigh = 128;

void UiRanking_addBg(engine::Node& board)
{
    addAt(board, spriteOf("ui2/rankinglist/bg.png"), kScreenCentre, -1);
}

} // namespace

bool UiEntryName::init()
{
    UiRanking_addBg(*this);
    addMarquee(*this, "online/label_tip_top.png", kMarqueeWidth)->setTag(kMarqueeTag);

    auto* ok = engine::MenuItem::create("button/btn_ok.png", "button/btn_ok_pressed.png", [this] { on_pressed_ok(); });
    ok->setPosition(kOkPosition);
    addChild(engine::Menu::create({ok, createCloseButton(on_pressed_close)}));

    engine::Sprite* nameBox = addAt(*this, spriteOf("online/bg_p2_name.png"), kNameBoxPosition);
    nameBox->setOpacity(kPulseHigh);
    // A round takes four seconds, from 128 down to 64 and back. The opacity set above lets the
    // first round start at its high end.
    nameBox->runAction(engine::repeatForever(
        engine::sequence(engine::fadeTo(kPulseTime, kPulseLow), engine::fadeTo(kPulseTime, kPulseHigh))));

    m_input = TextFieldTTFActionLayer::create();
    // Without the field, as when its font is missing, the screen still opens and OK works with the
    // stored or the default name.
    if (m_input)
        addChild(m_input, kInputZ);
    addAt(*this, spriteOf("online/dialog.png"), kNotePosition);
    addAt(*this, anchored(spriteOf("online/label_tip_name.png"), {0, 1}), kNoteTextPosition);
    return true;
}

void UiEntryName::setFlagRanking()
{
    m_forRanking = true;
    addRankingTitle(*this);
    addAt(*this, spriteOf("label_paihanbang.png"), kHeadingPosition);
    // Finds the marquee by the tag that `init` gave it, so this must run after `init`.
    removeChildByTag(kMarqueeTag);
    setKeypadEnabled(true);
}

void UiEntryName::on_pressed_ok()
{
    // While the keyboard is open, the stored nickname is one character behind the field.
    if (m_input)
        m_input->finishTyping();
    if (!QvtGetNickName())
        QvtSetNickName(kDefaultNickname);
    if (!m_forRanking)
        return;

    replace_current_user_and_save(GameRanking::kStageListKey);
    replace_current_user_and_save(GameRanking::kEndlessListKey);
    requestScreen(ESceneControlID::StageRanking);
}

void UiEntryName::on_pressed_close()
{
    rename_current_user_and_save(GameRanking::kStageListKey, kDefaultNickname);
    requestScreen(ESceneControlID::Home);
}
