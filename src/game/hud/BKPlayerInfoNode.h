#pragma once

#include "engine/scene/Node.h"

namespace engine {
class AtlasLabel;
}

/// The pause menu's coin bar, in the top left corner: the stored coins and those of the run, kept up to date.
class BKPlayerInfoNode : public engine::Node {
public:
    /// Null when its pictures are missing.
    static BKPlayerInfoNode* create() { return engine::create<BKPlayerInfoNode>(); }
    bool init();
    void onEnter() override;
    void onExit() override;

    void setupOnePlayer() { refresh(); }
    void setupTwoPlayer() { refresh(); }

private:
    void refresh();

    engine::AtlasLabel* m_coinLabel = nullptr;
    engine::Node* m_background = nullptr;
    engine::Node* m_foreground = nullptr;
};
