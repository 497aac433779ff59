// A sample of records of every kind the editor deletes, each deleted from a
// built database through Database::DeleteRecord: afterwards no table, record
// or list refers to it or to anything its cascade deleted, and the folder
// saved afterwards loads and saves back byte for byte.
#include "core/BaseDatabaseTable.h"
#include "database/Database.h"
#include "people/Person.h"
#include "people/PersonLanguageLink.h"
#include "people/PersonLanguageTable.h"
#include "people/PersonTable.h"
#include "world/AwardTable.h"
#include "world/CityTable.h"
#include "world/Club.h"
#include "world/ClubLink.h"
#include "world/ClubLinkTable.h"
#include "world/ClubTable.h"
#include "world/ClubUniqueArray.h"
#include "world/InjuryTable.h"
#include "world/MediaSource.h"
#include "world/MediaSourceTable.h"
#include "world/StadiumChange.h"
#include "world/StadiumChangeTable.h"
#include "world/StadiumTable.h"
#include "world/Team.h"
#include "world/TeamTable.h"
#include "world/WeatherTable.h"

#include "support/BuiltFolder.h"
#include "support/DatabaseReferences.h"
#include "support/FolderSnapshot.h"
#include "support/TempFolder.h"
#include "tools/builder/DatabaseBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// Every record some table holds, and every club link and person language
// link.
std::set<const void*> AllRecords(const Database& db)
{
    // Addresses are kept as untyped pointers and only ever compared, so a set taken before a
    // deletion can still be used once its records are destroyed.
    std::set<const void*> records;
    for (const BaseDatabaseTable* table : db.GetRecordTables()) {
        for (uint32_t i = 0; i < table->GetCount(); ++i)
            records.insert(table->GetRecord(static_cast<int32_t>(i)));
    }
    // These two tables are walked on their own. Without them a link that a cascade deletes would
    // not count as gone, and nobody would look for references left to it.
    for (size_t i = 0; i < db.GetClubLinkTable()->GetCount(); ++i)
        records.insert(db.GetClubLinkTable()->GetAt(i));
    for (size_t i = 0; i < db.GetPersonLanguageTable()->GetCount(); ++i)
        records.insert(db.GetPersonLanguageTable()->GetAt(i));
    return records;
}

// A few records spread over the table, the first and last among them, and
// the record most referred to, so that the cascades have work to do.
std::vector<DatabaseRecord*> Sample(const BaseDatabaseTable& table, const Database& db,
                                    const std::function<bool(const DatabaseRecord&)>& wanted)
{
    // Sets the stride and bounds the loop below. With the most-referred record and the last one
    // added around it, a sample holds at most eight records.
    constexpr uint32_t kSpread = 6;
    std::vector<DatabaseRecord*> candidates;
    for (uint32_t i = 0; i < table.GetCount(); ++i) {
        DatabaseRecord* record = table.GetRecord(static_cast<int32_t>(i));
        if (wanted(*record))
            candidates.push_back(record);
    }
    std::vector<DatabaseRecord*> picked;
    if (candidates.empty())
        return picked;
    const DatabaseReferences refs(db);
    DatabaseRecord* most = candidates.front();
    for (DatabaseRecord* record : candidates) {
        // The strict comparison keeps the earliest candidate on a tie, so the choice depends on
        // table order alone.
        if (refs.Count(record) > refs.Count(most))
            most = record;
    }
    picked.push_back(most);
    // With 23 candidates the step is 22 / 5 = 4, which visits 0, 4, 8, 12, 16 and 20. With six or
    // fewer the step is 1 and each one is taken.
    const size_t step = candidates.size() > kSpread ? (candidates.size() - 1) / (kSpread - 1) : 1;
    // The bound is <= because the most-referred record already takes one place. It also stops
    // short tables with a step of 1: of ten candidates only the first six or seven are visited.
    for (size_t i = 0; i < candidates.size() && picked.size() <= kSpread; i += step) {
        if (candidates[i] != most)
            picked.push_back(candidates[i]);
    }
    // Integer division can stop short of the end: of 23 candidates the stride ends at 20, so 22 is
    // added here. With 21 it lands on the last one, and the check on the back of the sample
    // prevents a second entry, which would be deleted twice.
    if (candidates.back() != most && picked.back() != candidates.back())
        picked.push_back(candidates.back());
    return picked;
}

