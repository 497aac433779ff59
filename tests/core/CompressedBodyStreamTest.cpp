#include "core/BodyDeflater.h"
#include "core/BodyInflater.h"
#include "core/CompressedBodyReader.h"
#include "core/CompressedBodyWriter.h"
#include "core/DeflateBlock.h"

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

// Bodies larger than the whole ring of blocks, read and written while the
// worker threads run ahead and behind.

namespace {

using Bytes = std::vector<uint8_t>;

constexpr size_t kRingBytes = BodyInflater::kBlockCount * BodyInflater::kBlockSize;

// A run of counting words that compresses well, then noise that does not.
Bytes PlainBody(size_t size)
{
    Bytes plain(size);
    uint32_t state = 12345;
    for (size_t i = 0; i < size; ++i) {
        state = state * 1103515245u + 12345u;
        plain[i] = i < size / 2 ? static_cast<uint8_t>(i / 4 >> (8 * (i % 4))) : static_cast<uint8_t>(state >> 24);
    }
    return plain;
}

// Pieces of uneven sizes, so that writes and reads cross every boundary.
size_t PieceSize(size_t index)
{
    static const size_t sizes[] = {1, 7, 4093, 300000, 2};
    return sizes[index % 5];
}

Bytes Compress(const Bytes& plain)
{
    wxMemoryOutputStream memory;
    {
        CompressedBodyWriter writer(memory);
        for (size_t at = 0, i = 0; at < plain.size(); ++i) {
            const size_t piece = std::min(PieceSize(i), plain.size() - at);
            EXPECT_TRUE(writer.Stream().WriteBytes(plain.data() + at, piece));
            at += piece;
        }
        EXPECT_TRUE(writer.Finish());
    }
    Bytes bytes(memory.GetLength());
    if (!bytes.empty())
        memory.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// The source the reader inflates from: memory behind a small buffer.
struct Source
{
    explicit Source(const Bytes& data)
        : bytes(data)
        , memory(bytes.empty() ? "" : reinterpret_cast<const char*>(bytes.data()), bytes.size())
        , stream(memory, 4096)
    {
    }
    Bytes bytes;
    wxMemoryInputStream memory;
    BufferedDataInputStream stream;
};

// Reads up to `limit` plain bytes in uneven pieces; answers what arrived
// (a piece the body cannot fill is not counted).
Bytes ReadUpTo(CompressedBodyReader& reader, size_t limit)
{
    Bytes got;
    uint8_t piece[300000];
    for (size_t i = 0; got.size() < limit; ++i) {
        const size_t size = std::min(PieceSize(i), limit - got.size());
        if (!reader.Stream().ReadBytes(piece, size))
            break;
        got.insert(got.end(), piece, piece + size);
    }
    return got;
}

// Collects the errors logged, as they are logged.
class ErrorCounter : public wxLog
{
public:
    int errors = 0;

protected:
    void DoLogRecord(wxLogLevel level, const wxString&, const wxLogRecordInfo&) override
    {
        if (level == wxLOG_Error)
            ++errors;
    }
};

// What zlib itself makes of a body: the plain bytes when it inflates them
// completely with the checksum verified, otherwise a note of the failure.
::testing::AssertionResult InflatesThroughZlibTo(const Bytes& compressed, const Bytes& plain)
{
    Bytes got(plain.size() + 1);
    uLongf size = static_cast<uLongf>(got.size());
    const int result = uncompress(got.data(), &size, compressed.data(), static_cast<uLong>(compressed.size()));
    if (result != Z_OK)
        return ::testing::AssertionFailure() << "zlib answered " << result;
    got.resize(size);
    if (got != plain)
        return ::testing::AssertionFailure() << "zlib inflated " << size << " other bytes";
    return ::testing::AssertionSuccess();
}

Bytes CompressInOneWrite(const Bytes& plain)
{
    wxMemoryOutputStream memory;
    {
        CompressedBodyWriter writer(memory);
        if (!plain.empty()) {
            EXPECT_TRUE(writer.Stream().WriteBytes(plain.data(), plain.size()));
        }
        EXPECT_TRUE(writer.Finish());
    }
    Bytes bytes(memory.GetLength());
    if (!bytes.empty())
        memory.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

TEST(CompressedBodyStream, BodiesOfEverySizeInflateThroughZlibAndReadBackExactly)
{
    constexpr size_t kBlock = BodyDeflater::kBlockSize;
    constexpr size_t kWindow = DeflateBlock::kWindowSize;
    // Every block in flight at once: past this the writer waits for one to
    // be written.
    const size_t inFlight = (BodyDeflater::kBlocksPerThread * BodyDeflater::GetThreadCount() + 2) * kBlock;
    const size_t sizes[] = {0,
                            1,
                            kWindow - 1,
                            kWindow + 1,
                            kBlock - 1,
                            kBlock,
                            kBlock + 1,
                            kBlock + kWindow,
                            2 * kBlock - 1,
                            2 * kBlock,
                            2 * kBlock + 1,
                            kRingBytes + 300001,
                            inFlight - 1,
                            inFlight,
                            inFlight + kBlock + 1};
    for (const size_t size : sizes) {
        SCOPED_TRACE(size);
        const Bytes plain = PlainBody(size);
        const Bytes compressed = Compress(plain);
        EXPECT_TRUE(InflatesThroughZlibTo(compressed, plain));
        // The bytes depend on the body alone, not on how it was written.
        EXPECT_TRUE(CompressInOneWrite(plain) == compressed);

        Source source(compressed);
        CompressedBodyReader reader(source.stream);
        EXPECT_TRUE(ReadUpTo(reader, size) == plain);
        EXPECT_TRUE(reader.EndedCleanly());
    }
}

// Records much like a database's: numbers, repeated names and flags. Each
// block deflated apart, primed with the window before it, costs hardly more
// than one deflate over the whole body.
TEST(CompressedBodyStream, ABodyDeflatedInBlocksIsAsSmallAsOneDeflate)
{
    static const char* const names[] = {"Andersen", "Bergkamp", "Castillo", "Dubois", "Eriksson", "Fontaine"};
    Bytes plain;
    uint32_t state = 99;
    while (plain.size() < 6 * BodyDeflater::kBlockSize + 12345) {
        state = state * 1103515245u + 12345u;
        const uint32_t index = static_cast<uint32_t>(plain.size() / 23);
        for (int shift = 0; shift < 32; shift += 8)
            plain.push_back(static_cast<uint8_t>(index >> shift));
        const char* name = names[(state >> 16) % 6];
        plain.insert(plain.end(), name, name + std::strlen(name));
        for (int i = 0; i < 6; ++i)
            plain.push_back(static_cast<uint8_t>((state >> (4 * i)) % 21));
    }
    const Bytes compressed = Compress(plain);
    ASSERT_TRUE(InflatesThroughZlibTo(compressed, plain));

    uLongf oneSize = compressBound(static_cast<uLong>(plain.size()));
    Bytes one(oneSize);
    ASSERT_EQ(compress2(one.data(), &oneSize, plain.data(), static_cast<uLong>(plain.size()), Z_DEFAULT_COMPRESSION),
              Z_OK);
    EXPECT_LE(static_cast<double>(compressed.size()), 1.01 * static_cast<double>(oneSize))
        << compressed.size() << " bytes against " << oneSize;
}

TEST(CompressedBodyStream, DamagedOrCutBodiesFailOnTheReadingThread)
{
    const Bytes plain = PlainBody(2 * kRingBytes);
    const Bytes good = Compress(plain);
    struct Case
    {
        const char* name;
        size_t keep;      // bytes of the compressed body kept
        size_t flipAt;    // byte flipped, or none
        bool anyBytes;    // plain bytes arrive before the failure
    };
    const size_t none = good.size();
    const Case cases[] = {
        {"cut in the header", 1, none, false},
        {"cut in the middle", good.size() / 2, none, true},
        {"checksum cut", good.size() - 2, none, true},
        {"damage in the middle", good.size(), good.size() / 4, true},
        {"checksum damaged", good.size(), good.size() - 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bad(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(c.keep));
        if (c.flipAt < bad.size())
            bad[c.flipAt] ^= 0x5A;
        auto* counter = new ErrorCounter;
        wxLog* previous = wxLog::SetActiveTarget(counter);
        Bytes got;
        bool clean = true;
        {
            Source source(bad);
            CompressedBodyReader reader(source.stream);
            got = ReadUpTo(reader, plain.size());
            clean = reader.EndedCleanly();
        }
        const int errors = counter->errors;
        delete wxLog::SetActiveTarget(previous);
        EXPECT_FALSE(got == plain && clean);
        EXPECT_EQ(got.empty(), !c.anyBytes);
        // What arrived before a cut is the body's own start.
        if (c.flipAt == none) {
            EXPECT_TRUE(std::equal(got.begin(), got.end(), plain.begin()));
        }
        // Reported once, at once, by the thread that read.
        EXPECT_EQ(errors, 1);
    }
}

TEST(CompressedBodyStream, AReaderDestroyedEarlyHandsTheSourceBack)
{
    const Bytes plain = PlainBody(2 * kRingBytes);
    Source source(Compress(plain));
    const size_t readFirst[] = {0, 1, BodyInflater::kBlockSize + 5};
    for (const size_t first : readFirst) {
        SCOPED_TRACE(first);
        ASSERT_EQ(source.stream.SeekI(0), 0);
        {
            CompressedBodyReader early(source.stream);
            EXPECT_EQ(ReadUpTo(early, first).size(), first);
        }
        // The first worker has stopped reading the source: a second reader
        // from the start gets the whole body.
        ASSERT_EQ(source.stream.SeekI(0), 0);
        CompressedBodyReader reader(source.stream);
        EXPECT_TRUE(ReadUpTo(reader, plain.size()) == plain);
        EXPECT_TRUE(reader.EndedCleanly());
    }
}

// Accepts writes until the one numbered failAt (from 1; 0 never), which
// and every one after it fail.
class FailingOutput : public wxOutputStream
{
public:
    explicit FailingOutput(long failAt)
        : m_failAt(failAt)
    {
    }
    long writes = 0;

protected:
    size_t OnSysWrite(const void*, size_t size) override
    {
        if (++writes >= m_failAt && m_failAt > 0) {
            m_lasterror = wxSTREAM_WRITE_ERROR;
            return 0;
        }
        return size;
    }

private:
    long m_failAt;
};

// Feeds the body in pieces until a write is refused; answers whether every
// piece was accepted.
bool WriteInPieces(CompressedBodyWriter& writer, const Bytes& plain)
{
    bool accepted = true;
    for (size_t at = 0; at < plain.size() && accepted; at += 4096)
        accepted = writer.Stream().WriteBytes(plain.data() + at, std::min<size_t>(4096, plain.size() - at));
    return accepted;
}

TEST(CompressedBodyStream, AFailedWriteOfAnyBlockFailsTheWriter)
{
    const Bytes plain = PlainBody(3 * BodyDeflater::kBlockSize + 7);
    long total = 0;
    {
        FailingOutput counting(0);
        CompressedBodyWriter writer(counting);
        ASSERT_TRUE(writer.Stream().WriteBytes(plain.data(), plain.size()));
        ASSERT_TRUE(writer.Finish());
        total = counting.writes;
    }
    // The header, each of the four blocks and the checksum.
    ASSERT_GE(total, 4);
    for (long failAt = 1; failAt <= total; ++failAt) {
        SCOPED_TRACE(failAt);
        FailingOutput failing(failAt);
        CompressedBodyWriter writer(failing);
        WriteInPieces(writer, plain);
        EXPECT_FALSE(writer.Finish());
        EXPECT_FALSE(writer.Finish()) << "asked again";
    }
}

TEST(CompressedBodyStream, AFailedWriteStopsTheWriterBeforeTheEnd)
{
    // More blocks than may be in flight: the writer must wait for blocks
    // to be written, and none is taken once one failed.
    const size_t inFlight = (BodyDeflater::kBlocksPerThread * BodyDeflater::GetThreadCount() + 2) *
                            BodyDeflater::kBlockSize;
    const Bytes plain = PlainBody(inFlight + 4 * BodyDeflater::kBlockSize);
    FailingOutput failing(1);
    CompressedBodyWriter writer(failing);
    EXPECT_FALSE(WriteInPieces(writer, plain));
    EXPECT_FALSE(writer.Finish());
}

} // namespace
