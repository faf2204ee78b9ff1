/*
 * Shows the stored total of share points as a number that runs up from 0 in half a second. The
 * total is read once in `init`, so new points have to be stored before the dialog is created.
 * Sharing, closing and a tap outside the buttons all end with the dialog removing itself.
 */
#include "game/screen/share/ScoreDialog.h"

#include "engine/scene/Label.h"
#include "game/data/SettingKeys.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/host/ScreenShare.h"
#include "game/screen/LayoutAccess.h"
#include "game/widget/Scenery.h"
#include "game/widget/UiUtil.h"
#include "game/widget/VantagesAction.h"

namespace {

constexpr int kDigitWidth = 70;
constexpr int kDigitHeight = 85;
constexpr engine::Vec2 kNumberPosition{320, 408};
constexpr float kCountTime = 0.5F;
constexpr float kTapSlack = 10;
constexpr engine::Rect kSharedArea{58, 227, 527, 502};

/// The count-up for digits that have no comma.
class VantagesActionWithoutDot : public VantagesAction {
public:
    using VantagesAction::VantagesAction;

    // Without this override a copy would be made by the base class and would lose the `format`
    // below.
    VantagesActionWithoutDot* clone() const override { return engine::make<VantagesActionWithoutDot>(*this); }

private:
    std::string format(int value) const override { return std::to_string(value); }
};

} // namespace

bool ScoreDialog::init()
{
    const int total = BKGetIntegerForKey(SettingKey::kShareScore);
    const engine::Layout* layout = addModalLayout(*this, "UIShareDialog_1.json");
    auto* number = engine::AtlasLabel::create(std::to_string(total), "ui2/score_dialog/score_dialog_num.png",
                                              kDigitWidth, kDigitHeight, '0');
    // Both parts are checked before a tap is bound or the number added.
    if (!layout || !number)
        return false;

    bindTap(*layout, "btn_share", [this] { on_pressed_btn_share(); });
    bindTap(*layout, "btn_close", [this] { on_pressed_btn_close(); });
    addAt(*this, number, kNumberPosition)->runAction(engine::make<VantagesActionWithoutDot>(kCountTime, 0, total));
    return true;
}

void ScoreDialog::touchEnded(const engine::Touch& touch)
{
    // Only a touch that ends within 10 units of its start counts as a tap, so a drag does not
    // close the dialog.
    if (touch.location.distanceTo(touch.startLocation) < kTapSlack)
        on_pressed_btn_close();
}

void ScoreDialog::on_pressed_btn_share()
{
    // The share is asked for while the dialog is still in the scene.
    WixinShare(kSharedArea);
    removeFromParent();
}

void ScoreDialog::on_pressed_btn_close()
{
    UiUtil::playSound(BK_SOUND_NO::Click);
    removeFromParent();
}
