// The actions that change one node.
#include "engine/action/Actions.h"

#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kFullTurn = 360;

/// Shows one progress of one run.
using Player = std::function<void(float)>;

/// An action made of a function that reads the node as a run begins.
class Tween : public Action {
public:
    using Begin = std::function<Player(Node&)>;

    Tween(float duration, Begin begin)
        : Action(duration)
        , m_begin(std::move(begin))
    {
    }

    void startWithTarget(Node* target) override
    {
        Action::startWithTarget(target);
        // Asked anew at each start, so a repeated action measures from where the node is now, not
        // from where it was first.
        m_player = m_begin(*target);
    }

    void update(float progress) override
    {
        // The player holds a bare reference to the node, so it must not run without a target.
        if (m_target)
            m_player(progress);
    }

    Action* clone() const override { return make<Tween>(*this); }

private:
    Begin m_begin;
    Player m_player;
};

// Hides the node in the first half of each blink and shows it in the second. It is a class of its
// own because a run that is cut short must still put the visibility back, which a Tween has no
// step for.
class Blink : public Action {
public:
    Blink(float duration, int blinks)
        : Action(duration)
        , m_blinks(static_cast<float>(blinks))
    {
    }

    void startWithTarget(Node* target) override
    {
        // A run that is begun again has not been stopped, and may have left the node hidden.
        Blink::stop();
        Action::startWithTarget(target);
        // Read only after the stop above has restored the node; otherwise a hidden phase would be
        // remembered as the original state.
        m_wasVisible = target->isVisible();
    }

    void stop() override
    {
        if (m_target)
            m_target->setVisible(m_wasVisible);
        Action::stop();
    }

    void update(float progress) override
    {
        // With 3 blinks, progress 0.1 gives 0.3 and hides the node, and 0.25 gives 0.75 and shows
        // it. The end returns to the remembered state.
        if (m_target)
            m_target->setVisible(progress >= 1 ? m_wasVisible : std::fmod(progress * m_blinks, 1.0F) > 0.5F);
    }

    Action* clone() const override { return make<Blink>(*this); }

private:
    float m_blinks;
    bool m_wasVisible = true;
};

Action* tween(float duration, Tween::Begin begin)
{
    return make<Tween>(duration, std::move(begin));
}

template <typename T>
T mix(T from, T to, float progress)
{
    // The end is returned as it is, because the sum can miss it by a rounding error. Progress is
    // not clamped: from 10 to 20 at -0.1 gives 9, which lets easing curves overshoot.
    return progress == 1 ? to : from + (to - from) * progress;
}

std::uint8_t mixChannel(std::uint8_t from, std::uint8_t to, float progress)
{
    // Overshoot has to be clamped before the conversion, since a float outside the range of the
    // byte has no defined result. From 0 to 200 at -0.1 is -20 and becomes 0.
    return static_cast<std::uint8_t>(std::clamp<float>(mix<float>(from, to, progress), 0, kOpaque));
}

/// Moves the node along `path`, shifted by however far something else has moved it since the run began.
template <typename Path>
Player follow(Node& node, Path path)
{
    return [&node, path, last = node.getPosition(), shift = Vec2()](float progress) mutable {
        // Lets several moves share a node. If this player left x at 5 and another action made it
        // 8, shift grows by 3, and a path value of 6 puts the node at 9. The difference must be
        // taken before the position is set.
        shift += node.getPosition() - last;
        node.setPosition(path(progress) + shift);
        // Read back from the node, so that only later changes count as movement by others.
        last = node.getPosition();
    };
}

Player glide(Node& node, Vec2 end)
{
    return follow(node, [start = node.getPosition(), end](float progress) { return mix(start, end, progress); });
}

Player resize(Node& node, Vec2 end)
{
    // Writes absolute scales, unlike follow, so of two resizes running together the last to update
    // wins.
    return [&node, start = Vec2(node.getScaleX(), node.getScaleY()), end](float progress) {
        const Vec2 scale = mix(start, end, progress);
        node.setScaleX(scale.x);
        node.setScaleY(scale.y);
    };
}

Player turn(Node& node, float start, float degrees)
{
    return [&node, start, degrees](float progress) { node.setRotation(start + degrees * progress); };
}

Player fade(Node& node, std::uint8_t start, std::uint8_t end)
{
    return [&node, start, end](float progress) { node.setOpacity(mixChannel(start, end, progress)); };
}

Action* animateFrames(const std::vector<RefPtr<SpriteFrame>>& frames, float duration)
{
    const auto begin = [frames](Node& node) -> Player {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        // The action still lasts its duration but shows nothing. An empty list must not reach the
        // clamp below, whose upper bound would be -1.
        if (!verify(sprite, "only a sprite can be animated") || frames.empty())
            return [](float) {};
        // The frames belong to the action, which outlives its player.
        return [sprite, &frames](float progress) {
            constexpr float kRoundingAllowance = 1e-3F;
            const auto count = static_cast<float>(frames.size());
            // The allowance keeps a product such as 2.9999 from showing the earlier frame for one
            // step more. At progress 1, four frames give 4.001, which is clamped to the last
            // index, 3.
            const float index = std::clamp(progress * count + kRoundingAllowance, 0.0F, count - 1);
            sprite->setDisplayFrame(frames[static_cast<std::size_t>(index)]);
        };
    };
    return tween(duration, begin);
}

Action* setVisibility(bool visible)
{
    return tween(0, [=](Node& node) -> Player { return [&node, visible](float) { node.setVisible(visible); }; });
}

} // namespace