// One test parameter: where to find the records and which of them to sample.
struct Kind
{
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    std::function<BaseDatabaseTable*(const Database&)> table;
    // May downcast its argument without a check, because it is only called on records from the
    // table chosen beside it.
    std::function<bool(const DatabaseRecord&)> wanted;
};

bool Any(const DatabaseRecord&)
{
    return true;
}

// The inherited folder is only read here; whatever a test saves goes into temporary folders of its
// own.
class DeleteSweep : public BuiltFolderSuite<300, 37, ::testing::TestWithParam<Kind>>
{
protected:
    // The editor's Database outlives the test, so it is emptied before the next parameter loads
    // into it.
    void TearDown() override { Database::Get()->Clear(); }
};

// Records file what their setters change in the editor's Database, so the
// deletions run on that one.
TEST_P(DeleteSweep, NothingRefersToADeletedRecordAndTheSaveLoadsBack)
{
    const Kind& kind = GetParam();
    Database& db = *Database::Get();
    ASSERT_TRUE(LoadEverything(db, s_folder->Path()));
    BaseDatabaseTable& table = *kind.table(db);
    const std::vector<DatabaseRecord*> sample = Sample(table, db, kind.wanted);
    // An empty or single-record sample would let the loop pass with hardly anything tried.
    ASSERT_GE(sample.size(), 2u);

    for (DatabaseRecord* record : sample) {
        // Read before the deletion, as the record may not be touched after it.
        const int32_t id = record->GetUniqueID();
        const uint32_t count = table.GetCount();
        const std::set<const void*> before = AllRecords(db);
        db.DeleteRecord(record);
        // Exactly one record may leave this table. A cascade that took another of the same kind
        // would fail here, and could leave a later pointer in the sample dangling.
        EXPECT_EQ(table.GetCount(), count - 1) << id;
        EXPECT_EQ(table.FindRecordByID(id), nullptr) << id;
        // The record and whatever its cascade took with it: compared by
        // address only, as they are gone.
        const std::set<const void*> after = AllRecords(db);
        // Made afresh after each deletion, so that it is built from the database as it now stands.
        const DatabaseReferences refs(db);
        for (const void* gone : before) {
            if (after.count(gone) == 0) {
                EXPECT_EQ(refs.Holders(gone), "") << "deleting " << id << " left a reference to " << gone;
            }
        }
    }
    // Counts are listed in the order of GetRecordTables, so the two vectors can be compared table
    // by table after the reload.
    std::vector<uint32_t> counts;
    for (const BaseDatabaseTable* t : db.GetRecordTables())
        counts.push_back(t->GetCount());

    TempFolder saved;
    ASSERT_TRUE(db.Save(wxFileName::DirName(saved.Path()), nullptr));
    // A second Database reads the saved folder, so the comparison cannot be helped by anything
    // still in memory in the first.
    Database again;
    ASSERT_TRUE(LoadEverything(again, saved.Path()));
    std::vector<uint32_t> loaded;
    for (const BaseDatabaseTable* t : again.GetRecordTables())
        loaded.push_back(t->GetCount());
    EXPECT_EQ(loaded, counts);
    const FolderSnapshot first = TakeSnapshot(saved.Path());
    TempFolder resaved;
    ASSERT_TRUE(again.Save(wxFileName::DirName(resaved.Path()), nullptr));
    EXPECT_TRUE(SameSnapshot(first, TakeSnapshot(resaved.Path())));
}

// Living and retired persons share one table and are told apart by AsActualPerson, which is null
// for the retired. Teams without a club are left out of club_team. Each static_cast relies on the
// table named in the same entry.
const Kind kKinds[] = {
    {"living_person", [](const Database& db) { return db.GetPersonTable(); },
     [](const DatabaseRecord& r) { return static_cast<const Person&>(r).AsActualPerson() != nullptr; }},
    {"retired_person", [](const Database& db) { return db.GetPersonTable(); },
     [](const DatabaseRecord& r) { return static_cast<const Person&>(r).AsActualPerson() == nullptr; }},
    {"club", [](const Database& db) { return db.GetClubTable(); }, Any},
    {"club_team", [](const Database& db) { return db.GetTeamTable(); },
     [](const DatabaseRecord& r) { return static_cast<const Team&>(r).GetClub() != nullptr; }},
    {"city", [](const Database& db) { return db.GetCityTable(); }, Any},
    {"stadium", [](const Database& db) { return db.GetStadiumTable(); }, Any},
    {"weather", [](const Database& db) { return db.GetWeatherTable(); }, Any},
    {"injury", [](const Database& db) { return db.GetInjuryTable(); }, Any},
    {"media_source", [](const Database& db) { return db.GetMediaSourceTable(); }, Any},
    {"award", [](const Database& db) { return db.GetAwardTable(); }, Any},
};

