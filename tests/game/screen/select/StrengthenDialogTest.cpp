/*
 * Builds the dialog once for each kind of advice and checks how its warning is broken into lines
 * and how large the label is. The label is found by a phrase that both warnings contain, since the
 * test has no other handle on it.
 */
#include "engine/scene/Label.h"
#include "game/screen/select/UIStrengthenDialog.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

namespace {

using Advice = UIStrengthenDialog::Advice;
using StrengthenDialog = EngineTest;

const engine::Label* warningOf(const UIStrengthenDialog& dialog)
{
    for (const auto& child : dialog.getChildren()) {
        const auto* label = dynamic_cast<const engine::Label*>(child.get());
        // The cast gives null for children that are no labels, so it is tested before the text is
        // read.
        if (label && label->getString().find("继续战斗") != std::string::npos)
            return label;
    }
    return nullptr;
}

TEST_F(StrengthenDialog, TheWarningBreaksBetweenSentencesAndKeepsTheHeightOfItsLines)
{
    struct Case {
        Advice advice;
        std::vector<std::string> lines;
        float height;
    };
    // The heights are one line of 26 more than the text needs: one line gives 52 and two lines
    // give 78. The width stays 21 * 26 = 546 in both cases.
    const Case cases[]{
        {Advice::Upgrade, {"你的战力低于敌人战力，是否继续战斗？"}, 2 * 26},
        {Advice::BuyPlane, {"你的战力低于敌人战力，建议购买新的战机！", "是否继续战斗？"}, 3 * 26},
    };
    for (const Case& c : cases) {
        UIStrengthenDialog* dialog = add(UIStrengthenDialog::creteUIDialog(5000, 100, c.advice));
        ASSERT_TRUE(dialog);
        const engine::Label* warning = warningOf(*dialog);
        ASSERT_TRUE(warning);
        EXPECT_EQ(warning->lines(), c.lines);
        EXPECT_EQ(warning->getContentSize(), engine::Size(21 * 26, c.height));
        dialog->removeFromParent();
    }
}

} // namespace
