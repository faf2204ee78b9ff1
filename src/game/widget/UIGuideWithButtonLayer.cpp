/*
 * Keeps one list of rectangles for two uses: the shade is painted from it pixel by pixel, and
 * touches are tested against it, so what looks clear also lets touches through. Each rectangle
 * added repaints the whole picture. The new sprite then takes the place of the old one.
 */
#include "game/widget/UIGuideWithButtonLayer.h"

#include "engine/action/Actions.h"
#include "engine/render/Image.h"
#include "game/data/DesignSize.h"
#include "game/widget/Scenery.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Color4 kShade{0, 0, 0, 179};
constexpr Color4 kClear{0, 0, 0, 0};
constexpr float kFadeSeconds = 1;

} // namespace

UIGuideWithButtonLayer* UIGuideWithButtonLayer::showOn(Node& parent)
{
    parent.removeChildByTag(kTag);
    UIGuideWithButtonLayer* veil = create();
    parent.addChild(veil, kZ, kTag);
    return veil;
}

bool UIGuideWithButtonLayer::init()
{
    listenForTouches(kMenuTouchPriority, true);
    return true;
}

void UIGuideWithButtonLayer::addClickableArea(int x, int y, int width, int height)
{
    m_areas.push_back({x, y, width, height});
    rebuildVeil();
}

bool UIGuideWithButtonLayer::touchBegan(const Touch& touch)
{
    return !isClear(static_cast<int>(touch.location.x), static_cast<int>(touch.location.y));
}

bool UIGuideWithButtonLayer::isClear(int x, int y) const
{
    return std::ranges::any_of(m_areas, [x, y](const BKRect& area) {
        // With x 10 and width 5, columns 10 to 15 match, which makes six.
        return x >= area.x && x <= area.x + area.width && y >= area.y && y <= area.y + area.height;
    });
}

void UIGuideWithButtonLayer::rebuildVeil()
{
    Image image(static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.at(x, y) = isClear(x, y) ? kClear : kShade;
    }

    // The tag serves twice: here for the sprite within this layer, in showOn() for the layer
    // within its parent.
    removeChildByTag(kTag);
    Sprite* veil =
        addAt(*this, Sprite::createWithTexture(Texture::create(image, PixelFormat::Rgba8888)), kScreenCentre);
    // Touches count y upwards, so row 0 of the picture has to end up at the bottom of the sprite.
    veil->setFlipY(true);
    veil->setTag(kTag);
    veil->setOpacity(0);
    veil->runAction(fadeIn(kFadeSeconds));
}
