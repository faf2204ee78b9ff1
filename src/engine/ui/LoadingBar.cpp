/*
 * Draws the left part of a picture, cut off at the percentage.
 */
#include "engine/ui/LoadingBar.h"

#include "engine/scene/Sprite.h"

#include <algorithm>

namespace engine {

bool LoadingBar::loadTexture(std::string_view picture)
{
    Sprite* sprite = loadPicture(picture);
    if (sprite)
        setFace(sprite);
    return sprite != nullptr;
}

void LoadingBar::setPercent(int percent)
{
    m_percent = std::clamp(percent, 0, kFull);
}

void LoadingBar::draw(Renderer& renderer, const Transform& toWorld)
{
    // The cast relies on `loadTexture` setting nothing but a `Sprite` as the face.
    const auto* sprite = static_cast<const Sprite*>(face());
    if (!sprite || m_percent == 0)
        return;

    Rect area = getBounds();
    Rect source = sprite->getTextureRect();
    // Both rectangles get the same width, so the picture is cropped and not squeezed: 40 percent
    // of 200 gives 80 for each.
    area.width = source.width = area.width * static_cast<float>(m_percent) / kFull;
    Texture* texture = sprite->getTexture();
    renderer.drawQuad(makeQuad(toWorld, area, *texture, source, withAlpha(getColor(), getOpacity())), texture);
}

} // namespace engine