INSTANTIATE_TEST_SUITE_P(EveryDeletableKind, DeleteSweep, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<Kind>& test) { return std::string(test.param.name); });

// Whether every team move has its team and every media source lists only
// clubs that exist.
::testing::AssertionResult MovesAndMediaClubsAreWhole(const Database& db)
{
    const StadiumChangeTable& changes = *db.GetStadiumChangeTable();
    size_t moves = 0;
    for (uint32_t i = 0; i < changes.GetCount(); ++i) {
        const StadiumChange* change = changes.GetAt(static_cast<int32_t>(i));
        if (change->GetKind() != StadiumChange::kTeamMove)
            continue;
        ++moves;
        // The link is checked in both directions: the move names a team, and that team names this
        // very move as its pending one.
        if (change->GetTeam() == nullptr || change->GetTeam()->GetPendingStadiumChange() != change)
            return ::testing::AssertionFailure() << "move " << i << " is not its team's pending change";
    }
    const MediaSourceTable& sources = *db.GetMediaSourceTable();
    size_t listed = 0;
    for (uint32_t i = 0; i < sources.GetCount(); ++i) {
        const ClubUniqueArray& clubs = sources.GetAt(static_cast<int32_t>(i))->GetClubs();
        // The second counter runs across all the sources, to show at the end that some club was
        // looked at.
        for (size_t c = 0; c < clubs.GetCount(); ++c, ++listed) {
            if (clubs.GetAt(c) == nullptr)
                return ::testing::AssertionFailure() << "media source " << i << " lists a club that is gone";
        }
    }
    // A database with nothing to check counts as a failure, so callers need at least one team move
    // and one listed club, even after the deletions.
    if (moves == 0 || listed == 0)
        return ::testing::AssertionFailure() << "no team move or no media club to look at";
    return ::testing::AssertionSuccess();
}

class ClubSweep : public BuiltFolderSuite<3000, 43>
{
protected:
    void TearDown() override { Database::Get()->Clear(); }
};

// After a load, every tenth club goes: its teams' moves go with them, media
// sources let go of it, and the saved folder loads back with nothing
// pointing at a club that is gone.
TEST_F(ClubSweep, DeletingEveryTenthClubLeavesNoMoveWithoutItsTeamAndNoStaleClub)
{
    Database& db = *Database::Get();
    ASSERT_TRUE(LoadEverything(db, s_folder->Path()));
    ASSERT_TRUE(MovesAndMediaClubsAreWhole(db));
    // The clubs are gathered before any is deleted, because the loop is bounded by the table's
    // count, which falls with each deletion.
    std::vector<Club*> doomed;
    for (uint32_t i = 0; i < db.GetClubTable()->GetCount(); i += 10)
        doomed.push_back(db.GetClubTable()->GetAt(static_cast<int32_t>(i)));
    // Indices 0, 10, 20 and so on give ten clubs only if the table holds at least 91.
    ASSERT_GE(doomed.size(), 10u);

    // One pair of sets spans the whole batch, so a reference that a later deletion leaves to an
    // earlier club is caught as well.
    const std::set<const void*> before = AllRecords(db);
    for (Club* club : doomed)
        db.DeleteRecord(club);
    const std::set<const void*> after = AllRecords(db);
    const DatabaseReferences refs(db);
    size_t gone = 0;
    for (const void* record : before) {
        if (after.count(record) == 0) {
            ++gone;
            EXPECT_EQ(refs.Holders(record), "") << record;
        }
    }
    // Each doomed club accounts for one missing record, so a larger number proves that cascades
    // deleted others.
    EXPECT_GT(gone, doomed.size()) << "their teams went too";
    EXPECT_TRUE(MovesAndMediaClubsAreWhole(db));

    TempFolder saved;
    ASSERT_TRUE(db.Save(wxFileName::DirName(saved.Path()), nullptr));
    Database again;
    ASSERT_TRUE(LoadEverything(again, saved.Path()));
    EXPECT_EQ(again.GetClubTable()->GetCount(), db.GetClubTable()->GetCount());
    EXPECT_EQ(again.GetStadiumChangeTable()->GetCount(), db.GetStadiumChangeTable()->GetCount());
    EXPECT_TRUE(MovesAndMediaClubsAreWhole(again));
}

} // namespace
