/*
 * Takes a nickname from the keyboard and animates its characters. A tap on the field opens the
 * keyboard and a tap elsewhere closes it; the delegate calls that follow swap the alternating
 * placeholders for a blinking caret and back. An accepted insertion first stores what the field
 * already holds, so the stored name trails behind until the keyboard closes and `storeNickname`
 * runs once more. The flying labels are decoration beside the field and remove themselves.
 */
#include "game/screen/ranking/TextFieldTTFActionLayer.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Label.h"
#include "game/data/DesignSize.h"
#include "game/data/Random.h"
#include "game/data/save/ProgressStore.h"
#include "game/screen/ranking/NicknameFilter.h"
#include "game/util/GeometryUtil.h"
#include "game/widget/Scenery.h"

#include <algorithm>

using engine::Vec2;

namespace {

constexpr const char* kFont = "Thonburi";
constexpr float kFontSize = 36;
constexpr Vec2 kFieldPosition{320, 620};
constexpr int kFieldZ = 100;

constexpr const char* kInvitation = "<请点击此处输入昵称!>";
// Names the same default that UiEntryName stores when there is no nickname, so the two must change
// together.
constexpr const char* kDefaultNameNotice = "默认昵称：AAAA";
/// The blanks keep the field wide enough to be tapped.
constexpr const char* kCaret = "                            |                            ";
constexpr int kPlaceholderActionTag = 101010;
constexpr float kPlaceholderFadeTime = 1;
constexpr float kBlinkTime = 0.25F;
constexpr std::uint8_t kBlinkOpacity = 128;

constexpr float kFlyInTime = 0.5F;
constexpr float kFlyInScale = 8;
constexpr float kFlyOutTime = 1;
constexpr int kFlyOutTurns = 5;
constexpr float kTurnTime = 0.2F;

// Anything else could be a separator of the stored leaderboards.
bool isLetterOrDigit(char character)
{
    return (character >= '0' && character <= '9') || (character >= 'A' && character <= 'Z')
           || (character >= 'a' && character <= 'z');
}

} // namespace

bool TextFieldTTFActionLayer::init()
{
    m_field = engine::TextField::create(kInvitation, kFont, kFontSize);
    if (!m_field)
        return false;
    m_field->setColor(engine::kBlack);
    m_field->setPlaceHolderColor(engine::kBlack);
    m_field->setDelegate(this);
    track(addAt(*this, m_field, kFieldPosition, kFieldZ));
    alternatePlaceholders();
    return true;
}

// One round takes four seconds: two changes, each with one second of fading out and one of fading
// in. The text is swapped while the field is invisible.
void TextFieldTTFActionLayer::alternatePlaceholders()
{
    const auto changeTo = [this](const char* placeholder) {
        return engine::sequence(engine::fadeOut(kPlaceholderFadeTime),
                                engine::call([this, placeholder] { m_field->setPlaceHolder(placeholder); }),
                                engine::fadeIn(kPlaceholderFadeTime));
    };
    engine::Action* action =
        engine::repeatForever(engine::sequence(changeTo(kDefaultNameNotice), changeTo(kInvitation)));
    action->setTag(kPlaceholderActionTag);
    m_field->runAction(action);
}

void TextFieldTTFActionLayer::onClickTrackNode(bool clicked)
{
    if (!clicked)
        finishTyping();
    else if (!m_field->isAttached())
        m_field->attachWithIME();
}

bool TextFieldTTFActionLayer::onTextFieldAttachWithIME(engine::TextField& field)
{
    // The placeholder loop must stop first, or it would replace the caret text and fight the
    // blinking over the opacity.
    field.stopAllActions();
    field.setPlaceHolder(kCaret);
    field.runAction(engine::repeatForever(
        engine::sequence(engine::fadeTo(kBlinkTime, kBlinkOpacity), engine::fadeTo(kBlinkTime, engine::kOpaque))));
    return false;
}

bool TextFieldTTFActionLayer::onTextFieldDetachWithIME(engine::TextField& field)
{
    field.stopAllActions();
    // The blinking may have been stopped halfway, which would leave the field partly transparent.
    field.setOpacity(engine::kOpaque);
    alternatePlaceholders();
    storeNickname();
    QvtFree();
    return false;
}

bool TextFieldTTFActionLayer::onTextFieldInsertText(engine::TextField& field, std::string_view text)
{
    // A line break goes on to the field ahead of the check below, which would refuse it as neither
    // letter nor digit.
    if (text.starts_with('\n'))
        return false;
    engine::log("onTextFieldInsertText={},strlen=={}", text, text.size());
    // Text is taken whole or not at all: with a limit of six and five characters in the field, a
    // pasted pair makes 7 and is refused. Returning true keeps it out of the field.
    if (!std::ranges::all_of(text, isLetterOrDigit) || field.getString().size() + text.size() > kNicknameLimit)
        return true;
    storeNickname();
    flyIn(text);
    return false;
}

bool TextFieldTTFActionLayer::onTextFieldDeleteBackward(engine::TextField& /*field*/, std::string_view deleted)
{
    flyOut(deleted);
    return false;
}

void TextFieldTTFActionLayer::storeNickname()
{
    // The field gets the filtered name back, so the player sees what was really stored; a missing
    // name becomes empty text.
    do_filter(m_field->getString());
    const char* nickname = QvtGetNickName();
    m_field->setString(nickname ? nickname : "");
}

void TextFieldTTFActionLayer::flyIn(std::string_view text)
{
    engine::Label* label = engine::Label::create(text, kFont, kFontSize);
    Vec2 end = m_field->getPosition();
    // The label lands at the right end of the centred text: for a width of 100, at 320 + 50 = 370.
    // In an empty field the width would be the placeholder's, so the centre is used.
    if (m_field->getCharCount() > 0)
        end.x += m_field->getContentSize().width / 2;

    addAt(*this, label, {end.x, kDesignHeight - 2 * label->getContentSize().height});
    label->setColor(engine::kBlack);
    label->setScale(kFlyInScale);
    label->runAction(engine::sequence(
        engine::spawn(engine::moveTo(kFlyInTime, end), engine::scaleTo(kFlyInTime, 1), engine::fadeOut(kFlyInTime)),
        engine::removeSelf()));
}

void TextFieldTTFActionLayer::flyOut(std::string_view text)
{
    engine::Label* label = engine::Label::create(text, kFont, kFontSize);
    const float fromCentre = (m_field->getContentSize().width - label->getContentSize().width) / 2;
    const Vec2 end(-kDesignWidth / 4, kDesignHeight * (0.5F + Random::unit() / 2));
    const float turn = Random::oneIn(2) ? GeometryUtil::kFullTurn : -GeometryUtil::kFullTurn;

    addAt(*this, label, m_field->getPosition() + Vec2(fromCentre, 0));
    // Five turns of 0.2 seconds fill exactly the one second of flight, so these times belong
    // together.
    label->runAction(engine::sequence(engine::spawn(engine::moveTo(kFlyOutTime, end),
                                                    engine::repeat(engine::rotateBy(kTurnTime, turn), kFlyOutTurns),
                                                    engine::fadeOut(kFlyOutTime)),
                                      engine::removeSelf()));
}
