/*
 * Handles the bag side of the store, where owned items are equipped and wing planes raised a grade
 * for coins. Wiring ties each row's buttons to a handler and keeps the equip buttons by item. An
 * equip handler writes its choice to the user data, then goes through the kept buttons so that the
 * item in use cannot be picked again.
 */
#include "game/screen/store/UIStore.h"

#include "engine/core/Log.h"
#include "engine/ui/MessageBox.h"
#include "game/data/Gb2312Literal.h"
#include "game/data/ItemNames.h"
#include "game/data/TextEncoding.h"
#include "game/data/save/ProgressStore.h"
#include "game/data/user/BKUserData.h"
#include "game/screen/LayoutAccess.h"
#include "game/widget/UiUtil.h"

using engine::Widget;

namespace {

// One price for every grade.
constexpr int kWingPlaneUpgradePrice = 500;
constexpr const char* kEquipButton = "btn_zhuangbei";

void markEquipped(const std::map<std::string, engine::RefPtr<Widget>>& buttons, const std::string& equipped)
{
    // The button of the equipped item becomes unavailable and the others available; a name that
    // matches no key leaves them all available.
    for (const auto& [item, button] : buttons) {
        if (button)
            setAvailable(*button, item != equipped);
    }
}

} // namespace

void UIStore::wireBag()
{
    bindZoomingTap(*m_bag, "btn_choujiang", [] { engine::log("on_bag_btn_choujiang"); });
    for (const char* item : ItemName::kWingPlanes) {
        // A row that is not in the list at this moment gets no handler and no map entry, so wiring
        // must come before such rows are taken out.
        if (const Widget* row = rowOf(*m_bag, item)) {
            bindZoomingTap(*row, "btn_shengji", [this, item] { on_bag_btn_shengji(item); });
            m_wingPlaneButtons[item].reset(
                bindZoomingTap(*row, kEquipButton, [this, item] { on_bag_btn_zhuangbeiliaoji(item); }));
        }
    }
    for (const char* item : ItemName::kPlanes) {
        if (const Widget* row = rowOf(*m_bag, item))
            m_planeButtons[item].reset(
                bindZoomingTap(*row, kEquipButton, [this, item] { on_bag_btn_zhuangbeifeiji(item); }));
    }
}

void UIStore::on_bag_btn_zhuangbeifeiji(const std::string& plane)
{
    engine::log("on_bag_btn_zhuangbeifeiji");
    BKUserData::setCurrentUsePlane(plane);
    doViewShowPlaneSelectedByName(plane);
    updateLabels();
}

void UIStore::on_bag_btn_zhuangbeiliaoji(const std::string& wingPlane)
{
    engine::log("on_bag_btn_zhuangbeiliaoji");
    BKUserData::setCurrentUseWingPlane(wingPlane);
    // Reads the choice back from the user data, so it must follow the setter.
    update_button_wingplane_check();
    updateLabels();
}

void UIStore::doViewShowPlaneSelectedByName(const std::string& plane)
{
    markEquipped(m_planeButtons, plane);
}

void UIStore::update_button_wingplane_check()
{
    markEquipped(m_wingPlaneButtons, BKUserData::getCurrentUseWingPlane());
}

void UIStore::on_bag_btn_shengji(const std::string& wingPlane)
{
    BKUserData& user = *BKUserData::shareBKUserData();
    // Tested before the coins, so a full grade is reported even to a player who could not pay.
    if (user.getWingPlaneGrade(wingPlane) >= BKUserData::kMaxWingPlaneGrade) {
        engine::showMessageBox(IConvConvert_GBKToUTF8("已满级"_gb2312), "");
        return;
    }
    if (QvtGetCoinTotall() < kWingPlaneUpgradePrice) {
        UiUtil::playSound(BK_SOUND_NO::Click);
        return;
    }

    UiUtil::playSound(BK_SOUND_NO::Coin);
    user.upgradeWingPlane(wingPlane);
    QvtSubCoin(kWingPlaneUpgradePrice);
    // Saved after both changes, so that the grade and its payment are stored together.
    saveProgress();
    updateLabels();
}
