#ifndef VEX_CORE_DEFLATEBLOCK_H
#define VEX_CORE_DEFLATEBLOCK_H

#include <cstddef>
#include <cstdint>
#include <memory>

// One piece of a body that is deflated apart from the rest: the last 32 KiB
// of the body before it (the window a single deflate would still see, given
// to zlib as a dictionary so that matches reach back across the edge), the
// piece itself, and what it deflated to with the checksum of its bytes.
// The dictionary sits right before the bytes, so the next block takes its
// own from the end of both.
class DeflateBlock
{
public:
    // The deflate window: the farthest back a match can reach.
    static constexpr size_t kWindowSize = 32 * 1024;

    explicit DeflateBlock(size_t capacity);

    DeflateBlock(const DeflateBlock&) = delete;
    DeflateBlock& operator=(const DeflateBlock&) = delete;

    // Empties the block and takes the last kWindowSize bytes of previous
    // (its dictionary and its bytes) as the dictionary; none without one.
    void StartAfter(const DeflateBlock* previous);

    size_t GetCapacity() const { return m_capacity; }
    size_t GetSize() const { return m_size; }
    size_t GetRoom() const { return m_capacity - m_size; }
    bool IsFull() const { return m_size == m_capacity; }
    // Copies up to GetRoom() bytes in; answers how many were taken.
    size_t Append(const uint8_t* data, size_t size);

    const uint8_t* GetData() const { return m_buffer.get() + kWindowSize; }
    const uint8_t* GetDictionary() const { return GetData() - m_dictionarySize; }
    size_t GetDictionarySize() const { return m_dictionarySize; }

    // What BlockCompressor left: the raw deflate bytes and the adler32 of
    // the block's bytes.
    uint8_t* GetOutput() { return m_output.get(); }
    const uint8_t* GetOutput() const { return m_output.get(); }
    size_t GetOutputCapacity() const { return m_outputCapacity; }
    size_t GetOutputSize() const { return m_outputSize; }
    uint32_t GetChecksum() const { return m_checksum; }
    void SetOutput(size_t size, uint32_t checksum)
    {
        m_outputSize = size;
        m_checksum = checksum;
    }
    // Makes room for at least capacity output bytes; what was there is lost.
    void ReserveOutput(size_t capacity);

private:
    std::unique_ptr<uint8_t[]> m_buffer; // dictionary room, then the bytes
    const size_t m_capacity;
    size_t m_size = 0;
    size_t m_dictionarySize = 0;

    std::unique_ptr<uint8_t[]> m_output;
    size_t m_outputCapacity = 0;
    size_t m_outputSize = 0;
    uint32_t m_checksum = 1;
};

#endif
