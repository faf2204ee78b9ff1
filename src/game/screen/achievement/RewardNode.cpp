/*
 * Lays out a reward as one row, appending an icon, a times sign and an amount for each kind that
 * is present. The running width is both the x of the next piece and, at the end, the width of the
 * node.
 */
#include "game/screen/achievement/RewardNode.h"

#include "engine/scene/Label.h"
#include "game/widget/Scenery.h"

namespace {

constexpr float kRowHeight = 35;
constexpr float kShieldScale = 0.7F;
// Negative, so the amount moves a little closer to the times sign.
constexpr float kGapAfterTimes = -4;
constexpr float kGapAfterAmount = 30;
constexpr float kAmountFontSize = 32;

} // namespace

void RewardNode::reset(E_ACHIEVEMENT achievement)
{
    removeAllChildren();
    // Appending only adds to the width, so a second fill would start to the right of the first
    // without this.
    m_width = 0;
    const AchievementReward reward = getAchievementInfo(achievement).reward;
    if (reward.coins > 0)
        append(spriteOf("temp/temp_coin.jpeg"), reward.coins);
    if (reward.shields > 0) {
        engine::Sprite* shield = frameSpriteOf("bar/btn_shield.png");
        shield->setScale(kShieldScale);
        append(shield, reward.shields);
    }
    if (reward.bombs > 0)
        append(frameSpriteOf("bar/btn_dz.png"), reward.bombs);
    if (reward.wingPlane > 0)
        append(spriteOf("shopping/icon_wingplane_2.png"), reward.wingPlane);
    if (reward.rebornCards > 0)
        append(spriteOf("ui3/shop/icon_reborn_card.png"), reward.rebornCards);
    // Has to follow the last append. A caller that centres the row through its anchor depends on
    // this size, which includes the gap after the last amount.
    setContentSize({m_width, kRowHeight});
}

void RewardNode::append(engine::Node* icon, int amount)
{
    const auto place = [this](engine::Node* piece, float gap) {
        addAt(*this, piece, {m_width, 0});
        m_width += piece->getContentSize().width + gap;
    };
    place(icon, 0);
    place(spriteOf("temp/temp_x.jpeg"), kGapAfterTimes);
    if (auto* label = engine::Label::create(std::to_string(amount), "Arial", kAmountFontSize))
        place(anchored(label, {0, 0.5F}), kGapAfterAmount);
}
