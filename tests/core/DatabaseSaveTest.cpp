/*
 * Saves small databases and checks what lands on the disk: in place, into another folder, through
 * links, with read-only files and with disk operations failing in turn. SourceFolder writes a full
 * folder and loads a Database from it, and the options of that load decide whether a save writes
 * languages and histories or leaves their files to be copied. Snapshots from before and after show
 * what changed, and the progress total shows how much work the save took on. A successful save
 * makes its target the new source folder, so a test that needs the first one again has to load it
 * again.
 */
#include "core/Database.h"
#include "core/FileFaultInjector.h"

#include "support/ByteBuilder.h"
#include "support/CountingProgress.h"
#include "support/DatabaseFixture.h"
#include "support/FolderSnapshot.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

wxFileName Folder(const std::string& path)
{
    return wxFileName::DirName(path);
}

// Two groups of three files, with the prefixes that SourceFolder gives to WriteEmptyHistoryFiles.
const char* const kHistoryFiles[] = {"pl_hist_index.dat", "pl_hist_id.dat", "pl_hist_dt.dat",
                                     "non_pl_hist_index.dat", "non_pl_hist_id.dat", "non_pl_hist_dt.dat"};

// A source folder with every file a database folder can hold, and the
// load options of the database loaded from it.
struct SourceFolder
{
    TempFolder dir;

    // The checks are EXPECT and not ASSERT, because ASSERT returns from the function, which a
    // constructor does not allow. A failed step is reported and the rest still runs.
    SourceFolder()
    {
        DatabaseFixture fixture;
        // The same language that Load asks for below.
        fixture.languages = {8};
        EXPECT_TRUE(fixture.WriteTo(dir.Path()));
        EXPECT_TRUE(WriteEmptyHistoryFiles(dir.Path(), "pl_hist"));
        EXPECT_TRUE(WriteEmptyHistoryFiles(dir.Path(), "non_pl_hist"));
        // Too short even for a header, yet Load succeeds with it, and a save in place puts a full
        // client file here.
        EXPECT_TRUE(WriteFileBytes(dir / "client_db.dat", {1, 2, 3}));
        // A nested folder, to show that copying looks into subfolders too.
        dir.MakeFolder("edt/deeper");
        dir.MakeFolder("lnc");
        EXPECT_TRUE(WriteFileBytes(dir / "edt/a.edt", {1}));
        EXPECT_TRUE(WriteFileBytes(dir / "edt/deeper/b.ddt", {2}));
        // Has neither extra-file extension, so a copy has to leave it behind.
        EXPECT_TRUE(WriteFileBytes(dir / "edt/notes.txt", {3}));
        EXPECT_TRUE(WriteFileBytes(dir / "lnc/c.lnc", {4}));
    }

    // The options have to be set before Load, because a save follows those in force at that moment
    // and ignores later changes. One flag switches both history groups.
    bool Load(Database& db, bool allLanguages, bool histories)
    {
        db.SetLoadAllLanguages(allLanguages);
        db.SetLoadPlayingHistories(histories);
        db.SetLoadNonPlayingHistories(histories);
        return db.Load(Folder(dir.Path()), 8, nullptr);
    }
};

// The body of a main file the system wrote: its header must be the one of
// version 1143 and the rest one zlib stream.
std::vector<uint8_t> BodyOf(const std::string& path)
{
    // A wrong header gives an empty result. The bodies expected in these tests are not empty, so
    // the comparison then fails.
    const std::vector<uint8_t> file = ReadFileBytes(path);
    // The size is tested first, since begin() + 9 would run past the end of a shorter file.
    if (file.size() < 9 || std::vector<uint8_t>(file.begin(), file.begin() + 9) != FileHeader(1143))
        return {};
    return Inflate(std::vector<uint8_t>(file.begin() + 9, file.end()));
}

// The expected server body, spelled out field by field: 203 bytes, zero except for the leading -1
// and the four 1900s. The widths matter as much as the values, as the comparison is byte for byte.
std::vector<uint8_t> EmptyServerBody()
{
    ByteBuilder b;
    b.I32(-1);
    for (int i = 0; i < 2; ++i)
        b.U8(0).I16(0).U16(1900);
    b.U8(0);
    for (int i = 0; i < 2; ++i)
        b.U8(0).I16(0).U16(1900);
    b.U8(0).U8(0).I32(0).I32(0);
    for (int i = 0; i < 15; ++i)
        b.I32(0);
    b.U32(0);
    for (int i = 0; i < 19; ++i)
        b.I32(0);
    b.U32(0).I32(0).I32(0).U32(0);
    return b.U32(0).U32(0).U32(0).Get();
}

