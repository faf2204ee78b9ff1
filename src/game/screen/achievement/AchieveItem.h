#pragma once

#include "game/data/Achievement.h"
#include "game/widget/ModalLayer.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The detail panel of one achievement, and the only place where its reward is handed out. While a reward waits,
/// a tap anywhere collects it; otherwise a touch anywhere asks for the panel to be closed.
class AchieveItem : public ModalLayer {
public:
    /// `onDismiss` is expected to remove the panel.
    static AchieveItem* create(std::function<void()> onDismiss)
    {
        return engine::create<AchieveItem>(std::move(onDismiss));
    }
    bool init(std::function<void()> onDismiss);

    /// The description of each achievement, in order, from the XML `table`; none, with a log line, when it is
    /// malformed.
    static std::vector<std::string> parseDescriptions(std::string_view table);

    /// Builds the panel afresh from the achievement's stored state.
    void reset(E_ACHIEVEMENT achievement);

    bool touchBegan(const engine::Touch& touch) override;

private:
    void init_menu();
    void init_record_view();
    void on_btn();

    std::function<void()> m_onDismiss;
    E_ACHIEVEMENT m_achievement = E_ACHIEVEMENT_PASS_STAGE_1;
    bool m_rewardWaits = false;
};
