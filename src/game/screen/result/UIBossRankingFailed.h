#pragma once

#include "game/screen/result/UIBossRanking.h"

/// The modal result of a boss-mode gate that was lost: retry, go home or go to the upgrades.
class UIBossRankingFailed : public UIBossRanking {
public:
    /// Null when the layout is missing.
    static UIBossRankingFailed* create() { return engine::create<UIBossRankingFailed>(); }

private:
    bool initView() override;
    void on_btn_jixutiaozhan() override;
};
