// A lang_db.dat block whose language is not in the database: loading every
// language keeps its names, and a save writes them back for the records
// that still exist, an empty entry for a record added since.
#include "core/BaseDatabaseTable.h"
#include "database/Database.h"
#include "database/DatabaseFileLayout.h"
#include "world/Club.h"
#include "world/ClubLang.h"
#include "world/ClubTable.h"
#include "world/Language.h"
#include "world/LanguageIndex.h"
#include "world/LanguageIndexArray.h"

#include "support/BuiltFolder.h"
#include "support/StreamHelpers.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int32_t kUnknownLanguage = 424242;
constexpr size_t kIndexEntries = 9 + 1; // header, then the u8 count

int32_t IndexId(const std::string& folder, size_t entry)
{
    const std::vector<uint8_t> bytes = ReadFileBytes(folder + "/lang_db.dat");
    int32_t id = 0;
    std::memcpy(&id, bytes.data() + kIndexEntries + 8 * entry, 4);
    return id;
}

bool SetIndexId(const std::string& folder, size_t entry, int32_t id)
{
    std::vector<uint8_t> bytes = ReadFileBytes(folder + "/lang_db.dat");
    if (bytes.size() < kIndexEntries + 8 * (entry + 1))
        return false;
    std::memcpy(bytes.data() + kIndexEntries + 8 * entry, &id, 4);
    return WriteFileBytes(folder + "/lang_db.dat", bytes);
}

// Appends an index entry for the language id whose block is the one of
// entry sameBlockAs; the blocks move on by the entry's 8 bytes.
bool AddIndexEntry(const std::string& folder, int32_t id, size_t sameBlockAs)
{
    std::vector<uint8_t> bytes = ReadFileBytes(folder + "/lang_db.dat");
    if (bytes.size() < kIndexEntries)
        return false;
    const size_t count = bytes[kIndexEntries - 1];
    if (sameBlockAs >= count || count == 255 || bytes.size() < kIndexEntries + 8 * count)
        return false;
    for (size_t i = 0; i < count; ++i) {
        uint32_t offset = 0;
        std::memcpy(&offset, bytes.data() + kIndexEntries + 8 * i + 4, 4);
        offset += 8;
        std::memcpy(bytes.data() + kIndexEntries + 8 * i + 4, &offset, 4);
    }
    uint8_t entry[8];
    std::memcpy(entry, &id, 4);
    std::memcpy(entry + 4, bytes.data() + kIndexEntries + 8 * sameBlockAs + 4, 4);
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(kIndexEntries + 8 * count), entry, entry + 8);
    bytes[kIndexEntries - 1] = static_cast<uint8_t>(count + 1);
    return WriteFileBytes(folder + "/lang_db.dat", bytes);
}

// Each block table's section for the language, as written.
std::vector<std::vector<uint8_t>> Sections(const Database& db, Language* language)
{
    std::vector<std::vector<uint8_t>> sections;
    for (size_t t = 0; t < DatabaseFileLayout::kLanguageBlockTableCount; ++t) {
        BaseDatabaseTable* table = DatabaseFileLayout::kLanguageBlockTables[t](db);
        sections.push_back(
            WriteBytes([&](BufferedDataOutputStream& s) { return table->WriteLanguageEntries(s, language); }));
    }
    return sections;
}

std::map<int32_t, std::vector<uint8_t>> ClubEntries(const Database& db, const Language* language)
{
    std::map<int32_t, std::vector<uint8_t>> entries;
    const ClubTable& clubs = *db.GetClubTable();
    for (uint32_t i = 0; i < clubs.GetCount(); ++i) {
        const Club* club = clubs.GetAt(static_cast<int32_t>(i));
        auto* entry = club->FindLanguageEntry(language);
        entries[club->GetUniqueID()] =
            entry != nullptr ? WriteBytes([&](BufferedDataOutputStream& s) { return entry->Write(s); })
                             : std::vector<uint8_t>();
    }
    return entries;
}

class KeptLanguageBlocks : public BuiltFolderSuite<300, 41>
{
protected:
    void TearDown() override { Database::Get()->Clear(); }
};

TEST_F(KeptLanguageBlocks, NamesOfALanguageNotInTheDatabaseSurviveASave)
{
    // The folder as built, and a copy whose index lists one more block, a
    // copy of a language's block, for a language the database does not
    // have (every language of the database keeps its own block, which a
    // load of every language needs).
    Database reference;
    ASSERT_TRUE(LoadEverything(reference, s_folder->Path()));
    // A language other than the one shown, which a load needs.
    const LanguageIndexArray& index = *reference.GetLanguageIndexArray();
    size_t hidden = 0;
    while (hidden < index.GetCount() && index.GetAt(hidden)->GetLanguage() == reference.GetSelectedLanguage())
        ++hidden;
    ASSERT_LT(hidden, index.GetCount());
    Language* language = index.GetAt(hidden)->GetLanguage();
    ASSERT_NE(language, nullptr);
    const int32_t languageId = language->GetUniqueID();
    TempFolder unknown;
    ASSERT_TRUE(reference.Save(wxFileName::DirName(unknown.Path()), nullptr));
    const size_t extra = index.GetCount();
    ASSERT_TRUE(AddIndexEntry(unknown.Path(), kUnknownLanguage, hidden));

    // Loaded, edited and saved while that language is unknown: a club goes
    // and another comes.
    Database& db = *Database::Get();
    ASSERT_TRUE(LoadEverything(db, unknown.Path()));
    const LanguageIndex* entry = db.GetLanguageIndexArray()->GetAt(extra);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetLanguage(), nullptr);
    ASSERT_NE(entry->GetKeptBlock(), nullptr);
    Club* doomed = db.GetClubTable()->GetAt(3);
    const int32_t doomedId = doomed->GetUniqueID();
    db.DeleteRecord(doomed);
    Club* added = db.CreateClub();
    ASSERT_NE(added, nullptr);
    const int32_t addedId = added->GetUniqueID();
    TempFolder saved;
    ASSERT_TRUE(db.Save(wxFileName::DirName(saved.Path()), nullptr));
    EXPECT_EQ(IndexId(saved.Path(), extra), kUnknownLanguage) << "the index keeps the ID it read";

    // Given its language back (and the language's own block another
    // unknown one), the saved block holds the names it had.
    ASSERT_TRUE(SetIndexId(saved.Path(), hidden, kUnknownLanguage + 1));
    ASSERT_TRUE(SetIndexId(saved.Path(), extra, languageId));
    Database back;
    ASSERT_TRUE(LoadEverything(back, saved.Path()));
    Language* again = back.GetLanguageIndexArray()->GetAt(extra)->GetLanguage();
    ASSERT_NE(again, nullptr);
    const std::vector<std::vector<uint8_t>> before = Sections(reference, language);
    const std::vector<std::vector<uint8_t>> after = Sections(back, again);
    for (size_t t = 0; t < before.size(); ++t) {
        if (DatabaseFileLayout::kLanguageBlockTables[t](back) != back.GetClubTable()) {
            EXPECT_EQ(after[t], before[t]) << "section " << t;
        }
    }
    std::map<int32_t, std::vector<uint8_t>> clubs = ClubEntries(back, again);
    std::map<int32_t, std::vector<uint8_t>> expected = ClubEntries(reference, language);
    expected.erase(doomedId);
    std::unique_ptr<ClubLang> empty(Club::CreateLanguageEntry(again));
    expected[addedId] = WriteBytes([&](BufferedDataOutputStream& s) { return empty->Write(s); });
    EXPECT_EQ(clubs, expected);
}

} // namespace
