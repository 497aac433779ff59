/*
 * Loads a folder made by the database builder and checks that the links between its records
 * survive deletions and saves. Each test fills its own Database from the shared folder and saves
 * only into a temporary one, so no test changes what the next one loads. Helpers collect the
 * records that others refer to as bare addresses; the deletion tests remove a record and then look
 * for its address among what is still referred to. The saved result is loaded into another
 * Database to show that the files agree with the memory they came from.
 */
#include "database/Database.h"

#include "people/Person.h"
#include "people/PersonName.h"
#include "people/PersonNameTable.h"
#include "people/PersonTable.h"
#include "world/City.h"
#include "world/CityTable.h"
#include "world/Club.h"
#include "world/ClubTable.h"
#include "world/CompetitionHistory.h"
#include "world/CompetitionRegisteredTeam.h"
#include "world/FutureRegen.h"
#include "world/FutureRegenArray.h"
#include "world/InternationalFriendly.h"
#include "world/NationTransferPreference.h"
#include "world/NationTransferPreferenceArray.h"
#include "world/NationWorldclassPlayer.h"
#include "world/Stadium.h"
#include "world/StadiumTable.h"
#include "world/Team.h"
#include "world/TeamTable.h"

#include "support/BuiltFolder.h"
#include "support/TempFolder.h"
#include "tools/builder/DatabaseBuilder.h"
#include "world/Award.h"
#include "world/AwardHistory.h"
#include "world/AwardHistoryTable.h"
#include "world/AwardTable.h"
#include "world/Competition.h"
#include "world/CompetitionHistoryTable.h"
#include "world/CompetitionRegisteredTeamArray.h"
#include "world/CompetitionTable.h"
#include "world/InternationalFriendlyTable.h"
#include "world/NationTable.h"
#include "world/NationWorldclassPlayerArray.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

