// A save's commit killed or failing at each of its steps, and the recovery
// that the next load or save runs: the folder is wholly old or wholly new,
// and nothing a killed save left stays behind.
#include "core/FileFaultInjector.h"
#include "core/FolderLock.h"
#include "core/StagedFolder.h"

#include "support/ChildProcess.h"
#include "support/FolderSnapshot.h"
#include "support/StagedBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool HasPrivateFolder(const FolderSnapshot& snapshot)
{
    for (const auto& entry : snapshot) {
        if (entry.first.rfind(".vex-", 0) == 0)
            return true;
    }
    return false;
}

// A folder with a file the save replaces, one it leaves alone and an "edt"
// subfolder it moves a file into; the save replaces server_db.dat, adds
// pl_hist_dt.dat, and adds edt/x.edt and lnc/y.lnc, making "lnc".
class SaveCommit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FileFaultInjector::Reset();
        ASSERT_TRUE(WriteFileBytes(dir / "server_db.dat", kOld));
        ASSERT_EQ(::chmod((dir / "server_db.dat").c_str(), 0640), 0);
        ASSERT_TRUE(WriteFileBytes(dir / "notes.txt", kOld));
        dir.MakeFolder("edt");
        ASSERT_TRUE(WriteFileBytes(dir / "edt/old.edt", kOld));
        ASSERT_TRUE(WriteFileBytes(source / "x.edt", kNew));
        ASSERT_TRUE(WriteFileBytes(source / "y.lnc", kNew));
        old = TakeSnapshot(dir.Path());
    }
    void TearDown() override { FileFaultInjector::Reset(); }

    bool Save(const std::string& folder)
    {
        StagedFolder staged;
        if (!staged.Begin(folder) || !WriteStaged(staged, "server_db.dat", kNew)
            || !WriteStaged(staged, "pl_hist_dt.dat", kNew))
            return false;
        for (const char* subfolder : { "edt", "lnc" }) {
            if (!staged.AddSubfolder(subfolder))
                return false;
        }
        return staged.CopyFile(source / "x.edt", "edt/x.edt")
            && staged.CopyFile(source / "y.lnc", "lnc/y.lnc") && staged.Commit();
    }

    // The folder after a complete save, and the number of operations and
    // steps the save takes.
    void SaveOnce(FolderSnapshot& after, long& operations, long& steps)
    {
        TempFolder other;
        ASSERT_TRUE(RestoreSnapshot(other.Path(), old));
        FileFaultInjector::Reset();
        ASSERT_TRUE(Save(other.Path()));
        operations = FileFaultInjector::GetCount();
        steps = FileFaultInjector::GetSteps();
        FileFaultInjector::Reset();
        after = TakeSnapshot(other.Path());
        EXPECT_FALSE(HasPrivateFolder(after));
    }

    // Recovers the folder as the next load or save would, and tells whether
    // it is then wholly old or wholly new with nothing of the save left.
    ::testing::AssertionResult RecoversWhole(const FolderSnapshot& saved)
    {
        wxString failure;
        if (!StagedFolder::Recover(dir.Path(), failure))
            return ::testing::AssertionFailure() << "recovery failed: " << failure;
        const FolderSnapshot now = TakeSnapshot(dir.Path());
        if (SameSnapshot(old, now) || SameSnapshot(saved, now))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "neither old nor new: " << SameSnapshot(saved, now).message();
    }

    TempFolder dir;
    TempFolder source;
    FolderSnapshot old;
};

TEST_F(SaveCommit, AWholeSaveReplacesKeepingPermissionsAndAdds)
{
    ASSERT_TRUE(Save(dir.Path()));
    const FolderSnapshot after = TakeSnapshot(dir.Path());
    EXPECT_FALSE(HasPrivateFolder(after));
    EXPECT_EQ(after.at("server_db.dat").bytes, kNew);
    EXPECT_EQ(after.at("server_db.dat").mode, 0640u);
    EXPECT_EQ(after.at("notes.txt").bytes, kOld);
    EXPECT_EQ(after.at("edt/old.edt").bytes, kOld);
    EXPECT_EQ(after.at("edt/x.edt").bytes, kNew);
    EXPECT_EQ(after.at("lnc/y.lnc").bytes, kNew);
}

