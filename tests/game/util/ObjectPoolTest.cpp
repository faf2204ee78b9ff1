/*
 * Checks in which order a pool hands out blocks and what becomes of those that come back late.
 */
#include "game/util/ObjectPool.h"

#include <gtest/gtest.h>

namespace {

struct Pooled final {
    static void* operator new(std::size_t) { return pool.allocate(); }
    static void operator delete(void* block) { pool.deallocate(block); }
    // Serves every new and delete of the type, so a test must clear it before it ends.
    static inline ClassPool<Pooled> pool{2};

    long value = 0;
};

} // namespace

TEST(ObjectPool, GrowsAndReusesTheBlockThatWaitedLongest)
{
    ObjectPool<Pooled> pool(1);
    void* first = pool.popObject();
    void* second = pool.popObject();
    pool.pushObject(second);
    pool.pushObject(nullptr);
    // The second block went back first and so is the next one out; the null between them adds
    // nothing.
    pool.pushObject(first);
    EXPECT_EQ(pool.size(), 2U);

    void* reused = pool.popObject();
    EXPECT_EQ(reused, second);
    pool.pushObject(reused);
}

TEST(ObjectPool, AnObjectMayOutliveItsPool)
{
    const auto* survivor = new Pooled;
    EXPECT_EQ(Pooled::pool.freeBlocks(), 1U);
    Pooled::pool.clear();
    // The block belongs to a cleared pool, so it is not kept for reuse.
    delete survivor;
    EXPECT_EQ(Pooled::pool.freeBlocks(), 0U);

    delete new Pooled;
    EXPECT_EQ(Pooled::pool.freeBlocks(), 2U);
    Pooled::pool.clear();
}

#ifdef __SANITIZE_ADDRESS__
TEST(ObjectPool, DoesNotHideAUseAfterFree)
{
    ObjectPool<Pooled> pool(0);
    void* block = pool.popObject();
    EXPECT_FALSE(__asan_address_is_poisoned(block));
    pool.pushObject(block);
    EXPECT_TRUE(__asan_address_is_poisoned(block));
}
#endif
