// Hostile database files, each made from a small built folder: every load
// of one fails cleanly, in a child process limited to 2 GB of address
// space, and says which file and what was wrong with it.
#include "database/Database.h"
#include "database/DatabaseFileLayout.h"
#include "world/Award.h"
#include "world/AwardTable.h"
#include "world/ClubLinkTable.h"
#include "world/Language.h"
#include "world/LanguageIndex.h"
#include "world/LanguageIndexArray.h"

#include "support/BuiltFolder.h"
#include "support/ChildProcess.h"
#include "support/DatabaseFixture.h"
#include "support/FolderSnapshot.h"
#include "support/StreamHelpers.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t kAddressSpace = size_t { 2 } << 30;
constexpr size_t kHeaderSize = 9;

// Deflates data fed piece by piece, so that a body far larger than the test
// should hold in memory never exists whole.
class StreamDeflater
{
public:
    StreamDeflater() { deflateInit(&m_zlib, 1); }
    ~StreamDeflater() { deflateEnd(&m_zlib); }

    void Feed(const std::vector<uint8_t>& bytes) { Run(bytes.data(), bytes.size(), Z_NO_FLUSH); }
    std::vector<uint8_t> Finish()
    {
        Run(nullptr, 0, Z_FINISH);
        return m_out;
    }

private:
    void Run(const uint8_t* data, size_t size, int flush)
    {
        m_zlib.next_in = const_cast<Bytef*>(data);
        m_zlib.avail_in = static_cast<uInt>(size);
        uint8_t chunk[64 * 1024];
        int result;
        do {
            m_zlib.next_out = chunk;
            m_zlib.avail_out = sizeof chunk;
            result = deflate(&m_zlib, flush);
            m_out.insert(m_out.end(), chunk, chunk + (sizeof chunk - m_zlib.avail_out));
        } while (m_zlib.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
    }

    z_stream m_zlib {};
    std::vector<uint8_t> m_out;
};

std::vector<uint8_t> Header(const std::vector<uint8_t>& file)
{
    return std::vector<uint8_t>(file.begin(), file.begin() + kHeaderSize);
}

std::vector<uint8_t> Body(const std::vector<uint8_t>& file)
{
    return std::vector<uint8_t>(file.begin() + kHeaderSize, file.end());
}

std::vector<uint8_t> Le32(uint32_t value)
{
    return { static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value >> 16),
        static_cast<uint8_t>(value >> 24) };
}

class HostileFolder : public BuiltFolderSuite<30, 5>
{
protected:
    void SetUp() override { ASSERT_TRUE(RestoreSnapshot(dir.Path(), TakeSnapshot(s_folder->Path()))); }

    // Loads every language and both histories in a child under the limit:
    // success when the load failed without the child dying, and told what
    // expected says, file first.
    ::testing::AssertionResult FailsCleanly(const std::string& expected)
    {
        const ChildResult child = RunInChild(
            [&](std::string& message) {
                Database db;
                const bool loaded = LoadEverything(db, dir.Path());
                message = db.GetLastError().utf8_str().data();
                return loaded ? 1 : 0;
            },
            IsSanitized() ? 0 : kAddressSpace);
        if (!child.exited)
            return ::testing::AssertionFailure()
                << "the load ended the process (signal " << child.signal << ")";
        if (child.code != 0)
            return ::testing::AssertionFailure() << "the load did not fail (exit " << child.code << ")";
        if (child.message != expected)
            return ::testing::AssertionFailure() << "told: " << child.message;
        return ::testing::AssertionSuccess();
    }

    TempFolder dir;
};

