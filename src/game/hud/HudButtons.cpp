/*
 * Creates the bomb, charge and shield buttons at their places on the left, and moves nodes across
 * the screen. Creation takes no notice of the player's chosen side: the caller asks areOnRight and
 * then applies the mirror function that suits the node. Mirroring starts from the current
 * position, so it must be done once per change of side.
 */
#include "game/hud/HudButtons.h"

#include "game/data/DesignSize.h"
#include "game/data/user/BKUserData.h"
#include "game/widget/Scenery.h"

using namespace engine;

namespace HudButtons {

namespace {

constexpr Vec2 kBombCorner{3, 312};
constexpr Size kBombArea{93, 80};
constexpr Vec2 kBombInArea{52, 52};

MenuItem* createRoundButton(const char* normal, const char* dark, Vec2 position, MenuItem::Callback onPress)
{
    // The dark frame serves as both the pressed and the disabled image, as a separate sprite for
    // each.
    MenuItem* button =
        MenuItem::create(frameSpriteOf(normal), frameSpriteOf(dark), frameSpriteOf(dark), std::move(onPress));
    button->setPosition(position);
    return button;
}

} // namespace

MenuItem* createBomb(Sprite* picture, MenuItem::Callback onPress)
{
    // A lambda, because the pressed and disabled states each need their own holder.
    const auto dark = [] { return holderOf(frameSpriteOf("bar/btn_dz_disable.png"), kBombArea, kBombInArea); };
    MenuItem* button = MenuItem::create(holderOf(picture, kBombArea, kBombInArea), dark(), dark(), std::move(onPress));
    button->setAnchorPoint({});
    button->setPosition(kBombCorner);
    return button;
}

Sprite* createBombPicture()
{
    return frameSpriteOf("bar/btn_dz.png");
}

MenuItem* createCharge(MenuItem::Callback onPress)
{
    return createRoundButton("bar/btn_xuli.png", "bar/btn_xuli_disable.png", kChargePosition, std::move(onPress));
}

MenuItem* createShield(MenuItem::Callback onPress)
{
    return createRoundButton("bar/btn_shield.png", "bar/btn_shield_disable.png", kShieldPosition, std::move(onPress));
}

Sprite* createChargeGlow()
{
    Sprite* glow = frameSpriteOf("bar/btn_xuli_sp.png");
    glow->setPosition(kChargePosition);
    return glow;
}

bool areOnRight()
{
    return BKUserData::getGamePanelButtonLeftOrRight() == E_GAME_PANEL_BUTTON_RIGHT;
}

void mirror(Node& node)
{
    // A node at x = 3 with anchor 0 goes to kDesignWidth - 3 with anchor 1, which keeps its gap of
    // 3 to the edge. An anchor of 0.5 stays as it is.
    node.setPositionX(kDesignWidth - node.getPositionX());
    node.setAnchorPoint({1 - node.getAnchorPoint().x, node.getAnchorPoint().y});
}

void mirrorAndFlip(Sprite& sprite)
{
    mirror(sprite);
    // Toggled and not set, so that a second call restores the sprite.
    sprite.setFlipX(!sprite.isFlipX());
}

void mirrorButton(MenuItem& button)
{
    mirror(button);
    // The bomb is not in the middle of its touch area, and would otherwise stand out of the column.
    for (const Node* image : button.getChildren()) {
        // In the bomb's area, 93 wide, a picture at x = 52 moves to 93 - 52 = 41.
        for (Node* picture : image->getChildren())
            picture->setPositionX(image->getContentSize().width - picture->getPositionX());
    }
}

} // namespace HudButtons
