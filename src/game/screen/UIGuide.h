#pragma once

#include "game/widget/ModalLayer.h"

namespace engine {
class Label;
class Widget;
} // namespace engine

/// The one-time tutorials that lead a new player from the first start to the first upgrade.
enum class e_guide_type { EnterGame = 0, Strengthen = 1, UpgradeGun = 2 };

enum class GuideStatus { NotShown = 0, Due = 1, Done = 2 };

/// Darkens the screen, shows a tip and lifts one widget above the veil, so that only it can be pressed.
class UIGuide : public ModalLayer {
public:
    /// Null, with a log line, for a value that is none of the three guides or when the guide's scene is missing.
    static UIGuide* create(e_guide_type type);
    /// Creates a guide over `screen` and lifts `target`. Null as for `create`.
    static UIGuide* showOn(engine::Node& screen, e_guide_type type, engine::Widget* target);
    bool init(e_guide_type type);

    static GuideStatus getGuideShowStatus(e_guide_type type);
    static bool isDue(e_guide_type type) { return getGuideShowStatus(type) == GuideStatus::Due; }
    /// Does not flush the settings store.
    static void setGuideShowStatus(e_guide_type type, GuideStatus status);

    /// Lifts the widget in place; it keeps its listener. Null, or a widget without a parent, is ignored.
    void addGuideTarget(engine::Widget* target);
    /// Puts the lifted widget, if there is one, back where it was.
    void removeGuideTarget();
    /// Puts the widget back and removes the guide from its screen.
    void dismiss();

    /// The text is GB2312; null is ignored.
    void setGuideTips(const char* gbkText);

private:
    struct Origin {
        engine::Node* parent = nullptr;
        engine::Vec2 position;
        int z = 0;
    };

    e_guide_type m_type = e_guide_type::EnterGame;
    engine::Node* m_scene = nullptr;
    engine::Label* m_tip = nullptr;
    engine::Node* m_targetGroup = nullptr;
    engine::RefPtr<engine::Widget> m_target;
    Origin m_origin;
};
