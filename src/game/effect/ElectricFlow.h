#pragma once

#include "engine/render/Renderer.h"
#include "game/effect/PrimitiveUtil.h"

enum class ElectricEffectType { Line = 0, Bezier = 1, CatmullRom = 2, Random = 3 };

/// One strand of a lightning bolt, along the bolt's y axis.
class ElectricFlow {
public:
    ElectricFlow(engine::Color colour, ElectricEffectType type, int samplesPerInterval);

    void AddNode(engine::Vec2 point, float radius, float speedFactor);
    /// Moves a node until its next jump back; an index outside the strand is ignored.
    void setupElecNodeById(std::size_t index, engine::Vec2 point);
    void clearNodes() { m_nodes.clear(); }

    /// Adds nodes 80 px apart, the last at `length`; those in the middle wander furthest.
    void layOut(float length);
    /// Follows a change of the bolt's length by at most one node.
    void fitTo(float length);

    /// Moves every node one step.
    void update();
    /// Chooses the curve, brightness and width that `draw` shows. Drawing itself takes no random numbers, so that a
    /// run is the same whether or not it is drawn.
    void flicker();
    void draw(engine::Renderer& renderer, const engine::Transform& toWorld) const;

    const std::vector<EletricNode>& nodes() const { return m_nodes; }
    const PrimitiveUtil::Points& points() const { return m_points; }

private:
    std::vector<EletricNode> m_nodes;
    engine::Color m_colour;
    ElectricEffectType m_type;
    int m_samplesPerInterval;
    PrimitiveUtil::Points m_points;
    int m_alpha = 0;
};
