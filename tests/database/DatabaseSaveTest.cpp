/*
 * Checks what a database save leaves on disk. A source folder holding one of every file is loaded,
 * saved in place or into another folder, and the resulting bytes, modes and folder snapshots are
 * compared with the expected ones. The load options decide which files the save writes itself. The
 * remaining ones are left alone in place, or copied when the target is another folder, and a
 * successful save makes that target the new source. The gauge range of the progress object
 * therefore shows which path was taken. The fault tests replay one save, failing a different disk
 * operation each time.
 */
#include "core/FileFaultInjector.h"
#include "database/Database.h"

#include "support/ByteBuilder.h"
#include "support/CountingProgress.h"
#include "support/DatabaseFixture.h"
#include "support/FolderSnapshot.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <wx/log.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

wxFileName Folder(const std::string& path)
{
    // DirName takes the whole path as a directory; the plain wxFileName constructor would treat
    // the last component as a file name.
    return wxFileName::DirName(path);
}

// These six are written by a save only when the histories were loaded; otherwise they are copied
// or left alone.
const char* const kHistoryFiles[] = {"pl_hist_index.dat", "pl_hist_id.dat", "pl_hist_dt.dat",
                                     "non_pl_hist_index.dat", "non_pl_hist_id.dat", "non_pl_hist_dt.dat"};

// A source folder with every file a database folder can hold, and the
// load options of the database loaded from it.
struct SourceFolder
{
    TempFolder dir;

    SourceFolder()
    {
        DatabaseFixture fixture;
        fixture.languages = {8};
        // A constructor cannot use the ASSERT macros, because they return from the function, so
        // setup failures are reported with EXPECT and the test goes on.
        EXPECT_TRUE(fixture.WriteTo(dir.Path()));
        EXPECT_TRUE(WriteEmptyHistoryFiles(dir.Path(), "pl_hist"));
        EXPECT_TRUE(WriteEmptyHistoryFiles(dir.Path(), "non_pl_hist"));
        // Three bytes are shorter than the 9-byte file header, yet the loads of this folder must
        // succeed, so a load must not depend on this file being valid.
        EXPECT_TRUE(WriteFileBytes(dir / "client_db.dat", {1, 2, 3}));
        dir.MakeFolder("edt/deeper");
        dir.MakeFolder("lnc");
        EXPECT_TRUE(WriteFileBytes(dir / "edt/a.edt", {1}));
        // The nested file and the .txt file are there for the copy: the first must arrive without
        // its subfolder, the second must not arrive.
        EXPECT_TRUE(WriteFileBytes(dir / "edt/deeper/b.ddt", {2}));
        EXPECT_TRUE(WriteFileBytes(dir / "edt/notes.txt", {3}));
        EXPECT_TRUE(WriteFileBytes(dir / "lnc/c.lnc", {4}));
    }

    // Sets all three options before loading, since a save follows the values in force at load
    // time. The fixed 8 is the one language the fixture was given.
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
    const std::vector<uint8_t> file = ReadFileBytes(path);
    // The size is tested first because begin() + 9 would run past the end of a shorter file. An
    // empty result can match none of the expected bodies, so a wrong header fails the comparison.
    if (file.size() < 9 || std::vector<uint8_t>(file.begin(), file.begin() + 9) != FileHeader(1143))
        return {};
    return Inflate(std::vector<uint8_t>(file.begin() + 9, file.end()));
}

