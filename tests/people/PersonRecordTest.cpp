/*
 * Checks how single people are read from bytes, written back and linked to the records they name.
 * A test builds a body with PersonBody or RetiredBody for some data version, reads it into an
 * object made by Person::Create, and compares getters and rewritten bytes with what version 1143
 * should hold. Reading leaves references as plain numbers; they become pointers only after LinkUp,
 * which needs the target tables filled first. The linked tests therefore share the one Database,
 * cleared before and after each of them.
 */
#include "database/Database.h"
#include "people/ActualPerson.h"
#include "people/ContractList.h"
#include "people/JobPreferences.h"
#include "people/NonPlayer.h"
#include "people/Official.h"
#include "people/PersonData.h"
#include "people/PersonDataTable.h"
#include "people/PersonName.h"
#include "people/PersonNameTable.h"
#include "people/PersonPreferences.h"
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

#include <memory>

namespace {

std::vector<uint8_t> Written(Person& person)
{
    // The result is the body alone: the table index and the kind byte that stand before it in a
    // people table are not part of it, so it can be compared directly with PersonBody or
    // RetiredBody.
    return WriteBytes([&](BufferedDataOutputStream& out) { return person.Write(out); });
}

// Gives a person only if the kind is known, the read succeeds and no byte is left over. The three
// failures all come back as null, so a caller's ASSERT_NE also proves that the body length was
// right for that version.
std::unique_ptr<Person> ReadPerson(uint8_t kind, const std::vector<uint8_t>& bytes, uint16_t version)
{
    std::unique_ptr<Person> person(Person::Create(kind));
    if (person == nullptr)
        return nullptr;
    MemoryDataInput in(bytes, version);
    if (!person->Read(in.Stream()) || !ConsumedExactly(in.Stream()))
        return nullptr;
    return person;
}

TEST(Person, CreateByStreamKind)
{
    // Runs past both ends of the valid range: 0, 6 and 7 must give null, 1 to 5 a person.
    for (int kind = 0; kind < 8; ++kind) {
        std::unique_ptr<Person> person(Person::Create(static_cast<uint8_t>(kind)));
        if (kind < 1 || kind > 5) {
            EXPECT_EQ(nullptr, person) << kind;
            continue;
        }
        ASSERT_NE(nullptr, person);
        EXPECT_EQ(kind, person->GetStreamKind());
        EXPECT_EQ(3, person->GetRecordType());
        EXPECT_EQ(1, person->GetDeleteRule());
        // Kind 5 is the retired person, which shares the base class but has no ActualPerson behind
        // it, so the cast must give null there.
        EXPECT_EQ(kind != 5, person->IsActualPerson());
        EXPECT_EQ(kind != 5, person->AsActualPerson() != nullptr);
    }
}

// The people table of people_db.dat: a kind byte that makes no person fails
// the load.
TEST(Person, KindsZeroAndSixFailTheLoad)
{
    // Kind 2 is the control: it carries the same body as the two bad kinds and must load, which
    // pins their failure on the kind byte.
    for (uint8_t kind : {uint8_t(0), uint8_t(6), uint8_t(2)}) {
        PersonTable table;
        PersonFields f;
        const auto bytes = ByteBuilder().I32(0).U8(kind).Append(PersonBody(f, 1143)).Get();
        MemoryDataInput in(bytes, 1143);
        EXPECT_EQ(kind == 2, table.LoadRecords(in.Stream(), 1, nullptr, true)) << int(kind);
    }
}

struct VersionCase
{
    uint16_t version;
    bool extraValues;
};

TEST(ActualPerson, BodiesOfEveryTypeAndVersionComeBackInTheCurrentForm)
{
    // Several of these are neighbours, such as 1105 and 1106, so that both sides of a format
    // change are read.
    const uint16_t versions[] = {1020, 1021, 1022, 1026, 1032, 1033, 1069, 1070, 1105, 1106, 1123, 1124, 1143};
    for (uint8_t type = 1; type <= 4; ++type) {
        for (uint16_t version : versions) {
            PersonFields f;
            f.type = type;
            f.contracts = {ForKind(0), ForKind(1)};
            f.preferences = true;
            f.jobPreferences = true;
            auto person = ReadPerson(type, PersonBody(f, version), version);
            ASSERT_NE(nullptr, person) << int(type) << " at " << version;
            ActualPerson* actual = person->AsActualPerson();
            EXPECT_EQ(type, actual->GetPersonType());
            // Type 3 is the combined case: it has both a player and a non-player part, while types
            // 1 and 2 have one of them and type 4 has just the official part.
            EXPECT_EQ(type == 2 || type == 3, actual->GetPlayer() != nullptr);
            EXPECT_EQ(type == 1 || type == 3, actual->GetNonPlayer() != nullptr);
            EXPECT_EQ(type == 4, actual->GetOfficial() != nullptr);
            ASSERT_NE(nullptr, actual->GetContracts());
            EXPECT_EQ(2u, actual->GetContracts()->GetCount());
            EXPECT_NE(nullptr, actual->GetPreferences());
            ASSERT_NE(nullptr, actual->GetJobPreferences());
            EXPECT_EQ(0xC001, actual->GetFlags());
            EXPECT_EQ(500, actual->GetUniqueID());
            EXPECT_EQ(ShortDate(200, 1990), actual->GetDateOfBirth());
            EXPECT_EQ(13, actual->GetU21InternationalAppearances());
            EXPECT_EQ(1, actual->GetClubJob());

            // The expected bytes start from the same fields and are then adjusted for what an
            // older file could not supply. At 1022 all three adjustments apply, at 1069 only the
            // extra values fall back to -1 and 0, and from 1106 on the fields come back unchanged.
            PersonFields current = f;
            current.jobPreferencesFromShortForm = version < 1026;
            current.officialDateFromOldForm = version < 1067;
            if (version <= 1105) {
                current.extraValue1 = -1;
                current.extraValue2 = 0;
            }
            EXPECT_EQ(PersonBody(current, 1143), Written(*person)) << int(type) << " at " << version;
        }
    }
}

TEST(ActualPerson, TrailingBytesOnlyForTypeThree)
{
    PersonFields f;
    f.type = 3;
    const auto withJobs = PersonBody(f, 1143);
    auto person = ReadPerson(3, withJobs, 1143);
    ASSERT_NE(nullptr, person);
    EXPECT_EQ(withJobs, Written(*person));
    f.type = 2;
    const auto player = PersonBody(f, 1143);
    // A type 3 body exceeds a type 2 body by the 24 bytes of the non-player part and by 2 trailing
    // bytes.
    EXPECT_EQ(withJobs.size() - 24 - 2, player.size());
}

TEST(ActualPerson, ObsoleteFieldsRefuseOtherValues)
{
    struct Case
    {
        uint16_t version;
        int32_t oldIndex;
        bool ok;
    };
    // At 1020 an old index of 5 does no harm. From 1021 on the value has to be -1: 0 and -2 are
    // both refused.
    const Case cases[] = {{1020, 5, true}, {1021, -1, true}, {1021, 0, false}, {1022, 0, false}, {1143, -2, false}};
    for (const Case& c : cases) {
        PersonFields f;
        f.oldIndex = c.oldIndex;
        std::unique_ptr<Person> person(Person::Create(2));
        MemoryDataInput in(PersonBody(f, c.version), c.version);
        // A read that succeeds but leaves bytes behind counts as refused too.
        EXPECT_EQ(c.ok, person->Read(in.Stream()) && ConsumedExactly(in.Stream())) << c.version;
    }
    // One byte of each fixed field after the parts, flipped.
    PersonFields f;
    f.type = 1;
    const auto body = PersonBody(f, 1143);
    // A type 1 body begins with its 24-byte non-player part, so the offsets below are shifted by
    // that much: 34 becomes byte 58 and 113 becomes byte 137.
    const size_t nonPlayer = 24;
    // Offsets after the part: the word after the full name, the zero bytes
    // and words around the person data, the list of contracts and the
    // nation date joined, and the -1 and null-date fields near the end.
    const size_t fixedOffsets[] = {34, 73, 82, 83, 87, 92, 95, 97, 99, 104, 105, 109, 113};
    std::vector<size_t> fixedBytes;
    for (size_t offset : fixedOffsets)
        fixedBytes.push_back(nonPlayer + offset);
    for (size_t at : fixedBytes) {
        auto broken = body;
        // Flipping one bit spoils zero bytes and -1 fields alike: 0x00 turns into 0x02 and 0xFF
        // into 0xFD. The copy is taken afresh for each offset, so a failure belongs to that byte
        // alone.
        broken[at] ^= 0x02;
        std::unique_ptr<Person> person(Person::Create(1));
        MemoryDataInput in(broken, 1143);
        EXPECT_FALSE(person->Read(in.Stream()) && ConsumedExactly(in.Stream())) << at;
    }
}

// Any cut in a body fails the read, and the half-read person, whose
// references hold only numbers, is destroyed without following them.
TEST(ActualPerson, ATruncatedBodyFailsAndIsDestroyedCleanly)
{
    for (uint8_t type = 1; type <= 4; ++type) {
        PersonFields f;
        f.type = type;
        // The optional parts are switched on so that cuts also fall inside the contracts and both
        // kinds of preferences.
        f.contracts = {ForKind(0)};
        f.preferences = f.jobPreferences = true;
        EXPECT_TRUE(EveryTruncationFails(PersonBody(f, 1143), [type](BufferedDataInputStream& in) {
            std::unique_ptr<Person> person(Person::Create(type));
            return person->Read(in);
        })) << int(type);
    }
}

TEST(ActualPerson, UnlinkedReferencesAreNumbersNotRecords)
{
    PersonFields f;
    f.commonName = 2;
    auto person = ReadPerson(2, PersonBody(f, 1143), 1143);
    ASSERT_NE(nullptr, person);
    ActualPerson* actual = person->AsActualPerson();
    EXPECT_EQ(nullptr, actual->GetNation());
    EXPECT_EQ(nullptr, actual->GetPersonData());
    EXPECT_EQ(nullptr, actual->GetContractedTeam());
    EXPECT_EQ(wxString(), actual->GetFirstName());
    // The text is set beforehand to show that a failing GetName leaves its output argument
    // untouched.
    wxString name = "kept";
    EXPECT_FALSE(actual->GetName(name));
    EXPECT_EQ(wxString("kept"), name);
}

// Fills the tables with just enough records for the indices that a default PersonFields body
// names. Tests keep pointers to the records they compare against.
class LinkedPersonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Database& db = *Database::Get();
        // The Database is shared by the whole test program, so records left by another test would
        // shift the indices used here.
        db.Clear();
        nation = new Nation;
        db.GetNationTable()->AddRecord(nation);
        first = db.GetFirstNameTable()->FindOrAdd("Jan", nation);
        second = db.GetSecondNameTable()->FindOrAdd("Berg", nation);
        // The counts start from zero so that the 1 found after linking can only come from the
        // person under test.
        first->SetReferenceCount(0);
        second->SetReferenceCount(0);
        // Four clubs make index 3 valid, the linked club of the default fields. The two cities and
        // four playing data records below likewise reach up to indices 1 and 3.
        for (int i = 0; i < 4; ++i)
            db.GetClubTable()->AddRecord(new Club);
        team = new Team;
        db.GetTeamTable()->AddRecord(team);
        data = new PersonData;
        db.GetPersonDataTable()->AddRecord(data);
        for (int i = 0; i < 2; ++i)
            db.GetCityTable()->AddRecord(new City);
        for (int i = 0; i < 4; ++i)
            db.GetPlayingDataTable()->AddRecord(new PlayingData);
    }
    void TearDown() override { Database::Get()->Clear(); }

    Nation* nation = nullptr;
    PersonName* first = nullptr;
    PersonName* second = nullptr;
    Team* team = nullptr;
    PersonData* data = nullptr;
};

