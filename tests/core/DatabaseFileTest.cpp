/*
 * Checks the nine-byte header of a database file, the positions that are counted from behind it,
 * and the compressed body that follows it. The tests build bytes by hand or write them into a
 * memory stream, then read them back through InputFile. For a compressed file the header is
 * flushed before the compressor writes to the same stream, and the body reader is built from an
 * input file whose header has been read. WriteSample and ReadSample describe one and the same
 * body, so they have to change together.
 */
#include "core/CompressedBodyReader.h"
#include "core/CompressedBodyWriter.h"
#include "core/VexDataInputFile.h"
#include "core/VexDataOutputFile.h"

#include "support/ByteBuilder.h"
#include "support/StreamHelpers.h"

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/zstream.h>

#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Contents(wxMemoryOutputStream& memory)
{
    // An untouched stream gives an empty vector; the guard below keeps CopyTo from getting the
    // null pointer that data() may return then.
    Bytes bytes(memory.GetLength());
    if (!bytes.empty())
        memory.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// Owns the bytes of a file and a VexDataInputFile over them.
struct InputFile
{
    // wxMemoryInputStream reads the given buffer without copying it, which is why the bytes are a
    // member and not a temporary. The empty literal takes the place of the pointer when there are
    // no bytes.
    explicit InputFile(Bytes data)
        : bytes(std::move(data))
        , memory(bytes.empty() ? "" : reinterpret_cast<const char*>(bytes.data()), bytes.size())
        , file(memory, 16)
    {
    }
    // Members are built in declaration order: memory points into bytes and file reads from memory,
    // so reordering them would use one before it exists.
    Bytes bytes;
    wxMemoryInputStream memory;
    VexDataInputFile file;
};

} // namespace

TEST(DatabaseFile, HeaderReading)
{
    struct Case
    {
        const char* name;
        Bytes bytes;
        bool valid;
        bool swap;
        // Tag and version are compared for valid headers alone, so the refused rows leave them at
        // 0.
        uint32_t tag;
        uint16_t version;
    };
    // Byte 1 gives the byte order, bytes 2 to 5 the tag and bytes 6 and 7 the version. In
    // little-endian order 0x77, 0x04 is 0x0477 = 1143; the big-endian row stores the same two
    // bytes swapped, with a 0 in byte 1 to tell so.
    const std::vector<Case> cases = {
        {"little-endian", {2, 1, 0x74, 0x61, 0x64, 0x2E, 0x77, 0x04, 0}, true, false, 0x2E646174, 1143},
        {"big-endian", {2, 0, 0x2E, 0x64, 0x61, 0x74, 0x04, 0x77, 0}, true, true, 0x2E646174, 1143},
        {"order flag 5 is little-endian", {2, 5, 0x74, 0x61, 0x64, 0x2E, 1, 0, 0}, true, false, 0x2E646174, 1},
        {"other tag is not the class's concern", {2, 1, 1, 2, 3, 4, 0xF8, 0x03, 0}, true, false, 0x04030201, 1016},
        {"reserved byte 1", {2, 1, 0x74, 0x61, 0x64, 0x2E, 0x77, 0x04, 1}, false, false, 0, 0},
        {"marker 3", {3, 1, 0x74, 0x61, 0x64, 0x2E, 0x77, 0x04, 0}, false, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InputFile input(c.bytes);
        EXPECT_EQ(input.file.IsValid(), c.valid);
        if (!c.valid)
            continue;
        EXPECT_EQ(input.file.GetSwapBytes(), c.swap);
        EXPECT_EQ(input.file.GetFileTag(), c.tag);
        EXPECT_EQ(input.file.GetDataVersion(), c.version);
        // The header is read by now, yet the position is 0, because it counts from the first byte
        // of the body.
        EXPECT_EQ(input.file.TellI(), 0);
    }
    const Bytes header = {2, 1, 0x74, 0x61, 0x64, 0x2E, 0x77, 0x04, 0};
    // Lengths 0 to 8 lack at least the last header byte; length 0 also takes the empty-input path
    // of InputFile.
    for (size_t length = 0; length < header.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_FALSE(InputFile(Bytes(header.begin(), header.begin() + length)).file.IsValid());
    }
}

TEST(DatabaseFile, HeaderWriting)
{
    wxMemoryOutputStream memory;
    {
        VexDataOutputFile file(memory, VexDataInputFile::kFileTag, 1143);
        EXPECT_EQ(file.TellO(), 0);
        EXPECT_FALSE(file.IsClientMode());
        // The check below looks into the memory stream itself, so the header has to have left the
        // file object by then.
        EXPECT_TRUE(file.Flush());
    }
    EXPECT_EQ(Contents(memory), (Bytes{2, 1, 0x74, 0x61, 0x64, 0x2E, 0x77, 0x04, 0}));
    EXPECT_EQ(VexDataInputFile::kFileTag, 0x2E646174u);
}

TEST(DatabaseFile, PositionsHideTheHeader)
{
    ByteBuilder builder;
    builder.Bytes({2, 1, 0x74, 0x61, 0x64, 0x2E, 0x77, 0x04, 0});
    // Each word holds its own index, so the word at body offset n must read n / 4. The body is 32
    // * 4 = 128 bytes long.
    for (uint32_t i = 0; i < 32; ++i)
        builder.U32(i);
    InputFile input(builder.Get());
    VexDataInputFile& file = input.file;
    ASSERT_TRUE(file.IsValid());
    EXPECT_EQ(file.TellI(), 0);

    struct Case
    {
        wxFileOffset offset;
        wxSeekMode mode;
        wxFileOffset reached;
    };
    // The order of the rows matters, since wxFromCurrent starts where the previous read ended:
    // seeking to 40 and reading four bytes leads to 44, and 44 - 8 = 36. From the end, 128 - 4 =
    // 124 is the last word.
    const std::vector<Case> cases = {
        {0, wxFromStart, 0}, {40, wxFromStart, 40}, {-8, wxFromCurrent, 36}, {-4, wxFromEnd, 124},
        {8, wxFromStart, 8}, {100, wxFromStart, 100},
    };
    uint32_t value = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(file.SeekI(c.offset, c.mode), c.reached);
        EXPECT_EQ(file.TellI(), c.reached);
        ASSERT_TRUE(file.ReadUInt32(value));
        EXPECT_EQ(value, static_cast<uint32_t>(c.reached / 4));
    }
    // Skipping one value from 0 lands on offset 4, whose word is 1. The && keeps the three calls
    // in order and stops at the first failure.
    EXPECT_TRUE(file.SeekI(0) == 0 && file.SkipInt32() && file.ReadUInt32(value));
    EXPECT_EQ(value, 1u);
    // The offset lies far past the body, and adding the nine header bytes to it would not fit into
    // 64 bits, so the seek has to report failure.
    EXPECT_EQ(file.SeekI(wxINT64_MAX), wxInvalidOffset);
}

