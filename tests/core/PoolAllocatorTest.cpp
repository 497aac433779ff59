#include "core/PoolAllocator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace {

struct Item
{
    int64_t a;
    int64_t b;
    int64_t c;
};

class PooledBase
{
    VEX_DECLARE_POOLED(PooledBase)
    PooledBase() = default;
    virtual ~PooledBase() = default;
    int64_t value = 0;
};

class PooledDerived : public PooledBase
{
    VEX_DECLARE_POOLED(PooledDerived)
    int64_t extra[3] = {};
};

// Forgot its own pool: its objects are larger than the base pool's items.
class UnpooledDerived : public PooledBase
{
public:
    int64_t extra[5] = {};
};

VEX_IMPLEMENT_POOLED(PooledBase, 3)
VEX_IMPLEMENT_POOLED(PooledDerived, 2)

} // namespace

TEST(PoolAllocator, FirstAllocationAddsOneBlock)
{
    PoolAllocator<Item, 4> pool("Item");
    EXPECT_EQ(pool.GetBlockCount(), 0u);
    void* first = pool.Allocate();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(pool.GetBlockCount(), 1u);
    EXPECT_EQ(pool.GetFreeCount(), 3);
    EXPECT_EQ(pool.GetUsedCount(), 1);
    EXPECT_EQ(pool.GetItemSize(), static_cast<int32_t>(sizeof(Item)));
}

TEST(PoolAllocator, FreshBlockHandsOutAscendingAddresses)
{
    PoolAllocator<Item, 4> pool("Item");
    auto* previous = static_cast<char*>(pool.Allocate());
    for (int i = 1; i < 4; ++i) {
        auto* next = static_cast<char*>(pool.Allocate());
        EXPECT_EQ(next - previous, static_cast<ptrdiff_t>(sizeof(Item)));
        previous = next;
    }
    EXPECT_EQ(pool.GetBlockCount(), 1u);
}

TEST(PoolAllocator, SecondBlockExactlyAtAllocationNPlusOne)
{
    PoolAllocator<Item, 4> pool("Item");
    for (int i = 0; i < 4; ++i)
        pool.Allocate();
    EXPECT_EQ(pool.GetBlockCount(), 1u);
    EXPECT_EQ(pool.GetFreeCount(), 0);
    pool.Allocate();
    EXPECT_EQ(pool.GetBlockCount(), 2u);
    EXPECT_EQ(pool.GetFreeCount(), 3);
    EXPECT_EQ(pool.GetUsedCount(), 5);
}

TEST(PoolAllocator, FreedItemsAreReusedLastInFirstOut)
{
    PoolAllocator<Item, 4> pool("Item");
    std::vector<void*> items;
    for (int i = 0; i < 6; ++i)
        items.push_back(pool.Allocate());
    // One item stays in use, so the pool keeps its list of returned items.
    for (int i = 0; i < 5; ++i)
        pool.Free(items[i]);
    EXPECT_EQ(pool.GetBlockCount(), 2u);
    EXPECT_EQ(pool.GetFreeCount(), 7);
    EXPECT_EQ(pool.GetUsedCount(), 1);
    for (int i = 4; i >= 0; --i)
        EXPECT_EQ(pool.Allocate(), items[i]);
    EXPECT_EQ(pool.GetBlockCount(), 2u);
}

// Once every item is back, the pool hands its blocks out again in address
// order, as when they were new: what a second load allocates lies as close
// together as what the first did. An early new block after that keeps
// every item of the blocks before it usable.
TEST(PoolAllocator, AnEmptiedPoolStartsAgainFromItsFirstBlock)
{
    PoolAllocator<Item, 4> pool("Item");
    std::vector<void*> items;
    for (int i = 0; i < 8; ++i)
        items.push_back(pool.Allocate());
    const std::vector<void*> inOrder = items;
    for (int i : {3, 6, 0, 7, 1, 5, 2, 4})
        pool.Free(items[i]);
    EXPECT_EQ(pool.GetFreeCount(), 8);
    EXPECT_EQ(pool.GetUsedCount(), 0);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(pool.Allocate(), inOrder[i]) << i;
    EXPECT_EQ(pool.GetBlockCount(), 2u);

    for (void* item : items)
        pool.Free(item);
    items = {pool.Allocate()};
    EXPECT_EQ(items[0], inOrder[0]);
    ASSERT_TRUE(pool.AddBlock());
    EXPECT_EQ(pool.GetBlockCount(), 3u);
    EXPECT_EQ(pool.GetFreeCount(), 11);
    for (int i = 0; i < 11; ++i)
        items.push_back(pool.Allocate());
    EXPECT_EQ(pool.GetBlockCount(), 3u);
    EXPECT_EQ(pool.GetFreeCount(), 0);
    for (size_t i = 0; i < items.size(); ++i) {
        ASSERT_NE(items[i], nullptr);
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(items[i], items[j]) << i << " " << j;
        std::memset(items[i], 0x5A, sizeof(Item));
    }
}