TEST_F(SaveCommit, KilledAtAnyStepTheFolderRecoversWholeOldOrNew)
{
    FolderSnapshot saved;
    long operations = 0;
    long steps = 0;
    SaveOnce(saved, operations, steps);
    ASSERT_GT(steps, 20);
    bool sawOld = false;
    bool sawNew = false;
    for (long n = 1; n <= steps; ++n) {
        ASSERT_TRUE(RestoreSnapshot(dir.Path(), old));
        const ChildResult child = RunInChild([&](std::string&) {
            FileFaultInjector::Reset();
            FileFaultInjector::KillAtStep(n);
            return Save(dir.Path()) ? 0 : 1;
        });
        ASSERT_EQ(child.signal, SIGKILL) << "step " << n;
        EXPECT_TRUE(RecoversWhole(saved)) << "step " << n;
        const FolderSnapshot now = TakeSnapshot(dir.Path());
        sawOld = sawOld || SameSnapshot(old, now);
        sawNew = sawNew || SameSnapshot(saved, now);
    }
    EXPECT_TRUE(sawOld && sawNew) << "the kills fell on both sides of the commit point";
}

// A move that fails puts back what moved before it; the process killed
// while it does so leaves a folder that recovery still makes whole.
TEST_F(SaveCommit, KilledWhileAFailedSaveIsUndoneTheFolderRecoversWhole)
{
    FolderSnapshot saved;
    long operations = 0;
    long steps = 0;
    SaveOnce(saved, operations, steps);
    // The last operations are the commit point, its sync and the four
    // moves; a failure before them only drops the private folder.
    for (long failing = operations - 5; failing <= operations; ++failing) {
        // The steps of the save that fails there, in this process.
        TempFolder other;
        ASSERT_TRUE(RestoreSnapshot(other.Path(), old));
        FileFaultInjector::Reset();
        FileFaultInjector::FailOperation(failing);
        ASSERT_FALSE(Save(other.Path())) << "operation " << failing;
        EXPECT_TRUE(SameSnapshot(old, TakeSnapshot(other.Path()))) << "operation " << failing;
        const long failingSteps = FileFaultInjector::GetSteps();
        FileFaultInjector::Reset();
        // From a little before the failure to the end of the undo.
        for (long n = std::max(1L, failingSteps - 16); n <= failingSteps; ++n) {
            ASSERT_TRUE(RestoreSnapshot(dir.Path(), old));
            const ChildResult child = RunInChild([&](std::string&) {
                FileFaultInjector::Reset();
                FileFaultInjector::FailOperation(failing);
                FileFaultInjector::KillAtStep(n);
                return Save(dir.Path()) ? 0 : 1;
            });
            ASSERT_EQ(child.signal, SIGKILL) << "operation " << failing << ", step " << n;
            EXPECT_TRUE(RecoversWhole(saved)) << "operation " << failing << ", step " << n;
        }
    }
}

// The recovery is killed too, at each of its own steps, after a save killed
// at each of its steps (one that commits, and one whose last move fails and
// is being undone): the recovery after it still makes the folder whole.
TEST_F(SaveCommit, ARecoveryKilledOnTheWayIsTakenUpByTheNext)
{
    FolderSnapshot saved;
    long operations = 0;
    long steps = 0;
    SaveOnce(saved, operations, steps);
    long recoveriesKilled = 0;
    for (long failing : {0L, operations}) {
        TempFolder other;
        ASSERT_TRUE(RestoreSnapshot(other.Path(), old));
        FileFaultInjector::Reset();
        FileFaultInjector::FailOperation(failing);
        ASSERT_EQ(Save(other.Path()), failing == 0);
        const long saveSteps = FileFaultInjector::GetSteps();
        FileFaultInjector::Reset();
        for (long n = 1; n <= saveSteps; ++n) {
            ASSERT_TRUE(RestoreSnapshot(dir.Path(), old));
            const ChildResult killedSave = RunInChild([&](std::string&) {
                FileFaultInjector::Reset();
                FileFaultInjector::FailOperation(failing);
                FileFaultInjector::KillAtStep(n);
                return Save(dir.Path()) ? 0 : 1;
            });
            ASSERT_EQ(killedSave.signal, SIGKILL) << "step " << n;
            const FolderSnapshot left = TakeSnapshot(dir.Path());
            // How many steps the recovery of that folder takes.
            const ChildResult counted = RunInChild([&](std::string& message) {
                FileFaultInjector::Reset();
                wxString failure;
                const bool recovered = StagedFolder::Recover(dir.Path(), failure);
                message = std::to_string(FileFaultInjector::GetSteps());
                return recovered ? 0 : 1;
            });
            ASSERT_EQ(counted.code, 0) << "step " << n;
            const long recoverySteps = std::stol(counted.message);
            for (long k = 1; k <= recoverySteps; ++k) {
                ASSERT_TRUE(RestoreSnapshot(dir.Path(), left));
                const ChildResult killedRecovery = RunInChild([&](std::string&) {
                    FileFaultInjector::Reset();
                    FileFaultInjector::KillAtStep(k);
                    wxString failure;
                    return StagedFolder::Recover(dir.Path(), failure) ? 0 : 1;
                });
                ASSERT_EQ(killedRecovery.signal, SIGKILL) << "step " << n << ", recovery step " << k;
                ++recoveriesKilled;
                EXPECT_TRUE(RecoversWhole(saved)) << "step " << n << ", recovery step " << k;
                EXPECT_FALSE(HasPrivateFolder(TakeSnapshot(dir.Path()))) << "step " << n << ", recovery step " << k;
            }
        }
    }
    EXPECT_GT(recoveriesKilled, 0) << "no kill left a recovery anything to do";
}

