#include "core/PoolAllocator.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

// The pools of a full-size database hold hundreds of megabytes, and touching
// each fresh page of them for the first time costs a fault apiece. Large
// blocks are therefore carved from big chunks that the kernel may back with
// huge pages, which need a few hundred faults instead of tens of thousands.
// Chunks live as long as the program, like the pools; a block that a
// cleared pool gives back stays in its chunk unused (only tests clear
// pools). Under AddressSanitizer every block stays a heap allocation of its
// own, so that an overrun past a block's end is still reported. Pools used
// on different threads share the arena, so it takes a lock; a block holds
// many items, so the lock is rarely asked for.
class BlockArena
{
public:
    static constexpr size_t kSmallestBlock = 4 * 1024;

    static BlockArena& Instance()
    {
        static BlockArena* arena = new BlockArena;
        return *arena;
    }

    static bool Serves(size_t bytes)
    {
#ifdef VEX_POOL_POISONS
        static_cast<void>(bytes);
        return false;
#else
        return bytes >= kSmallestBlock && bytes <= kChunkSize / 8;
#endif
    }

    void* Obtain(size_t bytes)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const size_t rounded = (bytes + kAlignment - 1) / kAlignment * kAlignment;
        if (rounded > m_left && !AddChunk())
            return nullptr;
        void* block = m_next;
        m_next += rounded;
        m_left -= rounded;
        return block;
    }

    bool Owns(const void* block) const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const auto* at = static_cast<const unsigned char*>(block);
        for (const void* chunk : m_chunks) {
            const auto* start = static_cast<const unsigned char*>(chunk);
            if (at >= start && at < start + kChunkSize)
                return true;
        }
        return false;
    }

private:
    static constexpr size_t kChunkSize = 32u << 20;
    static constexpr size_t kHugePage = 2u << 20;
    static constexpr size_t kAlignment = 64;

    bool AddChunk()
    {
        void* chunk = std::aligned_alloc(kHugePage, kChunkSize);
        if (chunk == nullptr)
            return false;
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        madvise(chunk, kChunkSize, MADV_HUGEPAGE);
#endif
        m_chunks.push_back(chunk);
        m_next = static_cast<unsigned char*>(chunk);
        m_left = kChunkSize;
        return true;
    }

    mutable std::mutex m_mutex;
    std::vector<void*> m_chunks;
    unsigned char* m_next = nullptr;
    size_t m_left = 0;
};

} // namespace

namespace {

// Every pool alive, for the memory report of the benchmark. Pools are
// created on first use, on whichever thread that is.
std::vector<const PoolAllocatorBase*>& LivePools()
{
    static auto* pools = new std::vector<const PoolAllocatorBase*>;
    return *pools;
}

std::mutex& LivePoolsMutex()
{
    static auto* mutex = new std::mutex;
    return *mutex;
}

} // namespace

PoolAllocatorBase::PoolAllocatorBase(const char* name)
    : m_name(name != nullptr ? name : "")
{
    const std::lock_guard<std::mutex> lock(LivePoolsMutex());
    LivePools().push_back(this);
}

PoolAllocatorBase::~PoolAllocatorBase()
{
    Clear();
    const std::lock_guard<std::mutex> lock(LivePoolsMutex());
    std::vector<const PoolAllocatorBase*>& pools = LivePools();
    pools.erase(std::remove(pools.begin(), pools.end(), this), pools.end());
}

std::vector<const PoolAllocatorBase*> PoolAllocatorBase::GetLivePools()
{
    const std::lock_guard<std::mutex> lock(LivePoolsMutex());
    return LivePools();
}

void PoolAllocatorBase::Init(int32_t itemsPerBlock, int32_t itemSize)
{
    m_itemsPerBlock = itemsPerBlock > 0 ? itemsPerBlock : 1;
    m_itemSize = itemSize;
    const size_t size = itemSize > 0 ? static_cast<size_t>(itemSize) : 1;
    m_stride = size < sizeof(void*) ? sizeof(void*) : size;
    m_freeHead = nullptr;
    m_fresh = nullptr;
    m_freshEnd = nullptr;
    m_freeCount = 0;
    m_usedCount = 0;
}

bool PoolAllocatorBase::AddBlock()
{
    if (m_stride == 0)
        return false;
    const size_t count = static_cast<size_t>(m_itemsPerBlock);
    const size_t bytes = count * m_stride;
    auto* block = static_cast<unsigned char*>(BlockArena::Serves(bytes) ? BlockArena::Instance().Obtain(bytes)
                                                                          : ::operator new(bytes, std::nothrow));
    if (block == nullptr)
        return false;

    // Whatever the blocks before still had stays usable through the list:
    // the rest of the current block and, after a rewind, the blocks after
    // it.
    for (size_t next = m_freshBlock + 1;; ++next) {
        while (m_fresh != m_freshEnd) {
            Unpoison(m_fresh);
            SetNext(m_fresh, m_freeHead);
            Poison(m_fresh);
            m_freeHead = m_fresh;
            m_fresh += m_stride;
        }
        if (next >= m_blocks.size())
            break;
        m_fresh = static_cast<unsigned char*>(m_blocks[next]);
        m_freshEnd = m_fresh + bytes;
    }
    m_blocks.push_back(block);
    m_freshBlock = m_blocks.size() - 1;
    // Items never handed out are as untouchable as returned ones.
    PoisonRange(block, bytes);
    m_fresh = block;
    m_freshEnd = block + bytes;
    m_freeCount += m_itemsPerBlock;
    return true;
}

bool PoolAllocatorBase::NextBlock()
{
    if (m_freshBlock + 1 < m_blocks.size()) {
        ++m_freshBlock;
        m_fresh = static_cast<unsigned char*>(m_blocks[m_freshBlock]);
        m_freshEnd = m_fresh + static_cast<size_t>(m_itemsPerBlock) * m_stride;
        return true;
    }
    return AddBlock();
}

void PoolAllocatorBase::Rewind()
{
    if (m_blocks.empty())
        return;
    const size_t bytes = static_cast<size_t>(m_itemsPerBlock) * m_stride;
    for (void* block : m_blocks)
        PoisonRange(block, bytes);
    m_freeHead = nullptr;
    m_freshBlock = 0;
    m_fresh = static_cast<unsigned char*>(m_blocks[0]);
    m_freshEnd = m_fresh + bytes;
}

void PoolAllocatorBase::Clear()
{
    const size_t bytes = static_cast<size_t>(m_itemsPerBlock) * m_stride;
    for (void* block : m_blocks) {
        UnpoisonRange(block, bytes);
        if (!BlockArena::Instance().Owns(block))
            ::operator delete(block);
    }
    m_blocks.clear();
    m_freeHead = nullptr;
    m_fresh = nullptr;
    m_freshEnd = nullptr;
    m_freshBlock = 0;
    m_freeCount = 0;
    m_usedCount = 0;
}

void* PoolAllocatorBase::OutOfMemory() const
{
    throw std::bad_alloc();
}
