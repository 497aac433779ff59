/*
 * Checks loading, linking and saving of a whole people table through PersonTable. The fixture
 * fills the tables that people refer to, People describes one person per stream kind, and
 * TableBytes turns these into file bytes in a chosen order. The main test loads them shuffled,
 * resolves the pointers, checks the links and name counts, then saves and compares with an ordered
 * table at version 1143. References are numbers until ResolvePointers runs, and the target tables
 * must have their indices set before the save.
 */
#include "database/Database.h"
#include "people/ActualPerson.h"
#include "people/NonPlayingData.h"
#include "people/NonPlayingDataTable.h"
#include "people/PersonData.h"
#include "people/PersonDataTable.h"
#include "people/PersonName.h"
#include "people/PersonNameTable.h"
#include "people/PersonTable.h"
#include "people/Player.h"
#include "people/PlayingData.h"
#include "people/PlayingDataTable.h"
#include "people/RetiredPerson.h"
#include "world/City.h"
#include "world/CityTable.h"
#include "world/Club.h"
#include "world/ClubTable.h"
#include "world/Nation.h"
#include "world/NationTable.h"
#include "world/Team.h"
#include "world/TeamTable.h"

#include "PeopleFixtures.h"
#include "support/MemoryDataInput.h"
#include "support/StreamHelpers.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// The people table as people_db.dat holds it: per person its index, its
// kind byte and its body, in any order.
class PersonTableTest : public ::testing::Test
{
protected:
    // Called by the test framework and again by the main test for each version, so it has to start
    // from a cleared Database and leave the same state every time.
    void SetUp() override
    {
        Database& db = *Database::Get();
        db.Clear();
        db.GetNationTable()->AddRecord(new Nation);
        // Both name tables get Jan at index 0 and Berg at index 1, with counts of zero, so that
        // later counts come only from linked people.
        for (PersonNameTable* names : {db.GetFirstNameTable(), db.GetSecondNameTable()}) {
            for (const char* text : {"Jan", "Berg"}) {
                PersonName* name = names->FindOrAdd(text, nullptr);
                name->SetReferenceCount(0);
            }
        }
        // Table indices 0 to 3 and unique IDs 52 to 55 are kept apart on purpose of the lookup: a
        // reference by unique ID must not be met by an index.
        for (int i = 0; i < 4; ++i) {
            Club* club = new Club;
            club->SetUniqueID(52 + i); // the player part names club 55 by unique ID
            db.GetClubTable()->AddRecord(club);
        }
        db.GetTeamTable()->AddRecord(new Team);
        for (int i = 0; i < 3; ++i)
            db.GetCityTable()->AddRecord(new City);
        // Four of each are needed because the playing data of the default fields is index 3, the
        // last one.
        for (int i = 0; i < 4; ++i) {
            db.GetPersonDataTable()->AddRecord(new PersonData);
            db.GetPlayingDataTable()->AddRecord(new PlayingData);
            db.GetNonPlayingDataTable()->AddRecord(new NonPlayingData);
        }
        // References are written as the targets' table indices, which the
        // save sequence numbers first.
        for (BaseDatabaseTable* table :
             std::initializer_list<BaseDatabaseTable*>{db.GetNationTable(), db.GetFirstNameTable(),
                                                       db.GetSecondNameTable(), db.GetClubTable(), db.GetTeamTable(),
                                                       db.GetCityTable(), db.GetPersonDataTable(),
                                                       db.GetPlayingDataTable(), db.GetNonPlayingDataTable()})
            table->SetIndices(nullptr);
    }
    void TearDown() override { Database::Get()->Clear(); }

    // The kind is stored beside the fields because the table writes it before the body and it
    // decides which body layout follows.
    struct Entry
    {
        uint8_t kind;
        PersonFields fields;
    };

    // Five people, one of each stream kind; position i holds table index i.
    static std::vector<Entry> People()
    {
        std::vector<Entry> people;
        for (uint8_t kind = 1; kind <= 5; ++kind) {
            PersonFields f;
            f.type = kind;
            f.tableIndex = kind - 1;
            f.uniqueId = 100 + kind;
            // The official, kind 4, has no person data and so carries -1. Kinds 1 to 3 use records
            // 0 to 2.
            f.personData = kind == 4 ? -1 : kind - 1;
            f.firstName = 0;
            // Odd kinds take name 1 and even kinds name 0, which splits the four linked people
            // evenly, two for each second name.
            f.secondName = kind % 2;
            if (kind == 2) {
                f.contracts = {ForKind(0), ForKind(1)};
                // Both contracts point back at index 1, the table index of this very person.
                f.contracts[0].person = 1;
                f.contracts[1].person = 1;
                f.contracts[1].employer = 0;
                f.preferences = true;
            }
            if (kind == 3)
                f.jobPreferences = true;
            people.push_back({kind, f});
        }
        return people;
    }

