/*
 * Shows one achievement in a panel whose content follows from its stored state. A rebuild reads
 * that state once and derives the background, the marker, the lamps and the choice between a
 * collect button and a plain reward row. Collecting marks the reward as taken, grants it, saves,
 * and rebuilds the panel, which then shows the reward row and can be dismissed by a touch.
 * Descriptions come from an XML file that is read on first use and kept for later panels.
 */
#include "game/screen/achievement/AchieveItem.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "game/data/DesignSize.h"
#include "game/data/ItemId.h"
#include "game/data/ItemNames.h"
#include "game/data/save/ProgressStore.h"
#include "game/data/user/DataUIStore.h"
#include "game/screen/FrontScreen.h"
#include "game/screen/achievement/AchieveProgressBar.h"
#include "game/screen/achievement/AchievementState.h"
#include "game/screen/achievement/RewardNode.h"
#include "game/widget/Scenery.h"

#include <tinyxml2.h>

using engine::Vec2;

namespace {

constexpr const char* kDescriptionFile = "xml/achievement_text.xml";

constexpr engine::Color4 kVeilColor{0, 0, 0, 178};
// Reaches one screen beyond the panel's origin to the left and below, and two to the right and
// above, so it still covers the whole screen when the panel stands away from the screen's corner.
constexpr engine::Rect kVeil{-kDesignWidth, -kDesignHeight, 3 * kDesignWidth, 3 * kDesignHeight};
constexpr Vec2 kTitlePosition{148, 127};
constexpr Vec2 kMarkerPosition{-10, 9};
constexpr Vec2 kProgressPosition{279, 128};
constexpr Vec2 kDescriptionPosition{245, 84};
constexpr float kDescriptionFontSize = 32;
constexpr Vec2 kRewardPosition{255, 35};
/// Far larger than the screen, so that any tap collects.
constexpr engine::Size kCollectArea{10000, 10000};

std::vector<std::string> loadFromXML()
{
    const std::optional<std::string> bytes = engine::Files::read(kDescriptionFile);
    return bytes ? AchieveItem::parseDescriptions(*bytes) : std::vector<std::string>{};
}

// Looks the text up by the achievement's number, so the file must list its entries in the order of
// the enum. A number past the end of the list gives an empty text.
std::string descriptionOf(E_ACHIEVEMENT achievement)
{
    static std::vector<std::string> descriptions;
    // An empty list also stands for a failed load, so the file is tried again at the next call.
    if (descriptions.empty())
        descriptions = loadFromXML();
    const auto index = static_cast<std::size_t>(achievement);
    return index < descriptions.size() ? descriptions[index] : "";
}

const char* markerOf(int state)
{
    if (state == kAchievementRewardTaken)
        return "AchieveList/listitem/already_reword.png";
    return state == kAchievementReached ? "AchieveList/listitem/box_on.png" : "AchieveList/listitem/box_off.png";
}

// Amounts of zero or less are skipped. A wing plane is handed out once, whatever its amount, while
// the other rewards pass their amount on.
void grant(const AchievementReward& reward)
{
    if (reward.coins > 0)
        QvtAddCoin(reward.coins);
    if (reward.bombs > 0)
        QvtSetHaveItem(ItemId::kBomb, reward.bombs);
    if (reward.shields > 0)
        QvtSetHaveItem(ItemId::kShield, reward.shields);
    if (reward.wingPlane > 0)
        DataUIStore::get_thing(ItemName::kZhuizong, 1);
    if (reward.rebornCards > 0)
        DataUIStore::get_thing(ItemName::kRebornCard, reward.rebornCards);
}

} // namespace

std::vector<std::string> AchieveItem::parseDescriptions(std::string_view table)
{
    tinyxml2::XMLDocument document;
    if (document.Parse(table.data(), table.size()) != tinyxml2::XML_SUCCESS || !document.RootElement()) {
        engine::logError("AchieveItem::loadFromXML cannot parse {}", kDescriptionFile);
        return {};
    }

    std::vector<std::string> texts;
    // An entry without text still adds an empty string. Leaving it out would shift the later
    // descriptions to the wrong achievements.
    for (const auto* entry = document.RootElement()->FirstChildElement(); entry; entry = entry->NextSiblingElement())
        texts.emplace_back(entry->GetText() ? entry->GetText() : "");
    return texts;
}

bool AchieveItem::init(std::function<void()> onDismiss)
{
    m_onDismiss = std::move(onDismiss);
    return true;
}

void AchieveItem::reset(E_ACHIEVEMENT achievement)
{
    removeAllChildren();
    m_achievement = achievement;
    const int state = getAchievementState(achievement);
    // True for exactly 100. Below that there is nothing to collect, and at 101 the reward has been
    // taken.
    m_rewardWaits = state == kAchievementReached;

    addAt(*this, engine::ColorLayer::create(kVeilColor, kVeil.size()), kVeil.origin(), -2);
    const char* background =
        state >= kAchievementReached ? "AchieveList/listitem/bg1.png" : "AchieveList/listitem/bg_2.png";
    addChild(anchored(spriteOf(background), {}), -1);
    addAt(*this, spriteOf(getAchievementInfo(achievement).titlePicture), kTitlePosition);
    if (m_rewardWaits)
        init_menu();
    else
        init_record_view();
    addAt(*this, anchored(spriteOf(markerOf(state)), {}), kMarkerPosition);
    // A state of 55 gives 0.55 and lights five lamps. A taken reward gives 1.01, which the bar
    // ignores, so it keeps the fully lit look it was created with.
    addAt(*this, AchieveProgressBar::create(), kProgressPosition)
        ->setProgress(static_cast<float>(state) / static_cast<float>(kAchievementReached));
    if (auto* description = engine::Label::create(descriptionOf(achievement), "Arial", kDescriptionFontSize))
        addAt(*this, description, kDescriptionPosition);
}

// Puts each button picture in the middle of a huge holder. The holder gives the menu item its
// size, so a tap far from the picture still collects.
void AchieveItem::init_menu()
{
    const auto image = [](const char* picture) {
        return holderOf(spriteOf(picture), kCollectArea, kCollectArea.centre());
    };
    auto* collect =
        engine::MenuItem::create(image("AchieveList/listitem/btn_get_reword.png"),
                                 image("AchieveList/listitem/btn_get_reword_pressed.png"), [this] { on_btn(); });
    collect->setPosition(kRewardPosition);
    addChild(engine::Menu::create({collect}));
}

void AchieveItem::init_record_view()
{
    addAt(*this, anchored(RewardNode::create(), {0.5F, 0}), kRewardPosition)->reset(m_achievement);
}

void AchieveItem::on_btn()
{
    // The new state has to be stored before the rebuild below, which reads it again. Otherwise the
    // collect button would come back and the reward could be taken twice.
    setAchievementState(m_achievement, kAchievementRewardTaken);
    grant(getAchievementInfo(m_achievement).reward);
    // Writes the taken mark and the granted items together, since setting the state does not flush
    // by itself.
    saveProgress();
    reset(m_achievement);
}

bool AchieveItem::touchBegan(const engine::Touch& /*touch*/)
{
    // While a reward waits, a touch does not close the panel, so the player cannot dismiss it by
    // accident before collecting.
    if (!m_rewardWaits && m_onDismiss)
        m_onDismiss();
    return true;
}
