#pragma once

#include "engine/scene/Node.h"

#include <string_view>

/// The title marquee of the boards: shows only within a fixed band of the screen, wherever the node is.
class RunningTitleNode : public engine::Node {
public:
    static RunningTitleNode* create() { return engine::create<RunningTitleNode>(); }

    /// Scrolls two copies of the picture from right to left, half a loop apart. A loop takes 4 s for each full
    /// hundred of `width`.
    void addSP(std::string_view picture, int width);
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;
};