// One valid award repeated ten million times: about 2 MB on file, more
// memory than the limit once loaded. The pool or the table's array runs
// out, and the load fails instead of ending the process.
TEST_F(HostileFolder, AwardTableRepeatedTenMillionTimes)
{
    if (IsSanitized())
        GTEST_SKIP() << "no address-space limit under a sanitizer, and the table would load";
    Database db;
    ASSERT_TRUE(LoadEverything(db, s_folder->Path()));
    AwardTable& awards = *db.GetAwardTable();
    ASSERT_GT(awards.GetCount(), 0u);
    const std::vector<uint8_t> table
        = WriteBytes([&](BufferedDataOutputStream& s) { return awards.Save(s, nullptr); });
    const std::vector<uint8_t> record = WriteBytes(
        [&](BufferedDataOutputStream& s) { return s.WriteUInt8(0) && awards.GetAt(0)->Write(s); });

    const std::vector<uint8_t> file = ReadFileBytes(dir / "server_db.dat");
    const std::vector<uint8_t> body = Inflate(Body(file));
    const auto at = std::search(body.begin(), body.end(), table.begin(), table.end());
    ASSERT_NE(at, body.end());
    constexpr uint32_t kCopies = 10000000;
    StreamDeflater bomb;
    bomb.Feed(std::vector<uint8_t>(body.begin(), at));
    bomb.Feed(Le32(kCopies));
    std::vector<uint8_t> many;
    for (int i = 0; i < 10000; ++i)
        many.insert(many.end(), record.begin(), record.end());
    for (uint32_t i = 0; i < kCopies / 10000; ++i)
        bomb.Feed(many);
    bomb.Feed(std::vector<uint8_t>(at + static_cast<std::ptrdiff_t>(table.size()), body.end()));
    std::vector<uint8_t> hostile = Header(file);
    const std::vector<uint8_t> compressed = bomb.Finish();
    hostile.insert(hostile.end(), compressed.begin(), compressed.end());
    EXPECT_LT(hostile.size(), size_t { 8 } << 20) << "a small file";
    ASSERT_TRUE(WriteFileBytes(dir / "server_db.dat", hostile));

    EXPECT_TRUE(FailsCleanly("server_db.dat, Loading Awards: there is not enough memory to load it."));
}

// The first text of the chosen language's block claims 2^31 characters,
// and the block goes on with megabytes of zeros: refused at its count.
TEST_F(HostileFolder, FirstNameClaimsTwoBillionCharacters)
{
    std::vector<uint8_t> file = ReadFileBytes(dir / "lang_db.dat");
    uint32_t offset = 0;
    std::memcpy(&offset, file.data() + kHeaderSize + 1 + 4, 4);
    const std::vector<uint8_t> block
        = Inflate(std::vector<uint8_t>(file.begin() + kHeaderSize + offset, file.end()));
    ASSERT_GE(block.size(), 12u);
    StreamDeflater hostileBlock;
    hostileBlock.Feed(std::vector<uint8_t>(block.begin(), block.begin() + 8)); // the cities' count, an ID
    hostileBlock.Feed(Le32(0x80000000u));
    const std::vector<uint8_t> zeros(1 << 20, 0);
    for (int i = 0; i < 64; ++i)
        hostileBlock.Feed(zeros);
    const std::vector<uint8_t> compressed = hostileBlock.Finish();
    // Appended, with the first index entry pointing at it.
    const uint32_t appended = static_cast<uint32_t>(file.size() - kHeaderSize);
    std::memcpy(file.data() + kHeaderSize + 1 + 4, &appended, 4);
    file.insert(file.end(), compressed.begin(), compressed.end());
    ASSERT_TRUE(WriteFileBytes(dir / "lang_db.dat", file));

    EXPECT_TRUE(FailsCleanly("lang_db.dat, the names in English (unique ID 8): a text claims 2147483648 "
                             "characters, more than the 1000000 a text may hold."));
}