// The exact uncompressed bytes expected of server_db.dat for the empty fixture: 203 in all, so any
// field added to or dropped from the format shows up here.
std::vector<uint8_t> EmptyServerBody()
{
    ByteBuilder b;
    b.I32(-1);
    // Each pass adds 5 bytes, one of 8 bits and two of 16, so both passes add 10.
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
    FolderSnapshot before = TakeSnapshot(source.dir.Path());
    // Set by hand so that the check after the save proves that saving cleared the flag.
    db.SetModified(true);

    CountingProgress progress;
    ASSERT_TRUE(db.Save(Folder(source.dir.Path()), &progress));
    EXPECT_FALSE(db.IsModified());
    EXPECT_FALSE(db.HasReadOnlyFile());
    // 63 of the 73 steps are tables written: 20 for the client file, 39 for the server file and 4
    // for the people file. The other 10 come from sorting and updating names.
    EXPECT_EQ(progress.fullRange, 73);
    EXPECT_EQ(progress.fullValue, 73);

    EXPECT_EQ(BodyOf(source.dir / "server_db.dat"), EmptyServerBody());
    // 22 words of four bytes, so 88 bytes. The file held only three bytes before, so a match also
    // proves that it was written anew.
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
    // The three rewritten files are taken out of both snapshots; whatever remains, including the
    // set of names, must be equal.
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
    // The options belong to the Database object, so the second one needs them set again before it
    // loads.
    again.SetLoadAllLanguages(true);
    again.SetLoadPlayingHistories(true);
    again.SetLoadNonPlayingHistories(true);
    ASSERT_TRUE(again.Load(Folder(target.Path()), 8, nullptr));
    EXPECT_EQ(again.GetServerDbVersion(), 1143);
    const std::vector<uint8_t> lang = ReadFileBytes(target / "lang_db.dat");
    ASSERT_GE(lang.size(), 18u);
    // 18 bytes are the 9-byte header, one byte, and two four-byte values: 9 + 1 + 4 + 4.
    EXPECT_EQ(std::vector<uint8_t>(lang.begin(), lang.begin() + 18),
              ByteBuilder().Append(FileHeader(1143)).U8(1).I32(8).U32(9).Get())
        << "an entry whose language is not in the database keeps its ID and the offset of its block";
}

TEST(DatabaseSave, IntoAnotherFolderCopiesWhatItDidNotWrite)
{
    SourceFolder source;
    TempFolder target;
    Database db;
    ASSERT_TRUE(source.Load(db, false, false));
    CountingProgress progress;
    ASSERT_TRUE(db.Save(Folder(target.Path()), &progress));
    // One step more than a save in place: the 73 steps plus the one for copying.
    EXPECT_EQ(progress.fullRange, 74);
    EXPECT_EQ(progress.fullValue, 74);
    EXPECT_EQ(progress.messages.back(), "Copying Missing Files");

    EXPECT_EQ(ReadFileBytes(target / "lang_db.dat"), ReadFileBytes(source.dir / "lang_db.dat"));
    for (const char* name : kHistoryFiles)
        EXPECT_EQ(ReadFileBytes(target / name), ReadFileBytes(source.dir / name)) << name;
    EXPECT_EQ(ReadFileBytes(target / "edt/a.edt"), std::vector<uint8_t>{1});
    EXPECT_EQ(ReadFileBytes(target / "edt/b.ddt"), std::vector<uint8_t>{2}) << "subfolders are flattened";
    EXPECT_FALSE(PathExists(target / "edt/notes.txt"));
    EXPECT_EQ(ReadFileBytes(target / "lnc/c.lnc"), std::vector<uint8_t>{4});
    // The ten files are the three main ones, lang_db.dat and six histories. With edt, lnc and the
    // three files in them that makes 10 + 2 + 3 = 15; notes.txt would make it 16.
    EXPECT_EQ(TakeSnapshot(target.Path()).size(), 15u) << "ten files, two folders and their three files";

    // The folder saved to is the source now: saving again copies nothing.
    CountingProgress again;
    ASSERT_TRUE(db.Save(Folder(target.Path()), &again));
    EXPECT_EQ(again.fullRange, 73);
}

