/*
 * Runs saves through StagedFolder against a real temporary folder and compares what is on disk
 * before and after. A save calls Begin, then stages files and subfolders, then calls Commit, which
 * moves them into place; leaving out Commit or failing on the way must leave the folder as it was.
 * Other tests plant links, and use a second process holding a file lock to see which temporary
 * descriptions a load or save clears away. The fault injector's state is shared by the whole
 * process, so the fixture resets it around each test.
 */
#include "core/DescriptionTemporary.h"
#include "core/FileFaultInjector.h"
#include "core/FolderLock.h"
#include "core/StagedFolder.h"

#include "support/FolderSnapshot.h"
#include "support/StagedBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Uses lstat, so a link reports its own mode and not its target's. The mask drops the file type
// bits, and a path that cannot be examined gives 0, which matches none of the modes the tests
// expect.
unsigned ModeOf(const std::string& path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// The folder starts with one file of mode 0640. A file replaced with the 0644 that other tests
// here see on new files would therefore show up as a lost permission.
class StagedFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FileFaultInjector::Reset();
        ASSERT_TRUE(WriteFileBytes(dir / "server_db.dat", kOld));
        ::chmod((dir / "server_db.dat").c_str(), 0640);
    }
    void TearDown() override { FileFaultInjector::Reset(); }

    TempFolder dir;
};

TEST_F(StagedFolderTest, CommitReplacesAndAddsFilesKeepingPermissions)
{
    StagedFolder staged;
    ASSERT_TRUE(staged.Begin(dir.Path()));
    ASSERT_TRUE(WriteStaged(staged, "server_db.dat", kNew));
    ASSERT_TRUE(WriteStaged(staged, "people_db.dat", kOld));
    ASSERT_TRUE(staged.Commit());

    EXPECT_EQ(ReadFileBytes(dir / "server_db.dat"), kNew);
    EXPECT_EQ(ModeOf(dir / "server_db.dat"), 0640u);
    EXPECT_EQ(ReadFileBytes(dir / "people_db.dat"), kOld);
    EXPECT_EQ(TakeSnapshot(dir.Path()).size(), 2u) << "the private folder is gone";
}

TEST_F(StagedFolderTest, AbandonedSaveLeavesFolderAsItWas)
{
    const FolderSnapshot before = TakeSnapshot(dir.Path());
    {
        // The scope ends without Commit, so the destructor has to drop what was staged before the
        // snapshot below is taken.
        StagedFolder staged;
        ASSERT_TRUE(staged.Begin(dir.Path()));
        ASSERT_TRUE(WriteStaged(staged, "server_db.dat", kNew));
        ASSERT_TRUE(WriteStaged(staged, "people_db.dat", kNew));
    }
    EXPECT_TRUE(SameSnapshot(before, TakeSnapshot(dir.Path())));
}

TEST_F(StagedFolderTest, FailureAtAnyOperationLeavesFolderAsItWas)
{
    const FolderSnapshot before = TakeSnapshot(dir.Path());
    // Each call uses a fresh StagedFolder, destroyed on return, so its cleanup is done before the
    // folder is compared. The chain stops at the first step that fails.
    auto save = [&] {
        StagedFolder staged;
        return staged.Begin(dir.Path()) && WriteStaged(staged, "server_db.dat", kNew) &&
               WriteStaged(staged, "people_db.dat", kNew) && WriteStaged(staged, "client_db.dat", kNew) && staged.Commit();
    };
    // A dry run counts the operations; then each one fails in turn.
    {
        TempFolder other;
        StagedFolder staged;
        ASSERT_TRUE(staged.Begin(other.Path()));
        FileFaultInjector::Reset();
        ASSERT_TRUE(WriteStaged(staged, "server_db.dat", kNew) && WriteStaged(staged, "people_db.dat", kNew) &&
                    WriteStaged(staged, "client_db.dat", kNew) && staged.Commit());
    }
    // Read before the loop, whose Reset starts the count again.
    const long operations = FileFaultInjector::GetCount();
    // Three files with four operations each make 12, the least a commit of them can take.
    ASSERT_GE(operations, 12) << "three writes, syncs, closes and renames";
    // Operations are numbered from 1. A failure at a late one comes when files may already have
    // been moved, so an unchanged folder there also shows that the moves were undone.
    for (long n = 1; n <= operations; ++n) {
        FileFaultInjector::Reset();
        FileFaultInjector::FailOperation(n);
        EXPECT_FALSE(save()) << "operation " << n;
        EXPECT_TRUE(SameSnapshot(before, TakeSnapshot(dir.Path()))) << "operation " << n;
    }
}

