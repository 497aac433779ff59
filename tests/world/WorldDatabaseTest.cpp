// A database made by the builder with every world kind: names in every
// language survive a save and a load, and deleting a record leaves nothing
// that refers to it.
#include "WorldTestSupport.h"
#include "core/DBRecordArray.h"
#include "database/Database.h"
#include "support/BuiltFolder.h"
#include "support/DatabaseReferences.h"
#include "support/TempFolder.h"
#include "tools/builder/DatabaseBuilder.h"
#include "world/City.h"
#include "world/CityTable.h"
#include "world/ClubUniqueArray.h"
#include "world/Continent.h"
#include "world/ContinentTable.h"
#include "world/Injury.h"
#include "world/InjuryTable.h"
#include "world/Language.h"
#include "world/LanguageTable.h"
#include "world/LocalRegion.h"
#include "world/LocalRegionTable.h"
#include "world/MediaSource.h"
#include "world/MediaSourceTable.h"
#include "world/Region.h"
#include "world/RegionTable.h"
#include "world/Stadium.h"
#include "world/StadiumChange.h"
#include "world/StadiumChangeTable.h"
#include "world/StadiumTable.h"
#include "world/Weather.h"
#include "world/WeatherTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

// The choices of languages and histories are made before the call to Load, so that they are in
// place when the folder is read. The result is that of Load, and callers assert it before they
// touch a table.
bool Load(Database& db, const std::string& folder, bool allLanguages, int32_t languageId)
{
    db.SetLoadAllLanguages(allLanguages);
    db.SetLoadPlayingHistories(true);
    db.SetLoadNonPlayingHistories(true);
    return db.Load(wxFileName::DirName(folder), languageId, nullptr);
}

class WorldDatabase : public BuiltFolderSuite<300, 11>
{
};

// The languages are English (ID 8), Dansk (9), Deutsch (10), Français (11);
// every language but the first marks its names.
TEST_F(WorldDatabase, EveryNamedKindHasItsNamesInEveryLanguage)
{
    // The database is declared before the language scope further down, so the scope ends first.
    // The shared Database then drops its selected language before db, which the language came
    // from, is destroyed.
    Database db;
    ASSERT_TRUE(Load(db, s_folder->Path(), true, 9));
    ASSERT_EQ(db.GetLanguageTable()->GetCount(), 4u);
    ASSERT_NE(db.GetSelectedLanguage(), nullptr);
    EXPECT_EQ(db.GetSelectedLanguage()->GetNameText(), "Dansk");
    // Records show the names of the editor's Database's language.
    CurrentLanguageScope scope(db.GetSelectedLanguage());

    // Checks one table: it must not be empty, each record must have four name entries, and the
    // name shown must be the Danish one. The number of entries comes through a callback because it
    // is asked of the concrete record type, while the table is passed as its base class. The
    // ASSERT lines leave only this lambda when they fail, so the kinds after it are still checked.
    auto check = [&](const char* kind, const BaseDatabaseTable& table, const std::function<size_t(int32_t)>& count) {
        ASSERT_GT(table.GetCount(), 0u) << kind;
        for (uint32_t i = 0; i < table.GetCount(); ++i) {
            EXPECT_EQ(count(static_cast<int32_t>(i)), 4u) << kind << " " << i;
            wxString name;
            DatabaseRecord* record = table.GetRecord(static_cast<int32_t>(i));
            ASSERT_TRUE(record->GetName(name)) << kind << " " << i;
            // Records of type 18 are let off the suffix. The region at the end of this test shows
            // how the two can differ: GetName gives the plain "UK and Ireland" while its Danish
            // entry holds "UK and Ireland (da)".
            EXPECT_TRUE(name.EndsWith(" (da)") || record->GetRecordType() == 18) << kind << " " << name;
        }
    };
    check("city", *db.GetCityTable(), [&](int32_t i) { return db.GetCityTable()->GetAt(i)->GetLanguageCount(); });
    check("stadium", *db.GetStadiumTable(),
          [&](int32_t i) { return db.GetStadiumTable()->GetAt(i)->GetLanguageCount(); });
    check("injury", *db.GetInjuryTable(),
          [&](int32_t i) { return db.GetInjuryTable()->GetAt(i)->GetLanguageCount(); });
    check("media source", *db.GetMediaSourceTable(),
          [&](int32_t i) { return db.GetMediaSourceTable()->GetAt(i)->GetLanguageCount(); });
    check("continent", *db.GetContinentTable(),
          [&](int32_t i) { return db.GetContinentTable()->GetAt(i)->GetLanguageCount(); });
    check("region", *db.GetRegionTable(),
          [&](int32_t i) { return db.GetRegionTable()->GetAt(i)->GetLanguageCount(); });
    // For local regions only the number of entries is checked, not the name shown.
    for (uint32_t i = 0; i < db.GetLocalRegionTable()->GetCount(); ++i)
        EXPECT_EQ(db.GetLocalRegionTable()->GetAt(static_cast<int32_t>(i))->GetLanguageCount(), 4u);

    const Region* uk = db.GetRegionTable()->FindByID(14);
    ASSERT_NE(uk, nullptr);
    wxString name;
    ASSERT_TRUE(uk->GetName(name));
    EXPECT_EQ(name, "UK and Ireland");
    EXPECT_EQ(uk->FindLanguageEntry(db.GetSelectedLanguage())->GetName(), "UK and Ireland (da)");
}

