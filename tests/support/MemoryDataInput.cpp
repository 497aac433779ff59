/*
 * Stacks a buffered data stream on a memory stream over the object's own bytes.
 */
#include "support/MemoryDataInput.h"

MemoryDataInput::MemoryDataInput(std::vector<uint8_t> bytes, uint16_t dataVersion, bool swapBytes,
    size_t bufferSize)
    : m_bytes(std::move(bytes))
{
    // An empty vector's data() may be null, so zero bytes get a real address.
    static const uint8_t kNothing = 0;
    m_memory = std::make_unique<wxMemoryInputStream>(m_bytes.empty() ? &kNothing : m_bytes.data(), m_bytes.size());
    m_stream = std::make_unique<BufferedDataInputStream>(*m_memory, bufferSize);
    m_stream->SetDataVersion(dataVersion);
    m_stream->SetSwapBytes(swapBytes);
}