// Bodies that go on after their last table: junk appended, or the records
// of the last table left behind by a count of 0. Loaded, they would be
// dropped unseen, and a save would write the database without them.
TEST_F(HostileFolder, BodiesThatGoOnAfterTheirLastTable)
{
    Database db;
    ASSERT_TRUE(LoadEverything(db, s_folder->Path()));
    const uint32_t clubLinks = db.GetClubLinkTable()->GetCount();
    ASSERT_GT(clubLinks, 0u);
    const DatabaseFileLayout::LinkRow& last
        = DatabaseFileLayout::kLinkTables[DatabaseFileLayout::kLinkTableCount - 1];
    const std::vector<uint8_t> lastTable
        = WriteBytes([&](BufferedDataOutputStream& s) { return last.write(db, s, nullptr); });
    ASSERT_TRUE(std::equal(lastTable.begin(), lastTable.begin() + 4, Le32(clubLinks).begin()))
        << "count first";

    using Change = std::function<void(std::vector<uint8_t>&)>;
    const Change junk = [](std::vector<uint8_t>& body) { body.insert(body.end(), 400, 0xA5); };
    const Change noClubLinks = [&](std::vector<uint8_t>& body) {
        ASSERT_GE(body.size(), lastTable.size());
        const auto at = body.end() - static_cast<std::ptrdiff_t>(lastTable.size());
        ASSERT_TRUE(std::equal(lastTable.begin(), lastTable.end(), at)) << "the club links end the body";
        std::fill_n(at, 4, 0);
    };
    const struct
    {
        const char* file;
        Change change;
        const char* told;
    } cases[] = {
        { "server_db.dat", junk, "server_db.dat, Loading Club Links: more data follows its last table." },
        { "server_db.dat", noClubLinks,
            "server_db.dat, Loading Club Links: more data follows its last table." },
        { "people_db.dat", junk,
            "people_db.dat, Loading Non Playing Data: more data follows its last table." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        ASSERT_TRUE(RestoreSnapshot(dir.Path(), TakeSnapshot(s_folder->Path())));
        const std::vector<uint8_t> file = ReadFileBytes(dir / c.file);
        std::vector<uint8_t> body = Inflate(Body(file));
        ASSERT_FALSE(body.empty());
        c.change(body);
        std::vector<uint8_t> hostile = Header(file);
        const std::vector<uint8_t> compressed = Deflate(body);
        hostile.insert(hostile.end(), compressed.begin(), compressed.end());
        ASSERT_TRUE(WriteFileBytes(dir / c.file, hostile));
        EXPECT_TRUE(FailsCleanly(c.told));
    }

    // A language block of lang_db.dat with junk after its tables, appended
    // with the first index entry pointing at it.
    ASSERT_TRUE(RestoreSnapshot(dir.Path(), TakeSnapshot(s_folder->Path())));
    std::vector<uint8_t> lang = ReadFileBytes(dir / "lang_db.dat");
    uint32_t offset = 0;
    std::memcpy(&offset, lang.data() + kHeaderSize + 1 + 4, 4);
    std::vector<uint8_t> block
        = Inflate(std::vector<uint8_t>(lang.begin() + kHeaderSize + offset, lang.end()));
    ASSERT_FALSE(block.empty());
    junk(block);
    const std::vector<uint8_t> compressed = Deflate(block);
    const uint32_t appended = static_cast<uint32_t>(lang.size() - kHeaderSize);
    std::memcpy(lang.data() + kHeaderSize + 1 + 4, &appended, 4);
    lang.insert(lang.end(), compressed.begin(), compressed.end());
    ASSERT_TRUE(WriteFileBytes(dir / "lang_db.dat", lang));
    EXPECT_TRUE(
        FailsCleanly("lang_db.dat, the names in English (unique ID 8): more data follows its last table."));
}

// Bytes after the compressed data of a file, or after the data of a file
// that holds no compressed body of its own: junk, or a second compressed
// stream, that a reader stopping where the data ends would drop unseen.
TEST_F(HostileFolder, FilesThatGoOnAfterTheirData)
{
    // The language whose block lies last in lang_db.dat, as a failure names
    // it.
    Database db;
    ASSERT_TRUE(LoadEverything(db, s_folder->Path()));
    const LanguageIndexArray& index = *db.GetLanguageIndexArray();
    const LanguageIndex* last = nullptr;
    for (size_t i = 0; i < index.GetCount(); ++i) {
        if (last == nullptr || index.GetAt(i)->GetOffset() > last->GetOffset())
            last = index.GetAt(i);
    }
    ASSERT_TRUE(last != nullptr && last->GetLanguage() != nullptr);
    const std::string lastBlock = "the names in " + last->GetLanguage()->GetNameText().utf8_string()
        + " (unique ID " + std::to_string(last->GetLanguage()->GetUniqueID()) + ")";

    const std::vector<uint8_t> junk(40, 0xA5);
    const std::vector<uint8_t> secondStream = Deflate(std::vector<uint8_t>(64, 0));
    const std::string afterCompressed = ": more data follows the end of its compressed data.";
    const struct
    {
        const char* file;
        const std::vector<uint8_t>& after;
        std::string told;
    } cases[] = {
        { "server_db.dat", junk, "server_db.dat, Loading Club Links" + afterCompressed },
        { "server_db.dat", secondStream, "server_db.dat, Loading Club Links" + afterCompressed },
        { "people_db.dat", junk, "people_db.dat, Loading Non Playing Data" + afterCompressed },
        { "people_db.dat", secondStream, "people_db.dat, Loading Non Playing Data" + afterCompressed },
        { "lang_db.dat", junk, "lang_db.dat, " + lastBlock + afterCompressed },
        { "lang_db.dat", secondStream, "lang_db.dat, " + lastBlock + afterCompressed },
        { "pl_hist_index.dat", junk, "pl_hist_index.dat: more data follows its last entry." },
        { "pl_hist_id.dat", junk, "pl_hist_id.dat: more data follows its last slot." },
        { "pl_hist_dt.dat", junk, "pl_hist_dt.dat: more data follows its last line." },
        { "non_pl_hist_dt.dat", secondStream, "non_pl_hist_dt.dat: more data follows its last line." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        ASSERT_TRUE(RestoreSnapshot(dir.Path(), TakeSnapshot(s_folder->Path())));
        std::vector<uint8_t> file = ReadFileBytes(dir / c.file);
        file.insert(file.end(), c.after.begin(), c.after.end());
        ASSERT_TRUE(WriteFileBytes(dir / c.file, file));
        EXPECT_TRUE(FailsCleanly(c.told));
    }
}

// An index that lists no language, and one of random bytes: nothing of the
// file could be loaded, and its save would have written every name away.
TEST_F(HostileFolder, LangDbWithoutItsLanguages)
{
    const std::vector<uint8_t> file = ReadFileBytes(dir / "lang_db.dat");
    std::vector<uint8_t> empty(file.begin(), file.begin() + kHeaderSize + 1);
    empty.back() = 0;
    ASSERT_TRUE(WriteFileBytes(dir / "lang_db.dat", empty));
    EXPECT_TRUE(FailsCleanly("lang_db.dat: its index holds no names in English (unique ID 8), the language "
                             "chosen."));

    std::mt19937 random(7);
    std::vector<uint8_t> noise(kHeaderSize + (4 << 20));
    std::copy(file.begin(), file.begin() + kHeaderSize, noise.begin());
    for (size_t i = kHeaderSize; i < noise.size(); ++i)
        noise[i] = static_cast<uint8_t>(random());
    ASSERT_TRUE(WriteFileBytes(dir / "lang_db.dat", noise));
    EXPECT_TRUE(FailsCleanly("lang_db.dat: its index holds no names in English (unique ID 8), the language "
                             "chosen."));
}

// Plans planted in the folder as a save cut short would leave them, naming
// a file of the user's and one of the database: a load never removes either
// (the older form of plan, which named files without what they were, had a
// plain load delete them).
TEST_F(HostileFolder, PlantedUndoPlansLeaveTheUsersFilesAndTheDatabases)
{
    ASSERT_TRUE(WriteFileBytes(dir / "notes.txt", {1, 2, 3}));
    dir.MakeFolder("edt");
    ASSERT_TRUE(WriteFileBytes(dir / "edt/mine.edt", {4}));
    const FolderSnapshot before = TakeSnapshot(dir.Path());
    const std::string cannotRead = ": a save of the folder was cut short, and its plan cannot be read; the folder "
                                   "may hold files of two saves.";
    struct Case
    {
        const char* what;
        std::string plan;
        bool loads;
    };
    const Case cases[] = {
        {"the older form", "vex-commit-plan 1\nfile new server_db.dat\nfile new notes.txt\nfile new edt/mine.edt\nend\n",
         false},
        {"a user's file", "vex-commit-plan 2\nfile new 3:0:0 notes.txt\nend\n", false},
        {"files the save did not move in",
         "vex-commit-plan 2\nfile new 9:0:0 server_db.dat\nfile new 1:0:0 edt/mine.edt\nend\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(RestoreSnapshot(dir.Path(), before));
        dir.MakeFolder(".vex-undo-abc123");
        ASSERT_TRUE(WriteFileBytes(dir / ".vex-undo-abc123/.plan", std::vector<uint8_t>(c.plan.begin(), c.plan.end())));
        Database db;
        EXPECT_EQ(LoadEverything(db, dir.Path()), c.loads);
        EXPECT_EQ(db.GetLastError(), c.loads ? wxString() : wxString(dir / ".vex-undo-abc123" + cannotRead));
        FolderSnapshot now = TakeSnapshot(dir.Path());
        now.erase(".vex-undo-abc123");
        now.erase(".vex-undo-abc123/.plan");
        EXPECT_TRUE(SameSnapshot(before, now));
    }
}

// A pipe where a plan or a file to copy should be: the load or the save
// fails at once, saying so, instead of waiting for a writer that never
// comes while it holds the folder.
TEST_F(HostileFolder, PipesFailLoadsAndSavesAtOnce)
{
    TempFolder target;
    const std::string notRegular =
        "pl_hist_dt.dat: it cannot be copied from " + dir / "pl_hist_dt.dat" + ", which is not a regular file.";
    const struct {
        const char* what;
        const char* pipe;
        bool load; // else loaded with one language and no history, then saved into another folder
        std::string told;
    } cases[] = {
        {"a plan", ".vex-commit-abc123/.plan", true,
         dir / ".vex-commit-abc123" +
             ": a save of the folder was cut short, and its plan cannot be read; the folder may hold files of "
             "two saves."},
        {"lang_db.dat", "lang_db.dat", true, "lang_db.dat: it is not a regular file."},
        {"a history file to copy", "pl_hist_dt.dat", false, notRegular},
        {"an extra file to copy", "edt/a.edt", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(RestoreSnapshot(dir.Path(), TakeSnapshot(s_folder->Path())));
        ASSERT_TRUE(RestoreSnapshot(target.Path(), FolderSnapshot()));
        const std::string pipe = c.pipe;
        if (pipe.find('/') != std::string::npos)
            dir.MakeFolder(pipe.substr(0, pipe.rfind('/')));
        ::unlink((dir / c.pipe).c_str());
        ASSERT_EQ(::mkfifo((dir / c.pipe).c_str(), 0600), 0);
        const ChildResult child = RunInChild([&](std::string& message) {
            ::alarm(10);
            Database db;
            bool done = c.load ? LoadEverything(db, dir.Path()) : db.Load(wxFileName::DirName(dir.Path()), 8, nullptr);
            if (!c.load && done)
                done = db.Save(wxFileName::DirName(target.Path()), nullptr);
            message = db.GetLastError().utf8_str().data();
            return done ? 0 : 1;
        });
        ASSERT_TRUE(child.exited) << "ended by signal " << child.signal;
        EXPECT_EQ(child.code, c.told.empty() ? 0 : 1);
        EXPECT_EQ(child.message, c.told);
    }
}

} // namespace