// Every file a save replaces, written or copied, keeps the permission bits
// the user gave it; a file new to the folder gets the usual ones.
TEST(DatabaseSave, ReplacedFilesKeepTheirPermissionBits)
{
    SourceFolder source;
    SourceFolder target;
    // The list mixes files the save writes (server_db.dat, people_db.dat) with files it copies.
    // Each mode keeps the owner's write bit, as a read only file among the written ones would make
    // the save refuse.
    const struct {
        const char* file;
        unsigned mode;
    } kept[] = {{"server_db.dat", 0600}, {"people_db.dat", 0640}, {"lang_db.dat", 0604},
                {"pl_hist_dt.dat", 0660}, {"edt/a.edt", 0700}};
    for (const auto& file : kept)
        ASSERT_EQ(::chmod((target.dir / file.file).c_str(), file.mode), 0) << file.file;
    ::unlink((target.dir / "client_db.dat").c_str());
    ::chmod((source.dir / "lang_db.dat").c_str(), 0444);
    // By now the target lacks client_db.dat, which makes that file new to the folder, and the
    // source lang_db.dat is 0444. The copy must still end up as 0604, so the mode has to come from
    // the replaced file and not from the copied one.
    Database db;
    ASSERT_TRUE(source.Load(db, false, false));
    ASSERT_TRUE(db.Save(Folder(target.dir.Path()), nullptr)) << db.GetLastError();

    const FolderSnapshot after = TakeSnapshot(target.dir.Path());
    for (const auto& file : kept)
        EXPECT_EQ(after.at(file.file).mode, file.mode) << file.file;
    // The umask can only be read by setting it, so it is set to 0 and put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // With a umask of 022, for example, this expects 0644.
    EXPECT_EQ(after.at("client_db.dat").mode, 0666u & ~mask);
    EXPECT_EQ(ReadFileBytes(target.dir / "lang_db.dat"), ReadFileBytes(source.dir / "lang_db.dat"));
}

TEST(DatabaseSave, WithEverythingLoadedWritesLanguagesAndHistories)
{
    SourceFolder source;
    TempFolder target;
    Database db;
    ASSERT_TRUE(source.Load(db, true, true));
    CountingProgress progress;
    ASSERT_TRUE(db.Save(Folder(target.Path()), &progress));
    // The three files' 73 steps, one for languages, two for the histories and one for copying: 73
    // + 1 + 2 + 1 = 77. The copying step stays because the edt and lnc folders still have to be
    // carried over.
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
    // The link gives the source folder a second name, so comparing the path texts would wrongly
    // see two folders.
    ASSERT_EQ(::symlink(source.dir.Path().c_str(), (links / "alias").c_str()), 0);
    Database db;
    ASSERT_TRUE(source.Load(db, false, false));
    CountingProgress progress;
    ASSERT_TRUE(db.Save(Folder(links / "alias"), &progress));
    EXPECT_EQ(progress.fullRange, 73) << "nothing is copied onto itself";
    // A second spelling of the same folder, this time with a parent step in it and no link.
    ASSERT_TRUE(db.Save(Folder(source.dir.Path() + "/edt/.."), &progress));
    EXPECT_EQ(progress.fullRange, 73);
}

TEST(DatabaseSave, UsesTheOptionsTheDatabaseWasLoadedWith)
{
    SourceFolder source;
    Database db;
    ASSERT_TRUE(source.Load(db, false, false));
    // Changed after the load on purpose. If the save read these, it would add a languages step and
    // a playing histories step to the 73 and write lang_db.dat itself.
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
    // This must be refused before anything is created, which the empty snapshot confirms.
    EXPECT_FALSE(db.Save(Folder(target.Path()), nullptr));
    EXPECT_TRUE(TakeSnapshot(target.Path()).empty());
    EXPECT_EQ(db.GetLastError(), "No database is loaded.");

    SourceFolder source;
    ASSERT_TRUE(source.Load(db, false, false));
    // A missing folder has its own message and must not be reported as a read only file.
    EXPECT_FALSE(db.Save(Folder(target / "missing"), nullptr));
    EXPECT_FALSE(db.HasReadOnlyFile());
    EXPECT_EQ(db.GetLastError(), target / "missing" + ": the folder does not exist.");
}

