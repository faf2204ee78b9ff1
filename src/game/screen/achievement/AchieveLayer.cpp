/*
 * Lays out the achievements screen and opens the detail panels. A rebuild clears everything, adds
 * the heading with the count, and fills one menu with the icons and the close button. Tapping an
 * icon puts a panel on top, and the panel's dismissal runs the same rebuild. That removes the
 * panel and also refreshes the icons and the count from the stored states.
 */
#include "game/screen/achievement/AchieveLayer.h"

#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "game/data/Gb2312Literal.h"
#include "game/data/TextEncoding.h"
#include "game/screen/BoardParts.h"
#include "game/screen/achievement/AchieveItem.h"
#include "game/screen/achievement/AchievementState.h"
#include "game/widget/Scenery.h"

#include <fmt/core.h>

using engine::Vec2;

namespace {

constexpr Vec2 kTitlePosition{320, 780};
constexpr Vec2 kCountPosition{320, 719};
constexpr Vec2 kOrnamentOffset{182, 0};
constexpr float kCountFontSize = 30;

constexpr int kColumns = 5;
constexpr Vec2 kFirstIcon{123, 636};
constexpr float kColumnPitch = 98.5F;
constexpr int kRowPitch = 109;
constexpr float kIconScale = 1.20732F;
constexpr int kFirstIconTag = 100;

constexpr Vec2 kRewardBoxPosition{15, 15};
constexpr float kRewardBobTime = 0.8F;

constexpr Vec2 kPanelPosition{76, 456};
constexpr int kPanelZ = 100;

// Fills rows of five from left to right, going down the screen. Id 7 has column 2 and row 1, which
// gives x = 123 + 2 * 98.5 = 320 and y = 636 - 109 = 527.
Vec2 iconPosition(int id)
{
    const int column = id % kColumns;
    const int row = id / kColumns;
    return kFirstIcon + Vec2(kColumnPitch * static_cast<float>(column), -kRowPitch * row);
}

} // namespace

bool AchieveLayer::init()
{
    setKeypadEnabled(true);
    return true;
}

void AchieveLayer::reset()
{
    removeAllChildren();
    addHeading();

    engine::Menu* menu = engine::Menu::create();
    for (int id = 0; id < kAchievementCount; ++id)
        addAt(*menu, createIcon(E_ACHIEVEMENT{id}), iconPosition(id))->setTag(kFirstIconTag + id);
    menu->addChild(createCloseButton([] { requestScreen(ESceneControlID::Home); }));
    addChild(menu);
}

void AchieveLayer::addHeading()
{
    addAt(*this, spriteOf("scene_pick/bg.png"), kScreenCentre, -1);
    addAt(*this, spriteOf("AchieveList/title.png"), kTitlePosition);
    addAt(*this, spriteOf("AchieveList/sp.png"), kCountPosition - kOrnamentOffset);
    addAt(*this, spriteOf("AchieveList/sp.png"), kCountPosition + kOrnamentOffset);

    // The pattern is stored as GB2312 and converted at run time, so the compiler cannot check it
    // and fmt::runtime is needed. The sentence names the total first and the reached number
    // second, so the order of the arguments matters.
    const std::string count = fmt::format(fmt::runtime(IConvConvert_GBKToUTF8("你已获得{}个成就中的{}个"_gb2312)),
                                          kAchievementCount, getAchievedCount());
    if (auto* label = engine::Label::create(count, "Arial", kCountFontSize))
        addAt(*this, label, kCountPosition);
}

engine::MenuItem* AchieveLayer::createIcon(E_ACHIEVEMENT achievement)
{
    const AchievementInfo info = getAchievementInfo(achievement);
    const int state = getAchievementState(achievement);
    engine::Sprite* icon = spriteOf(state >= kAchievementReached ? info.icon : info.pressedIcon);
    // The bobbing box marks a reward that has not been collected. The test is for equality, so it
    // is absent once the state is 101.
    if (state == kAchievementReached)
        addAt(*icon, spriteOf("ui2/box.jpeg"), kRewardBoxPosition, 1)
            ->runAction(bobAt(kRewardBoxPosition, kRewardBobTime));

    auto* button =
        engine::MenuItem::create(icon, spriteOf(info.pressedIcon), [this, achievement] { on_icon(achievement); });
    // Scales the button as a whole, so the reward box, a child of the icon, grows with it.
    button->setScale(kIconScale);
    return button;
}

void AchieveLayer::on_icon(E_ACHIEVEMENT achievement)
{
    // The panel is a child of this layer, so the rebuild in the callback is what removes it.
    AchieveItem* panel = AchieveItem::create([this] { reset(); });
    panel->reset(achievement);
    addAt(*this, panel, kPanelPosition, kPanelZ);
}
