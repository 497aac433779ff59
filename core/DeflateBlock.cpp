/*
 * Fills the buffers of one block: StartAfter empties it and copies in the dictionary, then Append
 * adds bytes until the room is gone.
 */
#include "core/DeflateBlock.h"

#include <algorithm>
#include <cstring>

DeflateBlock::DeflateBlock(size_t capacity)
    : m_buffer(new uint8_t[kWindowSize + capacity])
    , m_capacity(capacity)
{
}

void DeflateBlock::StartAfter(const DeflateBlock* previous)
{
    // previous must be another block, as these sizes are zeroed before its own are read.
    m_size = 0;
    m_outputSize = 0;
    m_checksum = 1;
    m_dictionarySize = 0;
    if (previous == nullptr)
        return;
    const uint8_t* end = previous->GetData() + previous->GetSize();
    // After a block with 10 KiB of dictionary and 16 KiB of bytes this gives 26 KiB; after 32 and
    // 16 it stops at 32.
    m_dictionarySize = std::min(kWindowSize, previous->GetDictionarySize() + previous->GetSize());
    std::memcpy(m_buffer.get() + kWindowSize - m_dictionarySize, end - m_dictionarySize, m_dictionarySize);
}

size_t DeflateBlock::Append(const uint8_t* data, size_t size)
{
    const size_t taken = std::min(size, GetRoom());
    std::memcpy(m_buffer.get() + kWindowSize + m_size, data, taken);
    m_size += taken;
    return taken;
}

void DeflateBlock::ReserveOutput(size_t capacity)
{
    if (capacity <= m_outputCapacity)
        return;
    m_output.reset(new uint8_t[capacity]);
    m_outputCapacity = capacity;
    m_outputSize = 0;
}