TEST_F(WorldDatabase, OneLanguageLoadsOnlyItsNames)
{
    Database db;
    // Only language 10 is loaded, so a city keeps a single entry, and that entry belongs to the
    // selected language.
    ASSERT_TRUE(Load(db, s_folder->Path(), false, 10));
    const City* city = db.GetCityTable()->GetAt(0);
    ASSERT_NE(city, nullptr);
    ASSERT_EQ(city->GetLanguageCount(), 1u);
    EXPECT_EQ(city->GetLanguageAt(0)->GetLanguage(), db.GetSelectedLanguage());
    EXPECT_TRUE(city->GetLanguageAt(0)->GetName().EndsWith(" (de)"));
    // With one language loaded no city can be created, and callers such as BuildCities must expect
    // the null. A weather can still be made; its stored body holds one name rather than one for
    // each language.
    EXPECT_EQ(db.CreateCity(), nullptr);
    EXPECT_NE(db.CreateWeather(), nullptr);
}

TEST_F(WorldDatabase, DeletingAnyWorldRecordLeavesNoReferenceAndSavesAFolderThatLoads)
{
    // One row for each kind of record. The pick and remove of a row belong together, since remove
    // casts the record down to the class that pick took it from.
    struct Deletion
    {
        const char* kind;
        std::function<DatabaseRecord*(Database&)> pick;
        std::function<void(Database&, DatabaseRecord*)> remove;
        std::function<uint32_t(const Database&)> count;
    };
    // Each picks the record most referred to, so the clean-ups have work.
    auto mostReferred = [](const BaseDatabaseTable& table, const Database& db) {
        const DatabaseReferences refs(db);
        DatabaseRecord* best = table.GetRecord(0);
        size_t bestCount = 0;
        for (uint32_t i = 0; i < table.GetCount(); ++i) {
            DatabaseRecord* record = table.GetRecord(static_cast<int32_t>(i));
            size_t count = refs.Count(record);
            if (count > bestCount) {
                best = record;
                bestCount = count;
            }
        }
        return best;
    };
    // City, stadium and weather take the record most referred to, while the injury and the media
    // source are taken by position, 3 and 0. The media source is removed through its table; the
    // other kinds go through a Delete method of the Database.
    const Deletion deletions[] = {
        {"city", [&](Database& db) { return mostReferred(*db.GetCityTable(), db); },
         [](Database& db, DatabaseRecord* r) { db.DeleteCity(static_cast<City*>(r)); },
         [](const Database& db) { return db.GetCityTable()->GetCount(); }},
        {"stadium", [&](Database& db) { return mostReferred(*db.GetStadiumTable(), db); },
         [](Database& db, DatabaseRecord* r) { db.DeleteStadium(static_cast<Stadium*>(r)); },
         [](const Database& db) { return db.GetStadiumTable()->GetCount(); }},
        {"weather", [&](Database& db) { return mostReferred(*db.GetWeatherTable(), db); },
         [](Database& db, DatabaseRecord* r) { db.DeleteWeather(static_cast<Weather*>(r)); },
         [](const Database& db) { return db.GetWeatherTable()->GetCount(); }},
        {"injury", [](Database& db) { return db.GetInjuryTable()->GetAt(3); },
         [](Database& db, DatabaseRecord* r) { db.DeleteInjury(static_cast<Injury*>(r)); },
         [](const Database& db) { return db.GetInjuryTable()->GetCount(); }},
        {"media source", [](Database& db) { return db.GetMediaSourceTable()->GetAt(0); },
         [](Database& db, DatabaseRecord* r) { db.GetMediaSourceTable()->RemoveRecord(static_cast<MediaSource*>(r)); },
         [](const Database& db) { return db.GetMediaSourceTable()->GetCount(); }},
    };
    for (const Deletion& d : deletions) {
        SCOPED_TRACE(d.kind);
        // Every row starts from a newly loaded database, so that one deletion can't change the
        // counts or references seen by the next.
        Database db;
        ASSERT_TRUE(Load(db, s_folder->Path(), true, 8));
        DatabaseRecord* record = d.pick(db);
        ASSERT_NE(record, nullptr);
        // The count is taken before the removal, because the table can't give it afterwards.
        const uint32_t before = d.count(db);
        d.remove(db, record);
        EXPECT_EQ(d.count(db), before - 1);
        // The references are gathered again after the removal, so they show what the deletion left
        // behind. An empty text means that no holder was found.
        EXPECT_EQ(DatabaseReferences(db).Holders(record), "");

        // Saving goes to a folder of its own, since the built folder is loaded again for the next
        // row.
        TempFolder saved;
        ASSERT_TRUE(db.Save(wxFileName::DirName(saved.Path()), nullptr));
        Database reloaded;
        ASSERT_TRUE(Load(reloaded, saved.Path(), true, 8));
        // The count after a reload shows that the deletion reached the saved files, not just the
        // tables in memory.
        EXPECT_EQ(d.count(reloaded), before - 1);
    }
}

} // namespace
