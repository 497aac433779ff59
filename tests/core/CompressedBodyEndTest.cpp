#include "core/CompressedBodyReader.h"
#include "core/CompressedBodyWriter.h"
#include "core/VexDataInputFile.h"
#include "core/VexDataOutputFile.h"

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes CompressedFile(int32_t values)
{
    wxMemoryOutputStream memory;
    {
        VexDataOutputFile file(memory, VexDataInputFile::kFileTag, 1143);
        EXPECT_TRUE(file.Flush());
        CompressedBodyWriter writer(memory);
        for (int32_t i = 0; i < values; ++i)
            EXPECT_TRUE(writer.Stream().WriteInt32(i));
        EXPECT_TRUE(writer.Finish());
    }
    Bytes bytes(memory.GetLength());
    memory.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// Reads `values` int32 and answers whether they arrived and the body then
// ended cleanly; bytesLeft tells whether the end test found more of the body.
bool ReadsAndEnds(const Bytes& bytes, int32_t values, bool& readAll, bool* bytesLeft = nullptr)
{
    wxMemoryInputStream memory(bytes.data(), bytes.size());
    VexDataInputFile file(memory);
    CompressedBodyReader reader(file);
    readAll = true;
    for (int32_t i = 0; i < values; ++i) {
        int32_t value = -1;
        if (!reader.Stream().ReadInt32(value) || value != i)
            readAll = false;
    }
    const bool ended = reader.EndedCleanly();
    if (bytesLeft != nullptr)
        *bytesLeft = reader.HasBytesLeft();
    return readAll && ended;
}

TEST(CompressedBodyEnd, OnlyACompleteBodyEndsCleanly)
{
    wxLogNull quiet;
    const Bytes good = CompressedFile(100);
    bool readAll = false;
    EXPECT_TRUE(ReadsAndEnds(good, 100, readAll));
    // Values left over are not dropped unseen: the body does not end there.
    for (int32_t taken : {99, 1, 0}) {
        bool bytesLeft = false;
        EXPECT_FALSE(ReadsAndEnds(good, taken, readAll, &bytesLeft)) << taken;
        EXPECT_TRUE(readAll);
        EXPECT_TRUE(bytesLeft) << taken;
    }

    // Cutting off the checksum leaves every value readable; only the end
    // test notices, whether the reader took every value or not.
    for (size_t cut = 1; cut <= 4; ++cut) {
        const Bytes truncated(good.begin(), good.end() - static_cast<std::ptrdiff_t>(cut));
        bool bytesLeft = true;
        EXPECT_FALSE(ReadsAndEnds(truncated, 100, readAll, &bytesLeft)) << cut;
        EXPECT_TRUE(readAll);
        EXPECT_FALSE(bytesLeft) << "cut short, not going on";
        EXPECT_FALSE(ReadsAndEnds(truncated, 50, readAll)) << cut;
    }
    Bytes damaged = good;
    damaged.back() ^= 0x01;
    EXPECT_FALSE(ReadsAndEnds(damaged, 100, readAll));
    EXPECT_FALSE(ReadsAndEnds(damaged, 10, readAll));
}

// The compressed data ends where the file does: bytes after it (junk, or a
// second compressed stream, which a reader stopping at the first stream's
// end never sees) are found, and one byte is enough.
TEST(CompressedBodyEnd, NothingFollowsTheCompressedData)
{
    wxLogNull quiet;
    const Bytes good = CompressedFile(100);
    const Bytes second = CompressedFile(3);
    const struct
    {
        const char* what;
        Bytes after;
    } cases[] = {
        { "nothing", {} },
        { "one byte", { 0 } },
        { "junk", Bytes(40, 0xA5) },
        { "a second stream", Bytes(second.begin() + 9, second.end()) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = good;
        bytes.insert(bytes.end(), c.after.begin(), c.after.end());
        wxMemoryInputStream memory(bytes.data(), bytes.size());
        VexDataInputFile file(memory);
        CompressedBodyReader reader(file);
        for (int32_t i = 0; i < 100; ++i) {
            int32_t value = -1;
            ASSERT_TRUE(reader.Stream().ReadInt32(value));
        }
        ASSERT_TRUE(reader.EndedCleanly());
        EXPECT_EQ(reader.EndsAt(static_cast<wxFileOffset>(bytes.size() - 9)), c.after.empty());
        EXPECT_TRUE(reader.EndsAt(static_cast<wxFileOffset>(good.size() - 9)));
    }
}

} // namespace
