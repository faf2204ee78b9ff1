#pragma once

#include "engine/scene/Layer.h"

class MoveCloud;

/// The drifting clouds, at dusk, behind every front-end screen.
class UIMoveCloudLayer : public engine::Layer {
public:
    static UIMoveCloudLayer* create() { return engine::create<UIMoveCloudLayer>(); }
    ~UIMoveCloudLayer() override;
    bool init();

    /// Starts the drift afresh; a change of scene cancels it.
    void move_map_and_cloud();

private:
    void initMapLayer();

    engine::RefPtr<MoveCloud> m_cloud;
};