TEST_F(StagedFolderTest, PlantedLinksAreReplacedNotFollowed)
{
    TempFolder outside;
    ASSERT_TRUE(WriteFileBytes(outside / "victim", kOld));
    ASSERT_EQ(::unlink((dir / "server_db.dat").c_str()), 0);
    // A write through this link would turn the outside file's kOld into kNew; the commit must
    // replace the link itself.
    ASSERT_EQ(::symlink((outside / "victim").c_str(), (dir / "server_db.dat").c_str()), 0);
    ASSERT_EQ(::symlink(outside.Path().c_str(), (dir / "edt").c_str()), 0);
    TempFolder source;
    ASSERT_TRUE(WriteFileBytes(source / "x.edt", kOld));

    StagedFolder staged;
    ASSERT_TRUE(staged.Begin(dir.Path()));
    ASSERT_TRUE(WriteStaged(staged, "server_db.dat", kNew));
    // Staging under the linked name succeeds and so does the commit, though the file is not moved
    // to where the link leads.
    ASSERT_TRUE(staged.AddSubfolder("edt"));
    ASSERT_TRUE(staged.CopyFile(source / "x.edt", "edt/x.edt"));
    ASSERT_TRUE(staged.Commit());

    EXPECT_EQ(ReadFileBytes(outside / "victim"), kOld);
    EXPECT_EQ(ReadFileBytes(dir / "server_db.dat"), kNew);
    EXPECT_FALSE(PathExists(outside / "x.edt")) << "nothing is moved through a linked subfolder";
}

TEST_F(StagedFolderTest, CopiesAreWritableAndSubfoldersAreCreated)
{
    TempFolder source;
    ASSERT_TRUE(WriteFileBytes(source / "lang_db.dat", kNew));
    ::chmod((source / "lang_db.dat").c_str(), 0444);
    ASSERT_TRUE(WriteFileBytes(source / "x.lnc", kOld));

    StagedFolder staged;
    ASSERT_TRUE(staged.Begin(dir.Path()));
    // A missing source makes this one copy fail without spoiling the save: the copies after it and
    // the commit still succeed, and no file of that name appears.
    EXPECT_FALSE(staged.CopyFile(source / "pl_hist_dt.dat", "pl_hist_dt.dat"));
    ASSERT_TRUE(staged.CopyFile(source / "lang_db.dat", "lang_db.dat"));
    ASSERT_TRUE(staged.AddSubfolder("lnc"));
    ASSERT_TRUE(staged.CopyFile(source / "x.lnc", "lnc/x.lnc"));
    ASSERT_TRUE(staged.Commit());

    EXPECT_EQ(ReadFileBytes(dir / "lang_db.dat"), kNew);
    // The source is 0444; the copy gets owner write permission instead of inheriting the read-only
    // mode.
    EXPECT_EQ(ModeOf(dir / "lang_db.dat"), 0644u);
    EXPECT_EQ(ReadFileBytes(dir / "lnc/x.lnc"), kOld);
    EXPECT_FALSE(PathExists(dir / "pl_hist_dt.dat"));
}

TEST_F(StagedFolderTest, MissingTargetFolderIsRefused)
{
    StagedFolder staged;
    EXPECT_FALSE(staged.Begin(dir / "nowhere"));
    // This path exists but is a regular file, which is refused like a missing one. After a refused
    // Begin, CreateFile fails too.
    EXPECT_FALSE(staged.Begin(dir / "server_db.dat"));
    EXPECT_FALSE(staged.CreateFile("server_db.dat"));
}

