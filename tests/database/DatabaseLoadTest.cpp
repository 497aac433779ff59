/*
 * Writes small database folders, spoils some of them, and checks that Database either loads them
 * with the expected progress or refuses them with an exact message. DatabaseFixture holds the
 * values to write; a test changes its fields before WriteTo, or changes the files on disk
 * afterwards, and then calls Load. The loading options must be set on the Database before Load,
 * since they decide which files and language blocks are read. Later tests hold the folder through
 * FolderLock or load it from two threads, and some save it again to see what is refused or kept.
 */
#include "core/FolderLock.h"
#include "database/Database.h"
#include "world/LanguageIndexArray.h"

#include "support/CountingProgress.h"
#include "support/DatabaseFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <sys/stat.h>
#include <thread>

namespace {

wxFileName Folder(const TempFolder& dir)
{
    return wxFileName::DirName(dir.Path());
}

struct VersionCase
{
    uint16_t version;
    // Can be lower than the announced range: the cases up to 1105 take 76 steps of 77.
    int32_t steps; // full-gauge steps a load takes
};

class DatabaseLoadVersions : public ::testing::TestWithParam<VersionCase>
{
};

TEST_P(DatabaseLoadVersions, HandBuiltFolderLoads)
{
    TempFolder dir;
    DatabaseFixture fixture;
    fixture.version = GetParam().version;
    // The index names two languages while the database has no record of either. The entries are
    // still counted after the load, with one language asked for or all of them, but none can be
    // selected.
    fixture.languages = {8, 15};
    ASSERT_TRUE(fixture.WriteTo(dir.Path()));

    for (bool allLanguages : {false, true}) {
        Database db;
        db.SetLoadAllLanguages(allLanguages);
        CountingProgress progress;
        ASSERT_TRUE(db.Load(Folder(dir), 8, &progress)) << GetParam().version;
        EXPECT_TRUE(db.IsLoaded());
        // Filling the tables during a load must not count as an edit.
        EXPECT_FALSE(db.IsModified());
        EXPECT_EQ(db.GetServerDbVersion(), GetParam().version);
        EXPECT_EQ(progress.fullRangeCalls, 1);
        // The range is set once and stays 77 whatever the version, so an older folder ends its
        // load one step short of it.
        EXPECT_EQ(progress.fullRange, 77);
        EXPECT_EQ(progress.fullValue, GetParam().steps);
        EXPECT_EQ(db.GetLanguageIndexArray()->GetCount(), 2u);
        EXPECT_EQ(db.GetSelectedLanguage(), nullptr) << "no language records, none to select";
    }
}

// 1016 and 1143 are the oldest and newest versions a load accepts, as the messages in kBrokenCases
// say. 1105 and 1106 lie on either side of the change from 76 to 77 steps. Bodies are plain at
// 1140 and compressed at 1143, so both ways of reading are covered.
INSTANTIATE_TEST_SUITE_P(Versions, DatabaseLoadVersions,
                         ::testing::Values(VersionCase{1016, 76}, VersionCase{1105, 76}, VersionCase{1106, 77},
                                           VersionCase{1140, 77}, VersionCase{1141, 77}, VersionCase{1143, 77}));

TEST(DatabaseLoad, ProgressTellsEveryStepInOrder)
{
    TempFolder dir;
    ASSERT_TRUE(DatabaseFixture().WriteTo(dir.Path()));
    // Both kinds of history are switched on below, and a load that is told to read them fails if
    // one of their files is missing. Empty ones are enough to make the two steps appear.
    ASSERT_TRUE(WriteEmptyHistoryFiles(dir.Path(), "pl_hist"));
    ASSERT_TRUE(WriteEmptyHistoryFiles(dir.Path(), "non_pl_hist"));
    Database db;
    db.SetLoadPlayingHistories(true);
    db.SetLoadNonPlayingHistories(true);
    CountingProgress progress;
    ASSERT_TRUE(db.Load(Folder(dir), 0, &progress));

    // The order is that of the work: the tables of server_db.dat up to Club Links, those of
    // people_db.dat from People on, the histories, then the pointers, and lang_db.dat last.
    // "Loading Languages" therefore stands here twice, first for the language table and at the end
    // for the names. That makes 45 loading steps, 33 resolving steps and the closing one, 79 in
    // all; without the two histories it is the 77 of the other tests.
    const std::vector<wxString> expected = {
        "Loading Awards", "Loading Cities", "Loading Clubs", "Loading Competitions", "Loading Continents",
        "Loading Currencies", "Loading Injuries", "Loading Media", "Loading Languages", "Loading Nations",
        "Loading First Names", "Loading Second Names", "Loading Common Names", "Loading Regions",
        "Loading Local Regions", "Loading Stadiums", "Loading Stadium Changes", "Loading Stage Names",
        "Loading Teams", "Loading Weather", "Loading Player Types", "Loading Award Histories",
        "Loading Competition Histories", "Loading Loans", "Loading Starting Injuries", "Loading Confidence",
        "Loading Future Transfers", "Loading Club Debts", "Loading Hall Of Fame", "Loading Club Histories",
        "Loading Bans", "Loading Average Points", "Loading International Friendlies", "Loading Retirements",
        "Loading Monthly Installments", "Loading Club Records", "Loading Person Languages",
        "Loading Common Name Links", "Loading Club Links", "Loading People", "Loading Person Data",
        "Loading Playing Data", "Loading Non Playing Data", "Loading Playing Histories",
        "Loading Non Playing Histories", "Resolving Award Pointers", "Resolving City Pointers",
        "Resolving Club Pointers", "Resolving Competition Pointers", "Resolving Media Pointers",
        "Resolving Language Pointers", "Resolving Nation Pointers", "Resolving First Name Pointers",
        "Resolving Second Name Pointers", "Resolving Common Name Pointers", "Resolving Local Region Pointers",
        "Resolving Stadium Pointers", "Resolving Stadium Change Pointers", "Resolving Team Pointers",
        "Resolving Award History Pointers", "Resolving Competition History Pointers", "Resolving Loan Pointers",
        "Resolving Starting Injury Pointers", "Resolving Confidence Pointers",
        "Resolving Future Transfer Pointers", "Resolving Club Debt Pointers", "Resolving Hall Of Fame Pointers",
        "Resolving Club History Pointers", "Resolving Ban Pointers", "Resolving Average Point Pointers",
        "Resolving International Friendly Pointers", "Resolving Retirement Pointers",
        "Resolving Monthly Installment Pointers", "Resolving Club Record Pointers",
        "Resolving Person Language Pointers", "Resolving Common Name Link Pointers",
        "Resolving Club Link Pointers", "Resolving Person Pointers", "Loading Languages"};
    EXPECT_EQ(progress.messages, expected);
    EXPECT_EQ(progress.fullRange, 79);
    EXPECT_EQ(progress.fullValue, 79);
    EXPECT_EQ(progress.partCounts.back(), 13) << "one language: a part step per table of its block";
}

// Damages only the end of a file, which for a compressed body is the checksum that closes the
// stream. The data before it still unpacks, so the error shows up only when the last table has
// been read. XOR with 0xFF changes the byte whatever it was; the file must not be empty, as back()
// needs a byte.
void FlipLastByte(const std::string& path)
{
    std::vector<uint8_t> bytes = ReadFileBytes(path);
    bytes.back() ^= 0xFF;
    WriteFileBytes(path, bytes);
}

// Never lengthens a file: a size beyond its end leaves the content as it is. Callers write the
// size as 9 for the header plus the number of body bytes to keep.
void CutTo(const std::string& path, size_t size)
{
    std::vector<uint8_t> bytes = ReadFileBytes(path);
    bytes.resize(std::min(size, bytes.size()));
    WriteFileBytes(path, bytes);
}

// A fixture with one field made wrong, or a file removed or replaced, and
// what the failed load tells the user.
struct BrokenCase
{
    // Becomes part of the test's name, so it has to be unique in the table and made of letters and
    // digits only.
    const char* name;
    // Runs before the folder is written. It may be null, as may afterWrite, and LoadFails tests
    // each before calling it; calling an empty std::function would throw.
    std::function<void(DatabaseFixture&)> change;
    // Runs once all files are on disk, the playing histories included, so it can remove, cut or
    // replace any of them.
    std::function<void(const TempFolder&)> afterWrite;
    // The whole text is compared, so a change of wording in Database has to be made here as well.
    const char* message;
};

class DatabaseLoadFailures : public ::testing::TestWithParam<BrokenCase>
{
};

TEST_P(DatabaseLoadFailures, LoadFails)
{
    TempFolder dir;
    DatabaseFixture fixture;
    // A starting value only: cases about the index replace it in their change function, which runs
    // after this line.
    fixture.languages = {8};
    if (GetParam().change)
        GetParam().change(fixture);
    ASSERT_TRUE(fixture.WriteTo(dir.Path()));
    // Needed because playing histories are switched on below. Their failures are told before those
    // of lang_db.dat, so without these files a case about lang_db.dat would get the message of a
    // missing history.
    ASSERT_TRUE(WriteEmptyHistoryFiles(dir.Path(), "pl_hist"));
    if (GetParam().afterWrite)
        GetParam().afterWrite(dir);
    Database db;
    // With every language asked for, the load also misses names for a language that is not the
    // chosen one, as in the case where 8 is chosen and 9 has no entry.
    db.SetLoadAllLanguages(true);
    db.SetLoadPlayingHistories(true);
    EXPECT_FALSE(db.Load(Folder(dir), 8, nullptr));
    EXPECT_FALSE(db.IsLoaded());
    EXPECT_EQ(db.GetLastError(), wxString::FromUTF8(GetParam().message));
}

// Each row gives a name, a change to the fixture, a change to the files and the message; nullptr
// stands for no change. Where a message names a step, such as "Loading Club Links", it is the step
// the load had reached, so a row also fixes the point at which a value is checked. The row with a
// pipe needs the kind of file to be found out before any blocking open: opening a pipe for reading
// waits for a writer, and the test would hang instead of failing.
const BrokenCase kBrokenCases[] = {
    {"PeopleVersionDiffers", [](DatabaseFixture& f) { f.peopleVersion = 1142; }, nullptr,
     "people_db.dat: its data version 1142 differs from server_db.dat's (1143)."},
    {"PlainPeopleBesideCompressedServer", [](DatabaseFixture& f) { f.peopleVersion = 1140; }, nullptr,
     "people_db.dat: its data version 1140 differs from server_db.dat's (1143)."},
    {"WrongTag", [](DatabaseFixture& f) { f.serverTag = 0x2E646175; }, nullptr,
     "server_db.dat: it is not a database file (its header is missing or wrong)."},
    {"VersionTooOld", [](DatabaseFixture& f) { f.version = 1015; }, nullptr,
     "server_db.dat: its data version 1015 is not one this editor reads (1016 to 1143)."},
    {"VersionTooNew", [](DatabaseFixture& f) { f.version = 1144; }, nullptr,
     "server_db.dat: its data version 1144 is not one this editor reads (1016 to 1143)."},
    {"HeaderReservedByte", [](DatabaseFixture& f) { f.headerReserved = 1; }, nullptr,
     "server_db.dat: it is not a database file (its header is missing or wrong)."},
    {"BodyReservedByte", [](DatabaseFixture& f) { f.bodyReserved = 1; }, nullptr,
     "server_db.dat: it holds a value the file format does not allow."},
    {"FirstReservedInt", [](DatabaseFixture& f) { f.reservedInts[0] = 1; }, nullptr,
     "server_db.dat: it holds a value the file format does not allow."},
    {"SecondReservedInt", [](DatabaseFixture& f) { f.reservedInts[1] = -1; }, nullptr,
     "server_db.dat: it holds a value the file format does not allow."},
    {"FirstMarker", [](DatabaseFixture& f) { f.serverMarkers[0] = 1; }, nullptr,
     "server_db.dat, Loading Local Regions: it holds a value the file format does not allow."},
    {"SecondMarker", [](DatabaseFixture& f) { f.serverMarkers[1] = 0x100; }, nullptr,
     "server_db.dat, Loading Retirements: it holds a value the file format does not allow."},
    {"ThirdMarker", [](DatabaseFixture& f) { f.serverMarkers[2] = 0x80000000u; }, nullptr,
     "server_db.dat, Loading Club Records: it holds a value the file format does not allow."},
    {"FirstPeopleMarker", [](DatabaseFixture& f) { f.peopleMarkers[0] = 1; }, nullptr,
     "people_db.dat, Loading Non Playing Data: it holds a value the file format does not allow."},
    {"SecondPeopleMarker", [](DatabaseFixture& f) { f.peopleMarkers[1] = 1; }, nullptr,
     "people_db.dat, Loading Non Playing Data: it holds a value the file format does not allow."},
    {"ClosingMarker",
     [](DatabaseFixture& f) {
         // The rows that leave the version alone are written at 1143; this one needs 1140 along
         // with its marker. The failure is told under Club Links, the last step of server_db.dat,
         // so the marker is met after every table.
         f.version = 1140;
         f.closingMarker = 1;
     },
     nullptr,
     "server_db.dat, Loading Club Links: it holds a value the file format does not allow."},
    {"LangVersionTooNew", [](DatabaseFixture& f) { f.langVersion = 1144; }, nullptr,
     "lang_db.dat: its data version 1144 is not one this editor reads (1016 to 1143)."},
    {"MissingServerDb", nullptr, [](const TempFolder& d) { ::unlink((d / "server_db.dat").c_str()); },
     "server_db.dat: the file is missing."},
    {"MissingPeopleDb", nullptr, [](const TempFolder& d) { ::unlink((d / "people_db.dat").c_str()); },
     "people_db.dat: the file is missing."},
    {"MissingLangDb", nullptr, [](const TempFolder& d) { ::unlink((d / "lang_db.dat").c_str()); },
     "lang_db.dat: the file is missing."},
    {"ServerDbIsAFolder", nullptr,
     [](const TempFolder& d) {
         ::unlink((d / "server_db.dat").c_str());
         // The file has to be unlinked first, because a folder cannot be made under a name that is
         // taken. The name then exists, so the message is about its kind and not about a missing
         // file.
         d.MakeFolder("server_db.dat");
     },
     "server_db.dat: it is not a regular file."},
    {"LangDbIsAPipe", nullptr,
     [](const TempFolder& d) {
         ::unlink((d / "lang_db.dat").c_str());
         ::mkfifo((d / "lang_db.dat").c_str(), 0600);
     },
     "lang_db.dat: it is not a regular file."},
    {"MissingHistoryFile", nullptr, [](const TempFolder& d) { ::unlink((d / "pl_hist_dt.dat").c_str()); },
     "pl_hist_dt.dat: the file is missing."},
    // lang_db.dat is read beside the files before it; their failures come
    // first all the same.
    {"PeopleDbAndLangDbBroken", [](DatabaseFixture& f) { f.langVersion = 1144; },
     [](const TempFolder& d) { ::unlink((d / "people_db.dat").c_str()); }, "people_db.dat: the file is missing."},
    {"HistoryAndLangDbBroken", [](DatabaseFixture& f) { f.langVersion = 1144; },
     [](const TempFolder& d) { ::unlink((d / "pl_hist_id.dat").c_str()); }, "pl_hist_id.dat: the file is missing."},
    {"ChecksumOfCompressedBody", nullptr, [](const TempFolder& d) { FlipLastByte(d / "server_db.dat"); },
     "server_db.dat, Loading Club Links: the compressed data is damaged (incorrect data check)."},
    {"CompressedBodyCutShort", nullptr, [](const TempFolder& d) { CutTo(d / "people_db.dat", 9 + 5); },
     "people_db.dat: the compressed data ends too early."},
    {"PlainBodyCutShort", [](DatabaseFixture& f) { f.version = 1140; },
     [](const TempFolder& d) { CutTo(d / "server_db.dat", 9 + 40); },
     "server_db.dat, Loading Cities: the data ends too early."},
    {"TextLongerThanAnyFileHolds",
     [](DatabaseFixture& f) {
         // One record is needed so that there is a name to read. Its claimed length, 0x80000000,
         // is 2147483648, the figure in the message; it must be turned down by the limit, before
         // any attempt to make room for it.
         f.languageRecords = {8};
         f.languageNameCount = 0x80000000u;
     },
     nullptr,
     "server_db.dat, Loading Languages: a text claims 2147483648 characters, more than the 1000000 a text "
     "may hold."},
    {"PeopleHeaderCountsDisagree", [](DatabaseFixture& f) { f.peopleCounts[2] = 1; }, nullptr,
     "people_db.dat: its header gives 1 as the count of the playing data table, which holds 0."},
    {"ChosenLanguageNotInTheIndex",
     [](DatabaseFixture& f) {
         // The database knows 8, so 8 is chosen, but the index has an entry for 9 only. Being in
         // the database is not enough for the chosen language; its names must be there too.
         f.languageRecords = {8, 9};
         f.languages = {9};
     },
     nullptr, "lang_db.dat: its index holds no names in the language with unique ID 8, the language chosen."},
    {"EmptyIndex",
     [](DatabaseFixture& f) {
         // What makes this fail is the record of 8. With no language records at all nothing is
         // chosen, and an index without entries would then do no harm.
         f.languageRecords = {8};
         f.languages = {};
     },
     nullptr, "lang_db.dat: its index holds no names in the language with unique ID 8, the language chosen."},
    {"LanguageOfTheDatabaseNotInTheIndex",
     [](DatabaseFixture& f) {
         // Here the chosen language 8 has its names and 9 has none, so the message leaves out the
         // words "the language chosen".
         f.languageRecords = {8, 9};
         f.languages = {8};
     },
     nullptr, "lang_db.dat: its index holds no names in the language with unique ID 9."},
    {"BlockOutsideTheFile",
     [](DatabaseFixture& f) {
         // The record of 8 matters: it makes the load follow the entry's offset, 4294967280, far
         // past the end of the file. The same offset is accepted further down, where the database
         // has no language 8.
         f.languageRecords = {8};
         f.offsetOverride = {0xFFFFFFF0};
     },
     nullptr,
     "lang_db.dat, the names in the language with unique ID 8: its index places a block outside the file."},
};

INSTANTIATE_TEST_SUITE_P(Broken, DatabaseLoadFailures, ::testing::ValuesIn(kBrokenCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Nothing may follow the last table of a body, compressed or not: the bytes
// would be dropped unseen, and a save would write the database without them.
TEST(DatabaseLoad, BytesAfterTheLastValueOfABodyFailTheLoad)
{
    // 1143 stands for compressed bodies and 1140 for plain ones. Both give the same message about
    // the last table, unlike lang_db.dat in the next test, where bytes after a compressed stream
    // are told in words of their own.
    for (uint16_t version : {1143, 1140}) {
        for (size_t extra : {1u, 4096u}) {
            SCOPED_TRACE(testing::Message() << version << ", " << extra << " bytes");
            TempFolder dir;
            DatabaseFixture fixture;
            fixture.version = version;
            fixture.languages = {8};
            fixture.extraServerBytes = extra;
            ASSERT_TRUE(fixture.WriteTo(dir.Path()));
            Database db;
            EXPECT_FALSE(db.Load(Folder(dir), 8, nullptr));
            EXPECT_FALSE(db.IsLoaded());
            EXPECT_EQ(db.GetLastError(),
                      "server_db.dat, Loading Club Links: more data follows its last table.");
        }
    }
}

// With every language loaded, lang_db.dat is written anew by the next save:
// bytes after the block placed last would be dropped, whether the blocks
// are compressed or not.
TEST(DatabaseLoad, BytesAfterTheLastLanguageBlockFailTheLoad)
{
    const struct
    {
        uint16_t version;
        const char* told;
    } cases[] = {
        {1140, "lang_db.dat, the names in the language with unique ID 15: more data follows its last table."},
        {1143, "lang_db.dat, the names in the language with unique ID 15: more data follows the end of its compressed data."},
    };
    for (const auto& c : cases) {
        // 0 is the control: the file is read and written back unchanged and must load, which shows
        // that the failures of the other two rounds come from the added bytes alone.
        for (size_t extra : {0u, 1u, 40u}) {
            SCOPED_TRACE(testing::Message() << c.version << ", " << extra << " bytes");
            TempFolder dir;
            DatabaseFixture fixture;
            fixture.version = c.version;
            fixture.languageRecords = {8, 15};
            fixture.languages = {8, 15};
            ASSERT_TRUE(fixture.WriteTo(dir.Path()));
            // The bytes go to the very end of the finished file, behind the block of 15, which is
            // why the message names 15 although 8 is the language asked for.
            std::vector<uint8_t> lang = ReadFileBytes(dir / "lang_db.dat");
            lang.insert(lang.end(), extra, 0xA5);
            ASSERT_TRUE(WriteFileBytes(dir / "lang_db.dat", lang));
            Database db;
            db.SetLoadAllLanguages(true);
            EXPECT_EQ(db.Load(Folder(dir), 8, nullptr), extra == 0);
            EXPECT_EQ(db.GetLastError(), extra == 0 ? wxString() : wxString(c.told));
        }
    }
}

TEST(DatabaseLoad, MissingOrInvalidFolderFails)
{
    TempFolder dir;
    Database db;
    EXPECT_FALSE(db.Load(wxFileName::DirName(dir / "nowhere"), 8, nullptr));
    EXPECT_EQ(db.GetLastError(), dir / "nowhere" + ": the folder does not exist.");
    // Built from two arguments, the wxFileName has a name part, so it does not denote a folder
    // even though the path before it exists. DirName, used elsewhere here, makes the whole path a
    // folder.
    EXPECT_FALSE(db.Load(wxFileName(dir.Path(), "server_db.dat"), 8, nullptr)) << "a file name, not a folder";
    EXPECT_FALSE(db.IsLoaded());
}

// A folder another program is saving is not read meanwhile, nor saved into.
// Another program that loads a folder shares it: loads go on, a save waits
// for nobody and is refused; one that saves it holds it alone.
TEST(DatabaseLoad, LoadsShareAFolderThatASaveHoldsAlone)
{
    TempFolder dir;
    TempFolder elsewhere;
    ASSERT_TRUE(DatabaseFixture().WriteTo(dir.Path()));
    const wxString saving = dir.Path() + ": another program is saving this folder; try again when it has finished.";
    const wxString busy =
        dir.Path() + ": another program is loading or saving this folder; try again when it has finished.";
    const struct {
        const char* held;
        bool exclusive;
    } cases[] = {{"by a save", true}, {"by a load", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        Database saver;
        // Has to come before the lock is taken: in the first round the lock is exclusive and would
        // refuse this load. That the lock can be taken afterwards shows that a finished load no
        // longer holds the folder, though its Database lives on.
        ASSERT_TRUE(saver.Load(Folder(dir), 8, nullptr));
        // Plays the other program. It is declared inside the loop so that its life ends with the
        // round; the next round starts with a load, which needs the folder free again.
        FolderLock another;
        wxString failure;
        ASSERT_TRUE(c.exclusive ? another.Acquire(dir.Path(), failure) : another.AcquireShared(dir.Path(), failure));

        Database reader;
        EXPECT_EQ(reader.Load(Folder(dir), 8, nullptr), !c.exclusive);
        // A load can only be turned away by a save, so its message speaks of saving alone. A save
        // can be turned away by either, hence the wider wording in busy.
        EXPECT_EQ(reader.GetLastError(), c.exclusive ? saving : wxString());
        EXPECT_FALSE(saver.Save(Folder(dir), nullptr));
        EXPECT_EQ(saver.GetLastError(), busy);
        // Saved into another folder, the held one is only copied from: a
        // load may go on beside that, a save may not.
        EXPECT_EQ(saver.Save(Folder(elsewhere), nullptr), !c.exclusive);
        // The refusal concerns the folder the data comes from, not the free one it goes to, so it
        // carries the message a load would get.
        EXPECT_EQ(saver.GetLastError(), c.exclusive ? saving : wxString());
    }
}

// Two programs reading one folder at once, again and again: neither is
// ever turned away.
TEST(DatabaseLoad, TwoLoadsAtOnceBothGoOn)
{
    TempFolder dir;
    ASSERT_TRUE(DatabaseFixture().WriteTo(dir.Path()));
    // Atomic because both threads may add to it at the same time.
    std::atomic<int> refused{0};
    auto loadMany = [&] {
        // Each thread has a Database of its own and uses it for all its 100 loads; the two share
        // only the folder and the counter. Any failed load counts as refused, whatever its reason.
        Database db;
        for (int i = 0; i < 100; ++i) {
            if (!db.Load(Folder(dir), 8, nullptr))
                ++refused;
        }
    };
    std::thread first(loadMany);
    std::thread second(loadMany);
    // Both joins must come before the count is read and before dir and refused go out of scope,
    // since the threads use them by reference.
    first.join();
    second.join();
    EXPECT_EQ(refused.load(), 0);
}

TEST(DatabaseLoad, IndexEntriesWithoutALanguageAreSkippedWhateverTheirOffset)
{
    TempFolder dir;
    DatabaseFixture fixture;
    // No language records are set, so none of the three IDs belongs to a language of the database,
    // not even 8. That is why asking for 8 does not fail here as it does in the case of the empty
    // index.
    fixture.languages = {8, 99, -1};
    // With three entries the index takes 1 + 3 * 8 = 25 bytes, so offsets 3 and 0 point into the
    // index itself and the first far past the end. For a known language such offsets fail the
    // load.
    fixture.offsetOverride = {0xFFFFFFF0, 3, 0};
    ASSERT_TRUE(fixture.WriteTo(dir.Path()));
    Database db;
    db.SetLoadAllLanguages(true);
    EXPECT_TRUE(db.Load(Folder(dir), 8, nullptr));
    EXPECT_EQ(db.GetLanguageIndexArray()->GetCount(), 3u);
    // The blocks that could not be read are written back empty, and every
    // entry keeps the ID it was read with.
    TempFolder saved;
    ASSERT_TRUE(db.Save(Folder(saved), nullptr));
    const std::vector<uint8_t> lang = ReadFileBytes(saved / "lang_db.dat");
    // 9 bytes of header, 1 for the count and 3 entries of 8 make 34. Checking this first keeps the
    // copies below inside the vector.
    ASSERT_GE(lang.size(), 9u + 1 + 3 * 8);
    const std::vector<int32_t> ids = {8, 99, -1};
    for (size_t i = 0; i < ids.size(); ++i) {
        int32_t id = 0;
        // Each entry starts with its ID: the first at 10, the second at 18, the third at 26. These
        // places are not all multiples of 4, so the bytes are copied out instead of being read
        // through an int32_t pointer.
        std::memcpy(&id, lang.data() + 10 + 8 * i, 4);
        EXPECT_EQ(id, ids[i]) << i;
    }
    // The saved folder has to load again in its own right, with the same option, though none of
    // its entries has a language.
    Database again;
    again.SetLoadAllLanguages(true);
    EXPECT_TRUE(again.Load(Folder(saved), 8, nullptr));
}

} // namespace
