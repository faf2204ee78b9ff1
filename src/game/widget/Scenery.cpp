/*
 * Puts together small pieces for screens, such as sprites, digit labels, holders, fades, a veil
 * and a snapshot, and pushes and pops scenes. The sprite helpers replace a missing picture with an
 * empty sprite, so that callers can place and add the result without a check. The two scene
 * functions answer whether they changed the scene stack.
 */
#include "game/widget/Scenery.h"

#include "engine/action/Actions.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

#include <utility>

using namespace engine;

Sprite* spriteOf(std::string_view picture)
{
    Sprite* sprite = Sprite::create(picture);
    return sprite ? sprite : Sprite::create();
}

Sprite* frameSpriteOf(std::string_view frame)
{
    Sprite* sprite = Sprite::createWithFrameName(frame);
    return sprite ? sprite : Sprite::create();
}

AtlasLabel* smallDigitsOf(std::string_view text, DigitColour colour)
{
    constexpr int kCellWidth = 17;
    constexpr int kCellHeight = 25;
    return AtlasLabel::create(text, colour == DigitColour::Gold ? "ui/NumGolden_15X25.jpeg" : "ui/NumWhite_15X25.jpeg",
                              kCellWidth, kCellHeight, '0');
}

// The parent needs its final content size before this call, as the centre is worked out just once.
Sprite* addCentred(Node& parent, Sprite* child, int z)
{
    return addAt(parent, child, parent.getContentSize().centre(), z);
}

Node* holderOf(Node* content, Size size, Vec2 position)
{
    Node* holder = Node::create();
    holder->setContentSize(size);
    addAt(*holder, content, position);
    return holder;
}

Action* pulseInOut(float seconds)
{
    return repeatForever(sequence(fadeIn(seconds), fadeOut(seconds)));
}

Action* pulseOutIn(float seconds)
{
    return repeatForever(sequence(fadeOut(seconds), fadeIn(seconds)));
}

Node* sideVeil(float height, std::uint8_t middle, std::uint8_t edge)
{
    const Size half(winSize().width / 2, height);
    Node* veil = Node::create();
    // Each half runs from `middle` at the centre line outwards, so the left one's gradient points
    // the other way and both have the same opacity where they meet.
    for (const bool right : {false, true}) {
        Layer* shade =
            GradientLayer::create(withAlpha(kBlack, middle), withAlpha(kBlack, edge), Vec2(right ? 1 : -1, 0));
        shade->setContentSize(half);
        addAt(*veil, shade, Vec2(right ? half.width : 0, 0));
    }
    return veil;
}

Sprite* snapshotOfRunningScene()
{
    RenderTarget target(winSize());
    Scene* scene = Director::shared().getRunningScene();
    // Without a running scene, or if rendering fails, an empty sprite takes the picture's place.
    Sprite* picture = scene && target.render(*scene) ? Sprite::createWithTexture(target.texture()) : Sprite::create();
    picture->setFlipY(true);
    picture->setPosition(kScreenCentre);
    return picture;
}

bool pushSceneWith(Node* layer)
{
    if (!layer)
        return false;
    Scene* scene = Scene::create();
    scene->addChild(layer);
    Director::shared().pushScene(scene);
    return true;
}

bool popSceneOnce(bool& popped)
{
    // Reads the old value and sets the flag in one step, so a second call with the same flag stops
    // here before it reaches `popScene`.
    if (std::exchange(popped, true))
        return false;
    Director::shared().popScene();
    return true;
}
