#pragma once

#include "game/screen/FrontScreen.h"
#include "game/screen/select/GateStart.h"

namespace engine {
class MenuItem;
class Sprite;
} // namespace engine

/// One page of the stage select: six stages from top to bottom, the locked ones in grey.
class UiSceneSelect : public FrontScreen {
public:
    static constexpr int kSlots = kStagesPerGrade;

    static UiSceneSelect* create() { return engine::create<UiSceneSelect>(); }
    bool init();

    /// Stages below this number can be flown: those passed, and one more.
    static int unlockedCount();

    /// A stage's picture as it lies on its page.
    static engine::Sprite* createTile(int stage);

    /// Makes this the page with that number, and builds its grey tiles, hidden.
    void setup(int page);
    /// Shows the grey tiles and builds the page's buttons afresh.
    void fix_view();

private:
    int firstStage() const { return m_page * kSlots; }
    engine::MenuItem* createStageButton(int stage);
    void on_choose_a_scene(int stage);
    static void goto_game(int stage);

    int m_page = 0;
    int m_unlocked = 0;
};
