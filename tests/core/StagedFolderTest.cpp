#include "core/FileFaultInjector.h"
#include "core/StagedFolder.h"

#include "support/FolderSnapshot.h"
#include "support/StagedBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

unsigned ModeOf(const std::string& path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

class StagedFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FileFaultInjector::Reset();
        ASSERT_TRUE(WriteFileBytes(dir / "a.dat", kOld));
        ::chmod((dir / "a.dat").c_str(), 0640);
    }
    void TearDown() override { FileFaultInjector::Reset(); }

    TempFolder dir;
};

TEST_F(StagedFolderTest, CommitReplacesAndAddsFilesKeepingPermissions)
{
    StagedFolder staged;
    ASSERT_TRUE(staged.Begin(dir.Path()));
    ASSERT_TRUE(WriteStaged(staged, "a.dat", kNew));
    ASSERT_TRUE(WriteStaged(staged, "b.dat", kOld));
    ASSERT_TRUE(staged.Commit());

    EXPECT_EQ(ReadFileBytes(dir / "a.dat"), kNew);
    EXPECT_EQ(ModeOf(dir / "a.dat"), 0640u);
    EXPECT_EQ(ReadFileBytes(dir / "b.dat"), kOld);
    EXPECT_EQ(TakeSnapshot(dir.Path()).size(), 2u) << "the private folder is gone";
}

TEST_F(StagedFolderTest, AbandonedSaveLeavesFolderAsItWas)
{
    const FolderSnapshot before = TakeSnapshot(dir.Path());
    {
        StagedFolder staged;
        ASSERT_TRUE(staged.Begin(dir.Path()));
        ASSERT_TRUE(WriteStaged(staged, "a.dat", kNew));
        ASSERT_TRUE(WriteStaged(staged, "b.dat", kNew));
    }
    EXPECT_TRUE(SameSnapshot(before, TakeSnapshot(dir.Path())));
}

TEST_F(StagedFolderTest, FailureAtAnyOperationLeavesFolderAsItWas)
{
    const FolderSnapshot before = TakeSnapshot(dir.Path());
    auto save = [&] {
        StagedFolder staged;
        return staged.Begin(dir.Path()) && WriteStaged(staged, "a.dat", kNew) &&
               WriteStaged(staged, "b.dat", kNew) && WriteStaged(staged, "c.dat", kNew) && staged.Commit();
    };
    // A dry run counts the operations; then each one fails in turn.
    {
        TempFolder other;
        StagedFolder staged;
        ASSERT_TRUE(staged.Begin(other.Path()));
        FileFaultInjector::Reset();
        ASSERT_TRUE(WriteStaged(staged, "a.dat", kNew) && WriteStaged(staged, "b.dat", kNew) &&
                    WriteStaged(staged, "c.dat", kNew) && staged.Commit());
    }
    const long operations = FileFaultInjector::GetCount();
    ASSERT_GE(operations, 12) << "three writes, syncs, closes and renames";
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
    ASSERT_EQ(::unlink((dir / "a.dat").c_str()), 0);
    ASSERT_EQ(::symlink((outside / "victim").c_str(), (dir / "a.dat").c_str()), 0);
    ASSERT_EQ(::symlink(outside.Path().c_str(), (dir / "edt").c_str()), 0);
    TempFolder source;
    ASSERT_TRUE(WriteFileBytes(source / "x.edt", kOld));

    StagedFolder staged;
    ASSERT_TRUE(staged.Begin(dir.Path()));
    ASSERT_TRUE(WriteStaged(staged, "a.dat", kNew));
    ASSERT_TRUE(staged.AddSubfolder("edt"));
    ASSERT_EQ(::mkdir(staged.GetStagedPath("edt").fn_str(), 0755), 0);
    ASSERT_TRUE(staged.CopyFile(source / "x.edt", "edt/x.edt"));
    ASSERT_TRUE(staged.Commit());

    EXPECT_EQ(ReadFileBytes(outside / "victim"), kOld);
    EXPECT_EQ(ReadFileBytes(dir / "a.dat"), kNew);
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
    EXPECT_FALSE(staged.CopyFile(source / "missing.dat", "missing.dat"));
    ASSERT_TRUE(staged.CopyFile(source / "lang_db.dat", "lang_db.dat"));
    ASSERT_TRUE(staged.AddSubfolder("lnc"));
    ASSERT_EQ(::mkdir(staged.GetStagedPath("lnc").fn_str(), 0755), 0);
    ASSERT_TRUE(staged.CopyFile(source / "x.lnc", "lnc/x.lnc"));
    ASSERT_TRUE(staged.Commit());

    EXPECT_EQ(ReadFileBytes(dir / "lang_db.dat"), kNew);
    EXPECT_EQ(ModeOf(dir / "lang_db.dat"), 0644u);
    EXPECT_EQ(ReadFileBytes(dir / "lnc/x.lnc"), kOld);
    EXPECT_FALSE(PathExists(dir / "missing.dat"));
}

TEST_F(StagedFolderTest, MissingTargetFolderIsRefused)
{
    StagedFolder staged;
    EXPECT_FALSE(staged.Begin(dir / "nowhere"));
    EXPECT_FALSE(staged.Begin(dir / "a.dat"));
    EXPECT_FALSE(staged.CreateFile("a.dat"));
}

} // namespace