namespace {

// A small database made by the builder, shared by the tests below.
class BuiltWorld : public BuiltFolderSuite<30, 11>
{
};

// History lines whose award is not one of the table's awards; compared as
// pointers only, so that a line left pointing at a deleted award shows
// without being followed.
size_t HistoriesOfLostAwards(const Database& db)
{
    // Only awards still in the table go into the set, so a line without any award counts as lost
    // too.
    std::set<const Award*> awards;
    for (uint32_t i = 0; i < db.GetAwardTable()->GetCount(); ++i)
        awards.insert(db.GetAwardTable()->GetAt(static_cast<int32_t>(i)));
    size_t lost = 0;
    const AwardHistoryTable& histories = *db.GetAwardHistoryTable();
    for (uint32_t i = 0; i < histories.GetCount(); ++i)
        lost += awards.count(histories.GetAt(static_cast<int32_t>(i))->GetAward()) == 0 ? 1 : 0;
    return lost;
}


// Every record that nations, friendlies, competitions, awards and their
// history lines refer to, as pointers that are only compared.
std::set<const void*> NationAndTrophyReferences(const Database& db)
{
    std::set<const void*> targets;
    const NationTable& nations = *db.GetNationTable();
    for (uint32_t i = 0; i < nations.GetCount(); ++i) {
        const Nation* nation = nations.GetAt(static_cast<int32_t>(i));
        targets.insert({nation->GetCapitalCity(), nation->GetStoredStadium(), nation->GetStadium()});
        for (size_t t = 0; t < nation->GetTeamCount(); ++t)
            targets.insert(nation->GetTeam(t));
        // A nation without such a list gives nullptr, so the loop condition has to test the
        // pointer before it asks for the count. The loops over regens and registered teams depend
        // on the same order.
        const NationWorldclassPlayerArray* famous = nation->GetWorldclassPlayerList();
        for (size_t p = 0; famous != nullptr && p < famous->GetCount(); ++p)
            targets.insert(famous->GetAt(p)->GetPlayer());
        for (int list = 0; list < 2; ++list) {
            const FutureRegenArray* regens = nation->GetFutureRegens(list);
            for (size_t r = 0; regens != nullptr && r < regens->GetCount(); ++r)
                targets.insert(regens->GetAt(r)->GetClub());
        }
    }
    const InternationalFriendlyTable& friendlies = *db.GetInternationalFriendlyTable();
    for (uint32_t i = 0; i < friendlies.GetCount(); ++i)
        targets.insert(friendlies.GetAt(static_cast<int32_t>(i))->GetStadium());
    const CompetitionTable& competitions = *db.GetCompetitionTable();
    for (uint32_t i = 0; i < competitions.GetCount(); ++i) {
        const Competition* competition = competitions.GetAt(static_cast<int32_t>(i));
        const CompetitionRegisteredTeamArray* teams = competition->GetRegisteredTeams();
        for (size_t t = 0; teams != nullptr && t < teams->GetCount(); ++t)
            targets.insert(teams->GetAt(t)->GetTeam());
    }
    const CompetitionHistoryTable& seasons = *db.GetCompetitionHistoryTable();
    for (uint32_t i = 0; i < seasons.GetCount(); ++i) {
        const CompetitionHistory* season = seasons.GetAt(static_cast<int32_t>(i));
        targets.insert(season->GetStadium());
        for (int place = 0; place < CompetitionHistory::kTeamCount; ++place)
            targets.insert(season->GetTeam(place));
    }
    const AwardHistoryTable& winners = *db.GetAwardHistoryTable();
    for (uint32_t i = 0; i < winners.GetCount(); ++i) {
        const AwardHistory* year = winners.GetAt(static_cast<int32_t>(i));
        // A place can be held by a person and name a club, and deleting either must clear its own
        // reference, so both are collected.
        for (int place = 0; place < AwardHistory::kPlaceCount; ++place)
            targets.insert({year->GetPlaced(place), year->GetPlacedClub(place)});
    }
    // References that are not set come in as nullptr. Removing it once here saves a check at each
    // insert and keeps it from passing as a record.
    targets.erase(nullptr);
    return targets;
}

// The record of the table that these kinds refer to most, among those the
// test accepts.
DatabaseRecord* MostReferred(const Database& db, const BaseDatabaseTable& table,
                             const std::function<bool(DatabaseRecord*)>& accept)
{
    // Built once before the loop, because collecting the references walks several whole tables.
    const std::set<const void*> targets = NationAndTrophyReferences(db);
    DatabaseRecord* best = nullptr;
    for (uint32_t i = 0; i < table.GetCount(); ++i) {
        DatabaseRecord* record = table.GetRecord(static_cast<int32_t>(i));
        // The set tells whether a record is referred to, not how often. The first accepted record
        // is taken at once and gives way only if it is not in the set and a later one is. The
        // result is thus the first accepted record with a reference, failing that the first
        // accepted one, or nullptr if none is accepted.
        if (accept(record) && (best == nullptr || (targets.count(record) > 0 && targets.count(best) == 0)))
            best = record;
    }
    return best;
}

} // namespace

// Keeps the deletion tests meaningful: on a database without these records and lists they would
// have nothing to clean up and could pass for that reason alone.
TEST_F(BuiltWorld, HoldsNationsFriendliesCompetitionsAndAwardsWithTheirLists)
{
    Database db;
    ASSERT_TRUE(LoadEverything(db, s_folder->Path()));
    EXPECT_GT(db.GetNationTable()->GetCount(), 0u);
    EXPECT_GT(db.GetInternationalFriendlyTable()->GetCount(), 0u);
    EXPECT_GT(db.GetCompetitionHistoryTable()->GetCount(), 0u);
    EXPECT_GT(db.GetAwardHistoryTable()->GetCount(), 0u);
    size_t registered = 0;
    for (uint32_t i = 0; i < db.GetCompetitionTable()->GetCount(); ++i) {
        const Competition* competition = db.GetCompetitionTable()->GetAt(static_cast<int32_t>(i));
        // The list may be missing altogether, which counts as no teams.
        registered += competition->GetRegisteredTeams() != nullptr ? competition->GetRegisteredTeams()->GetCount() : 0;
    }
    EXPECT_GT(registered, 0u);
    size_t listed = 0;
    for (uint32_t i = 0; i < db.GetAwardTable()->GetCount(); ++i)
        listed += db.GetAwardTable()->GetAt(static_cast<int32_t>(i))->GetHistoryCount();
    // The lists of all awards together must be as long as the table. A line attached to no award
    // makes the sum too small, one listed twice makes it too large.
    EXPECT_EQ(listed, db.GetAwardHistoryTable()->GetCount());
    // The winners and famous players are people of the database.
    size_t winners = 0;
    for (uint32_t i = 0; i < db.GetAwardHistoryTable()->GetCount(); ++i)
        winners += db.GetAwardHistoryTable()->GetAt(static_cast<int32_t>(i))->GetPlaced(0) != nullptr ? 1 : 0;
    EXPECT_GT(winners, 0u);
    size_t famous = 0;
    for (uint32_t i = 0; i < db.GetNationTable()->GetCount(); ++i) {
        const Nation* nation = db.GetNationTable()->GetAt(static_cast<int32_t>(i));
        const NationWorldclassPlayerArray* players = nation->GetWorldclassPlayerList();
        famous += players != nullptr ? players->GetCount() : 0;
    }
    EXPECT_GT(famous, 0u);
}

