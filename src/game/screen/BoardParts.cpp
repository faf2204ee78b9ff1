/*
 * Builds the small decorations that several screens share. The buttons, arrows and actions come
 * back unattached, so the caller must add or run them, while the marquee functions add their node
 * to the given board themselves.
 */
#include "game/screen/BoardParts.h"

#include "engine/action/Actions.h"
#include "game/widget/CloseButton.h"
#include "game/widget/RunningTitleNode.h"
#include "game/widget/Scenery.h"

namespace {

constexpr engine::Vec2 kClosePosition{561, 765};
constexpr float kBlinkTime = 0.5F;
constexpr engine::Vec2 kBobRise{0, 5};
constexpr int kRankingTitleWidth = 100;

struct ArrowPictures {
    const char* lit;
    const char* pressed;
    const char* disabled;
};

constexpr ArrowPictures kLeftArrow{"scene_pick/btn_left.png", "scene_pick/btn_left_pressed.png",
                                   "scene_pick/btn_left_disable.png"};
constexpr ArrowPictures kRightArrow{"scene_pick/btn_right.png", "scene_pick/btn_right_pressed.png",
                                    "scene_pick/btn_right_disable.png"};

} // namespace

engine::MenuItem* createCloseButton(engine::MenuItem::Callback onClose)
{
    auto* button = engine::MenuItem::create(BKGetCloseBtnNormal(), BKGetCloseBtnPressed(), std::move(onClose));
    button->setPosition(kClosePosition);
    return button;
}

engine::MenuItem* createPageArrow(ArrowSide side, engine::Vec2 position, engine::MenuItem::Callback onPress,
                                  std::uint8_t restingOpacity)
{
    const ArrowPictures& pictures = side == ArrowSide::Left ? kLeftArrow : kRightArrow;
    // The resting look is two pictures: the pressed one below, at `restingOpacity`, and the lit
    // one centred on top of it. Only the lit one pulses, so the arrow seems to blink between the
    // two.
    engine::Sprite* normal = spriteOf(pictures.pressed);
    normal->setOpacity(restingOpacity);
    addCentred(*normal, spriteOf(pictures.lit))->runAction(pulseInOut(kBlinkTime));

    auto* arrow =
        engine::MenuItem::create(normal, spriteOf(pictures.pressed), spriteOf(pictures.disabled), std::move(onPress));
    arrow->setPosition(position);
    return arrow;
}

engine::Action* bobAt(engine::Vec2 rest, float seconds)
{
    // Both legs have absolute targets, so the bobbing cannot drift however long it runs. With
    // `rest` at (100, 200) the node moves to (100, 205) and back. A node that starts elsewhere
    // spends the first leg travelling there.
    return engine::repeatForever(
        engine::sequence(engine::moveTo(seconds, rest + kBobRise), engine::moveTo(seconds, rest)));
}

engine::Node* addMarquee(engine::Node& board, std::string_view picture, int width)
{
    RunningTitleNode* marquee = RunningTitleNode::create();
    marquee->addSP(picture, width);
    board.addChild(marquee);
    return marquee;
}

void addRankingTitle(engine::Node& board)
{
    addMarquee(board, "achieve/ranking.png", kRankingTitleWidth);
}
