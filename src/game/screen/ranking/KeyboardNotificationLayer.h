#pragma once

#include "engine/input/TextInput.h"
#include "engine/scene/Layer.h"

/// Tells a tap on one tracked node from a tap elsewhere, and keeps that node clear of the on-screen keyboard.
/// It sees every touch before menus do, and lets it pass.
class KeyboardNotificationLayer : public engine::Layer, public engine::KeyboardObserver {
public:
    KeyboardNotificationLayer();

    bool touchBegan(const engine::Touch& /*touch*/) override { return true; }
    void touchEnded(const engine::Touch& touch) override;
    void keyboardWillShow(const engine::Rect& covered) override;

protected:
    /// `node` is a child that is anchored at its centre.
    void track(engine::Node* node) { m_tracked = node; }
    virtual void onClickTrackNode(bool clicked) = 0;

private:
    engine::Node* m_tracked = nullptr;
};
