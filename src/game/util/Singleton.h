#pragma once

#include "engine/scene/Node.h"

#include <type_traits>
#include <utility>

/// Holds the one instance of a counted class until `destroy`. It has no destructor on purpose: the engine may be
/// gone by the time statics are destroyed.
template <typename T>
class Singleton {
public:
    /// The instance, made by `create` if there is none; null when that fails.
    template <typename Create>
    T* get(Create create)
    {
        if (!m_instance && (m_instance = create()))
            m_instance->retain();
        return m_instance;
    }

    bool exists() const { return m_instance != nullptr; }

    /// A node leaves its parent too.
    void destroy()
    {
        T* instance = std::exchange(m_instance, nullptr);
        if (!instance)
            return;
        if constexpr (std::is_base_of_v<engine::Node, T>)
            instance->removeFromParent();
        instance->release();
    }

private:
    T* m_instance = nullptr;
};