TEST(DatabaseFile, OffsetTakenWhileWritingFindsTheSameByte)
{
    wxMemoryOutputStream memory;
    std::vector<wxFileOffset> offsets;
    {
        VexDataOutputFile file(memory, VexDataInputFile::kFileTag, 1143, 16);
        for (int i = 0; i < 20; ++i) {
            // Taken before the write, so offsets[i] is where entry i begins.
            offsets.push_back(file.TellO());
            ASSERT_TRUE(file.WriteString(wxString::Format("entry %d", i)));
        }
        // Going back to 0 must not disturb what was written: all twenty entries are read back
        // below.
        EXPECT_EQ(file.SeekO(0), 0);
        EXPECT_EQ(file.TellO(), 0);
        ASSERT_TRUE(file.Flush());
    }
    InputFile input(Contents(memory));
    ASSERT_TRUE(input.file.IsValid());
    // Backwards, so that a read cannot succeed by simply running on from the entry before it.
    for (int i = 19; i >= 0; --i) {
        wxString text;
        ASSERT_EQ(input.file.SeekI(offsets[i]), offsets[i]);
        ASSERT_TRUE(input.file.ReadString(text));
        EXPECT_EQ(text, wxString::Format("entry %d", i));
    }
}

namespace {

// A body as the Database writes it: header through the file class, then the
// compressed values beside it over the same file stream.
Bytes WriteCompressedFile(const DataWriter& body)
{
    wxMemoryOutputStream memory;
    {
        VexDataOutputFile file(memory, VexDataInputFile::kFileTag, 1143);
        // The header has to reach the memory stream before the compressor writes there, or it
        // would not stand in front of the body.
        EXPECT_TRUE(file.Flush());
        CompressedBodyWriter writer(memory);
        EXPECT_TRUE(body(writer.Stream()));
        // Finish completes the compressed stream, so the bytes are taken only after it.
        EXPECT_TRUE(writer.Finish());
    }
    return Contents(memory);
}

// One string with a letter outside ASCII, then the integers 0, 3, 6 up to 149997. The ok in the
// loop condition stops at the first failed write.
bool WriteSample(BufferedDataOutputStream& out)
{
    bool ok = out.WriteString(L"K\u00F8benhavn");
    for (int32_t i = 0; i < 50000 && ok; ++i)
        ok = out.WriteInt32(i * 3);
    return ok;
}

// Reads in the order WriteSample wrote and stops at the first difference. Bytes left over are not
// noticed here; the callers ask ConsumedExactly for that.
bool ReadSample(BufferedDataInputStream& in)
{
    wxString name;
    if (!in.ReadString(name) || name != L"K\u00F8benhavn")
        return false;
    for (int32_t i = 0; i < 50000; ++i) {
        int32_t value;
        if (!in.ReadInt32(value) || value != i * 3)
            return false;
    }
    return true;
}

} // namespace

