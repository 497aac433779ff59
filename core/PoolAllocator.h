#ifndef VEX_CORE_POOLALLOCATOR_H
#define VEX_CORE_POOLALLOCATOR_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

// Under AddressSanitizer a returned item is poisoned (all but its free-list
// link) until it is handed out again, so a record used after its deletion is
// reported instead of silently reading whatever the pool put there.
#if defined(__SANITIZE_ADDRESS__)
#define VEX_POOL_POISONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEX_POOL_POISONS 1
#endif
#endif
#ifdef VEX_POOL_POISONS
#include <sanitizer/asan_interface.h>
#endif

// Hands out fixed-size items carved from large blocks. Fresh items are cut
// from the newest block in address order as they are asked for, so a block's
// pages are first touched when its items are used, not all at once when it
// arrives (and the unused tail of a pool's last block costs no memory).
// Returned items go on an intrusive free list (the first word of a free item
// links to the next) and are reused last in, first out, before any fresh
// item; blocks are never given back while the program runs. Once every item
// is back (a database cleared before the next load), the blocks are cut
// afresh from the first in address order, so a reload lays its records out
// as closely as the first load did instead of along a scattered free list.
// Allocate and Free are constant time, but for the Free that empties the
// pool, which walks its block list once.
class PoolAllocatorBase
{
public:
    // The name only labels the pool in memory reports.
    explicit PoolAllocatorBase(const char* name);
    virtual ~PoolAllocatorBase();

    PoolAllocatorBase(const PoolAllocatorBase&) = delete;
    PoolAllocatorBase& operator=(const PoolAllocatorBase&) = delete;

    void Init(int32_t itemsPerBlock, int32_t itemSize);

    // Makes one new block the source of fresh items; false when the heap
    // refused. Fresh items left in the blocks before it go on the free list.
    bool AddBlock();

    // An item of item-size bytes, or null when no block could be obtained.
    void* Allocate()
    {
        void* item;
        if (m_freeHead != nullptr) {
            item = m_freeHead;
            m_freeHead = NextOf(item);
        } else {
            if (m_fresh == m_freshEnd && !NextBlock())
                return nullptr;
            item = m_fresh;
            m_fresh += m_stride;
        }
        Unpoison(item);
        --m_freeCount;
        ++m_usedCount;
        return item;
    }

    // Takes back an item this pool handed out.
    void Free(void* item)
    {
        SetNext(item, m_freeHead);
        Poison(item);
        m_freeHead = item;
        ++m_freeCount;
        if (--m_usedCount == 0)
            Rewind();
    }

    // Releases every block. Only the destructor and tests call it.
    void Clear();

    // The class operators go through these two: a request whose size is not
    // the pool's item size (a derived class without a pool of its own) is
    // served by the general heap instead of a too-small item, and a failed
    // block throws std::bad_alloc as the heap does, instead of handing out
    // null: a load or save catches it and fails.
    void* AllocateItem(size_t size)
    {
        if (size != static_cast<size_t>(m_itemSize))
            return ::operator new(size);
        void* item = Allocate();
        return item != nullptr ? item : OutOfMemory();
    }
    void FreeItem(void* item, size_t size)
    {
        if (item == nullptr)
            return;
        if (size != static_cast<size_t>(m_itemSize))
            ::operator delete(item);
        else
            Free(item);
    }

    int32_t GetItemsPerBlock() const { return m_itemsPerBlock; }
    int32_t GetItemSize() const { return m_itemSize; }
    int32_t GetFreeCount() const { return m_freeCount; }
    int32_t GetUsedCount() const { return m_usedCount; }
    size_t GetBlockCount() const { return m_blocks.size(); }
    const char* GetName() const { return m_name; }
    // Bytes of the blocks this pool holds, used or not.
    size_t GetBlockBytes() const { return m_blocks.size() * static_cast<size_t>(m_itemsPerBlock) * m_stride; }

    // Every pool that exists now, in the order they were created.
    static std::vector<const PoolAllocatorBase*> GetLivePools();

private:
    static void* NextOf(void* item)
    {
        void* next;
        std::memcpy(&next, item, sizeof next);
        return next;
    }
    static void SetNext(void* item, void* next) { std::memcpy(item, &next, sizeof next); }
#ifdef VEX_POOL_POISONS
    void Poison(void* item) const
    {
        if (m_stride > sizeof(void*))
            ASAN_POISON_MEMORY_REGION(static_cast<char*>(item) + sizeof(void*), m_stride - sizeof(void*));
    }
    void Unpoison(void* item) const { ASAN_UNPOISON_MEMORY_REGION(item, m_stride); }
    static void PoisonRange(void* start, size_t bytes) { ASAN_POISON_MEMORY_REGION(start, bytes); }
    static void UnpoisonRange(void* start, size_t bytes) { ASAN_UNPOISON_MEMORY_REGION(start, bytes); }
#else
    void Poison(void*) const {}
    void Unpoison(void*) const {}
    static void PoisonRange(void*, size_t) {}
    static void UnpoisonRange(void*, size_t) {}
#endif
    [[noreturn]] void* OutOfMemory() const;
    // Moves fresh items' cutting to the next block, adding one at the end.
    bool NextBlock();
    // With no item in use, every block is fresh again, cut in address order.
    void Rewind();

    std::vector<void*> m_blocks;
    const char* m_name;
    int32_t m_itemsPerBlock = 0;
    int32_t m_itemSize = 0;
    size_t m_stride = 0; // item size, at least one pointer for the free-list link
    void* m_freeHead = nullptr;                // returned items
    unsigned char* m_fresh = nullptr;          // the items of m_freshBlock never handed out
    unsigned char* m_freshEnd = nullptr;
    size_t m_freshBlock = 0;                   // the block fresh items come from
    int32_t m_freeCount = 0;                   // returned and fresh items
    int32_t m_usedCount = 0;
};

// The pool of one class T with N items per block, created on first use and
// never destroyed. Creating it is safe from any thread; allocating from it
// is not: one pool is used by one thread at a time (a load reads records of
// different classes on different threads).
template <class T, int N> class PoolAllocator : public PoolAllocatorBase
{
    static_assert(N > 0, "a block holds at least one item");

public:
    explicit PoolAllocator(const char* name)
        : PoolAllocatorBase(name)
    {
        Init(N, static_cast<int32_t>(sizeof(T)));
    }

    static PoolAllocator& Instance(const char* name)
    {
        static PoolAllocator* const pool = new PoolAllocator(name);
        return *pool;
    }
};

// Inside the class body: the class's own allocation operators and its pool.
// Leaves the members that follow public. A class derived from a pooled class
// declares its own pool.
#define VEX_DECLARE_POOLED(Class)                                                                            \
public:                                                                                                      \
    static void* operator new(std::size_t size);                                                            \
    static void operator delete(void* item, std::size_t size);                                              \
    static PoolAllocatorBase& GetPool();

// In the class's .cpp, with the class's items per block.
#define VEX_IMPLEMENT_POOLED(Class, itemsPerBlock)                                                           \
    PoolAllocatorBase& Class::GetPool() { return PoolAllocator<Class, itemsPerBlock>::Instance(#Class); }   \
    void* Class::operator new(std::size_t size) { return GetPool().AllocateItem(size); }                    \
    void Class::operator delete(void* item, std::size_t size) { GetPool().FreeItem(item, size); }

#endif