TEST_F(SaveCommit, RecoveryRemovesWhatSavesLeftAndNothingElse)
{
    TempFolder outside;
    ASSERT_TRUE(WriteFileBytes(outside / "victim", kOld));
    dir.MakeFolder(".vex-save-abc123/edt");
    ASSERT_TRUE(WriteFileBytes(dir / ".vex-save-abc123/a.dat", kNew));
    dir.MakeFolder(".vex-done-def456");
    ASSERT_EQ(::symlink(outside.Path().c_str(), (dir / ".vex-save-linked").c_str()), 0);
    ASSERT_TRUE(WriteFileBytes(dir / ".vex-other", kOld)) << "a name of no state is left alone";

    wxString failure;
    ASSERT_TRUE(StagedFolder::Recover(dir.Path(), failure)) << failure;
    FolderSnapshot expected = old;
    expected[".vex-other"] = TakeSnapshot(dir.Path())[".vex-other"];
    EXPECT_TRUE(SameSnapshot(expected, TakeSnapshot(dir.Path())));
    EXPECT_EQ(ReadFileBytes(outside / "victim"), kOld);
}

// A folder can come from anyone: a committed save's plan is followed only
// inside the folder and only for a database's own files, and one that
// cannot be followed stops the load.
TEST_F(SaveCommit, HostilePlansReachNothingOutsideTheFolder)
{
    TempFolder outside;
    ASSERT_TRUE(WriteFileBytes(outside / "victim", kOld));
    struct Case
    {
        const char* what;
        std::string plan;
        bool recovers;
    };
    const Case cases[] = {
        { "a name that climbs out", "vex-commit-plan 2\nfile new 4:0:0 ../escaped\nend\n", false },
        { "a name two folders deep", "vex-commit-plan 2\nfile new 4:0:0 edt/deeper/x.edt\nend\n", false },
        { "an absolute name", "vex-commit-plan 2\nfile new 4:0:0 /tmp/x\nend\n", false },
        { "a file of the user's", "vex-commit-plan 2\nfile new 4:0:0 notes.txt\nend\n", false },
        { "a subfolder of the user's", "vex-commit-plan 2\nfolder new mine\nend\n", false },
        { "a plan cut short", "vex-commit-plan 2\nfile new 4:0:0 pl_hist_dt.dat\n", false },
        { "a file without what it is", "vex-commit-plan 2\nfile new pl_hist_dt.dat\nend\n", false },
        { "an identity that is not one", "vex-commit-plan 2\nfile new 4:x:0 pl_hist_dt.dat\nend\n", false },
        { "the older form", "vex-commit-plan 1\nfile new pl_hist_dt.dat\nend\n", false },
        { "an unknown line", "vex-commit-plan 2\nrun rm -rf\nend\n", false },
        { "a subfolder that is a link", "vex-commit-plan 2\nfolder old lnc\nfile new 4:0:0 lnc/x.lnc\nend\n",
            true },
    };
    ASSERT_EQ(::symlink(outside.Path().c_str(), (dir / "lnc").c_str()), 0);
    const FolderSnapshot before = TakeSnapshot(dir.Path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(RestoreSnapshot(dir.Path(), before));
        dir.MakeFolder(".vex-commit-abc123/lnc");
        ASSERT_TRUE(WriteFileBytes(dir / ".vex-commit-abc123/lnc/x.lnc", kNew));
        ASSERT_TRUE(WriteFileBytes(dir / ".vex-commit-abc123/escaped", kNew));
        ASSERT_TRUE(WriteFileBytes(
            dir / ".vex-commit-abc123/.plan", std::vector<uint8_t>(c.plan.begin(), c.plan.end())));
        wxString failure;
        EXPECT_EQ(StagedFolder::Recover(dir.Path(), failure), c.recovers);
        if (c.recovers) {
            EXPECT_TRUE(SameSnapshot(before, TakeSnapshot(dir.Path())));
        } else {
            EXPECT_EQ(failure,
                dir / ".vex-commit-abc123"
                    + ": a save of the folder was cut short, and its plan cannot be read; the folder "
                      "may hold files of two saves.");
        }
        EXPECT_EQ(TakeSnapshot(outside.Path()).size(), 1u);
        EXPECT_FALSE(PathExists(dir.Path() + "/../escaped"));
    }
}