TEST(DatabaseSave, InPlaceRewritesTheMainFilesOnly)
{
    SourceFolder source;
    Database db;
    ASSERT_TRUE(source.Load(db, false, false));
    // Taken after Load, so that only what the save does can show up as a difference.
    FolderSnapshot before = TakeSnapshot(source.dir.Path());
    // Set by hand, so that the check below shows the save itself clearing the flag.
    db.SetModified(true);

    CountingProgress progress;
    ASSERT_TRUE(db.Save(Folder(source.dir.Path()), &progress));
    EXPECT_FALSE(db.IsModified());
    EXPECT_FALSE(db.HasReadOnlyFile());
    // 73 is the total when just the three main files are written; the tests below expect 74 when
    // missing files are copied and 77 with everything loaded. The value has to reach the total, so
    // no step may go unreported.
    EXPECT_EQ(progress.fullRange, 73);
    EXPECT_EQ(progress.fullValue, 73);

    EXPECT_EQ(BodyOf(source.dir / "server_db.dat"), EmptyServerBody());
    // The client body is 4 + 15 * 4 + 4 + 5 * 4 = 88 bytes, again zero behind the leading -1.
    ByteBuilder client;
    client.I32(-1);
    for (int i = 0; i < 15; ++i)
        client.I32(0);
    client.U32(0);
    for (int i = 0; i < 5; ++i)
        client.I32(0);
    EXPECT_EQ(BodyOf(source.dir / "client_db.dat"), client.Get());
    EXPECT_EQ(BodyOf(source.dir / "people_db.dat"),
              ByteBuilder().U32(0).U32(0).U32(0).U32(0).I32(0).I32(0).I32(0).U32(0).U32(0).Get());

    FolderSnapshot after = TakeSnapshot(source.dir.Path());
    // The rewritten files leave both snapshots, so what remains has to be equal entry for entry.
    for (const char* written : {"server_db.dat", "people_db.dat", "client_db.dat"}) {
        before.erase(written);
        after.erase(written);
    }
    EXPECT_TRUE(SameSnapshot(before, after)) << "lang_db.dat, histories and extras untouched";
}

TEST(DatabaseSave, SavedFolderLoadsAtTheWrittenVersion)
{
    SourceFolder source;
    TempFolder target;
    Database db;
    ASSERT_TRUE(source.Load(db, true, true));
    ASSERT_TRUE(db.Save(Folder(target.Path()), nullptr));
    Database again;
    // The options belong to each Database object, so the second one needs them set as well.
    again.SetLoadAllLanguages(true);
    again.SetLoadPlayingHistories(true);
    again.SetLoadNonPlayingHistories(true);
    ASSERT_TRUE(again.Load(Folder(target.Path()), 8, nullptr));
    EXPECT_EQ(again.GetServerDbVersion(), 1143);
    const std::vector<uint8_t> lang = ReadFileBytes(target / "lang_db.dat");
    // Nine header bytes and 1 + 4 + 4 bytes behind them make 18; without this check the range
    // below could run past the end.
    ASSERT_GE(lang.size(), 18u);
    EXPECT_EQ(std::vector<uint8_t>(lang.begin(), lang.begin() + 18),
              ByteBuilder().Append(FileHeader(1143)).U8(1).I32(-1).U32(9).Get())
        << "an entry whose language is not in the database keeps the offset of its block";
}

