/*
 * Models a strand as a row of wandering nodes with a curve sampled through them. layOut creates
 * the nodes, fitTo adapts their number to the bolt's length, and update moves them. The result
 * reaches the screen only through flicker, which stores the points and alpha that draw reads, so
 * it must run after the nodes change.
 */
#include "game/effect/ElectricFlow.h"

#include "game/data/Random.h"

#include <algorithm>

namespace {

constexpr float kNodeSpacing = 80;
constexpr float kRadiusPerNode = 30;
constexpr float kAddedNodeRadius = 20;
constexpr float kNodeSpeedFactor = 10;
constexpr int kLeastAlpha = 32;
constexpr float kAlphaRange = 160;
constexpr int kAlphaPerPixel = 32;
constexpr std::uint8_t kSideAlpha = 80;

/// 0 at both ends of a strand of `count` nodes, and largest in its middle.
float radiusAt(std::size_t index, std::size_t count)
{
    // For 5 nodes the middle is 2 and the radii are 0, 30, 60, 30 and 0. The count must be at
    // least 1, as count - 1 is unsigned.
    const float middle = static_cast<float>(count - 1) / 2;
    return (middle - std::abs(static_cast<float>(index) - middle)) * kRadiusPerNode;
}

} // namespace

ElectricFlow::ElectricFlow(engine::Color colour, ElectricEffectType type, int samplesPerInterval)
    : m_colour(colour)
    , m_type(type)
    , m_samplesPerInterval(samplesPerInterval)
{
}

void ElectricFlow::AddNode(engine::Vec2 point, float radius, float speedFactor)
{
    m_nodes.emplace_back(point, radius, speedFactor);
}

void ElectricFlow::setupElecNodeById(std::size_t index, engine::Vec2 point)
{
    if (index < m_nodes.size())
        m_nodes[index].setPosition(point);
}

void ElectricFlow::layOut(float length)
{
    // A length of 200 gives 3 nodes, at 0, 80 and 200: the last takes the exact length, so the
    // final gap can exceed the spacing.
    const std::size_t count = static_cast<std::size_t>(length / kNodeSpacing) + 1;
    for (std::size_t i = 0; i < count; ++i) {
        const float y = i + 1 == count ? length : kNodeSpacing * static_cast<float>(i);
        AddNode({0, y}, radiusAt(i, count), kNodeSpeedFactor);
    }
}

void ElectricFlow::fitTo(float length)
{
    // With 5 nodes the span is 400: a length above 480 adds a node, one below 400 drops the last,
    // and the range between keeps the count steady.
    const float span = kNodeSpacing * static_cast<float>(m_nodes.size());
    if (length > span + kNodeSpacing) {
        AddNode({0, length}, kAddedNodeRadius, kNodeSpeedFactor);
        // A new node shifts the middle, so all radii are worked out again. A node uses its new
        // radius from its next jump back.
        for (std::size_t i = 0; i < m_nodes.size(); ++i)
            m_nodes[i].setRadius(radiusAt(i, m_nodes.size()));
        return;
    }
    if (length < span && m_nodes.size() > 2)
        m_nodes.pop_back();
    // Without nodes the index wraps to the largest value, which setupElecNodeById ignores.
    setupElecNodeById(m_nodes.size() - 1, {0, length});
}

void ElectricFlow::update()
{
    for (EletricNode& node : m_nodes)
        node.update();
}

void ElectricFlow::flicker()
{
    // In the order of ElectricEffectType, whose value is the index.
    constexpr void (*kCurves[])(PrimitiveUtil::Points&, PrimitiveUtil::Nodes,
                                int) = {PrimitiveUtil::DrawLine, PrimitiveUtil::DrawBezierCurve,
                                        PrimitiveUtil::DrawCatmullRomCurve, PrimitiveUtil::DrawRadnom};
    m_points.clear();
    if (m_nodes.empty())
        return;
    kCurves[static_cast<int>(m_type)](m_points, m_nodes, m_samplesPerInterval);
    m_alpha = kLeastAlpha + static_cast<int>(Random::unit() * kAlphaRange);
}

void ElectricFlow::draw(engine::Renderer& renderer, const engine::Transform& toWorld) const
{
    const int width = m_alpha / kAlphaPerPixel;
    const int sideWidth = std::max(width / 2, 1);
    const engine::Color4 core = engine::withAlpha(engine::kWhite, static_cast<std::uint8_t>(m_alpha));
    const engine::Color4 side = engine::withAlpha(m_colour, kSideAlpha);
    // Written as i + 1 so that an empty list of points does not wrap around.
    for (std::size_t i = 0; i + 1 < m_points.size(); ++i) {
        const auto drawPiece = [&](int shift, int thickness, engine::Color4 colour) {
            const engine::Vec2 offset(shift, 0);
            renderer.drawLine(toWorld, m_points[i] + offset, m_points[i + 1] + offset, static_cast<float>(thickness),
                              colour);
        };
        drawPiece(0, width, core);
        drawPiece(width, sideWidth, side);
        drawPiece(-width, sideWidth, side);
    }
}