// Every award in turn, each time in a freshly loaded database: nothing
// names it afterwards, and the saved folder loads again without it.
TEST_F(BuiltWorld, DeletingAnyAwardLeavesNoReferenceToIt)
{
    // This database only supplies the number of awards. Each round loads its own, so award n is
    // still at position n and an earlier deletion cannot hide a leftover.
    Database probe;
    ASSERT_TRUE(LoadEverything(probe, s_folder->Path()));
    const uint32_t awards = probe.GetAwardTable()->GetCount();
    ASSERT_GT(awards, 0u);
    for (uint32_t n = 0; n < awards; ++n) {
        Database db;
        ASSERT_TRUE(LoadEverything(db, s_folder->Path()));
        Award* award = db.GetAwardTable()->GetAt(static_cast<int32_t>(n));
        // The id and the expected count are taken now because the award may not be used after
        // DeleteRecord. With 40 lines in the table and 3 of them the award's, 37 must remain.
        const int32_t id = award->GetUniqueID();
        const uint32_t histories = db.GetAwardHistoryTable()->GetCount() - award->GetHistoryCount();
        db.DeleteRecord(award);
        EXPECT_EQ(db.GetAwardTable()->FindByID(id), nullptr) << n;
        EXPECT_EQ(db.GetAwardTable()->GetCount(), awards - 1) << n;
        EXPECT_EQ(db.GetAwardHistoryTable()->GetCount(), histories) << n;
        // The count alone would not notice if another award's lines had been removed in place of
        // this one's.
        EXPECT_EQ(HistoriesOfLostAwards(db), 0u) << n;

        TempFolder saved;
        ASSERT_TRUE(db.Save(wxFileName::DirName(saved.Path()), nullptr)) << n;
        // A second, empty database shows what really reached the files; the one in memory would
        // still look right if the save had left something out.
        Database again;
        ASSERT_TRUE(LoadEverything(again, saved.Path())) << n;
        EXPECT_EQ(again.GetAwardTable()->FindByID(id), nullptr) << n;
        EXPECT_EQ(again.GetAwardHistoryTable()->GetCount(), histories) << n;
        EXPECT_EQ(HistoriesOfLostAwards(again), 0u) << n;
    }
}

