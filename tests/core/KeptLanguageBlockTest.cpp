// A lang_db.dat block whose language is not in the database: loading every
// language keeps its names, and a save writes them back for the records
// that still exist, an empty entry for a record added since.
#include "core/BaseDatabaseTable.h"
#include "core/Database.h"
#include "core/DatabaseFileLayout.h"
#include "core/LanguageIndex.h"
#include "core/LanguageIndexArray.h"
#include "world/Club.h"
#include "world/ClubLang.h"
#include "world/ClubTable.h"
#include "world/Language.h"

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
    // The folder as built, and a copy whose language blocks names a
    // language the database does not have.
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
    ASSERT_TRUE(SetIndexId(unknown.Path(), hidden, kUnknownLanguage));

    // Loaded, edited and saved while that language is unknown: a club goes
    // and another comes.
    Database& db = *Database::Get();
    ASSERT_TRUE(LoadEverything(db, unknown.Path()));
    const LanguageIndex* entry = db.GetLanguageIndexArray()->GetAt(hidden);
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
    EXPECT_EQ(IndexId(saved.Path(), hidden), kUnknownLanguage) << "the index keeps the ID it read";

    // Given its language back, the saved block holds the names it had.
    ASSERT_TRUE(SetIndexId(saved.Path(), hidden, languageId));
    Database back;
    ASSERT_TRUE(LoadEverything(back, saved.Path()));
    Language* again = back.GetLanguageIndexArray()->GetAt(hidden)->GetLanguage();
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