// Remembers, for every step of the full gauge, the text shown at it.
class SteppingProgress : public CountingProgress
{
public:
    // The base class counts the step first; then the latest message is stored with it. A step made
    // before any message is stored as an empty text, so it would still show up in the comparison.
    void StepFull() override
    {
        CountingProgress::StepFull();
        stepsAt.push_back(messages.empty() ? wxString() : messages.back());
    }
    std::vector<wxString> stepsAt;
};

TEST(DatabaseSave, ProgressTellsEveryStepInOrder)
{
    SourceFolder source;
    TempFolder target;
    Database db;
    ASSERT_TRUE(source.Load(db, true, true));
    SteppingProgress progress;
    ASSERT_TRUE(db.Save(Folder(target.Path()), &progress));

    // The 34 messages of the sorting phase. Only nine of them also get a step of the full gauge,
    // which is why the list of steps below is shorter than the list of messages.
    const std::vector<wxString> sorting = {
        "Sorting Awards", "Sorting Cities", "Sorting Clubs", "Sorting Currencies", "Sorting Injuries",
        "Sorting Media", "Sorting First Names", "Sorting Second Names", "Sorting Common Names", "Sorting Stadiums",
        "Sorting Stadium Changes", "Sorting Teams", "Sorting Weather", "Sorting Award Histories",
        "Sorting Competition Histories", "Sorting Loans", "Sorting Player Injuries", "Sorting Confidence",
        "Sorting Future Transfers", "Sorting Debts", "Sorting Hall Of Fame", "Sorting Club Histories",
        "Sorting Bans", "Sorting Average Points", "Sorting International Friendlies", "Sorting Retirements",
        "Sorting Monthly Installments", "Sorting Club Records", "Sorting Person Languages", "Sorting Person Data",
        "Sorting Playing Data", "Sorting Non Playing Data", "Updating Nation Names", "Sorting People"};
    const std::vector<wxString> client = {
        "Saving Awards", "Saving Cities", "Saving Clubs", "Saving Competitions", "Saving Continents",
        "Saving Currencies", "Saving Injuries", "Saving Media", "Saving Languages", "Saving Nations",
        "Saving First Names", "Saving Second Names", "Saving Common Names", "Saving Regions",
        "Saving Local Regions", "Saving Stadiums", "Saving Stadium Changes", "Saving Stage Names",
        "Saving Weather", "Saving Player Types"};
    const std::vector<wxString> server = {
        "Saving Awards", "Saving Cities", "Saving Clubs", "Saving Competitions", "Saving Continents",
        "Saving Currencies", "Saving Injuries", "Saving Media", "Saving Languages", "Saving Nations",
        "Saving First Names", "Saving Second Names", "Saving Common Names", "Saving Regions",
        "Saving Local Regions", "Saving Stadiums", "Saving Stadium Changes", "Saving Stage Names",
        "Saving Teams", "Saving Weather", "Saving Player Types", "Saving Award Histories",
        "Saving Competition Histories", "Saving Loans", "Saving Starting Injuries", "Saving Confidence",
        "Saving Future Transfers", "Saving Club Debt", "Saving Hall Of Fame", "Saving Club Histories",
        "Saving Bans", "Saving Average Points", "Saving International Friendlies", "Saving Retirements",
        "Saving Monthly Installments", "Saving Club Records", "Saving Person Languages",
        "Saving Common Name Links", "Saving Club Links"};
    const std::vector<wxString> people = {"Saving People", "Saving Person Data", "Saving Playing Data",
                                          "Saving Non Playing Data"};

    // "Sorting People" comes twice: once ahead of the histories, and again as the last message of
    // the sorting phase.
    std::vector<wxString> expected = {"Sorting People", "Saving Playing Histories", "Saving Non Playing Histories"};
    expected.insert(expected.end(), sorting.begin(), sorting.end());
    expected.push_back("Saving Languages");
    // The order of the parts is the order in which the files are written: client, server, people.
    for (const auto* part : {&client, &server, &people})
        expected.insert(expected.end(), part->begin(), part->end());
    expected.push_back("Copying Missing Files");
    EXPECT_EQ(progress.messages, expected);

    // One full step for each of these; every table written steps once.
    std::vector<wxString> steps = {"Sorting People", "Saving Playing Histories", "Saving Non Playing Histories",
                                   "Sorting Media", "Sorting First Names", "Sorting Second Names",
                                   "Sorting Common Names", "Sorting Teams", "Sorting Club Records",
                                   "Sorting Person Languages", "Updating Nation Names", "Sorting People",
                                   "Saving Languages"};
    // 13 steps so far, 63 for the tables and one for copying give the 77 checked below.
    for (const auto* part : {&client, &server, &people})
        steps.insert(steps.end(), part->begin(), part->end());
    steps.push_back("Copying Missing Files");
    EXPECT_EQ(progress.stepsAt, steps);
    EXPECT_EQ(progress.fullRange, 77);
    EXPECT_EQ(progress.fullValue, 77);
}

