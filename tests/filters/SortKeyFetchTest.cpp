// Sort keys of many records are fetched and sorted in runs on every core;
// they must be the keys one thread makes, in the order one stable sort
// gives, for every kind of record the result lists show and every column
// they sort by, including names that want a translation (teams named after
// their club) and records without a name.
#include "core/DatabaseRecord.h"
#include "database/Database.h"
#include "filters/SearchSortKeys.h"
#include "people/PersonTable.h"
#include "people/StageNameTable.h"
#include "support/BuiltFolder.h"
#include "support/ChildProcess.h"
#include "world/AwardTable.h"
#include "world/CityTable.h"
#include "world/ClubTable.h"
#include "world/CompetitionTable.h"
#include "world/ContinentTable.h"
#include "world/InjuryTable.h"
#include "world/Language.h"
#include "world/LanguageTable.h"
#include "world/MediaSourceTable.h"
#include "world/NationTable.h"
#include "world/RegionTable.h"
#include "world/StadiumChange.h"
#include "world/StadiumTable.h"
#include "world/TeamTable.h"
#include "world/WeatherTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

uint32_t Code(const char* text)
{
    uint32_t code = 0;
    for (int i = 0; i < 4; ++i)
        code = (code << 8) | static_cast<uint8_t>(text[i]);
    return code;
}

// Each kind's table and the properties its list sorts by, four letters
// each.
struct SortedKind
{
    const char* kind;
    BaseDatabaseTable* (*table)(const Database&);
    const char* properties;
};

const SortedKind kSortedKinds[] = {
    {"people", [](const Database& db) -> BaseDatabaseTable* { return db.GetPersonTable(); },
     "namenaticlubage plpopcrapptacljbnptaunid"},
    {"clubs", [](const Database& db) -> BaseDatabaseTable* { return db.GetClubTable(); }, "namenatidivirepuyefn"},
    {"nations", [](const Database& db) -> BaseDatabaseTable* { return db.GetNationTable(); }, "namecontrepustad"},
    {"cities", [](const Database& db) -> BaseDatabaseTable* { return db.GetCityTable(); }, "namenatialtiattr"},
    {"competitions", [](const Database& db) -> BaseDatabaseTable* { return db.GetCompetitionTable(); },
     "namenaticontrepu"},
    {"stadiums", [](const Database& db) -> BaseDatabaseTable* { return db.GetStadiumTable(); }, "namecitynaticapa"},
    {"media", [](const Database& db) -> BaseDatabaseTable* { return db.GetMediaSourceTable(); }, "nameareamdty"},
    {"languages", [](const Database& db) -> BaseDatabaseTable* { return db.GetLanguageTable(); },
     "namenatiinfldiff"},
    {"awards", [](const Database& db) -> BaseDatabaseTable* { return db.GetAwardTable(); }, "namedivinatirepu"},
    {"teams", [](const Database& db) -> BaseDatabaseTable* { return db.GetTeamTable(); }, "namedivirepu"},
    {"continents", [](const Database& db) -> BaseDatabaseTable* { return db.GetContinentTable(); }, "nameunid"},
    {"weather", [](const Database& db) -> BaseDatabaseTable* { return db.GetWeatherTable(); }, "nameunid"},
    {"injuries", [](const Database& db) -> BaseDatabaseTable* { return db.GetInjuryTable(); }, "namemidaexdarecu"},
    {"stage names", [](const Database& db) -> BaseDatabaseTable* { return db.GetStageNameTable(); }, "nameunid"},
    {"regions", [](const Database& db) -> BaseDatabaseTable* { return db.GetRegionTable(); }, "nameunid"},
};

class ParallelSortKeys : public BuiltFolderSuite<400, 31>
{
};

