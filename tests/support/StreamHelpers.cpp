/*
 * Runs writers and readers over memory and reports the outcome to the test. WriteBytes collects
 * what a writer produces, and the reading checks feed such bytes back through a MemoryDataInput.
 * ReadsExactly wants the whole input accepted and used up, while EveryTruncationFails wants
 * shortened inputs refused.
 */
#include "support/StreamHelpers.h"

#include "core/Streamable.h"
#include "support/MemoryDataInput.h"

#include <wx/mstream.h>

std::vector<uint8_t> WriteBytes(const DataWriter& write, bool clientMode)
{
    wxMemoryOutputStream memory;
    {
        // The inner block ends the buffered stream before its output is measured and copied. The
        // flush comes first, as bytes still in the buffer would not be in memory yet.
        BufferedDataOutputStream out(memory);
        out.SetClientMode(clientMode);
        EXPECT_TRUE(write(out)) << "the writer answered false";
        EXPECT_TRUE(out.Flush()) << "the flush answered false";
    }
    std::vector<uint8_t> bytes(memory.GetLength());
    if (!bytes.empty())
        memory.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

std::vector<uint8_t> WriteBytes(Streamable& value, bool clientMode)
{
    return WriteBytes([&](BufferedDataOutputStream& out) { return value.Write(out); }, clientMode);
}

::testing::AssertionResult ConsumedExactly(BufferedDataInputStream& stream)
{
    // Taken before the count below, which moves the position.
    const wxFileOffset stoppedAt = stream.TellI();
    if (stream.AtEnd())
        return ::testing::AssertionSuccess();
    size_t left = 0;
    uint8_t byte;
    // Counting stops at 16,777,216 bytes, so a huge remainder cannot hold up the test.
    while (left < (1u << 24) && stream.ReadUInt8(byte))
        ++left;
    return ::testing::AssertionFailure() << "reading stopped at position " << stoppedAt << " with " << left
                                         << " byte(s) left";
}

::testing::AssertionResult ReadsExactly(const std::vector<uint8_t>& bytes, const DataReader& read,
    uint16_t dataVersion, bool swapBytes)
{
    MemoryDataInput input(bytes, dataVersion, swapBytes);
    if (!read(input.Stream()))
        return ::testing::AssertionFailure() << "the reader answered false at position "
                                             << input.Stream().TellI() << " of " << bytes.size();
    // A reader that answers true but leaves bytes behind still fails here.
    return ConsumedExactly(input.Stream());
}

::testing::AssertionResult EveryTruncationFails(const std::vector<uint8_t>& bytes, const DataReader& read,
    uint16_t dataVersion, bool swapBytes, size_t minLength)
{
    std::vector<size_t> accepted;
    // The full length is left out: 10 bytes with minLength 0 are tried at lengths 0 to 9. Accepted
    // lengths are collected, not reported at the first, so one run shows the pattern.
    for (size_t length = minLength; length < bytes.size(); ++length) {
        MemoryDataInput input(std::vector<uint8_t>(bytes.begin(), bytes.begin() + length), dataVersion,
            swapBytes, 16);
        if (read(input.Stream()))
            accepted.push_back(length);
    }
    if (accepted.empty())
        return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    failure << "the reader answered true over " << accepted.size() << " truncated prefix(es) of "
            << bytes.size() << " bytes, lengths:";
    // Only the first 20 lengths are printed; the count above covers them all.
    for (size_t i = 0; i < accepted.size() && i < 20; ++i)
        failure << ' ' << accepted[i];
    return failure;
}