TEST(PoolAllocator, ItemsLeftInABlockSurviveAnEarlyNewBlock)
{
    PoolAllocator<Item, 4> pool("Item");
    std::vector<void*> items{pool.Allocate()};
    ASSERT_TRUE(pool.AddBlock());
    EXPECT_EQ(pool.GetBlockCount(), 2u);
    EXPECT_EQ(pool.GetFreeCount(), 7);
    // The three the first block still had, then the whole new block: eight
    // distinct items before a third block is needed.
    for (int i = 0; i < 7; ++i)
        items.push_back(pool.Allocate());
    EXPECT_EQ(pool.GetBlockCount(), 2u);
    EXPECT_EQ(pool.GetFreeCount(), 0);
    EXPECT_EQ(pool.GetUsedCount(), 8);
    for (size_t i = 0; i < items.size(); ++i) {
        ASSERT_NE(items[i], nullptr);
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(items[i], items[j]) << i << " " << j;
        std::memset(items[i], 0x5A, sizeof(Item));
    }
}

TEST(PoolAllocator, ItemsSmallerThanALinkStillChain)
{
    PoolAllocator<uint16_t, 3> pool("Small");
    void* a = pool.Allocate();
    void* b = pool.Allocate();
    void* c = pool.Allocate();
    EXPECT_TRUE(a != b && b != c && a != c);
    pool.Free(b);
    EXPECT_EQ(pool.Allocate(), b);
}

TEST(PoolAllocator, ClassOperatorsUseTheClassPool)
{
    PoolAllocatorBase& pool = PooledBase::GetPool();
    EXPECT_STREQ(pool.GetName(), "PooledBase");
    const int32_t used = pool.GetUsedCount();
    auto* object = new PooledBase;
    EXPECT_EQ(pool.GetUsedCount(), used + 1);
    delete object;
    EXPECT_EQ(pool.GetUsedCount(), used);
    EXPECT_EQ(new PooledBase, object) << "the freed item is handed out again";
    delete object;
}

TEST(PoolAllocator, DeletingThroughBasePointerReturnsToDerivedPool)
{
    PoolAllocatorBase& basePool = PooledBase::GetPool();
    PoolAllocatorBase& derivedPool = PooledDerived::GetPool();
    const int32_t baseUsed = basePool.GetUsedCount();
    const int32_t baseFree = basePool.GetFreeCount();
    const int32_t derivedUsed = derivedPool.GetUsedCount();

    PooledBase* object = new PooledDerived;
    EXPECT_EQ(derivedPool.GetUsedCount(), derivedUsed + 1);
    delete object;
    EXPECT_EQ(derivedPool.GetUsedCount(), derivedUsed);
    EXPECT_EQ(basePool.GetUsedCount(), baseUsed);
    EXPECT_EQ(basePool.GetFreeCount(), baseFree);
}

TEST(PoolAllocator, DerivedClassWithoutPoolNeverGetsATooSmallItem)
{
    PoolAllocatorBase& basePool = PooledBase::GetPool();
    const int32_t baseUsed = basePool.GetUsedCount();
    const int32_t baseFree = basePool.GetFreeCount();

    PooledBase* object = new UnpooledDerived;
    static_cast<UnpooledDerived*>(object)->extra[4] = 42; // whole object is writable
    EXPECT_EQ(basePool.GetUsedCount(), baseUsed);
    delete object;
    EXPECT_EQ(basePool.GetUsedCount(), baseUsed);
    EXPECT_EQ(basePool.GetFreeCount(), baseFree);
}