TEST_F(LinkedPersonTest, LinkUpResolvesEveryReferenceAndCountsTheNames)
{
    PersonFields f;
    // The second-name table holds a single record here, so index 0 is the only one that can
    // resolve.
    f.secondName = 0;
    f.contracts = {ForKind(0)};
    // The person and the employer are table indices: 0 is the place this person takes in the
    // cleared people table, 1 is the second club.
    f.contracts[0].person = 0;
    f.contracts[0].employer = 1;
    auto person = ReadPerson(2, PersonBody(f, 1143), 1143);
    ASSERT_NE(nullptr, person);
    // The table gets the pointer next, so the unique_ptr must let go of it or it would delete a
    // record the table still lists.
    Person* raw = person.release();
    Database& db = *Database::Get();
    // This has to come before LinkUp, because the contract looks for its person at index 0 of the
    // people table.
    db.GetPersonTable()->AddRecord(raw);
    ActualPerson* actual = raw->AsActualPerson();
    actual->LinkUp(db);
    EXPECT_EQ(nation, actual->GetNation());
    EXPECT_EQ(db.GetClubTable()->GetAt(3), actual->GetLinkedClub());
    EXPECT_EQ(team, actual->GetContractedTeam());
    EXPECT_EQ(nullptr, actual->GetNationalTeam());
    EXPECT_EQ(data, actual->GetPersonData());
    EXPECT_EQ(db.GetCityTable()->GetAt(1), actual->GetCityOfBirth());
    EXPECT_EQ(db.GetPlayingDataTable()->GetAt(3), actual->GetPlayer()->GetExistingPlayingData());
    Contract* contract = actual->GetContracts()->GetAt(0);
    EXPECT_EQ(raw, contract->GetPerson());
    EXPECT_EQ(db.GetClubTable()->GetAt(1), contract->GetClub());
    EXPECT_EQ(1, first->GetReferenceCount());
    EXPECT_EQ(1, second->GetReferenceCount());
    // GetName fills an argument instead of returning the text, hence the lambda called on the
    // spot. The second name comes first, then a comma and the first name.
    EXPECT_EQ(wxString("Berg, Jan"), [&] {
        wxString name;
        actual->GetName(name);
        return name;
    }());
}

