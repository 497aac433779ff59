#include "database/Database.h"

#include "support/DatabaseFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {
wxFileName Folder(const std::string& path)
{
    return wxFileName::DirName(path);
}

bool LoadWith(Database& db, const std::string& folder, bool histories)
{
    db.SetLoadAllLanguages(true);
    db.SetLoadPlayingHistories(histories);
    db.SetLoadNonPlayingHistories(false);
    return db.Load(Folder(folder), 8, nullptr);
}

// A folder of a database with empty tables and both history trios.
struct EmptyDatabaseFolder
{
    TempFolder dir;

    EmptyDatabaseFolder()
    {
        DatabaseFixture fixture;
        fixture.languages = {8};
        EXPECT_TRUE(fixture.WriteTo(dir.Path()));
        EXPECT_TRUE(WriteEmptyHistoryFiles(dir.Path(), "pl_hist"));
        EXPECT_TRUE(WriteEmptyHistoryFiles(dir.Path(), "non_pl_hist"));
    }
};
} // namespace

// Two programs on one folder: the second one's save shows in the files the
// first one read, so that the first can ask before undoing it.
TEST(ChangedSinceLoad, AnotherProgramsSaveNamesTheFilesItRewrote)
{
    EmptyDatabaseFolder source;
    Database first;
    ASSERT_TRUE(LoadWith(first, source.dir.Path(), true));
    EXPECT_EQ(first.FindFilesChangedSinceLoad(Folder(source.dir.Path())), std::vector<wxString>{});

    // The second saves what it read: the same bytes, in new files.
    Database second;
    ASSERT_TRUE(LoadWith(second, source.dir.Path(), false));
    second.SetModified(true);
    ASSERT_TRUE(second.Save(Folder(source.dir.Path()), nullptr));
    // The second read no histories and leaves them alone: only what it
    // wrote changed.
    EXPECT_EQ(first.FindFilesChangedSinceLoad(Folder(source.dir.Path())),
              (std::vector<wxString>{"server_db.dat", "people_db.dat", "lang_db.dat"}));
    EXPECT_EQ(second.FindFilesChangedSinceLoad(Folder(source.dir.Path())), std::vector<wxString>{})
        << "what a save wrote is what it knows";
    // Another folder is not the one loaded: nothing of it was seen.
    TempFolder elsewhere;
    EXPECT_EQ(first.FindFilesChangedSinceLoad(Folder(elsewhere.Path())), std::vector<wxString>{});

    // A history file the first read, gone, and its save over it all.
    ASSERT_EQ(unlink((source.dir / "pl_hist_dt.dat").c_str()), 0);
    EXPECT_EQ(first.FindFilesChangedSinceLoad(Folder(source.dir.Path())),
              (std::vector<wxString>{"server_db.dat", "people_db.dat", "lang_db.dat", "pl_hist_dt.dat"}));
    first.SetModified(true);
    ASSERT_TRUE(first.Save(Folder(source.dir.Path()), nullptr));
    EXPECT_EQ(first.FindFilesChangedSinceLoad(Folder(source.dir.Path())), std::vector<wxString>{});
    EXPECT_FALSE(second.FindFilesChangedSinceLoad(Folder(source.dir.Path())).empty());
}

// After a save into another folder, that folder is the one whose files
// count; a failed load knows none.
TEST(ChangedSinceLoad, FollowsTheFolderSavedIntoAndForgetsAFailedLoad)
{
    EmptyDatabaseFolder source;
    TempFolder copy;
    Database db;
    ASSERT_TRUE(LoadWith(db, source.dir.Path(), false));
    ASSERT_TRUE(db.Save(Folder(copy.Path()), nullptr));
    ASSERT_EQ(unlink((source.dir / "people_db.dat").c_str()), 0);
    EXPECT_EQ(db.FindFilesChangedSinceLoad(Folder(source.dir.Path())), std::vector<wxString>{});
    EXPECT_EQ(db.FindFilesChangedSinceLoad(Folder(copy.Path())), std::vector<wxString>{});
    ASSERT_TRUE(WriteFileBytes(copy / "lang_db.dat", {1}));
    EXPECT_EQ(db.FindFilesChangedSinceLoad(Folder(copy.Path())), std::vector<wxString>{"lang_db.dat"});

    EXPECT_FALSE(LoadWith(db, source.dir.Path(), false));
    ASSERT_TRUE(WriteFileBytes(source.dir / "people_db.dat", {1}));
    EXPECT_EQ(db.FindFilesChangedSinceLoad(Folder(source.dir.Path())), std::vector<wxString>{});
}
