#include "core/PoolAllocator.h"

#include <cstdio>
#include <cstdlib>

PoolAllocatorBase::PoolAllocatorBase(const char* name)
    : m_name(name != nullptr ? name : "")
{
}

PoolAllocatorBase::~PoolAllocatorBase()
{
    Clear();
}

void PoolAllocatorBase::Init(int32_t itemsPerBlock, int32_t itemSize)
{
    m_itemsPerBlock = itemsPerBlock > 0 ? itemsPerBlock : 1;
    m_itemSize = itemSize;
    const size_t size = itemSize > 0 ? static_cast<size_t>(itemSize) : 1;
    m_stride = size < sizeof(void*) ? sizeof(void*) : size;
    m_freeHead = nullptr;
    m_freeCount = 0;
    m_usedCount = 0;
}

bool PoolAllocatorBase::AddBlock()
{
    if (m_stride == 0)
        return false;
    const size_t count = static_cast<size_t>(m_itemsPerBlock);
    auto* block = static_cast<unsigned char*>(::operator new(count * m_stride, std::nothrow));
    if (block == nullptr)
        return false;
    m_blocks.push_back(block);

    // Ascending addresses: item 0 becomes the head, the last item links to
    // whatever was free before.
    for (size_t i = 0; i + 1 < count; ++i)
        SetNext(block + i * m_stride, block + (i + 1) * m_stride);
    SetNext(block + (count - 1) * m_stride, m_freeHead);
    m_freeHead = block;
    m_freeCount += m_itemsPerBlock;
    return true;
}

void PoolAllocatorBase::Clear()
{
    for (void* block : m_blocks)
        ::operator delete(block);
    m_blocks.clear();
    m_freeHead = nullptr;
    m_freeCount = 0;
    m_usedCount = 0;
}

void* PoolAllocatorBase::OutOfMemory() const
{
    std::fprintf(stderr, "Out of memory: the %s pool could not obtain a block\n", m_name);
    std::abort();
}
