#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <string_view>
#include <type_traits>

namespace engine {

/// Posts by name, each with one integer. Delivery is synchronous, in order of observing, and may nest.
/// Observers are not kept alive, except during their own call.
class Notifications {
public:
    /// Observing a name twice delivers once.
    static void observe(Object* observer, std::string_view name, std::function<void(int)> handler);

    /// The member function takes the posted integer, or nothing.
    template <typename T, typename Method>
    requires std::is_member_function_pointer_v<Method>
    static void observe(T* observer, std::string_view name, Method method)
    {
        observe(observer, name, [observer, method]([[maybe_unused]] int value) {
            if constexpr (std::is_invocable_v<Method, T*, int>)
                (observer->*method)(value);
            else
                (observer->*method)();
        });
    }

    static void stopObserving(const Object* observer, std::string_view name);
    static void stopObserving(const Object* observer);
    static void post(std::string_view name, int value = 0);
};

} // namespace engine
