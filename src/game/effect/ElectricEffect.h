#pragma once

#include "engine/scene/Layer.h"
#include "game/effect/ElectricFlow.h"

/// A flickering bolt between two nodes. It sits on the start node, turned so that its y axis points at the target,
/// and removes itself when its time is up.
class ElectricEffect : public engine::Layer {
public:
    /// Without strands.
    static ElectricEffect* create() { return engine::create<ElectricEffect>(); }
    /// A bolt of three strands.
    static ElectricEffect* CreateElectricEffect(int x, int y, ElectricEffectType type, engine::Color colour);

    bool init();

    /// The strand is good until the next is added.
    ElectricFlow& AddFlow(engine::Color colour);
    /// Every strand drops its nodes.
    void Reset();

    /// The bolt keeps both nodes alive.
    void setAtNode(engine::Node* start) { m_start.reset(start); }
    /// Lays out the strands, so the start node must be set.
    void setShootTo(engine::Node* target);

    void doDraw();
    /// Restarts the bolt's time.
    void setDuration(float seconds);

    void update(float dt) override;
    void draw(engine::Renderer& renderer, const engine::Transform& toWorld) override;

    const std::vector<ElectricFlow>& strands() const { return m_strands; }

private:
    /// Returns the bolt's length.
    float aim();

    std::vector<ElectricFlow> m_strands;
    int m_samplesPerInterval = 10;
    ElectricEffectType m_type = ElectricEffectType::CatmullRom;
    engine::RefPtr<engine::Node> m_start;
    engine::RefPtr<engine::Node> m_target;
    bool m_drawing = false;
    float m_duration = 0;
    float m_elapsed = 0;
};