// The plan a save writes, as it would be found after the save was killed.
std::string PlanLine(const std::string& path, const char* name, const char* replacing = nullptr)
{
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0)
        return std::string();
    const std::string identity = std::to_string(info.st_size) + ":" + std::to_string(info.st_mtim.tv_sec) + ":" +
                                 std::to_string(info.st_mtim.tv_nsec);
    return replacing != nullptr ? "file replaces " + identity + " " + replacing + " " + name + "\n"
                                : "file new " + identity + " " + name + "\n";
}

// An undo planted in a folder (or left by a save of another folder that was
// copied in) names files the folder holds: only a file the interrupted save
// itself moved in, still standing as it moved it, is removed or replaced.
TEST_F(SaveCommit, AnUndoRemovesOnlyWhatItsSaveMovedIn)
{
    ASSERT_TRUE(WriteFileBytes(dir / "pl_hist_dt.dat", kNew));
    ASSERT_TRUE(WriteFileBytes(dir / "pl_hist_id.dat", kNew));
    ASSERT_TRUE(WriteFileBytes(dir / "people_db.dat", kNew));
    const FolderSnapshot before = TakeSnapshot(dir.Path());
    dir.MakeFolder(".vex-undo-abc123/edt");
    ASSERT_TRUE(WriteFileBytes(dir / ".vex-undo-abc123/.backup-0", kOld));
    ASSERT_TRUE(WriteFileBytes(dir / ".vex-undo-abc123/.backup-3", kOld));
    // pl_hist_id.dat is the save's own, moved in: it alone goes.
    const std::string plan = "vex-commit-plan 2\n" +
                             std::string("file replaces 3:1:1 3:1:1 server_db.dat\n") +
                             "file new 4:1:1 pl_hist_dt.dat\n" +
                             PlanLine(dir / "pl_hist_id.dat", "pl_hist_id.dat") +
                             "file replaces 3:1:1 3:1:1 people_db.dat\n" + "file new 3:1:1 edt/old.edt\nend\n";
    ASSERT_TRUE(WriteFileBytes(dir / ".vex-undo-abc123/.plan", std::vector<uint8_t>(plan.begin(), plan.end())));

    wxString failure;
    ASSERT_TRUE(StagedFolder::Recover(dir.Path(), failure)) << failure;
    FolderSnapshot expected = before;
    expected.erase("pl_hist_id.dat");
    EXPECT_TRUE(SameSnapshot(expected, TakeSnapshot(dir.Path())));

    // A user's file named by a plan makes it one no save writes.
    const std::string named = "vex-commit-plan 2\n" + PlanLine(dir / "notes.txt", "notes.txt") + "end\n";
    dir.MakeFolder(".vex-undo-def456");
    ASSERT_TRUE(WriteFileBytes(dir / ".vex-undo-def456/.plan", std::vector<uint8_t>(named.begin(), named.end())));
    EXPECT_FALSE(StagedFolder::Recover(dir.Path(), failure));
    EXPECT_EQ(ReadFileBytes(dir / "notes.txt"), kOld);
}

