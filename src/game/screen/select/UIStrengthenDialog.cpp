/*
 * Builds the warning from top to bottom: `init` takes the lower edge of the layout's top piece as
 * a running edge, and every piece or box stacked after that moves the edge down by its own height.
 * The order of the calls in `init` is therefore the order on screen. The same coordinates serve
 * the layout's pieces and the nodes added to the dialog, so the layout has to lie at the dialog's
 * origin. The buttons end in `close`, which runs the call-back that `setCallBack` stored.
 */
#include "game/screen/select/UIStrengthenDialog.h"

#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"
#include "game/data/DesignSize.h"
#include "game/data/Gb2312Literal.h"
#include "game/data/TextEncoding.h"
#include "game/screen/LayoutAccess.h"
#include "game/widget/Scenery.h"

#include <string>
#include <string_view>

using engine::TextAlign;
using engine::Vec2;
using engine::VerticalAlign;

namespace {

/// Also the width and height of one character.
constexpr int kFontSize = 26;
// A line is 21 * 26 = 546 units wide. `addWarning` also divides by this number to estimate how
// many lines its text takes.
constexpr int kCharactersPerLine = 21;
constexpr int kLineWidth = kFontSize * kCharactersPerLine;
constexpr int kRowHeight = 2 * kFontSize;
constexpr engine::Size kCaptionBox{7 * kFontSize, kRowHeight};
constexpr engine::Size kValueBox{8 * kFontSize, kRowHeight};
constexpr engine::Size kHintBox{kLineWidth, kFontSize + 1};
constexpr Vec2 kHintOffset{-100, 0};
constexpr engine::Color kPlayerColor{255, 204, 0};

// The stacked boxes lie behind the layout's frame, and the texts lie in front of both.
constexpr int kBoxZ = 9;
constexpr int kFrameZ = 10;
constexpr int kTextZ = 11;

/// Undoes the offset at which the screens place the dialog.
constexpr Vec2 kVeilPosition{0, 100};
constexpr std::uint8_t kVeilEdgeOpacity = 200;

engine::Label* addText(engine::Node& dialog, const std::string& text, Vec2 position, engine::Size box,
                       TextAlign align = TextAlign::Centre, VerticalAlign verticalAlign = VerticalAlign::Centre)
{
    return addAt(dialog, engine::Label::create(text, "Arial", kFontSize, box, align, verticalAlign), position, kTextZ);
}

/// Each sentence that ends in "！" ends its line, so that the next one, which would barely fit, is not cut in a word.
std::string withExclamationsAtLineEnds(std::string text)
{
    // The search goes on behind the mark just found, so it ends after the last one. A mark that
    // closes the text gets no break, which would only add an empty line.
    constexpr std::string_view kExclamation = "！";
    for (auto end = text.find(kExclamation); end != std::string::npos; end = text.find(kExclamation, end)) {
        end += kExclamation.size();
        if (end < text.size())
            text.insert(end, "\n");
    }
    return text;
}

} // namespace

// Gives up before anything is stacked when the layout or its top piece is missing, since the width
// of all boxes and the start of the stack come from that piece.
bool UIStrengthenDialog::init(int enemyPower, int playerPower, Advice advice)
{
    m_layout = addModalLayout(*this, "UIStrengthenDialog/UIStrengthenDialog.json", kFrameZ);
    const engine::Widget* top = m_layout ? m_layout->find("ImageView_bgTop") : nullptr;
    if (!top)
        return false;
    m_width = top->getSize().width;
    // A widget's position is taken as its centre, so half the height below it is the lower edge,
    // where the next piece begins.
    m_stackBottom = top->getPosition() - Vec2(0, top->getSize().height / 2);

    const Vec2 powers = stackBox(2 * kRowHeight);
    addPowerRow(powers + Vec2(0, kRowHeight), "敌人战力 "_gb2312, enemyPower, engine::kRed);
    addPowerRow(powers, "玩家战力 "_gb2312, playerPower, kPlayerColor);
    addWarning(advice);
    stackWidget("ImageView_bg1Bottom");
    if (advice == Advice::Upgrade)
        addUpgradeHint();
    else
        hideUpgradeHint();

    // The taps read the call-back members when they happen, not now, so `setCallBack` may follow
    // creation.
    bindTap(*m_layout, "Button_submit", [this] { close(m_onContinue); });
    bindTap(*m_layout, "Button_cancel", [this] { close(m_onCancel); });
    bindTap(*m_layout, "Button_Srengthen", [this] { close(m_onStrengthen); });
    addAt(*this, sideVeil(kDesignHeight, 0, kVeilEdgeOpacity), kVeilPosition);
    return true;
}

