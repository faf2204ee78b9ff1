/*
 * Keeps a set of lightning strands stretched between two nodes for a limited time. The start node
 * and then the target must be set, which lays out the strands; doDraw then switches the bolt on.
 * From there each update turns the bolt towards its target, fits and moves the strands and picks a
 * new curve, which draw only shows.
 */
#include "game/effect/ElectricEffect.h"

#include "game/util/GeometryUtil.h"

namespace {

constexpr int kBoltStrands = 3;
constexpr int kBoltSamples = 4;

} // namespace

ElectricEffect* ElectricEffect::CreateElectricEffect(int x, int y, ElectricEffectType type, engine::Color colour)
{
    ElectricEffect* bolt = create();
    bolt->setPlacedByCorner(false);
    bolt->setAnchorPoint({0, 0});
    bolt->setPosition({x, y});
    // Set before the loop because AddFlow copies the sample count and type into each strand.
    bolt->m_samplesPerInterval = kBoltSamples;
    bolt->m_type = type;
    for (int i = 0; i < kBoltStrands; ++i)
        bolt->AddFlow(colour);
    return bolt;
}

bool ElectricEffect::init()
{
    scheduleUpdate();
    return true;
}

ElectricFlow& ElectricEffect::AddFlow(engine::Color colour)
{
    return m_strands.emplace_back(colour, m_type, m_samplesPerInterval);
}

void ElectricEffect::Reset()
{
    for (ElectricFlow& strand : m_strands)
        strand.clearNodes();
}

void ElectricEffect::setShootTo(engine::Node* target)
{
    m_target.reset(target);
    if (!m_start || !m_target)
        return;
    // Laying out appends nodes, so a bolt that is aimed again needs Reset first.
    const float length = aim();
    for (ElectricFlow& strand : m_strands)
        strand.layOut(length);
}

void ElectricEffect::doDraw()
{
    m_drawing = true;
    for (ElectricFlow& strand : m_strands)
        strand.flicker();
}

void ElectricEffect::setDuration(float seconds)
{
    m_duration = seconds;
    m_elapsed = 0;
}

float ElectricEffect::aim()
{
    // The two positions are compared as they stand, so both nodes and the bolt must share one
    // coordinate space.
    const engine::Vec2 reach = m_target->getPosition() - m_start->getPosition();
    setPosition(m_start->getPosition());
    setRotation(GeometryUtil::kUp - GeometryUtil::calculateVectorAngle(reach.x, reach.y));
    return reach.length();
}

void ElectricEffect::update(float dt)
{
    if (!m_drawing || !m_start || !m_target)
        return;
    // Tested before dt is added, so a duration of 0 ends the bolt at its first active update.
    // Nothing may touch the bolt after removeFromParent, which may release it.
    if (m_elapsed >= m_duration) {
        m_drawing = false;
        removeFromParent();
        return;
    }
    m_elapsed += dt;
    const float length = aim();
    for (ElectricFlow& strand : m_strands) {
        strand.fitTo(length);
        strand.update();
        strand.flicker();
    }
}

void ElectricEffect::draw(engine::Renderer& renderer, const engine::Transform& toWorld)
{
    if (!m_drawing)
        return;
    for (const ElectricFlow& strand : m_strands)
        strand.draw(renderer, toWorld);
}
