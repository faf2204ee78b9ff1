#pragma once

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

#include <functional>
#include <vector>

// The stock actions. Each lives until the end of the frame unless it is run or kept. Times are in seconds.
// "To" actions read their start when they begin. All of them use the point form of a node's position.
namespace engine {

class SpriteFrame;

/// Moves add up with other moves of the node made meanwhile; so do jumps and curves.
Action* moveTo(float duration, Vec2 position);
Action* moveBy(float duration, Vec2 offset);
Action* jumpTo(float duration, Vec2 position, float height, int jumps);
/// A cubic curve from where the node is; the three points are in its parent's space.
Action* bezierTo(float duration, Vec2 firstControl, Vec2 secondControl, Vec2 end);

Action* scaleTo(float duration, float scale);
/// Clockwise degrees, by the shorter way round.
Action* rotateTo(float duration, float degrees);
Action* rotateBy(float duration, float degrees);

/// From 0 to 255, whatever the opacity was.
Action* fadeIn(float duration);
/// From 255 to 0, whatever the opacity was.
Action* fadeOut(float duration);
Action* fadeTo(float duration, std::uint8_t opacity);
Action* tintTo(float duration, Color color);
/// Each channel wraps modulo 256.
Action* tintBy(float duration, int red, int green, int blue);
/// Hidden for the first half of each blink; ends with the visibility it began with.
Action* blink(float duration, int blinks);

/// Shows the frames in turn on a sprite, and stays on the last. Null frames are left out.
Action* animate(const std::vector<SpriteFrame*>& frames, float secondsPerFrame);

Action* delay(float duration);
Action* place(Vec2 position);
Action* show();
Action* hide();
/// Removes the node from its parent, with clean-up.
Action* removeSelf();

/// An action that calls a function. Whatever the function captures must outlive the action's run.
class CallAction : public Action {
public:
    explicit CallAction(std::function<void(Node*)> function);

    /// Calls the function with the node it is running on. The action lives until that returns.
    void update(float progress) override;
    CallAction* clone() const override;

private:
    std::function<void(Node*)> m_function;
};

CallAction* call(std::function<void()> function);
/// The function is given the node that runs the action.
CallAction* callWithNode(std::function<void(Node*)> function);

/// One after another. Null entries are left out, here and in `spawn`.
Action* sequence(const std::vector<Action*>& actions);
/// All at once, for as long as the longest.
Action* spawn(const std::vector<Action*>& actions);

template <typename... More>
Action* sequence(Action* first, const More&... more)
{
    return sequence(std::vector<Action*>{first, more...});
}

template <typename... More>
Action* spawn(Action* first, const More&... more)
{
    return spawn(std::vector<Action*>{first, more...});
}

/// These three give null for a null action.
Action* repeat(Action* action, int times);
/// Runs on a node by itself; it cannot be a part of another action.
Action* repeatForever(Action* action);

enum class Ease { BackIn, BackOut, BackInOut, BounceOut, ExponentialIn, ExponentialInOut };
Action* ease(Ease curve, Action* action);

} // namespace engine
