/*
 * Checks which changes to a folder's files a FileStateSnapshot reports. Each case gets a fresh
 * folder with two files of known size and time and one name that is missing, takes a snapshot,
 * makes its change and compares the names found. Then the same snapshot is taken again, which must
 * forget the earlier differences, and cleared.
 */
#include "core/FileStateSnapshot.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The modification time of path set to seconds and nanoseconds.
void SetModified(const std::string& path, time_t seconds, long nanoseconds)
{
    // The first entry is the access time and the second the modification time; both get the same
    // value.
    const timespec times[2] = { { seconds, nanoseconds }, { seconds, nanoseconds } };
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}
}

// Only what another program did to a file counts, and every way of doing it
// counts: the ways a save replaces a file keep its size and may keep its time.
TEST(FileStateSnapshotTest, NamesEveryFileRewrittenReplacedAddedOrRemoved)
{
    const struct
    {
        const char* what;
        std::function<void(const TempFolder&)> change;
        // Compared as a whole, so the order counts too: names come in the order they were given to
        // Take.
        std::vector<wxString> changed;
    } cases[] = {
        { "nothing", [](const TempFolder&) {}, {} },
        { "read, and its mode changed",
            [](const TempFolder& dir) {
                // Reading can move the access time and chmod moves the status change time, so
                // neither of these may count as a change.
                EXPECT_EQ(ReadFileBytes(dir / "a.dat").size(), 3u);
                ASSERT_EQ(chmod((dir / "a.dat").c_str(), 0444), 0);
            },
            {} },
        { "the same bytes renamed in with the same time",
            [](const TempFolder& dir) {
                // Size and modification time both equal those of the old a.dat, so only the
                // identity of the file tells the two apart.
                ASSERT_TRUE(WriteFileBytes(dir / "new", { 1, 2, 3 }));
                SetModified(dir / "new", 1000000000, 5);
                ASSERT_EQ(std::rename((dir / "new").c_str(), (dir / "a.dat").c_str()), 0);
            },
            { wxS("a.dat") } },
        { "the same size written in place a nanosecond later",
            [](const TempFolder& dir) {
                // The size stays 2 and the time moves from 5 to 6 nanoseconds within the same
                // second, so a comparison in whole seconds would miss it.
                ASSERT_TRUE(WriteFileBytes(dir / "b.dat", { 9, 9 }));
                SetModified(dir / "b.dat", 1000000000, 6);
            },
            { wxS("b.dat") } },
        { "grown with its time put back",
            [](const TempFolder& dir) {
                // The time is the same as before; only the size, 3 bytes where there were 2, gives
                // the change away.
                ASSERT_TRUE(WriteFileBytes(dir / "b.dat", { 4, 5, 6 }));
                SetModified(dir / "b.dat", 1000000000, 5);
            },
            { wxS("b.dat") } },
        { "removed, and one missing that appeared",
            [](const TempFolder& dir) {
                ASSERT_EQ(unlink((dir / "a.dat").c_str()), 0);
                // The new file is empty, so a missing file must be told apart from one of size 0.
                ASSERT_TRUE(WriteFileBytes(dir / "missing.dat", {}));
            },
            { wxS("a.dat"), wxS("missing.dat") } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        ASSERT_TRUE(WriteFileBytes(dir / "a.dat", { 1, 2, 3 }));
        ASSERT_TRUE(WriteFileBytes(dir / "b.dat", { 4, 5 }));
        // Fixed times let a case restore the exact time or miss it by one nanosecond, whatever the
        // clock says.
        SetModified(dir / "a.dat", 1000000000, 5);
        SetModified(dir / "b.dat", 1000000000, 5);
        FileStateSnapshot snapshot;
        snapshot.Take(wxString::FromUTF8(dir.Path()), { wxS("a.dat"), wxS("b.dat"), wxS("missing.dat") });
        EXPECT_FALSE(snapshot.IsEmpty());
        c.change(dir);
        EXPECT_EQ(snapshot.FindChanged(), c.changed);

        // Taken again, it knows the files as they are now.
        snapshot.Take(wxString::FromUTF8(dir.Path()), { wxS("a.dat"), wxS("b.dat"), wxS("missing.dat") });
        EXPECT_EQ(snapshot.FindChanged(), std::vector<wxString> {});
        snapshot.Clear();
        EXPECT_TRUE(snapshot.IsEmpty());
    }
}