// A description write killed before its rename leaves its temporary file;
// the next load or save of the folder removes it, but never one a living
// writer holds (here a child process, killed half way), nor anything but a
// regular file under such a name.
TEST_F(StagedFolderTest, LoadsAndSavesRemoveOnlyTheTemporaryDescriptionsNoWriterHolds)
{
    const std::string held = dir / ".vex-description-Held12";
    // The pipe orders the two processes: the parent goes on after the child has reported whether
    // it holds the lock.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        const int fd = ::open(held.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        // The lock lasts as long as the descriptor stays open, so the child never closes it. The
        // five bytes leave a description cut off half way.
        const bool locked = fd >= 0 && ::flock(fd, LOCK_EX) == 0 && ::write(fd, "<?xml", 5) == 5;
        const char told = locked ? 'y' : 'n';
        // The child leaves by _exit, so none of the destructors or test code copied into it by the
        // fork run there.
        if (::write(ready[1], &told, 1) != 1 || !locked)
            ::_exit(1);
        // Keeps the lock held until the parent kills the process; pause can return after a handled
        // signal, hence the loop.
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    // The parent has closed its own writing end, so if the child dies without reporting, this read
    // returns 0 and the test fails instead of waiting forever.
    char told = 0;
    ASSERT_EQ(::read(ready[0], &told, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(told, 'y');

    const std::string outside = dir / "outside.xml";
    ASSERT_TRUE(WriteFileBytes(outside, kOld));
    // The link leads to a regular file that nobody has locked, so a check that followed it would
    // take it for a leftover.
    ASSERT_EQ(::symlink(outside.c_str(), (dir / ".vex-description-Link34").c_str()), 0);
    ASSERT_EQ(::mkdir((dir / ".vex-description-Dir567").c_str(), 0755), 0);
    for (const bool forSave : { false, true }) {
        SCOPED_TRACE(forSave ? "a save" : "a load");
        // Written again on each pass, because the pass before has removed it.
        ASSERT_TRUE(WriteFileBytes(dir / ".vex-description-Stale8", kNew));
        // Declared inside the loop so that the load's lock is gone before the save asks for its
        // own.
        FolderLock lock;
        wxString failure;
        ASSERT_TRUE(StagedFolder::LockAndRecover(lock, dir.Path(), forSave, failure)) << failure;
        EXPECT_FALSE(PathExists(dir / ".vex-description-Stale8"));
        EXPECT_TRUE(PathExists(held));
        EXPECT_TRUE(PathExists(dir / ".vex-description-Link34"));
        EXPECT_TRUE(PathExists(dir / ".vex-description-Dir567"));
        EXPECT_EQ(ReadFileBytes(outside), kOld);
    }

    // The writer killed: its lock went with it.
    ASSERT_EQ(::kill(writer, SIGKILL), 0);
    int status = 0;
    // Waiting until the process has ended makes sure its descriptor is closed and the lock
    // released; checking straight after the kill could still find the file held.
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    FolderLock lock;
    wxString failure;
    ASSERT_TRUE(StagedFolder::LockAndRecover(lock, dir.Path(), false, failure)) << failure;
    EXPECT_FALSE(PathExists(held));
}

// The writer leaves nothing but the file, replacing a link at its path
// rather than writing through it.
TEST_F(StagedFolderTest, ADescriptionIsReplacedThroughATemporaryFile)
{
    const std::string outside = dir / "outside.xml";
    ASSERT_TRUE(WriteFileBytes(outside, kOld));
    ASSERT_EQ(::symlink(outside.c_str(), (dir / "My DB.xml").c_str()), 0);
    const std::string text = "<properties/>";
    ASSERT_TRUE(vex::ReplaceFileThroughTemporary(wxString::FromUTF8(dir / "My DB.xml"), text.data(), text.size()));
    const std::vector<uint8_t> written = ReadFileBytes(dir / "My DB.xml");
    EXPECT_EQ(std::string(written.begin(), written.end()), text);
    // The mode is that of the path itself, not of a link's target.
    EXPECT_EQ(ModeOf(dir / "My DB.xml"), 0644u);
    EXPECT_EQ(ReadFileBytes(outside), kOld);
    // The three are server_db.dat from the fixture, outside.xml and My DB.xml.
    EXPECT_EQ(TakeSnapshot(dir.Path()).size(), 3u) << "no temporary file is left";
}

} // namespace