// Checks at every message that the Database reports to it, and nothing
// else, while its operation runs.
class WatchingProgress : public CountingProgress
{
public:
    explicit WatchingProgress(const Database& db) : m_db(db) {}
    void SetMessage(const wxString& text) override
    {
        CountingProgress::SetMessage(text);
        // Compares addresses: the Database must hold this very object at the time it sends the
        // message. Mismatches are counted so that the test can report them per operation.
        if (m_db.GetProgress() != this)
            ++foreignMessages;
    }
    int foreignMessages = 0;

private:
    const Database& m_db;
};

TEST(DatabaseProgressLease, AnOperationForgetsItsProgressWhenItEnds)
{
    SourceFolder source;
    TempFolder target;
    Database db;
    // The steps below call Load directly and not through the source folder's helper, so the option
    // has to be set here.
    db.SetLoadAllLanguages(true);
    struct Step
    {
        const char* what;
        std::function<bool(DatabaseProgress*)> run;
        bool succeeds;
    };
    // The order matters: the saves need the database that the first step loads, and the failed
    // load comes last because nothing after it in the list needs a loaded one.
    const Step steps[] = {
        {"load", [&](DatabaseProgress* p) { return db.Load(Folder(source.dir.Path()), 8, p); }, true},
        {"save", [&](DatabaseProgress* p) { return db.Save(Folder(target.Path()), p); }, true},
        {"failed save", [&](DatabaseProgress* p) { return db.Save(Folder(target / "missing"), p); }, false},
        {"failed load", [&](DatabaseProgress* p) { return db.Load(Folder(target / "missing"), 8, p); }, false},
    };
    for (const Step& step : steps) {
        // Each step gets its own object, destroyed at the end of the pass. A pointer the Database
        // kept would then dangle, hence the null check while the object is still alive.
        auto progress = std::make_unique<WatchingProgress>(db);
        EXPECT_EQ(step.run(progress.get()), step.succeeds) << step.what;
        EXPECT_EQ(progress->foreignMessages, 0) << step.what;
        EXPECT_EQ(db.GetProgress(), nullptr) << step.what;
    }
    // A load that fails after it began reporting forgets its progress too.
    ASSERT_TRUE(::remove((source.dir / "people_db.dat").c_str()) == 0);
    // Here the folder exists but a main file is gone, so the load gets far enough to send
    // messages, which the check for a non-empty list confirms.
    auto progress = std::make_unique<WatchingProgress>(db);
    EXPECT_FALSE(db.Load(Folder(source.dir.Path()), 8, progress.get()));
    EXPECT_FALSE(progress->messages.empty());
    EXPECT_EQ(db.GetProgress(), nullptr);
}

