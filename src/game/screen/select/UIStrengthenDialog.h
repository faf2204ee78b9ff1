#pragma once

#include "game/widget/ModalLayer.h"

#include <functional>

namespace engine {
class Layout;
}

/// The warning that the plane is weaker than a gate asks for. Its frame is stacked from the layout's pieces and boxes
/// that are as high as their texts. Each button runs its call-back, if one is set, and closes the dialog.
class UIStrengthenDialog : public ModalLayer {
public:
    using Callback = std::function<void()>;

    /// Only `Upgrade` offers the strengthen button.
    enum class Advice { Upgrade = 1, BuyPlane = 2 };

    /// Null when the layout or the font is missing.
    static UIStrengthenDialog* creteUIDialog(int enemyPower, int playerPower, Advice advice)
    {
        return engine::create<UIStrengthenDialog>(enemyPower, playerPower, advice);
    }
    bool init(int enemyPower, int playerPower, Advice advice);

    void setCallBack(Callback onContinue, Callback onCancel, Callback onStrengthen);

private:
    // Each of these three puts a piece under the ones before it.
    engine::Vec2 stack(float height);
    void stackWidget(const char* name);
    engine::Vec2 stackBox(float height);

    void addPowerRow(engine::Vec2 position, const char* gbkCaption, int power, engine::Color color);
    void addWarning(Advice advice);
    void addUpgradeHint();
    void hideUpgradeHint();
    void close(const Callback& callback);

    engine::Layout* m_layout = nullptr;
    engine::Vec2 m_stackBottom;
    float m_width = 0;
    Callback m_onContinue;
    Callback m_onCancel;
    Callback m_onStrengthen;
};