Action* moveTo(float duration, Vec2 position)
{
    return tween(duration, [=](Node& node) { return glide(node, position); });
}

Action* moveBy(float duration, Vec2 offset)
{
    // The end is worked out as the run begins, so playing the action twice moves the node by twice
    // the offset.
    return tween(duration, [=](Node& node) { return glide(node, node.getPosition() + offset); });
}

Action* jumpTo(float duration, Vec2 position, float height, int jumps)
{
    return tween(duration, [=](Node& node) {
        return follow(node, [=, start = node.getPosition()](float progress) {
            // Each jump is a parabola, 4 * phase * (1 - phase), that peaks at 1 halfway. With 2
            // jumps, progress 0.25 gives phase 0.5 and the full height; 0.5 and 1 give phase 0, on
            // the straight line.
            const float phase = std::fmod(progress * static_cast<float>(jumps), 1.0F);
            return mix(start, position, progress) + Vec2(0, height * 4 * phase * (1 - phase));
        });
    });
}

Action* bezierTo(float duration, Vec2 firstControl, Vec2 secondControl, Vec2 end)
{
    return tween(duration, [=](Node& node) {
        return follow(node, [=, start = node.getPosition()](float t) {
            // A cubic Bezier curve by repeated mixing: three points between the four given ones,
            // then two, then one. The control points are positions, not offsets from the start.
            const Vec2 middle = mix(firstControl, secondControl, t);
            return mix(mix(mix(start, firstControl, t), middle, t), mix(middle, mix(secondControl, end, t), t), t);
        });
    });
}

Action* scaleTo(float duration, float scale)
{
    return tween(duration, [=](Node& node) { return resize(node, {scale, scale}); });
}

Action* rotateTo(float duration, float degrees)
{
    return tween(duration, [=](Node& node) {
        // Takes the shorter way, between -180 and 180 degrees. From 350 to 10 the difference of
        // -340 becomes 20, and the turn runs from -10 to 10, so the node ends at the very angle
        // asked for.
        const float way = std::remainder(degrees - node.getRotation(), kFullTurn);
        return turn(node, degrees - way, way);
    });
}

Action* rotateBy(float duration, float degrees)
{
    // The angle is not reduced, so 720 makes two full turns.
    return tween(duration, [=](Node& node) { return turn(node, node.getRotation(), degrees); });
}

Action* fadeIn(float duration)
{
    // Starts from 0 whatever opacity the node has; fadeTo is the one that starts from the present
    // opacity.
    return tween(duration, [](Node& node) { return fade(node, 0, kOpaque); });
}

Action* fadeOut(float duration)
{
    return tween(duration, [](Node& node) { return fade(node, kOpaque, 0); });
}

Action* fadeTo(float duration, std::uint8_t opacity)
{
    return tween(duration, [=](Node& node) { return fade(node, node.getOpacity(), opacity); });
}

Action* tintTo(float duration, Color color)
{
    return tween(duration, [=](Node& node) -> Player {
        return [&node, color, start = node.getColor()](float progress) {
            node.setColor({mixChannel(start.r, color.r, progress), mixChannel(start.g, color.g, progress),
                           mixChannel(start.b, color.b, progress)});
        };
    });
}

Action* tintBy(float duration, int red, int green, int blue)
{
    const auto begin = [=](Node& node) -> Player {
        return [=, &node, start = node.getColor()](float progress) {
            const auto shifted = [progress](float channel, int change) {
                // The step through int gives overflow a defined result: the channel wraps modulo
                // 256, so 250 changed by 10 ends at 4. mixChannel clamps instead.
                return static_cast<std::uint8_t>(static_cast<int>(channel + static_cast<float>(change) * progress));
            };
            node.setColor({shifted(start.r, red), shifted(start.g, green), shifted(start.b, blue)});
        };
    };
    return tween(duration, begin);
}

Action* blink(float duration, int blinks)
{
    return make<Blink>(duration, blinks);
}

Action* animate(const std::vector<SpriteFrame*>& frames, float secondsPerFrame)
{
    std::vector<RefPtr<SpriteFrame>> kept(frames.begin(), frames.end());
    // Nulls go before the count is taken, so they add no time: three real frames at 0.1 seconds
    // last 0.3.
    std::erase(kept, nullptr);
    return animateFrames(kept, secondsPerFrame * static_cast<float>(kept.size()));
}

Action* delay(float duration)
{
    return tween(duration, [](Node&) -> Player { return [](float) {}; });
}

Action* place(Vec2 position)
{
    return callWithNode([=](Node* node) { node->setPosition(position); });
}

Action* show()
{
    return setVisibility(true);
}

Action* hide()
{
    return setVisibility(false);
}

Action* removeSelf()
{
    return callWithNode([](Node* node) { node->removeFromParent(); });
}

CallAction::CallAction(std::function<void(Node*)> function)
    : m_function(std::move(function))
{
}

void CallAction::update(float /*progress*/)
{
    // The function may drop the last reference to this action, for instance by removing the node.
    // Without this hold, m_function would be destroyed while it runs.
    const RefPtr<Action> alive(this);
    m_function(m_target);
}

CallAction* CallAction::clone() const
{
    return make<CallAction>(*this);
}

CallAction* call(std::function<void()> function)
{
    // Calling an empty std::function throws, so it is tested here. callWithNode passes its
    // function on untested and needs one that is set.
    return callWithNode([function = std::move(function)](Node*) {
        if (function)
            function();
    });
}

CallAction* callWithNode(std::function<void(Node*)> function)
{
    return make<CallAction>(std::move(function));
}

} // namespace engine
