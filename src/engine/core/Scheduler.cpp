/*
 * Holds the timers of all targets in one list and calls those that are due. Each frame needs
 * beginFrame first, which drops ended timers and arms the rest, and then fireTimers, which
 * advances the armed ones whose target is running. Between those calls an ended timer stays in the
 * list with a null target, so callbacks may add and remove timers freely.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace engine {
namespace {

/// Frame times are rounded, and must not make a timer miss its frame.
constexpr double kTolerance = 1e-4;

struct Timer {
    Object* target; ///< null once the timer has ended
    Scheduler::Key key;
    std::function<void(float)> callback;
    Timing timing;
    // Seconds until the next call; fireTimers counts it down.
    double remaining;
    double sinceLastCall = 0;
    // Set by the next beginFrame, which keeps a new timer from firing in the frame that added it.
    bool armed = false;
};

std::vector<std::unique_ptr<Timer>>& timers()
{
    static auto* all = new std::vector<std::unique_ptr<Timer>>;
    return *all;
}

Timer* find(const Object* target, const Scheduler::Key& key)
{
    const auto found =
        std::ranges::find_if(timers(), [&](const auto& timer) { return timer->target == target && timer->key == key; });
    return found == timers().end() ? nullptr : found->get();
}

void advance(Timer& timer, float dt)
{
    timer.remaining -= dt;
    timer.sinceLastCall += dt;
    if (timer.remaining > kTolerance)
        return;

    // Taken before the target is cleared below, and holds it until the callback has returned.
    const RefPtr<Object> alive(timer.target);
    // Lateness is carried over: at -0.02 with interval 0.1 the next wait is 0.08. A backlog is
    // dropped: at -0.07 with interval 0.05 the sum is -0.02, raised to 0, so the timer fires once
    // in the next frame.
    timer.remaining = std::max(0.0, timer.remaining + timer.timing.interval);
    // The last call ends the timer beforehand, so that the callback can schedule itself again.
    if (timer.timing.repeats == 0)
        timer.target = nullptr;
    else if (timer.timing.repeats > 0)
        --timer.timing.repeats;
    timer.callback(static_cast<float>(std::exchange(timer.sinceLastCall, 0)));
}

} // namespace

void Scheduler::add(Object* target, const Key& key, Timing timing, std::function<void(float)> callback)
{
    if (Timer* pending = find(target, key)) {
        // The current wait runs out unchanged; the new interval counts from the next call. The new
        // delay and repeats are ignored.
        pending->timing.interval = timing.interval;
        return;
    }
    target->m_hadTimers = true;
    const float firstWait = timing.delay < 0 ? timing.interval : timing.delay;
    timers().push_back(std::make_unique<Timer>(Timer{target, key, std::move(callback), timing, firstWait}));
}

void Scheduler::remove(const Object* target, const Key& key)
{
    // Nothing is freed here, as the timer may be the one whose callback is now running.
    if (Timer* timer = find(target, key))
        timer->target = nullptr;
}

bool Scheduler::contains(const Object* target, const Key& key)
{
    return find(target, key) != nullptr;
}

void Scheduler::unscheduleAll(const Object* target)
{
    if (!target->m_hadTimers)
        return;
    for (const auto& timer : timers()) {
        if (timer->target == target)
            timer->target = nullptr;
    }
}

void Scheduler::beginFrame()
{
    std::erase_if(timers(), [](const auto& timer) { return !timer->target; });
    for (const auto& timer : timers())
        timer->armed = true;
}

void Scheduler::fireTimers(float dt)
{
    // By index, because a callback may add timers.
    for (std::size_t index = 0, count = timers().size(); index < count; ++index) {
        // The reference survives growth of the list, because the list holds pointers to the
        // timers.
        Timer& timer = *timers()[index];
        if (timer.armed && timer.target && timer.target->isRunning())
            advance(timer, dt);
    }
}

} // namespace engine
