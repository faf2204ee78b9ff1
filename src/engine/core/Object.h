#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

/// Base of everything that is reference counted. An object is born with one reference: `create` hands that
/// to the frame, a singleton keeps it and is deleted directly. Only the main thread may count.
/// An object's timers and notification observers end with it.
class Object {
public:
    Object() = default;
    /// A copy has a count of its own, and no timers or observers.
    Object(const Object& /*source*/) {}
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain() { ++m_references; }
    void release()
    {
        if (--m_references == 0)
            destroy();
    }
    /// Gives up one reference at the end of the frame.
    void autorelease();
    int referenceCount() const { return m_references; }

    /// Whether the object's timers advance now.
    virtual bool isRunning() const { return true; }

private:
    friend class Notifications;
    friend class Scheduler;

    void destroy();

    int m_references = 1;
    bool m_hadTimers = false;
    bool m_hadObservers = false;
};

/// Gives up the references handed over by `autorelease`. The director calls it between frames.
void releaseFrameObjects();

/// A counted pointer: the object lives at least as long as a RefPtr holds it. Taking hold of a raw pointer is
/// written out, as `RefPtr(object)` or `reset(object)`, so that no raw pointer turns into an owner unseen; holding
/// adds a reference of its own and takes none over. A RefPtr still converts silently to a raw pointer, because
/// observing is safe: the raw pointer keeps nothing alive and is good for as long as some owner is, so it must not
/// outlast a temporary RefPtr that held the last reference.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    explicit RefPtr(T* object)
        : m_object(object)
        , m_counted(object)
    {
        if (m_counted)
            m_counted->retain();
    }
    RefPtr(const RefPtr& other)
        : m_object(other.m_object)
        , m_counted(other.m_counted)
    {
        if (m_counted)
            m_counted->retain();
    }
    template <typename Derived>
    requires std::convertible_to<Derived*, T*> RefPtr(const RefPtr<Derived>& other)
        : RefPtr(static_cast<T*>(other.get()))
    {
    }
    RefPtr(RefPtr&& other) noexcept { swap(other); }
    ~RefPtr()
    {
        if (m_counted)
            m_counted->release();
    }

    RefPtr& operator=(RefPtr other) noexcept
    {
        swap(other);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }
    void reset() { RefPtr().swap(*this); }
    /// Holds `object` in place of what it held; the old one is let go after the new one is counted.
    void reset(T* object) { RefPtr(object).swap(*this); }

private:
    void swap(RefPtr& other) noexcept
    {
        std::swap(m_object, other.m_object);
        std::swap(m_counted, other.m_counted);
    }

    T* m_object = nullptr;
    // Kept apart from the typed pointer, so that a header can hold a RefPtr to a class it only declares.
    Object* m_counted = nullptr;
};

/// Empties `pointer`, whose object then lives until the end of the frame unless something else keeps it: for an
/// object whose own code is still running when its owner lets it go, such as a dialog that reports its own close.
template <typename T>
void releaseAtFrameEnd(RefPtr<T>& pointer)
{
    if (T* object = pointer.get()) {
        object->retain();
        object->autorelease();
    }
    pointer.reset();
}

/// Constructs a T from `arguments`. It lives until the end of the frame unless something keeps it.
template <typename T, typename... Args>
T* make(Args&&... arguments)
{
    T* object = new T(std::forward<Args>(arguments)...);
    object->autorelease();
    return object;
}

/// Two-phase creation: constructs a T and calls `init(arguments...)`. Null when that fails; otherwise the
/// object lives until the end of the frame unless something keeps it.
template <typename T, typename... Args>
T* create(Args&&... arguments)
{
    T* object = new T;
    if (!object->init(std::forward<Args>(arguments)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace engine
