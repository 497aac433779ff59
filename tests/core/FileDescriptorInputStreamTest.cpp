/*
 * Checks that a stream over a bare file descriptor reads, seeks and reports its end as a file
 * stream does, and that its failures show only in its state. The first test walks one ten-byte
 * file, each step starting from the position the last one left. The second puts a counting log
 * target in place while a read and a seek fail.
 */
#include "core/FileDescriptorInputStream.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <wx/log.h>

#include <fcntl.h>
#include <unistd.h>

#include <vector>

namespace {

// Counts every message logged, as it is logged.
class MessageCounter : public wxLog
{
public:
    int messages = 0;

protected:
    void DoLogRecord(wxLogLevel, const wxString&, const wxLogRecordInfo&) override { ++messages; }
};

} // namespace

TEST(FileDescriptorInputStream, ReadsSeeksAndEndsLikeAFileStream)
{
    TempFolder folder;
    const std::vector<uint8_t> bytes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    ASSERT_TRUE(WriteFileBytes(folder / "data", bytes));
    FileDescriptorInputStream in(::open((folder / "data").c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_TRUE(in.IsOk());
    EXPECT_TRUE(in.IsSeekable());
    EXPECT_EQ(in.GetLength(), 10);

    uint8_t got[16] = {};
    EXPECT_EQ(in.Read(got, 4).LastRead(), 4u);
    EXPECT_EQ(got[3], 4);
    EXPECT_EQ(in.TellI(), 4);
    EXPECT_EQ(in.SeekI(2, wxFromCurrent), 6);
    EXPECT_EQ(in.Read(got, 1).LastRead(), 1u);
    EXPECT_EQ(got[0], 7);
    EXPECT_EQ(in.SeekI(-2, wxFromEnd), 8);
    // Two bytes remain after position 8, so the read of 16 is short and sets the end state. The
    // seek to 0 must clear that state for the last read to succeed.
    EXPECT_EQ(in.Read(got, 16).LastRead(), 2u);
    EXPECT_EQ(got[1], 10);
    EXPECT_TRUE(in.Eof());
    EXPECT_EQ(in.SeekI(0), 0);
    EXPECT_EQ(in.Read(got, 10).LastRead(), 10u);
}

TEST(FileDescriptorInputStream, AFailedReadIsAnErrorAndLogsNothing)
{
    TempFolder folder;
    // On the heap because it is deleted below, once SetActiveTarget hands it back.
    auto* counter = new MessageCounter;
    wxLog* previous = wxLog::SetActiveTarget(counter);
    bool failed = false;
    {
        // Reading a folder's descriptor fails (EISDIR).
        FileDescriptorInputStream in(::open(folder.Path().c_str(), O_RDONLY | O_CLOEXEC));
        uint8_t byte = 0;
        in.Read(&byte, 1);
        failed = in.LastRead() == 0 && in.GetLastError() == wxSTREAM_READ_ERROR;
    }
    {
        FileDescriptorInputStream closed(-1);
        EXPECT_FALSE(closed.IsOk());
        EXPECT_EQ(closed.SeekI(0), wxInvalidOffset);
    }
    // Both streams are gone by now, so anything logged while they were destroyed is counted too.
    // The number is copied before the counter is deleted, and the checks wait until the previous
    // target is back.
    const int messages = counter->messages;
    delete wxLog::SetActiveTarget(previous);
    EXPECT_TRUE(failed);
    EXPECT_EQ(messages, 0);
}
