#pragma once

#include "game/data/user/DataUIPlaneUpgrade.h"
#include "game/screen/FrontScreen.h"

#include <string>

namespace engine {
class Layout;
class Widget;
} // namespace engine

class PlayerBase;
class UIEmenyLayer;
class UIGuide;
struct UpgradeProperty;

/// Sells the next defense, attack or charge grade of the current plane, and shows the chosen one at work.
class UIPlaneUpgrade : public FrontScreen {
public:
    /// Null when the layout is missing or the plane cannot be built.
    static UIPlaneUpgrade* create() { return engine::create<UIPlaneUpgrade>(); }
    bool init();

    void onEnter() override;
    void update(float dt) override;
    void keyBackClicked() override;

private:
    void initData();
    bool initView();
    bool initPlane();
    void initEmenyLayer();
    void initGuideLine();

    int gradeOf(const UpgradeProperty& property) const;
    void update_bar();
    void refreshCoins() override { update_bar(); }

    void on_btn_upgrade(const UpgradeProperty& property);
    static bool test_money_enough(int price);
    void on_btn_back();
    void showGuideUpdate();

    void choose(const UpgradeProperty& property);
    void resetPlaneAndEnemy();
    void show_defense(int grade);
    void show_attack(int grade);
    void show_xuli(int grade);
    void showBlood(bool shown);

    engine::Layout* m_layout = nullptr;
    std::string m_planeName;
    BKPlaneUpgradeInfo m_info;
    PlayerBase* m_plane = nullptr;
    UIEmenyLayer* m_sandbox = nullptr;
    UIGuide* m_guide = nullptr;
    float m_totalBlood = 0;
    float m_blood = 0;
};