TEST(DatabaseSave, IntoAnotherFolderCopiesWhatItDidNotWrite)
{
    SourceFolder source;
    TempFolder target;
    Database db;
    ASSERT_TRUE(source.Load(db, false, false));
    CountingProgress progress;
    ASSERT_TRUE(db.Save(Folder(target.Path()), &progress));
    // One step more than in place: the copying, which also gives the last message.
    EXPECT_EQ(progress.fullRange, 74);
    EXPECT_EQ(progress.fullValue, 74);
    EXPECT_EQ(progress.messages.back(), "Copying Missing Files");

    // One language and no histories were loaded, so the database cannot write these files in full
    // and they have to arrive byte for byte.
    EXPECT_EQ(ReadFileBytes(target / "lang_db.dat"), ReadFileBytes(source.dir / "lang_db.dat"));
    for (const char* name : kHistoryFiles)
        EXPECT_EQ(ReadFileBytes(target / name), ReadFileBytes(source.dir / name)) << name;
    EXPECT_EQ(ReadFileBytes(target / "edt/a.edt"), std::vector<uint8_t>{1});
    EXPECT_EQ(ReadFileBytes(target / "edt/b.ddt"), std::vector<uint8_t>{2}) << "subfolders are flattened";
    EXPECT_FALSE(PathExists(target / "edt/notes.txt"));
    EXPECT_EQ(ReadFileBytes(target / "lnc/c.lnc"), std::vector<uint8_t>{4});
    // Three main files, lang_db.dat and six history files are the ten, and 10 + 2 + 3 = 15. The
    // nested folder would make it 16.
    EXPECT_EQ(TakeSnapshot(target.Path()).size(), 15u) << "ten files, two folders and their three files";

    // The folder saved to is the source now: saving again copies nothing.
    CountingProgress again;
    ASSERT_TRUE(db.Save(Folder(target.Path()), &again));
    EXPECT_EQ(again.fullRange, 73);
}

TEST(DatabaseSave, WithEverythingLoadedWritesLanguagesAndHistories)
{
    SourceFolder source;
    TempFolder target;
    Database db;
    ASSERT_TRUE(source.Load(db, true, true));
    CountingProgress progress;
    ASSERT_TRUE(db.Save(Folder(target.Path()), &progress));
    EXPECT_EQ(progress.fullRange, 77);
    EXPECT_EQ(progress.fullValue, 77);
    for (const char* name : kHistoryFiles)
        EXPECT_TRUE(PathExists(target / name)) << name;
    EXPECT_TRUE(PathExists(target / "lang_db.dat"));
}

TEST(DatabaseSave, SameFolderIsToldByItsRealPath)
{
    SourceFolder source;
    TempFolder links;
    // The alias and the source are two paths to one directory. Comparing the text of the paths
    // would take them for different folders and add the copying step, giving 74.
    ASSERT_EQ(::symlink(source.dir.Path().c_str(), (links / "alias").c_str()), 0);
    Database db;
    ASSERT_TRUE(source.Load(db, false, false));
    CountingProgress progress;
    ASSERT_TRUE(db.Save(Folder(links / "alias"), &progress));
    EXPECT_EQ(progress.fullRange, 73) << "nothing is copied onto itself";
    // Another spelling of the same folder, into edt and back up. The source folder is the alias by
    // now, so once more only the real paths agree.
    ASSERT_TRUE(db.Save(Folder(source.dir.Path() + "/edt/.."), &progress));
    EXPECT_EQ(progress.fullRange, 73);
}

TEST(DatabaseSave, UsesTheOptionsTheDatabaseWasLoadedWith)
{
    SourceFolder source;
    Database db;
    ASSERT_TRUE(source.Load(db, false, false));
    // Changed after Load, when the database holds one language and no playing histories. A save
    // that followed the new options would rewrite files from data it does not have.
    db.SetLoadAllLanguages(true);
    db.SetLoadPlayingHistories(true);
    const std::vector<uint8_t> lang = ReadFileBytes(source.dir / "lang_db.dat");
    CountingProgress progress;
    ASSERT_TRUE(db.Save(Folder(source.dir.Path()), &progress));
    EXPECT_EQ(progress.fullRange, 73);
    EXPECT_EQ(ReadFileBytes(source.dir / "lang_db.dat"), lang);
}

TEST(DatabaseSave, RefusesWithoutALoadedDatabaseOrFolder)
{
    TempFolder target;
    Database db;
    EXPECT_FALSE(db.Save(Folder(target.Path()), nullptr));
    // The refusal has to come before any file is created.
    EXPECT_TRUE(TakeSnapshot(target.Path()).empty());
    EXPECT_EQ(db.GetLastError(), "No database is loaded.");

    SourceFolder source;
    ASSERT_TRUE(source.Load(db, false, false));
    // The missing folder is not created for the caller, and the failure must not be mistaken for a
    // read-only file.
    EXPECT_FALSE(db.Save(Folder(target / "missing"), nullptr));
    EXPECT_FALSE(db.HasReadOnlyFile());
    // The / binds tighter than the +, so the path is joined first and the text is appended to it.
    EXPECT_EQ(db.GetLastError(), target / "missing" + ": the folder does not exist.");
}

