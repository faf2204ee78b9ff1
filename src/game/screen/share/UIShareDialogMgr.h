#pragma once

#include "engine/scene/Layer.h"
#include "game/data/ShareScores.h"

/// Listens for granted planes while it is in the running scene, awards their share points and opens the
/// share dialog. Several grants within a second give one dialog, for the last of them.
class UIShareDialogMgr : public engine::Layer {
public:
    static UIShareDialogMgr* create() { return engine::create<UIShareDialogMgr>(); }

    void onEnter() override;
    void onExit() override;

    static int getScoreWithItemID(E_SCORE_ITEM item);

private:
    void showShareDialog(int item);
    void showShareDialogDelay();
    void addScoreAndShowDialog(int points);

    E_SCORE_ITEM m_pendingItem = E_SCORE_ITEM_P0;
};