TEST_F(ParallelSortKeys, AreTheKeysOneThreadMakesForEveryListedColumn)
{
    Database& db = *Database::Get();
    ASSERT_TRUE(LoadEverything(db, s_folder->Path()));
    // A language without a name is listed as "No Name", a translated text.
    ASSERT_GT(db.GetLanguageTable()->GetCount(), 1u);
    db.GetLanguageTable()->GetAt(1)->SetName(wxString());

    for (const SortedKind& kind : kSortedKinds) {
        const BaseDatabaseTable& table = *kind.table(db);
        ASSERT_GT(table.GetCount(), 0u) << kind.kind;
        std::vector<const DatabaseRecord*> own;
        for (uint32_t i = 0; i < table.GetCount(); ++i)
            own.push_back(table.GetRecord(static_cast<int32_t>(i)));
        own.push_back(nullptr);
        // The table's records again and again, with the null entry, for
        // several runs.
        std::vector<const DatabaseRecord*> many;
        while (many.size() < 3 * SearchSortKeys::kRunLength + 5)
            many.insert(many.end(), own.begin(), own.end());

        for (const char* property = kind.properties; *property != '\0'; property += 4) {
            SCOPED_TRACE(std::string(kind.kind) + " by " + std::string(property, 4));
            SearchSortKeys one;
            one.Fetch(own.data(), own.size(), Code(property));
            SearchSortKeys all;
            all.Fetch(many.data(), many.size(), Code(property));
            ASSERT_EQ(all.GetCount(), many.size());
            for (size_t i = 0; i < many.size(); ++i) {
                const SearchSortKey& expected = one[i % own.size()];
                ASSERT_EQ(all[i].GetPlace(), i);
                ASSERT_EQ(all[i].GetRank(), expected.GetRank()) << "record " << i;
                ASSERT_EQ(all[i].Compare(expected), 0) << "record " << i;
            }
            // Sorted in runs and merged, in the order one stable sort
            // gives: the table repeated makes many equal keys.
            for (const bool descending : {false, true}) {
                std::vector<SearchSortKey> expected = all.GetKeys();
                std::stable_sort(expected.begin(), expected.end(),
                                 [descending](const SearchSortKey& a, const SearchSortKey& b) {
                                     return descending ? a.Compare(b) > 0 : a.Compare(b) < 0;
                                 });
                SearchSortKeys sorted;
                sorted.Fetch(many.data(), many.size(), Code(property));
                sorted.Sort(descending);
                for (size_t i = 0; i < many.size(); ++i)
                    ASSERT_EQ(sorted[i].GetPlace(), expected[i].GetPlace()) << "descending " << descending << " at " << i;
            }
        }
    }
}

// Dates of years outside 1970 to 2037 ask the toolkit for the time zone,
// which it looks up once into statics of its own. In a fresh process whose
// first dates are fetched on several threads at once, every key is still
// the one a single thread makes.
TEST(ParallelDateKeys, DatesFetchedFirstOnSeveralThreadsAreTheKeysOneThreadMakes)
{
    const ChildResult child = RunInChild([](std::string& message) {
        std::vector<std::unique_ptr<StadiumChange>> changes;
        std::vector<const DatabaseRecord*> records;
        for (size_t i = 0; i < 3 * SearchSortKeys::kRunLength + 5; ++i) {
            changes.emplace_back(new StadiumChange);
            const int year = 1900 + static_cast<int>(i * 7 % 200);
            // Never day 0 of 1900, the null date, which lists as no date.
            const int day = 1 + static_cast<int>(i * 13 % 364);
            changes.back()->SetChangeDate(ShortDate(static_cast<int16_t>(day), static_cast<uint16_t>(year)));
            records.push_back(changes.back().get());
        }
        SearchSortKeys all;
        all.Fetch(records.data(), records.size(), Code("date"));
        for (size_t i = 0; i < records.size(); ++i) {
            SearchSortKeys one;
            one.Fetch(&records[i], 1, Code("date"));
            if (all[i].GetRank() != SearchSortKey::kDate || all[i].Compare(one[0]) != 0) {
                message = "record " + std::to_string(i) + " of year " +
                          std::to_string(changes[i]->GetChangeDate().GetYear());
                return 1;
            }
        }
        return 0;
    });
    ASSERT_TRUE(child.exited) << "signal " << child.signal;
    EXPECT_EQ(child.code, 0) << child.message;
}

} // namespace