// One file made read only. A failure is expected when the save has to write that file, which for a
// history file depends on whether histories were loaded.
struct ReadOnlyCase
{
    const char* file;
    bool histories;
    bool fails;
};

class DatabaseSaveReadOnly : public ::testing::TestWithParam<ReadOnlyCase>
{
};

TEST_P(DatabaseSaveReadOnly, ReadOnlyTargetFileChangesNothing)
{
    SourceFolder source;
    Database db;
    ASSERT_TRUE(source.Load(db, false, GetParam().histories));
    ::chmod((source.dir / GetParam().file).c_str(), 0444);
    // Taken after the mode was changed, so it describes the folder as the save finds it.
    const FolderSnapshot before = TakeSnapshot(source.dir.Path());
    EXPECT_EQ(db.Save(Folder(source.dir.Path()), nullptr), !GetParam().fails);
    EXPECT_EQ(db.HasReadOnlyFile(), GetParam().fails);
    if (GetParam().fails) {
        // One read-only file has to keep the others from being replaced too, wherever it comes in
        // the order of writing.
        EXPECT_TRUE(SameSnapshot(before, TakeSnapshot(source.dir.Path())));
        EXPECT_EQ(db.GetLastError(), std::string(GetParam().file) + ": the file is read only.");
    }
}

// pl_hist_dt.dat stands here twice: with histories loaded it has to be written and the save fails,
// without them it is left alone and the save succeeds. lang_db.dat is not written either while a
// single language is loaded.
INSTANTIATE_TEST_SUITE_P(Files, DatabaseSaveReadOnly,
                         ::testing::Values(ReadOnlyCase{"server_db.dat", false, true},
                                           ReadOnlyCase{"client_db.dat", false, true},
                                           ReadOnlyCase{"people_db.dat", false, true},
                                           ReadOnlyCase{"pl_hist_dt.dat", true, true},
                                           ReadOnlyCase{"non_pl_hist_index.dat", true, true},
                                           ReadOnlyCase{"pl_hist_dt.dat", false, false},
                                           ReadOnlyCase{"lang_db.dat", false, false}));

TEST(DatabaseSave, PlantedLinkIsReplacedNotWrittenThrough)
{
    SourceFolder source;
    TempFolder target;
    TempFolder outside;
    // The victim lies outside the target folder, so a write through either link would show in its
    // bytes.
    ASSERT_TRUE(WriteFileBytes(outside / "victim", {7, 7, 7}));
    ASSERT_EQ(::symlink((outside / "victim").c_str(), (target / "server_db.dat").c_str()), 0);
    // The save writes server_db.dat but copies lang_db.dat, so the two links cover both ways a
    // file comes into the target.
    ASSERT_EQ(::symlink((outside / "victim").c_str(), (target / "lang_db.dat").c_str()), 0);
    Database db;
    ASSERT_TRUE(source.Load(db, false, false));
    ASSERT_TRUE(db.Save(Folder(target.Path()), nullptr));
    EXPECT_EQ(ReadFileBytes(outside / "victim"), (std::vector<uint8_t>{7, 7, 7}));
    // A regular file has to stand where the link was; leaving the link in place would not do.
    EXPECT_EQ(TakeSnapshot(target.Path())["server_db.dat"].kind, 'f');
    EXPECT_EQ(ReadFileBytes(target / "lang_db.dat"), ReadFileBytes(source.dir / "lang_db.dat"));
}

TEST(DatabaseSave, FailedCopyOfLangDbFailsTheSave)
{
    SourceFolder source;
    TempFolder target;
    Database db;
    ASSERT_TRUE(source.Load(db, false, false));
    ::unlink((source.dir / "lang_db.dat").c_str());
    // The file to copy disappeared after Load, so the save finds out only while it runs.
    EXPECT_FALSE(db.Save(Folder(target.Path()), nullptr));
    // The main files did not depend on the lost one, yet none of them may appear: a save happens
    // as a whole or not at all.
    EXPECT_TRUE(TakeSnapshot(target.Path()).empty());
    EXPECT_EQ(db.GetLastError(),
              "lang_db.dat: it cannot be copied from " + source.dir / "lang_db.dat" + " (No such file or directory).");
    // Only a successful save moves the source folder, so after this failure it is still the one
    // loaded from.
    EXPECT_EQ(db.GetSourceFolder().GetPath(), Folder(source.dir.Path()).GetPath());
}

