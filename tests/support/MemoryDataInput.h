/*
 * Holds bytes and the two streams that read them in one object, so a test need not keep the parts
 * alive itself. Stream() is the end to read from.
 */
#ifndef VEX_TESTS_SUPPORT_MEMORYDATAINPUT_H
#define VEX_TESTS_SUPPORT_MEMORYDATAINPUT_H

#include "core/BufferedDataInputStream.h"

#include <wx/mstream.h>

#include <cstdint>
#include <memory>
#include <vector>

// A data input stream over a copy of some bytes, for reading fixtures:
//   MemoryDataInput in(bytes, 1143);
//   EXPECT_TRUE(record.Read(in.Stream()));
//   EXPECT_TRUE(ConsumedExactly(in.Stream()));
class MemoryDataInput
{
public:
    explicit MemoryDataInput(std::vector<uint8_t> bytes, uint16_t dataVersion = 0, bool swapBytes = false,
        size_t bufferSize = BufferedDataInputStream::kDefaultBufferSize);

    BufferedDataInputStream& Stream() { return *m_stream; }
    wxMemoryInputStream& Parent() { return *m_memory; }
    const std::vector<uint8_t>& Bytes() const { return m_bytes; }

private:
    // The order matters: each member reads from the one above it, and destruction runs from the
    // last up, so no stream outlives its source.
    std::vector<uint8_t> m_bytes;
    std::unique_ptr<wxMemoryInputStream> m_memory;
    std::unique_ptr<BufferedDataInputStream> m_stream;
};

#endif
