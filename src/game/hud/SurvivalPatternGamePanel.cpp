/*
 * Adapts the normal panel to endless mode by building it whole, then hiding what the mode does not
 * use and putting a distance counter where the hits were. The best-distance line and the pause
 * menu are its other additions.
 */
#include "game/hud/SurvivalPatternGamePanel.h"

#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/RadialProgress.h"
#include "engine/ui/MenuItem.h"
#include "game/data/DesignSize.h"
#include "game/hud/SurvivalPatternPausePanel.h"
#include "game/widget/Scenery.h"

using namespace engine;

namespace {

constexpr Vec2 kOutOfReach{-200, -200};
constexpr float kBestLineSeconds = 10;

} // namespace

bool SurvivalPatternGamePanel::init()
{
    // The base must be built first, because setInfoBox replaces a box on the column it creates.
    if (!NormalGamePanel::init() || !setInfoBox("bar/sp_life_info.png"))
        return false;

    using Nodes = std::initializer_list<Node*>;
    // Hidden rather than removed, since the base class keeps its pointers to them.
    for (Node* node : Nodes{m_buttonBackdrop, m_bloodBackdrop, m_bloodBar, m_chargeGauge, m_lifeCount, m_bombLabel,
                            m_shieldLabel, m_chargeGlow})
        node->setVisible(false);
    for (Node* node : Nodes{m_chargeButton, m_bombButton, m_shieldButton, m_chargeGlow})
        node->setPosition(kOutOfReach);
    m_pauseButton->setPosition(Vec2(565, 927));

    // The distance digits take the same position, so the hits are blanked.
    m_hitCounter->setString("");
    m_distanceCounter.reset(createHitDigits());
    showCount(*m_distanceCounter, 0);
    return true;
}

void SurvivalPatternGamePanel::setKM(int distance)
{
    if (isRunning())
        showCount(*m_distanceCounter, distance);
}

void SurvivalPatternGamePanel::show_best_line()
{
    // Only the first call passes until the flag is cleared.
    if (std::exchange(m_bestLineShown, true))
        return;
    Sprite* line = addAt(*this, anchored(frameSpriteOf("bar/life_best_line.png"), {}), {0, kDesignHeight}, -1);
    // Falls from the top edge to 40 units below the bottom one.
    line->runAction(moveTo(kBestLineSeconds, {0, -40}));
}

void SurvivalPatternGamePanel::showPause()
{
    pushPauseScene(SurvivalPatternPausePanel::create());
}