// A failure on the disk names a file of the save and the system's error.
::testing::AssertionResult TellsTheFileAndTheDisksError(const wxString& text)
{
    // These are beginnings of the message. non_pl_hist_ needs its own entry, because StartsWith
    // does not find pl_hist_ inside it, and the two folder names stand for the extra files.
    const char* const files[] = {"client_db.dat", "server_db.dat", "people_db.dat", "lang_db.dat",
                                 "pl_hist_",      "non_pl_hist_",  "edt/",          "lnc/"};
    bool named = false;
    for (const char* file : files)
        named = named || text.StartsWith(file);
    // The text in brackets is what the system gives for EIO.
    if (named && text.EndsWith("(Input/output error)."))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "told: " << text;
}

// Every write, sync, close and rename of a save fails in turn: the folder
// saved into must stay exactly as it was, with no file left behind.
void FailEveryOperation(bool allLanguages, bool histories, bool inPlace)
{
    SourceFolder source;
    TempFolder other;
    const std::string target = inPlace ? source.dir.Path() : other.Path();
    if (!inPlace) {
        // The other folder starts with a database of its own, so a failing save has older files it
        // could damage.
        ASSERT_TRUE(DatabaseFixture().WriteTo(target));
    }

    Database db;
    ASSERT_TRUE(source.Load(db, allLanguages, histories));
    // A first save counts the operations; its files are the ones to keep.
    FileFaultInjector::Reset();
    ASSERT_TRUE(db.Save(Folder(target), nullptr));
    const long operations = FileFaultInjector::GetCount();
    // With an injector that counted nothing, the loop below would not run and the test would pass
    // without testing.
    ASSERT_GT(operations, 10);

    const FolderSnapshot before = TakeSnapshot(target);
    const FolderSnapshot sourceBefore = TakeSnapshot(source.dir.Path());
    // Operations are numbered from 1. When n equals the count, the very last one fails, and
    // everything done before it still has to be undone.
    for (long n = 1; n <= operations; ++n) {
        // Loaded again each time, so that each save is into the same kind
        // of folder as the counted one.
        ASSERT_TRUE(source.Load(db, allLanguages, histories));
        // Reset after the load and right before the save, so that n is counted within this save.
        FileFaultInjector::Reset();
        FileFaultInjector::FailOperation(n);
        db.SetModified(true);
        EXPECT_FALSE(db.Save(Folder(target), nullptr)) << "operation " << n;
        EXPECT_TRUE(TellsTheFileAndTheDisksError(db.GetLastError())) << "operation " << n;
        // Clearing the flag on a failure would make unsaved changes look saved.
        EXPECT_TRUE(db.IsModified());
        EXPECT_TRUE(SameSnapshot(before, TakeSnapshot(target))) << "operation " << n;
    }
    FileFaultInjector::Reset();
    // For a save into another folder this shows that the source was left alone; in place it
    // compares the same folder once more.
    EXPECT_TRUE(SameSnapshot(sourceBefore, TakeSnapshot(source.dir.Path())));
    // The fault is gone, and the same load and save have to give the files of the counted save
    // again, so the failures left nothing behind that gets in the way.
    ASSERT_TRUE(source.Load(db, allLanguages, histories));
    ASSERT_TRUE(db.Save(Folder(target), nullptr));
    EXPECT_TRUE(SameSnapshot(before, TakeSnapshot(target))) << "the same save, now complete";
}

TEST(DatabaseSaveFaults, InPlaceWithEverythingLoaded)
{
    // Languages and histories are written along with the main files, in the folder they came from.
    FailEveryOperation(true, true, true);
}

TEST(DatabaseSaveFaults, InPlaceWithOneLanguage)
{
    // The main files alone are written; the others stay as they are.
    FailEveryOperation(false, false, true);
}

TEST(DatabaseSaveFaults, IntoAnotherFolderCopying)
{
    // The run that puts copying under failure: languages and histories were not loaded and the
    // target is another folder.
    FailEveryOperation(false, false, false);
}

} // namespace
