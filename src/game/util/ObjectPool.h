#pragma once

#include <cstddef>
#include <new>
#include <queue>
#include <utility>

#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(address, size) static_cast<void>(0)
#define ASAN_UNPOISON_MEMORY_REGION(address, size) static_cast<void>(0)
#endif

/// A first-in, first-out queue of raw memory blocks the size of `T`. It never constructs or destroys a `T`.
/// Queued blocks are poisoned, so that the address sanitizer still sees a use after free.
template <typename T>
class ObjectPool {
public:
    explicit ObjectPool(int prefill)
    {
        for (int i = 0; i < prefill; ++i)
            pushObject(::operator new(sizeof(T)));
    }

    ~ObjectPool()
    {
        while (!m_blocks.empty())
            ::operator delete(popObject());
    }

    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    /// The block that has waited longest, or a fresh one.
    void* popObject()
    {
        if (m_blocks.empty())
            return ::operator new(sizeof(T));
        void* block = m_blocks.front();
        m_blocks.pop();
        ASAN_UNPOISON_MEMORY_REGION(block, sizeof(T));
        return block;
    }

    /// Null is ignored.
    void pushObject(void* block)
    {
        if (!block)
            return;
        ASAN_POISON_MEMORY_REGION(block, sizeof(T));
        m_blocks.push(block);
    }

    std::size_t size() const { return m_blocks.size(); }

private:
    std::queue<void*> m_blocks;
};

/// The pool behind a final class's own allocation, made on first use:
///
///     static void* operator new(std::size_t) { return m_BoomFirePool.allocate(); }
///     static void operator delete(void* block) { m_BoomFirePool.deallocate(block); }
///     static void clearObjectPool() { m_BoomFirePool.clear(); }
///     static inline ClassPool<BoomFire> m_BoomFirePool{16};
///
/// It has no destructor on purpose: objects may still be freed while statics are being destroyed.
template <typename T>
class ClassPool {
public:
    explicit constexpr ClassPool(int prefill)
        : m_prefill(prefill)
    {
    }

    void* allocate()
    {
        if (!m_pool)
            m_pool = new ObjectPool<T>(m_prefill);
        return m_pool->popObject();
    }

    /// A block that outlived its pool goes back to the system.
    void deallocate(void* block)
    {
        if (m_pool)
            m_pool->pushObject(block);
        else
            ::operator delete(block);
    }

    void clear() { delete std::exchange(m_pool, nullptr); }

    std::size_t freeBlocks() const { return m_pool ? m_pool->size() : 0; }

private:
    ObjectPool<T>* m_pool = nullptr;
    int m_prefill;
};
