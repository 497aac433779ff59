#ifndef VEX_CORE_BLOCKRING_H
#define VEX_CORE_BLOCKRING_H

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

// A fixed ring of byte blocks that one thread (the producer) fills and
// another (the consumer) empties, in order. A block belongs to one side at a
// time and is filled or read without the lock, which guards only the counts;
// memory stays bounded by the ring whatever the amount passed through.
// Blocks are allocated when first filled, so a short stream uses one.
class BlockRing
{
public:
    BlockRing(size_t blockCount, size_t blockSize);

    BlockRing(const BlockRing&) = delete;
    BlockRing& operator=(const BlockRing&) = delete;

    size_t GetBlockSize() const { return m_blockSize; }

    // Producer: the next empty block (GetBlockSize() bytes), waiting while
    // every block is full; null once the consumer stopped, or when memory
    // for a block's first use could not be had (a worker must not throw).
    uint8_t* WaitForEmpty();
    // Hands the block WaitForEmpty gave over with its first size bytes.
    void Publish(size_t size);
    // No block will follow.
    void CloseProducer();

    // Consumer: the next full block, waiting while there is none; false
    // once the producer closed and every block was taken, or after Stop.
    bool WaitForFull(const uint8_t*& data, size_t& size);
    // Gives the block WaitForFull gave back to the producer.
    void Release();
    // The consumer takes nothing more: a producer waiting for an empty
    // block, or coming for one later, gets null.
    void Stop();

    // True when a full block is waiting or the producer closed: the
    // consumer's WaitForFull will not wait.
    bool IsReadyForConsumer();

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::unique_ptr<std::unique_ptr<uint8_t[]>[]> m_blocks;
    std::unique_ptr<size_t[]> m_sizes;
    const size_t m_blockCount;
    const size_t m_blockSize;
    uint64_t m_published = 0; // blocks handed to the consumer so far
    uint64_t m_released = 0;  // blocks the consumer gave back
    bool m_closed = false;
    bool m_stopped = false;
};

#endif
