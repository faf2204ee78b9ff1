/*
 * Helpers shared between screens: close button images, a plane ownership check that joins two
 * sources, and sharing of a screenshot.
 */
#include "game/data/SharedFunctions.h"

#include "engine/core/Files.h"
#include "engine/scene/Sprite.h"
#include "game/data/ItemId.h"
#include "game/data/SettingKeys.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/data/save/ProgressStore.h"
#include "game/host/ZanvoSdk.h"
#include "game/util/CommonUtil.h"

namespace {

// A picture that cannot be created still gives an empty holder of the full size, so callers need
// no null check for it.
engine::Node* closeButtonImage(const char* picture)
{
    constexpr float kSide = 80;
    engine::Node* holder = engine::Node::create();
    holder->setContentSize({kSide, kSide});
    if (engine::Sprite* sprite = engine::Sprite::create(picture)) {
        sprite->setPosition(kSide / 2, kSide / 2);
        holder->addChild(sprite);
    }
    return holder;
}

} // namespace

engine::Node* BKGetCloseBtnNormal()
{
    return closeButtonImage("ui/btn_close.jpeg");
}

engine::Node* BKGetCloseBtnPressed()
{
    return closeButtonImage("ui/btn_close_pressed.jpeg");
}

bool check_plane_buy(int itemId)
{
    // Callers number the s07 in different ways.
    constexpr int kLastS07Alias = 20;
    // Ids 18, 19 and 20 are answered from the setting, which must be exactly 100. As 18 is also
    // `ItemId::kBomb`, bombs cannot be asked about here.
    if (itemId > ItemId::kLastPlane && itemId <= kLastS07Alias)
        return BKGetIntegerForKey(SettingKey::kS07, 0) == SettingKey::kS07Owned;
    // Other ids go to the progress store: 13 asks for the p63.
    return QvtIsHaveItem(itemId) != 0;
}

// Gives the same answer as `check_plane_buy` for every id.
bool Ambiguitycheck_plane_buy(int itemId)
{
    return check_plane_buy(itemId);
}

void WixinShare(const engine::Rect& area)
{
    // A picture that was not written is not shared: the host would send an old one, or none.
    if (CommonUtil::ScreenShotToJpeg(area))
        ZanvoSdkOsWixinShare((engine::Files::writablePath() + CommonUtil::kScreenShotFile).c_str());
}

std::string BKResT(const std::string& name)
{
    return name + ".png";
}
