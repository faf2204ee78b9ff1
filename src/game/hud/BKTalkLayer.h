#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

/// A speaker's panel in the briefing. It starts to come in when it is created, and sets `Talking::is_anim_in_end` when
/// it has arrived.
class BKTalkLayer : public engine::Layer {
public:
    virtual void do_anim_in() = 0;
    /// One blink of the hint that the line is complete.
    virtual void do_anim_next() = 0;
    virtual void do_anim_out() = 0;
    /// The top left corner of the text, on the screen.
    virtual engine::Vec2 getTextPosition() const = 0;

protected:
    /// The portrait flickers into view after `wait`, like a picture on a poor radio link.
    void tuneInPortrait(float wait, float firstFade, float lastFade);
    /// The badge is the last to arrive.
    void showBadgeAfter(float wait);
    void fadeOutSpeaker();

    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_title = nullptr;
    engine::Sprite* m_portrait = nullptr;
    engine::Sprite* m_hint = nullptr;
    engine::Sprite* m_badge = nullptr;

private:
    static void on_anim_in_end();
};

/// Headquarters: the portrait on the left.
class BKTalkLayer1 : public BKTalkLayer {
public:
    static BKTalkLayer1* create() { return engine::create<BKTalkLayer1>(); }
    bool init();

    void do_anim_in() override;
    void do_anim_next() override;
    void do_anim_out() override;
    engine::Vec2 getTextPosition() const override { return {315, 267}; }
};

/// The pilot: the portrait on the right.
class BKTalkLayer2 : public BKTalkLayer {
public:
    static BKTalkLayer2* create() { return engine::create<BKTalkLayer2>(); }
    bool init();

    void do_anim_in() override;
    void do_anim_next() override;
    void do_anim_out() override;
    engine::Vec2 getTextPosition() const override { return {25, 215}; }
};
