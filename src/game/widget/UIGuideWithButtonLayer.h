#pragma once

#include "engine/scene/Layer.h"

#include <vector>

/// The veil of a guided tip: darkens the screen and swallows touches everywhere but in its clear rectangles.
class UIGuideWithButtonLayer : public engine::Layer {
public:
    static constexpr int kZ = 200;
    static constexpr int kTag = 3122323;

    static UIGuideWithButtonLayer* create() { return engine::create<UIGuideWithButtonLayer>(); }
    /// A new veil on `parent`, at `kZ` with `kTag`, in place of any earlier child with that tag.
    static UIGuideWithButtonLayer* showOn(engine::Node& parent);
    bool init();

    /// Clears a rectangle, edges included, and fades the veil in afresh. There is no veil before the first call.
    void addClickableArea(int x, int y, int width, int height);
    bool touchBegan(const engine::Touch& touch) override;

private:
    struct BKRect {
        int x, y, width, height;
    };

    bool isClear(int x, int y) const;
    void rebuildVeil();

    std::vector<BKRect> m_areas;
};
