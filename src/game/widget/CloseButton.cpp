/*
 * Builds the two close button images by centring a picture in a holder of fixed size.
 */
#include "game/widget/CloseButton.h"

#include "engine/scene/Sprite.h"

namespace {

engine::Node* closeButtonImage(const char* picture)
{
    constexpr float kSide = 80;
    engine::Node* holder = engine::Node::create();
    holder->setContentSize({kSide, kSide});
    // Without its picture the holder still keeps its size, so the button's area stays the same.
    if (engine::Sprite* sprite = engine::Sprite::create(picture)) {
        sprite->setPosition(kSide / 2, kSide / 2);
        holder->addChild(sprite);
    }
    return holder;
}

} // namespace

engine::Node* BKGetCloseBtnNormal()
{
    return closeButtonImage("ui/btn_close.jpeg");
}

engine::Node* BKGetCloseBtnPressed()
{
    return closeButtonImage("ui/btn_close_pressed.jpeg");
}
