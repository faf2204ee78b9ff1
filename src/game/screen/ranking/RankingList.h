#pragma once

#include "game/screen/ranking/RankingBoard.h"

/// The leaderboard of the campaign, with the reward boxes of the first three places. Boxes count from 0.
class RankingList : public RankingBoard {
public:
    /// Null when the layout is missing.
    static RankingList* create() { return engine::create<RankingList>(); }
    bool init();

    void keyBackClicked() override;

private:
    static engine::Vec2 boxPosition(int box);
    static engine::MenuItem* createBoxButton(int box, engine::MenuItem::Callback onPress);

    void addBoxes();
    void addWaitingBox(int box);
    void addSparkle();
    void showDialogBox(int box);
    void payReward(int box);
    void showGuideLineLayer();

    bool m_rewardDialogOpen = false;
};