// A commit finished by recovery moves a file in only over the file its save
// meant to replace, or where none stands.
TEST_F(SaveCommit, ACommitReplacesOnlyWhatItsSaveMeantTo)
{
    dir.MakeFolder(".vex-commit-abc123");
    ASSERT_TRUE(WriteFileBytes(dir / ".vex-commit-abc123/server_db.dat", kNew));
    const std::string plan = "vex-commit-plan 2\n" +
                             PlanLine(dir / ".vex-commit-abc123/server_db.dat", "server_db.dat", "3:1:1") + "end\n";
    ASSERT_TRUE(WriteFileBytes(dir / ".vex-commit-abc123/.plan", std::vector<uint8_t>(plan.begin(), plan.end())));
    wxString failure;
    EXPECT_FALSE(StagedFolder::Recover(dir.Path(), failure));
    EXPECT_EQ(failure, "server_db.dat: a save of the folder was cut short and cannot be completed (File exists).");
    FolderSnapshot now = TakeSnapshot(dir.Path());
    for (auto entry = now.begin(); entry != now.end();)
        entry = entry->first.rfind(".vex-", 0) == 0 ? now.erase(entry) : std::next(entry);
    EXPECT_TRUE(SameSnapshot(old, now));
}

// A pipe planted as a plan is refused at once: it would hold every load
// and save of the folder, and the folder's lock with them.
TEST_F(SaveCommit, APipeAsThePlanIsRefusedAtOnce)
{
    dir.MakeFolder(".vex-commit-abc123");
    ASSERT_EQ(::mkfifo((dir / ".vex-commit-abc123/.plan").c_str(), 0600), 0);
    const ChildResult child = RunInChild([&](std::string& message) {
        ::alarm(10);
        wxString failure;
        const bool recovered = StagedFolder::Recover(dir.Path(), failure);
        message = failure.utf8_str().data();
        return recovered ? 1 : 0;
    });
    ASSERT_TRUE(child.exited) << "ended by signal " << child.signal;
    EXPECT_EQ(child.code, 0);
    EXPECT_EQ(child.message, dir / ".vex-commit-abc123" +
                                 ": a save of the folder was cut short, and its plan cannot be read; the folder may "
                                 "hold files of two saves.");
}

TEST(FolderLockTest, ASecondHolderIsRefusedUntilTheFirstLetsGo)
{
    TempFolder dir;
    FolderLock first;
    wxString failure;
    ASSERT_TRUE(first.Acquire(dir.Path(), failure));
    FolderLock second;
    EXPECT_FALSE(second.Acquire(dir.Path(), failure));
    EXPECT_EQ(failure,
        dir.Path()
            + ": another program is loading or saving this folder; try again when it has "
              "finished.");
    EXPECT_FALSE(second.AcquireShared(dir.Path(), failure));
    EXPECT_EQ(failure, dir.Path() + ": another program is saving this folder; try again when it has finished.");
    first.Release();
    EXPECT_TRUE(second.Acquire(dir.Path(), failure));
    FolderLock missing;
    EXPECT_TRUE(missing.Acquire(dir / "nowhere", failure)) << "a folder that cannot be opened is not locked";
}

// Loads share a folder; one of them takes it alone only while no other
// shares it, and gives it back to be shared.
TEST(FolderLockTest, SharedHoldersExcludeOnlyAHolderAlone)
{
    TempFolder dir;
    wxString failure;
    FolderLock first;
    FolderLock second;
    ASSERT_TRUE(first.AcquireShared(dir.Path(), failure));
    ASSERT_TRUE(second.AcquireShared(dir.Path(), failure));
    FolderLock saver;
    EXPECT_FALSE(saver.Acquire(dir.Path(), failure));
    EXPECT_FALSE(first.MakeExclusive(failure)) << "another still shares the folder";
    EXPECT_TRUE(saver.AcquireShared(dir.Path(), failure)) << "the refused change let the lock go";
    saver.Release();
    second.Release();
    ASSERT_TRUE(first.AcquireShared(dir.Path(), failure));
    EXPECT_TRUE(first.MakeExclusive(failure));
    EXPECT_FALSE(second.AcquireShared(dir.Path(), failure));
    EXPECT_TRUE(first.MakeShared(failure));
    EXPECT_TRUE(second.AcquireShared(dir.Path(), failure));
}

} // namespace
