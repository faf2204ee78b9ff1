/*
 * Fills the panel's bounds with its colour, and draws nothing when fill alpha and opacity multiply
 * to zero.
 */
#include "engine/ui/Panel.h"

#include "engine/render/Renderer.h"

namespace engine {

void Panel::draw(Renderer& renderer, const Transform& toWorld)
{
    const auto alpha = static_cast<std::uint8_t>(m_fill.a * getOpacity() / kOpaque);
    if (alpha > 0)
        renderer.fillRect(toWorld, getBounds(), withAlpha(m_fill.rgb(), alpha));
}

} // namespace engine
