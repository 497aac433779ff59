#include "database/Database.h"
#include "world/Language.h"

#include "support/BuiltFolder.h"
#include "support/ByteBuilder.h"
#include "support/DatabaseFixture.h"
#include "support/FolderSnapshot.h"
#include "support/TempFolder.h"
#include "tools/builder/DatabaseBuilder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

wxFileName Folder(const std::string& path)
{
    return wxFileName::DirName(path);
}

const char* const kFiles[] = {"server_db.dat",      "people_db.dat",     "lang_db.dat",
                              "pl_hist_index.dat",  "pl_hist_id.dat",    "pl_hist_dt.dat",
                              "non_pl_hist_index.dat", "non_pl_hist_id.dat", "non_pl_hist_dt.dat"};

// Where to cut or change a file of size bytes: every position of a small
// file; of a larger one both ends and an even spread between them, so that
// the suite stays quick as record kinds fill the database.
std::vector<size_t> Positions(size_t size)
{
    constexpr size_t kEnds = 64;
    constexpr size_t kSpread = 96;
    std::vector<size_t> positions;
    if (size <= 2 * kEnds + kSpread) {
        for (size_t i = 0; i < size; ++i)
            positions.push_back(i);
        return positions;
    }
    for (size_t i = 0; i < kEnds; ++i)
        positions.push_back(i);
    for (size_t i = 1; i <= kSpread; ++i)
        positions.push_back(kEnds + (size - 2 * kEnds) * i / (kSpread + 1));
    for (size_t i = size - kEnds; i < size; ++i)
        positions.push_back(i);
    return positions;
}

// A small database made by the builder, shared by the tests below.
class DatabaseRoundTrip : public BuiltFolderSuite<20, 7>
{
protected:
    // A copy of the built folder in which one file at a time is replaced.
    static void Copy(const TempFolder& dir)
    {
        for (const char* file : kFiles)
            ASSERT_TRUE(WriteFileBytes(dir / file, ReadFileBytes(*s_folder / file)));
    }
    static void Replace(const TempFolder& dir, const std::string& name, const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(WriteFileBytes(dir / name, bytes));
    }
};

TEST_F(DatabaseRoundTrip, ResaveOfABuiltFolderIsByteIdentical)
{
    TempFolder target;
    Database db;
    ASSERT_TRUE(LoadEverything(db, s_folder->Path()));
    ASSERT_NE(db.GetSelectedLanguage(), nullptr);
    EXPECT_EQ(db.GetSelectedLanguage()->GetUniqueID(), 8) << "the language a load falls back to";
    ASSERT_TRUE(db.Save(Folder(target.Path()), nullptr));
    const FolderSnapshot built = TakeSnapshot(s_folder->Path());
    FolderSnapshot saved = TakeSnapshot(target.Path());
    for (const auto& [name, entry] : built)
        EXPECT_EQ(saved[name].bytes, entry.bytes) << name;
    EXPECT_EQ(ReadFileBytes(target / "server_db.dat").at(6), 0x77) << "written at version 1143";
}

// Prefixes of every file fail the load; so does every prefix of each
// compressed body, compressed again, which reaches the readers behind the
// decompressor.
TEST_F(DatabaseRoundTrip, EveryTruncationFailsTheLoad)
{
    TempFolder dir;
    Copy(dir);
    for (const char* name : kFiles) {
        const std::vector<uint8_t> whole = ReadFileBytes(*s_folder / name);
        for (size_t length : Positions(whole.size())) {
            Replace(dir, name, std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<long>(length)));
            Database db;
            EXPECT_FALSE(LoadEverything(db, dir.Path())) << name << " cut at " << length;
        }
        Replace(dir, name, whole);
    }
    for (const char* name : {"server_db.dat", "people_db.dat"}) {
        const std::vector<uint8_t> whole = ReadFileBytes(*s_folder / name);
        const std::vector<uint8_t> body = Inflate(std::vector<uint8_t>(whole.begin() + 9, whole.end()));
        ASSERT_FALSE(body.empty());
        for (size_t length : Positions(body.size())) {
            const std::vector<uint8_t> cut(body.begin(), body.begin() + static_cast<long>(length));
            Replace(dir, name, ByteBuilder().Append(FileHeader(1143)).Append(Deflate(cut)).Get());
            Database db;
            EXPECT_FALSE(LoadEverything(db, dir.Path())) << name << " body cut at " << length;
        }
        Replace(dir, name, whole);
    }
}

// Bytes of any file, and values inside the compressed bodies, changed: the
// load answers, true or false, but never crashes, hangs or runs out of
// memory.
TEST_F(DatabaseRoundTrip, CorruptedBytesFailCleanly)
{
    TempFolder dir;
    Copy(dir);
    for (const char* name : kFiles) {
        const std::vector<uint8_t> whole = ReadFileBytes(*s_folder / name);
        for (size_t at : Positions(whole.size())) {
            std::vector<uint8_t> changed = whole;
            changed[at] ^= 0xFF;
            Replace(dir, name, changed);
            Database db;
            LoadEverything(db, dir.Path());
        }
        Replace(dir, name, whole);
    }
    for (const char* name : {"server_db.dat", "people_db.dat"}) {
        const std::vector<uint8_t> whole = ReadFileBytes(*s_folder / name);
        const std::vector<uint8_t> body = Inflate(std::vector<uint8_t>(whole.begin() + 9, whole.end()));
        for (size_t at : Positions(body.size())) {
            for (uint8_t value : {0x00, 0xFF}) {
                std::vector<uint8_t> changed = body;
                changed[at] = value;
                Replace(dir, name, ByteBuilder().Append(FileHeader(1143)).Append(Deflate(changed)).Get());
                Database db;
                LoadEverything(db, dir.Path());
            }
        }
        Replace(dir, name, whole);
    }
    Database db;
    EXPECT_TRUE(LoadEverything(db, dir.Path())) << "every file is whole again";
}

} // namespace