TEST(DatabaseFile, ZlibBodyReadsBack)
{
    const Bytes bytes = WriteCompressedFile(WriteSample);
    // Nine header bytes plus the two that begin a zlib stream make 11; the index in the next line
    // relies on this check.
    ASSERT_GT(bytes.size(), 11u);
    EXPECT_EQ(bytes[9], 0x78) << "a zlib stream (RFC 1950) follows the header";
    EXPECT_LT(bytes.size(), 50000u * 4) << "the body is compressed";

    InputFile input(bytes);
    ASSERT_TRUE(input.file.IsValid());
    ASSERT_TRUE(CompressedBodyReader::IsCompressed(input.file.GetDataVersion()));
    CompressedBodyReader reader(input.file);
    // The body starts straight with its values, so the version and byte order of this stream have
    // to come from the file's header.
    EXPECT_EQ(reader.Stream().GetDataVersion(), 1143);
    EXPECT_FALSE(reader.Stream().GetSwapBytes());
    EXPECT_TRUE(ReadSample(reader.Stream()));
    EXPECT_TRUE(ConsumedExactly(reader.Stream()));
}

TEST(DatabaseFile, GzipBodyReadsBack)
{
    wxMemoryOutputStream memory;
    {
        // This body is gzip, while CompressedBodyWriter makes a zlib stream; the reader has to
        // take both.
        VexDataOutputFile file(memory, VexDataInputFile::kFileTag, 1141);
        ASSERT_TRUE(file.Flush());
        wxZlibOutputStream gzip(memory, wxZ_DEFAULT_COMPRESSION, wxZLIB_GZIP);
        {
            // The inner scope ends the buffered stream while the gzip stream it writes to is still
            // open. Its Flush has to come before gzip.Close, or the last values would be missing.
            BufferedDataOutputStream out(gzip);
            ASSERT_TRUE(WriteSample(out));
            ASSERT_TRUE(out.Flush());
        }
        // Close writes the end of the compressed data and the gzip trailer.
        ASSERT_TRUE(gzip.Close());
    }
    const Bytes bytes = Contents(memory);
    // A gzip stream begins with 0x1F, where the zlib body in the test above begins with 0x78.
    EXPECT_EQ(bytes[9], 0x1F);
    InputFile input(bytes);
    ASSERT_TRUE(input.file.IsValid());
    CompressedBodyReader reader(input.file);
    EXPECT_TRUE(ReadSample(reader.Stream()));
    EXPECT_TRUE(ConsumedExactly(reader.Stream()));
}

TEST(DatabaseFile, DamagedCompressedBodyFailsCleanly)
{
    // The products wrap modulo 2^32, which is defined for unsigned values, and give numbers that
    // hardly repeat.
    const Bytes good = WriteCompressedFile([](BufferedDataOutputStream& out) {
        bool ok = true;
        for (uint32_t i = 0; i < 2000 && ok; ++i)
            ok = out.WriteUInt32(i * 2654435761u);
        return ok;
    });
    // True only if the header is valid and all 2000 values are right, so a body that unpacks to
    // wrong numbers counts as failed too.
    auto readBody = [](const Bytes& bytes) {
        InputFile input(bytes);
        if (!input.file.IsValid())
            return false;
        CompressedBodyReader reader(input.file);
        for (uint32_t i = 0; i < 2000; ++i) {
            uint32_t value;
            if (!reader.Stream().ReadUInt32(value) || value != i * 2654435761u)
                return false;
        }
        return true;
    };
    wxLogNull quiet; // the decompressor reports damage through the log
    // The undamaged file has to pass first, or the failures below would prove nothing.
    ASSERT_TRUE(readBody(good));
    // Lengths 0 and 7 cut into the header and fail in IsValid; from 14 on the cut is in the body.
    for (size_t length = 0; length < good.size(); length += 7)
        EXPECT_FALSE(readBody(Bytes(good.begin(), good.begin() + length))) << length;
    Bytes flipped = good;
    // Byte 20 lies at offset 11 of the compressed body, behind the nine header bytes. XOR with
    // 0x55 flips four of its bits, whatever its value was.
    flipped[20] ^= 0x55;
    EXPECT_FALSE(readBody(flipped));
}

TEST(DatabaseFile, CompressionStartsAtVersion1141)
{
    // 1140 and 1141 are the two sides of the boundary; 1143 is what WriteCompressedFile writes.
    EXPECT_FALSE(CompressedBodyReader::IsCompressed(1140));
    EXPECT_TRUE(CompressedBodyReader::IsCompressed(1141));
    EXPECT_TRUE(CompressedBodyReader::IsCompressed(1143));
}