struct ReadOnlyCase
{
    const char* file;
    // Whether both histories are loaded, which decides if the save writes the history files or
    // leaves them alone.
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
    // Taken after the chmod, so the snapshot already contains the read only mode and only changes
    // made by the save can differ.
    const FolderSnapshot before = TakeSnapshot(source.dir.Path());
    EXPECT_EQ(db.Save(Folder(source.dir.Path()), nullptr), !GetParam().fails);
    EXPECT_EQ(db.HasReadOnlyFile(), GetParam().fails);
    // Only a refused save must leave the folder unchanged; a successful one rewrites the main
    // files.
    if (GetParam().fails) {
        EXPECT_TRUE(SameSnapshot(before, TakeSnapshot(source.dir.Path())));
        EXPECT_EQ(db.GetLastError(), std::string(GetParam().file) + ": the file is read only.");
    }
}

// A read only file stops the save only if the save would write it. So pl_hist_dt.dat appears
// twice, refused with histories loaded and ignored without, and lang_db.dat is ignored because
// just one language is loaded.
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
    ASSERT_TRUE(WriteFileBytes(outside / "victim", {7, 7, 7}));
    // One link stands in for a file the save writes and the next for a file it copies, so both
    // ways of creating a file are covered.
    ASSERT_EQ(::symlink((outside / "victim").c_str(), (target / "server_db.dat").c_str()), 0);
    ASSERT_EQ(::symlink((outside / "victim").c_str(), (target / "lang_db.dat").c_str()), 0);
    Database db;
    ASSERT_TRUE(source.Load(db, false, false));
    ASSERT_TRUE(db.Save(Folder(target.Path()), nullptr));
    EXPECT_EQ(ReadFileBytes(outside / "victim"), (std::vector<uint8_t>{7, 7, 7}));
    // The kind must be that of a regular file: the link itself was replaced, and its destination
    // still holds its three bytes.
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
    // The file vanished after the load, so the failure appears only when the save tries to copy
    // it.
    EXPECT_FALSE(db.Save(Folder(target.Path()), nullptr));
    // The main files do not depend on lang_db.dat, yet none of them may appear in the target: the
    // save takes effect as a whole or not at all.
    EXPECT_TRUE(TakeSnapshot(target.Path()).empty());
    EXPECT_EQ(db.GetLastError(),
              "lang_db.dat: it cannot be copied from " + source.dir / "lang_db.dat" + " (No such file or directory).");
    // A failed save must not adopt the target as its source, or a later save there would no longer
    // copy anything.
    EXPECT_EQ(db.GetSourceFolder().GetPath(), Folder(source.dir.Path()).GetPath());
}

// A failure on the disk names a file of the save (or a subfolder it makes),
// or the folder saved into for the steps of the commit, and the system's
// error, in one line.
::testing::AssertionResult TellsTheFileAndTheDisksError(const wxString& text, const std::string& folder)
{
    // These are prefixes: "pl_hist_" covers three files, "edt/" a file in that subfolder, and
    // "edt: " the subfolder itself.
    const std::string files[] = {"client_db.dat", "server_db.dat", "people_db.dat", "lang_db.dat", "pl_hist_",
                                 "non_pl_hist_",  "edt/",          "lnc/",          "edt: ",
                                 "lnc: ",         folder + ": "};
    bool named = false;
    for (const std::string& file : files)
        named = named || text.StartsWith(file);
    // This is the system's text for EIO, so an error of another kind, such as a missing file, is
    // not accepted here.
    if (named && text.EndsWith("(Input/output error).") && text.Find('\n') == wxNOT_FOUND)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "told: " << text;
}

// Keeps what the toolkit's log is told while it lives: a failed save says
// what went wrong in its failure text alone.
class LoggedMessages : public wxLog
{
public:
    // SetActiveTarget returns the target it replaces, which is kept so that the destructor can put
    // it back.
    LoggedMessages()
        : m_previous(wxLog::SetActiveTarget(this))
    {
    }
    ~LoggedMessages() override { wxLog::SetActiveTarget(m_previous); }

