#pragma once

#include "game/data/Achievement.h"
#include "game/data/user/DataUIBossSummay.h"
#include "game/data/user/DataUIPlaneUpgrade.h"
#include "game/data/user/DataUIStore.h"

#include <memory>

enum E_GAME_PANEL_BUTTON_LEFT_OR_RIGHT : int { E_GAME_PANEL_BUTTON_LEFT, E_GAME_PANEL_BUTTON_RIGHT };

/// The player's lasting choices and progress outside the progress store. Its own values live in the settings store.
class BKUserData : public DataUIStore, public DataUIPlaneUpgrade, public DataUIBossSummay {
public:
    static constexpr int kRankingBoxCount = 3;
    /// The stars that a campaign stage can earn.
    static constexpr int kMostStars = 3;

    /// Made and loaded on first use, which must come after `GameConfig::LoadData`.
    static BKUserData* shareBKUserData();

    /// Frees the singleton, if there is one.
    static void destroyInstance();

    /// Loads the upgrade and boss parts. The shop part is loaded when the store screen asks.
    void loadData();

    /// Flushes. A name that is no wing plane changes nothing.
    static void setCurrentUseWingPlane(const std::string& name);

    /// Both give "" for none.
    static std::string getWingPlaneNameByQvtID(int itemId);
    static std::string getCurrentUseWingPlane();

    /// Does not flush. A name that is no plane changes nothing.
    static void setCurrentUsePlane(const std::string& name);

    /// The p40 until another is chosen.
    static std::string getCurrentUsePlaneName();

    /// The fighting value of the plane and wing plane in use; 0 until a plane is chosen.
    int getCurrentUserPlaneFight() const;

    static E_GAME_PANEL_BUTTON_LEFT_OR_RIGHT getGamePanelButtonLeftOrRight();
    static void setGamePanelButtonLeftOrRight(E_GAME_PANEL_BUTTON_LEFT_OR_RIGHT side);

    /// The highest campaign stage passed, or -1.
    static int getScenePassID();
    static int getScenePassCount() { return getScenePassID() + 1; }
    static void setScenePass(int stage);

    /// The stars of a campaign stage, or -1.
    static int getScene3StarInfoBySceneID(int stage);
    static void setScene3StarInof(int stage, int stars);

    /// The number of stages with three stars, not counting the last stage.
    static int getScene3StarCount();

    /// The leaderboards' reward boxes: collected, earned, and whether one is waiting. Other numbers are ignored.
    static void user_has_geted_ranking_box(int box);
    static void set_got_ranking_box(int box);
    static bool check_user_if_he_has_ranking_box_waitting_to_get(int box);

    static bool check_user_if_he_has_achieve_box_waitting_to_get(E_ACHIEVEMENT id);

    /// The lives that a stage starts with.
    static int get_user_life_count_in_boss_model() { return 1; }
    static int get_user_life_count_in_normal_model() { return 2; }

    /// The completion percentage. A new best is reported to the host.
    static int get_wangchengdu();

    /// Settings that are not obscured.
    static void setKI(const char* key, int value);
    static void setKS(const char* key, const std::string& text);
    static std::string getKS(const char* key, const std::string& defaultText);

private:
    static std::unique_ptr<BKUserData> m_instance;
};
