#pragma once

#include "engine/core/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

namespace engine {

/// When a timer fires: first after `delay` (after `interval` when that is negative), then every `interval`,
/// `repeats` more times. It fires at most once a frame, and never in the frame that scheduled it.
struct Timing {
    static constexpr int kForever = -1;

    float interval = 0;
    int repeats = kForever;
    float delay = -1;

    static Timing once(float delay) { return {0, 0, delay}; }
};

/// Timers: calls of a member function that takes the seconds since its last call, or nothing. A timer is known by
/// its target and function; it does not keep the target alive, and waits while the target is not running.
/// Nodes have shorthands for these.
class Scheduler {
public:
    /// Scheduling a pending timer again neither doubles nor restarts it; it only takes the new interval.
    template <typename T, typename Method>
    static void schedule(T* target, Method method, Timing timing)
    {
        add(target, keyOf(method), timing, [target, method]([[maybe_unused]] float elapsed) {
            if constexpr (std::is_invocable_v<Method, T*, float>)
                (target->*method)(elapsed);
            else
                (target->*method)();
        });
    }

    template <typename Method>
    static void unschedule(const Object* target, Method method)
    {
        remove(target, keyOf(method));
    }

    template <typename Method>
    static bool isScheduled(const Object* target, Method method)
    {
        return contains(target, keyOf(method));
    }

    static void unscheduleAll(const Object* target);

    /// The director calls these two: first thing in a frame, and when the timers' turn comes.
    static void beginFrame();
    static void fireTimers(float dt);

    using Key = std::array<unsigned char, 2 * sizeof(void*)>;

private:
    template <typename Method>
    static Key keyOf(Method method)
    {
        static_assert(std::is_member_function_pointer_v<Method> && sizeof(Method) <= sizeof(Key));
        Key key{};
        std::memcpy(key.data(), &method, sizeof(Method));
        return key;
    }

    static void add(Object* target, const Key& key, Timing timing, std::function<void(float)> callback);
    static void remove(const Object* target, const Key& key);
    static bool contains(const Object* target, const Key& key);
};

} // namespace engine