    std::vector<wxString> texts;

protected:
    // Overridden at the record level, so a message is stored whatever its log level and is not
    // shown.
    void DoLogRecord(wxLogLevel, const wxString& text, const wxLogRecordInfo&) override { texts.push_back(text); }

private:
    wxLog* m_previous;
};

// Every write, sync, close and rename of a save fails in turn: the folder
// saved into must stay exactly as it was, with no file left behind.
void FailEveryOperation(bool allLanguages, bool histories, bool inPlace)
{
    SourceFolder source;
    TempFolder other;
    // Both cases run the same code below. In place the target is the source folder itself, and the
    // second folder stays unused.
    const std::string target = inPlace ? source.dir.Path() : other.Path();
    if (!inPlace) {
        // The target starts with database files in it, so the save has files to replace and not
        // only new ones to create.
        ASSERT_TRUE(DatabaseFixture().WriteTo(target));
    }

    Database db;
    ASSERT_TRUE(source.Load(db, allLanguages, histories));
    // A first save counts the operations; its files are the ones to keep.
    FileFaultInjector::Reset();
    ASSERT_TRUE(db.Save(Folder(target), nullptr));
    const long operations = FileFaultInjector::GetCount();
    // Without a reasonable number of operations the loop below would test next to nothing and
    // still pass.
    ASSERT_GT(operations, 10);

    // Taken after the counted save, so the state to preserve is already that of a finished save,
    // and the last save of this function must reproduce it.
    const FolderSnapshot before = TakeSnapshot(target);
    const FolderSnapshot sourceBefore = TakeSnapshot(source.dir.Path());
    for (long n = 1; n <= operations; ++n) {
        // Loaded again each time, so that each save is into the same kind
        // of folder as the counted one.
        ASSERT_TRUE(source.Load(db, allLanguages, histories));
        // Reset after the load, so that n = 1 is the first operation of the save itself.
        FileFaultInjector::Reset();
        FileFaultInjector::FailOperation(n);
        // The load may leave the flag unset, so it is set here to show that a failed save keeps
        // it.
        db.SetModified(true);
        {
            LoggedMessages logged;
            EXPECT_FALSE(db.Save(Folder(target), nullptr)) << "operation " << n;
            // The stored texts are read only when this check fails, and then there is at least
            // one, so front() has an element to return.
            EXPECT_TRUE(logged.texts.empty()) << "operation " << n << " logged " << logged.texts.front();
        }
        EXPECT_TRUE(TellsTheFileAndTheDisksError(db.GetLastError(), target)) << "operation " << n;
        EXPECT_TRUE(db.IsModified());
        EXPECT_TRUE(SameSnapshot(before, TakeSnapshot(target))) << "operation " << n;
    }
    // Takes the injected fault away, as the load and the save that follow have to succeed.
    FileFaultInjector::Reset();
    EXPECT_TRUE(SameSnapshot(sourceBefore, TakeSnapshot(source.dir.Path())));
    ASSERT_TRUE(source.Load(db, allLanguages, histories));
    ASSERT_TRUE(db.Save(Folder(target), nullptr));
    EXPECT_TRUE(SameSnapshot(before, TakeSnapshot(target))) << "the same save, now complete";
}

// Covers the writing of the histories and of lang_db.dat besides the main files.
TEST(DatabaseSaveFaults, InPlaceWithEverythingLoaded)
{
    FailEveryOperation(true, true, true);
}

// The smallest set of writes: only the three main files are replaced.
TEST(DatabaseSaveFaults, InPlaceWithOneLanguage)
{
    FailEveryOperation(false, false, true);
}

// lang_db.dat and the histories are not loaded, so the operations that fail here include those of
// the copying.
TEST(DatabaseSaveFaults, IntoAnotherFolderCopying)
{
    FailEveryOperation(false, false, false);
}

} // namespace