// A save sorts the name tables by nation before the nations' ranges are
// computed, so the ranges describe the order written, and read back so.
TEST_F(BuiltWorld, SavedNameRangesDescribeTheSortedNameTables)
{
    Database db;
    ASSERT_TRUE(LoadEverything(db, s_folder->Path()));
    NationTable& nations = *db.GetNationTable();
    ASSERT_GE(nations.GetCount(), 2u);
    Nation* first = nations.GetAt(0);
    Nation* second = nations.GetAt(1);
    PersonNameTable& names = *db.GetFirstNameTable();
    const uint32_t before = names.GetCount();
    // The names go in out of nation order, with one of no nation among them, so the second
    // nation's names cannot form one run unless the save sorts them. The cast on nullptr is needed
    // because the elements of a braced list in a range-for must share one type.
    for (Nation* nation : {second, static_cast<Nation*>(nullptr), first, second}) {
        auto* name = new PersonName;
        ASSERT_TRUE(name->CreateNew());
        name->SetText("Name");
        name->SetNation(nation);
        names.AddRecord(name);
    }
    TempFolder saved;
    ASSERT_TRUE(db.Save(wxFileName::DirName(saved.Path()), nullptr));

    Database again;
    ASSERT_TRUE(LoadEverything(again, saved.Path()));
    const PersonNameTable& read = *again.GetFirstNameTable();
    // The four added names must all survive, including the one without a nation, which belongs to
    // neither of the ranges checked below.
    ASSERT_EQ(read.GetCount(), before + 4);
    for (int n = 0; n < 2; ++n) {
        const Nation* nation = again.GetNationTable()->GetAt(n);
        const int32_t start = nation->GetNameStart(Nation::kFirstNames);
        const int32_t count = nation->GetNameCount(Nation::kFirstNames);
        // Both nations were given a name above, so an unset start or an empty range is already
        // wrong.
        ASSERT_GE(start, 0) << n;
        ASSERT_GE(count, 1) << n;
        for (int32_t i = 0; i < static_cast<int32_t>(read.GetCount()); ++i) {
            // The range excludes its end: start 5 and count 3 cover 5, 6 and 7. Comparing the two
            // conditions for equality checks both directions, so a foreign name inside the range
            // fails as much as one of the nation's names outside it.
            const bool inRun = i >= start && i < start + count;
            EXPECT_EQ(read.GetAt(i)->GetNation() == nation, inRun) << n << " at " << i;
        }
    }
}

// A deleted stadium, city, club (with its teams), club team or person is
// left by every nation, friendly, competition and award, and the folder
// saved afterwards loads.
TEST_F(BuiltWorld, DeletionsLeaveNoReferenceInNationsFriendliesCompetitionsAndAwards)
{
    auto any = [](DatabaseRecord*) { return true; };
    // The table is given as a function because each case loads its own Database inside the loop.
    // The accept test narrows the choice; only the club team case uses it, taking records of type
    // 5 from the team table.
    const struct
    {
        const char* kind;
        std::function<const BaseDatabaseTable&(const Database&)> table;
        std::function<bool(DatabaseRecord*)> accept;
    } cases[] = {
        {"stadium", [](const Database& db) -> const BaseDatabaseTable& { return *db.GetStadiumTable(); }, any},
        {"city", [](const Database& db) -> const BaseDatabaseTable& { return *db.GetCityTable(); }, any},
        {"club", [](const Database& db) -> const BaseDatabaseTable& { return *db.GetClubTable(); }, any},
        {"club team", [](const Database& db) -> const BaseDatabaseTable& { return *db.GetTeamTable(); },
         [](DatabaseRecord* r) { return r->GetRecordType() == 5; }},
        {"person", [](const Database& db) -> const BaseDatabaseTable& { return *db.GetPersonTable(); }, any},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Database db;
        ASSERT_TRUE(LoadEverything(db, s_folder->Path()));
        DatabaseRecord* record = MostReferred(db, c.table(db), c.accept);
        ASSERT_NE(record, nullptr);
        // MostReferred can fall back to a record that nothing refers to. Deleting that one would
        // prove nothing, so the test stops here instead.
        ASSERT_GT(NationAndTrophyReferences(db).count(record), 0u) << "the clean-ups have work";
        // A club takes its teams with it, so their addresses are collected while the club can
        // still be asked for them.
        std::vector<const void*> gone = {record};
        if (auto* club = dynamic_cast<Club*>(record)) {
            for (size_t t = 0; t < club->GetTeamCount(); ++t)
                gone.push_back(club->GetTeam(t));
        }
        const uint32_t before = c.table(db).GetCount();
        db.DeleteRecord(record);
        // Only the table the record came from is counted. A club's teams are in another table, so
        // the club table also shrinks by exactly one.
        ASSERT_EQ(c.table(db).GetCount(), before - 1);
        // Collected afresh after the deletion. The addresses in gone are only looked up here,
        // never followed, since the objects behind them have been deleted.
        const std::set<const void*> targets = NationAndTrophyReferences(db);
        for (const void* deleted : gone)
            EXPECT_EQ(targets.count(deleted), 0u);

        TempFolder saved;
        ASSERT_TRUE(db.Save(wxFileName::DirName(saved.Path()), nullptr));
        Database again;
        // A failed load is reported without ending the test, so the remaining kinds are still
        // tried.
        EXPECT_TRUE(LoadEverything(again, saved.Path()));
    }
}
