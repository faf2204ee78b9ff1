#pragma once

#include "engine/scene/Layer.h"
#include "game/hud/TalkNode.h"

#include <functional>

class BKTalkLayer;

namespace engine {
class BitmapLabel;
}

/// The briefing before a campaign stage: types each line on its speaker's panel and waits for a touch. After the last
/// line it removes itself, lets the display fly in and runs its call-back.
class Talking : public engine::Layer {
public:
    /// True while a briefing exists.
    static inline bool is_talking = false;
    /// True from the arrival of a speaker's panel until its line is ended.
    static inline bool is_anim_in_end = false;

    /// Reads the lines of the game manager's current scene.
    static Talking* create() { return engine::create<Talking>(); }
    ~Talking() override;
    bool init();

    /// Starts the briefing. One without lines ends on the next frame.
    void show_talk_1();
    void registerCallBack(std::function<void()> onEnd);
    bool touchBegan(const engine::Touch& touch) override;

private:
    void readXml(const char* path);
    const TalkNode& currentLine() const { return m_lines[static_cast<std::size_t>(m_current)]; }
    void showPanel();
    void logic();
    void show_next();
    void do_anim_out();
    void do_next();
    void finish();

    std::vector<TalkNode> m_lines;
    int m_current = 0;
    int m_shown = 0; ///< Characters typed; counts on past the line's end, which times the hint.
    BKTalkLayer* m_panel = nullptr;
    engine::BitmapLabel* m_label = nullptr;
    std::function<void()> m_onEnd;
};