    // The order list picks positions in people, while the index written is the entry's own. The
    // file can thus be shuffled without changing who belongs where.
    static std::vector<uint8_t> TableBytes(const std::vector<Entry>& people, const std::vector<int>& order,
                                           uint16_t version)
    {
        ByteBuilder b;
        for (int i : order) {
            const Entry& e = people[static_cast<size_t>(i)];
            b.I32(e.fields.tableIndex).U8(e.kind);
            // A retired body takes its names as text, so the name indices in the fields are left
            // out for kind 5.
            if (e.kind == 5)
                b.Append(RetiredBody(u"Ann", u"Berg", 0, version, e.fields.tableIndex, e.fields.uniqueId));
            else
                b.Append(PersonBody(e.fields, version));
        }
        return b.Get();
    }
};

TEST_F(PersonTableTest, PeopleOfEveryKindLoadInIndexOrderLinkAndSaveAtTheCurrentVersion)
{
    const std::vector<int> fileOrder = {3, 0, 4, 2, 1};
    for (uint16_t version : {uint16_t(1022), uint16_t(1105), uint16_t(1123), uint16_t(1143)}) {
        // The round before left its people and name counts in the Database, and the counts checked
        // below would otherwise add up.
        SetUp();
        auto people = People();
        Database& db = *Database::Get();
        PersonTable& table = *db.GetPersonTable();
        MemoryDataInput in(TableBytes(people, fileOrder, version), version);
        ASSERT_TRUE(table.LoadRecords(in.Stream(), 5, nullptr, true)) << version;
        EXPECT_TRUE(ConsumedExactly(in.Stream()));
        // The file began with index 3, so finding kind i + 1 at position i shows that people are
        // placed by their stored index and not by their order of arrival.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(i + 1, table.GetAt(i)->GetStreamKind()) << version;

        // The getters below would give null before this step, since loading stores only numbers.
        table.ResolvePointers(db, nullptr);
        auto* player = table.GetAt(1)->AsActualPerson();
        EXPECT_EQ(db.GetNationTable()->GetAt(0), player->GetNation());
        EXPECT_EQ(db.GetTeamTable()->GetAt(0), player->GetContractedTeam());
        EXPECT_EQ(db.GetPlayingDataTable()->GetAt(3), player->GetPlayer()->GetExistingPlayingData());
        // Counts rebuilt from the people that link each name.
        EXPECT_EQ(4, db.GetFirstNameTable()->GetAt(0)->GetReferenceCount());
        EXPECT_EQ(0, db.GetFirstNameTable()->GetAt(1)->GetReferenceCount());
        EXPECT_EQ(2, db.GetSecondNameTable()->GetAt(0)->GetReferenceCount());
        EXPECT_EQ(2, db.GetSecondNameTable()->GetAt(1)->GetReferenceCount());

        // Brings the expected fields to what a file of this version can give after conversion. At
        // 1022 all the changes apply, at 1123 none.
        for (Entry& e : people) {
            e.fields.jobPreferencesFromShortForm = version < 1026;
            e.fields.officialDateFromOldForm = version < 1067;
            if (version <= 1105) {
                e.fields.extraValue1 = -1;
                e.fields.extraValue2 = 0;
            }
        }
        const auto written = WriteBytes([&](BufferedDataOutputStream& out) {
            return table.SaveRecords(out, 5, nullptr, true);
        });
        // The save goes by table index and uses the current layout, whatever order and version
        // were loaded.
        const auto expected = TableBytes(people, {0, 1, 2, 3, 4}, 1143);
        EXPECT_TRUE(SameBytes(expected, written)) << version;
    }
}

TEST_F(PersonTableTest, ABadIndexOrKindFailsTheLoad)
{
    auto people = People();
    auto bytes = TableBytes(people, {0, 1, 2, 3, 4}, 1143);
    // Bytes 0 to 3 hold the first person's index, so byte 4 is the kind. One bad entry among five
    // is enough to fail the whole load.
    bytes[4] = 6; // the first kind byte
    MemoryDataInput in(bytes, 1143);
    EXPECT_FALSE(Database::Get()->GetPersonTable()->LoadRecords(in.Stream(), 5, nullptr, true));
}

} // namespace