// A retired person holds its names as text in the body, so nothing has to be linked before
// GetFirstName works. The reserved value 7 is accepted on reading but comes back as 0 when
// written.
TEST(RetiredPerson, BodyByVersion)
{
    const struct
    {
        uint16_t version;
        uint8_t reserved;
    } cases[] = {{1123, 0}, {1124, 0}, {1143, 7}};
    for (const auto& c : cases) {
        const auto body = RetiredBody(u"Ann", u"Berg", c.reserved, c.version);
        auto person = ReadPerson(5, body, c.version);
        ASSERT_NE(nullptr, person) << c.version;
        auto* retired = static_cast<RetiredPerson*>(person.get());
        EXPECT_EQ(wxString("Ann"), retired->GetFirstName());
        EXPECT_EQ(0x4001, retired->GetFlags());
        EXPECT_EQ(RetiredBody(u"Ann", u"Berg", 0, 1143), Written(*person));
    }
    auto bad = RetiredBody(u"Ann", u"Berg", 0, 1123);
    // Unlike the reserved byte, this word is checked: a single 1 in it makes the read fail.
    bad[bad.size() - 9] = 1; // the obsolete word
    std::unique_ptr<Person> person(Person::Create(5));
    MemoryDataInput in(bad, 1123);
    EXPECT_FALSE(person->Read(in.Stream()));
    EXPECT_TRUE(EveryTruncationFails(RetiredBody(u"Ann", u"Berg", 0, 1143), [](BufferedDataInputStream& s) {
        RetiredPerson retired;
        return retired.Read(s);
    }));
}

} // namespace