// The sanitizers treat an impossible request as a fault of their own.
#if !defined(__SANITIZE_ADDRESS__)
TEST(PoolAllocator, RefusedBlockIsNeverHandedOut)
{
    PoolAllocatorBase pool("Huge");
    pool.Init(1 << 30, 1 << 30);
    EXPECT_EQ(pool.Allocate(), nullptr);
    EXPECT_EQ(pool.GetBlockCount(), 0u);
    EXPECT_EQ(pool.GetFreeCount(), 0);
    EXPECT_EQ(pool.GetUsedCount(), 0);
    EXPECT_THROW(pool.AllocateItem(1 << 30), std::bad_alloc) << "a load catches it and fails";
}
#endif

// Blocks of a large pool come from the shared chunks: each is whole, its
// items ascend item-size apart, blocks never overlap, and a cleared pool
// starts again with fresh blocks.
TEST(PoolAllocator, LargeBlocksAreWholeAndSeparate)
{
    constexpr int kItems = 4096; // 96 KiB blocks
    PoolAllocator<Item, kItems> pool("Item");
    for (int round = 0; round < 2; ++round) {
        std::vector<char*> items;
        for (int i = 0; i < 3 * kItems; ++i)
            items.push_back(static_cast<char*>(pool.Allocate()));
        ASSERT_EQ(pool.GetBlockCount(), 3u);
        for (int block = 0; block < 3; ++block) {
            for (int i = 1; i < kItems; ++i) {
                const int at = block * kItems + i;
                ASSERT_EQ(items[at] - items[at - 1], static_cast<ptrdiff_t>(sizeof(Item))) << at;
            }
            // Every byte of the block is usable.
            std::memset(items[block * kItems], 0xA5, sizeof(Item) * kItems);
        }
        for (int block = 1; block < 3; ++block) {
            const char* start = items[block * kItems];
            const char* previous = items[(block - 1) * kItems];
            const ptrdiff_t span = static_cast<ptrdiff_t>(sizeof(Item) * kItems);
            EXPECT_TRUE(start - previous >= span || previous - start >= span) << block;
        }
        pool.Clear();
        EXPECT_EQ(pool.GetBlockCount(), 0u);
        EXPECT_EQ(pool.GetUsedCount(), 0);
    }
}

TEST(PoolAllocator, LivePoolsListEveryPoolWhileItExists)
{
    auto listed = [](const PoolAllocatorBase* pool) {
        const std::vector<const PoolAllocatorBase*> pools = PoolAllocatorBase::GetLivePools();
        return std::find(pools.begin(), pools.end(), pool) != pools.end();
    };
    const PoolAllocatorBase* gone = nullptr;
    {
        PoolAllocator<Item, 4> pool("Item");
        gone = &pool;
        ASSERT_NE(pool.Allocate(), nullptr);
        EXPECT_TRUE(listed(&pool));
        EXPECT_EQ(pool.GetBlockBytes(), 4 * sizeof(Item));
    }
    EXPECT_FALSE(listed(gone));
    EXPECT_TRUE(listed(&PooledBase::GetPool()));
}

// A load reads records of different classes on two threads at once: pools
// created and grown on different threads at the same time still get
// blocks of their own, and every pool is listed.
TEST(PoolAllocator, PoolsGrownOnDifferentThreadsShareNoMemory)
{
    constexpr int kItems = 4096; // 96 KiB blocks, from the shared chunks
    constexpr int kBlocks = 40;
    constexpr int kThreads = 2;
    std::vector<std::vector<Item*>> items(kThreads);
    // One byte per thread: a std::vector<bool> packs the flags into one word
    // both threads would write.
    std::vector<char> listed(kThreads, 0);
    auto fill = [&](int thread) {
        PoolAllocator<Item, kItems> pool("Item");
        for (int i = 0; i < kBlocks * kItems; ++i) {
            auto* item = static_cast<Item*>(pool.Allocate());
            if (item == nullptr)
                break;
            item->a = item->b = item->c = thread;
            items[thread].push_back(item);
        }
        const std::vector<const PoolAllocatorBase*> pools = PoolAllocatorBase::GetLivePools();
        listed[thread] = std::find(pools.begin(), pools.end(), &pool) != pools.end();
        // Every item still holds what its own thread wrote.
        for (Item*& item : items[thread]) {
            if (item->a != thread || item->b != thread || item->c != thread)
                return;
            item = nullptr;
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back(fill, t);
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_TRUE(listed[t]) << t;
        EXPECT_EQ(items[t].size(), static_cast<size_t>(kBlocks * kItems)) << t;
        EXPECT_EQ(std::count(items[t].begin(), items[t].end(), nullptr), kBlocks * kItems)
            << "items of thread " << t << " were written by the other";
    }
}