// Replaces all three at once. An empty one leaves its button with nothing to do but close the
// dialog.
void UIStrengthenDialog::setCallBack(Callback onContinue, Callback onCancel, Callback onStrengthen)
{
    m_onContinue = std::move(onContinue);
    m_onCancel = std::move(onCancel);
    m_onStrengthen = std::move(onStrengthen);
}

Vec2 UIStrengthenDialog::stack(float height)
{
    // The edge moves first, and the centre of the new piece is half its height above the new edge.
    // From an edge at 500, a height of 104 gives an edge at 396 and a centre at 448.
    m_stackBottom.y -= height;
    return m_stackBottom + Vec2(0, height / 2);
}

void UIStrengthenDialog::stackWidget(const char* name)
{
    // A piece that the layout lacks takes up no height, so what follows moves up.
    if (engine::Widget* piece = m_layout->find(name))
        piece->setPosition(stack(piece->getSize().height));
}

Vec2 UIStrengthenDialog::stackBox(float height)
{
    // The height is taken even when the picture is missing, so that the text still gets its place.
    const Vec2 centre = stack(height);
    if (auto* box = engine::NineSlice::create("UIStrengthenDialog/Popup_box_middle.png"))
        addAt(*this, box, centre, kBoxZ)->setContentSize({m_width, height});
    return centre;
}

void UIStrengthenDialog::addPowerRow(Vec2 position, const char* gbkCaption, int power, engine::Color color)
{
    // The caption's centre is 91 units, half its width, to the left of `position`, and the value
    // starts at `position`. The two so meet there, however many digits the power has.
    addText(*this, IConvConvert_GBKToUTF8(gbkCaption), position - Vec2(kCaptionBox.width / 2, 0), kCaptionBox);
    engine::Label* value = addText(*this, std::to_string(power), position, kValueBox, TextAlign::Left);
    anchored(value, {0, 0.5F})->setColor(color);
}

void UIStrengthenDialog::addWarning(Advice advice)
{
    const std::string warning = IConvConvert_GBKToUTF8(
        advice == Advice::Upgrade ? "你的战力低于敌人战力，是否继续战斗？"_gb2312
                                  : "你的战力低于敌人战力，建议购买新的战机！是否继续战斗？"_gb2312);
    // The bytes divided by the bytes of a character and by 21 give the full lines, and 2 is added
    // for the begun line and a spare one. At three bytes a character, the 18 characters of the
    // `Upgrade` text give 0 + 2 = 2 lines, and the 27 of the other give 1 + 2 = 3, which leaves
    // room for its break after "！".
    const auto lines = warning.size() / kCharactersPerLine / kUtf8BytesPerGb2312Character + 2;
    const engine::Size box(kLineWidth, kFontSize * lines);
    addText(*this, withExclamationsAtLineEnds(warning), stackBox(box.height), box, TextAlign::Centre,
            VerticalAlign::Top);
}

void UIStrengthenDialog::addUpgradeHint()
{
    // The hint has a frame of its own under the main one: top piece, a box one character high,
    // bottom piece.
    stackWidget("ImageView_bg2Top");
    addText(*this, IConvConvert_GBKToUTF8("前去强化，提高战斗力吧！"_gb2312), stackBox(kFontSize) + kHintOffset,
            kHintBox);
    stackWidget("ImageView_bg2Bottom");
}

void UIStrengthenDialog::hideUpgradeHint()
{
    // These pieces are not stacked in this case, so they must not show at the places that the
    // layout gave them.
    for (const char* name : {"ImageView_bg2Top", "ImageView_bg2Bottom", "Button_Srengthen"})
        setWidgetEnabled(*m_layout, name, false);
}

void UIStrengthenDialog::close(const Callback& callback)
{
    // The call-back runs before the removal because `callback` refers to a member, which may be
    // freed together with the dialog.
    if (callback)
        callback();
    removeFromParent();
}
