/*
 * Passes byte blocks from one producer thread to one consumer thread by means of two running
 * counts under one mutex. The producer calls WaitForEmpty, fills the block and calls Publish; the
 * consumer calls WaitForFull, reads and calls Release. A count modulo the number of blocks gives
 * the slot.
 */
#include "core/BlockRing.h"

#include <new>

BlockRing::BlockRing(size_t blockCount, size_t blockSize)
    : m_blocks(new std::unique_ptr<uint8_t[]>[blockCount > 0 ? blockCount : 1])
    , m_sizes(new size_t[blockCount > 0 ? blockCount : 1]())
    , m_blockCount(blockCount > 0 ? blockCount : 1)
    , m_blockSize(blockSize > 0 ? blockSize : 1)
{
}

uint8_t* BlockRing::WaitForEmpty()
{
    size_t slot;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // With 3 blocks, 5 published and 2 released, the difference is 3 and the producer waits;
        // one Release makes it 2, and slot 5 % 3 = 2 is free again.
        m_changed.wait(lock, [this] { return m_stopped || m_published - m_released < m_blockCount; });
        if (m_stopped)
            return nullptr;
        slot = static_cast<size_t>(m_published % m_blockCount);
    }
    // The slot belongs to the producer until it is published.
    std::unique_ptr<uint8_t[]>& block = m_blocks[slot];
    if (!block)
        block.reset(new (std::nothrow) uint8_t[m_blockSize]);
    return block.get();
}

void BlockRing::Publish(size_t size)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sizes[m_published % m_blockCount] = size;
        ++m_published;
    }
    m_changed.notify_all();
}

void BlockRing::CloseProducer()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_closed = true;
    }
    m_changed.notify_all();
}

bool BlockRing::WaitForFull(const uint8_t*& data, size_t& size)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_stopped || m_closed || m_released < m_published; });
    // Closing still lets the consumer drain published blocks, whereas Stop ends the loop at once.
    if (m_stopped || m_released == m_published)
        return false;
    const size_t slot = static_cast<size_t>(m_released % m_blockCount);
    data = m_blocks[slot].get();
    size = m_sizes[slot];
    return true;
}

void BlockRing::Release()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Keeps m_released from passing m_published, as their unsigned difference would wrap.
        if (m_released < m_published)
            ++m_released;
    }
    m_changed.notify_all();
}

void BlockRing::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
    }
    m_changed.notify_all();
}

bool BlockRing::IsReadyForConsumer()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_closed || m_stopped || m_released < m_published;
}
