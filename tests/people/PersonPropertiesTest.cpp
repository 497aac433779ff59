/*
 * Checks what a person reports about itself: its names in several forms, its age, the values
 * behind four-letter property codes, and the sections shown for it. It also checks how the person
 * type decides which data records exist. Many cases put the person in the global Database, because
 * names, playing data and personal data live in tables there and are counted. The load options
 * belong to that Database as well, so they are reset after each test.
 */
#include "core/DBSectionArray.h"
#include "core/PropertyValue.h"
#include "database/Database.h"
#include "people/ActualPerson.h"
#include "people/NonPlayer.h"
#include "people/NonPlayingDataTable.h"
#include "people/Official.h"
#include "people/PersonData.h"
#include "people/PersonDataTable.h"
#include "people/PersonName.h"
#include "people/PersonNameTable.h"
#include "people/PersonTable.h"
#include "people/Player.h"
#include "people/PlayingData.h"
#include "people/PlayingDataTable.h"
#include "people/RetiredPerson.h"
#include "world/Nation.h"
#include "world/NationTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Sets up people and nations in the global Database and wraps the getters that fill an argument,
// so that a test can compare their results directly.
class PersonPropertiesTest : public ::testing::Test
{
protected:
    void SetUp() override { Database::Get()->Clear(); }
    void TearDown() override
    {
        // The sections test turns both options on. Left on, they would add history sections to the
        // lists that later tests expect.
        Database::Get()->SetLoadPlayingHistories(false);
        Database::Get()->SetLoadNonPlayingHistories(false);
        Database::Get()->Clear();
    }

    // The tests below show the types: 1 is a non-player, 2 a player, 3 both at once and 4 an
    // official. CreateNew runs before the person joins the table, and the test keeps only a plain
    // pointer.
    ActualPerson* NewPerson(uint8_t type)
    {
        ActualPerson* person = new ActualPerson(type);
        person->CreateNew();
        Database::Get()->GetPersonTable()->AddRecord(person);
        return person;
    }

    Nation* NewNation()
    {
        Nation* nation = new Nation;
        nation->CreateNew();
        Database::Get()->GetNationTable()->AddRecord(nation);
        return nation;
    }

    // Drops the getter's result. The string starts empty, so a getter that fails without touching
    // it shows up as an empty name.
    static wxString Name(const DatabaseRecord& record)
    {
        wxString name;
        record.GetName(name);
        return name;
    }
    static wxString DisplayName(const Person& person)
    {
        wxString name;
        person.GetFullDisplayName(name);
        return name;
    }
    // Returns the codes in the order the sections were added, so the comparisons below check the
    // order as well as the set.
    static std::vector<uint32_t> SectionCodes(const DatabaseRecord& record)
    {
        DBSectionArray sections(nullptr);
        EXPECT_TRUE(record.GetSections(sections));
        std::vector<uint32_t> codes;
        for (size_t i = 0; i < sections.GetCount(); ++i)
            codes.push_back(sections.GetAt(i)->GetCode());
        return codes;
    }
};

// The list form is "second, first", the display form "first second", and a common name replaces
// the list form only.
TEST_F(PersonPropertiesTest, NamesInTheirThreeForms)
{
    ActualPerson* person = NewPerson(2);
    // The start value proves that a failing GetName leaves its argument alone.
    wxString name = "kept";
    EXPECT_FALSE(person->GetName(name));
    EXPECT_EQ(wxString("kept"), name);
    PropertyValue value;
    // The property takes a different line from GetName: it answers even without a name, with a
    // fixed text.
    EXPECT_TRUE(person->GetProperty(vex::FourCC("name"), value));
    EXPECT_EQ(wxString("No Name"), value.GetString());

    person->SetSecondName("Berg");
    // With one name set, neither form may carry a stray comma or space.
    EXPECT_EQ(wxString("Berg"), Name(*person));
    EXPECT_EQ(wxString("Berg"), DisplayName(*person));
    person->SetFirstName("Jan");
    EXPECT_EQ(wxString("Berg, Jan"), Name(*person));
    EXPECT_EQ(wxString("Jan Berg"), DisplayName(*person));
    wxString both;
    EXPECT_TRUE(person->GetFirstAndSecondName(both));
    EXPECT_EQ(wxString("Jan Berg"), both);
    person->SetCommonName("Janek");
    EXPECT_EQ(wxString("Janek"), Name(*person));
    EXPECT_EQ(wxString("Jan Berg"), DisplayName(*person));
    // With both names empty, the display form falls back to the common name.
    person->SetFirstName("");
    person->SetSecondName("");
    EXPECT_EQ(wxString("Janek"), DisplayName(*person));
    // Setting an empty name gives up the shared record. Jan had one user, so the table is empty
    // again.
    EXPECT_EQ(0u, Database::Get()->GetFirstNameTable()->GetCount());
}

// Name records are shared within one nation, so a person who changes nation has to move to a
// record of the new nation.
TEST_F(PersonPropertiesTest, NamesAreSharedPerNationAndMoveWithIt)
{
    Nation* home = NewNation();
    Nation* abroad = NewNation();
    ActualPerson* a = NewPerson(2);
    ActualPerson* b = NewPerson(2);
    a->SetNation(home);
    b->SetNation(home);
    a->SetFirstName("Jan");
    b->SetFirstName("Jan");
    PersonNameTable& firstNames = *Database::Get()->GetFirstNameTable();
    ASSERT_EQ(1u, firstNames.GetCount());
    PersonName* shared = a->GetFirstNameRecord();
    EXPECT_EQ(shared, b->GetFirstNameRecord());
    EXPECT_EQ(2, shared->GetReferenceCount());

    // The person leaves the shared record, whose count drops from 2 to 1, and gets one under the
    // new nation with the same text. That makes two records for a while.
    a->SetNation(abroad);
    EXPECT_EQ(abroad, a->GetNation());
    EXPECT_EQ(2u, firstNames.GetCount());
    EXPECT_EQ(1, shared->GetReferenceCount());
    EXPECT_EQ(abroad, a->GetFirstNameRecord()->GetNation());
    EXPECT_EQ(wxString("Jan"), a->GetFirstName());

    b->SetNation(abroad);
    EXPECT_EQ(1u, firstNames.GetCount()); // the old record lost its last user
    // The second person joins the record the first one made abroad instead of creating another.
    EXPECT_EQ(a->GetFirstNameRecord(), b->GetFirstNameRecord());
}

TEST_F(PersonPropertiesTest, MatchingFoldsAccentsOfTheStoredNames)
{
    ActualPerson* person = NewPerson(2);
    // Decoding the literal as UTF-8 explicitly keeps the accents independent of the system's
    // locale.
    person->SetCommonName(wxString::FromUTF8("Zoë Ångström"));
    // The searched texts are already lower case and free of accents, so all the folding tested
    // here happens on the stored names.
    EXPECT_TRUE(person->MatchesName("angst"));
    EXPECT_TRUE(person->MatchesName("zoe"));
    EXPECT_FALSE(person->MatchesName("berg"));
    person->SetFirstName("Jan");
    person->SetSecondName("Berg");
    EXPECT_TRUE(person->MatchesName("jan berg"));
    EXPECT_FALSE(person->MatchesName("berg, jan")); // the display name is the common name
    // Without a common name the display name is "second, first" again, so the search that failed
    // above now succeeds.
    person->SetCommonName("");
    EXPECT_TRUE(person->MatchesName("berg, jan"));
    person->SetFullName(wxString::FromUTF8("Jan Émile Berg"));
    EXPECT_TRUE(person->MatchesName("emile"));

    RetiredPerson retired;
    retired.SetFirstName("Ann");
    retired.SetSecondName(wxString::FromUTF8("Bérg"));
    EXPECT_TRUE(retired.MatchesName("ann berg"));
    EXPECT_TRUE(retired.MatchesName("berg, ann"));
    EXPECT_FALSE(retired.MatchesName("carl"));
}

// The age is taken at the game's start date and not at today's, so the results stay the same
// whenever the test runs.
TEST_F(PersonPropertiesTest, AgeAtTheGameStartDate)
{
    const struct
    {
        // A birth on day 181 of 1990 gives 17 and one on day 200 still gives 16, so the birthday
        // counts and not just the year.
        ShortDate birth;
        int age;
    } cases[] = {{ShortDate(200, 1990), 16}, {ShortDate(100, 1990), 17}, {ShortDate(181, 1990), 17},
                 {ShortDate(), -1}};
    for (const auto& c : cases) {
        ActualPerson person(2);
        person.SetDateOfBirth(c.birth);
        EXPECT_EQ(c.age, person.GetAge());
        // A person without a date of birth answers no age at all, so a
        // list shows nothing rather than -1.
        PropertyValue value;
        const bool answered = person.GetProperty(vex::FourCC("age "), value);
        EXPECT_EQ(c.age >= 0, answered);
        if (answered) {
            EXPECT_EQ(c.age, value.GetInt());
        }
    }
}

// Sets values on the person, its personal data and its player record, then reads them all through
// the one property call, which has to find the right holder for each code.
TEST_F(PersonPropertiesTest, PropertyCodesOfAPlayer)
{
    Nation* nation = NewNation();
    ActualPerson* person = NewPerson(2);
    person->SetNation(nation);
    // 200 does not fit a signed byte, where it would come back as -56.
    person->SetInternationalAppearances(200);
    person->SetU21InternationalGoals(4);
    person->GetPersonData()->SetAmbition(-3);
    Player* player = person->GetPlayer();
    player->SetGoalkeeper(20);
    player->SetDetermination(17);
    player->SetPotentialAbility(-75);
    player->SetHeight(190);

    struct Case
    {
        uint32_t code;
        bool answered;
        int expected; // integer codes
    };
    const Case cases[] = {
        {vex::FourCC("inap"), true, 200},
        {vex::FourCC("ingo"), true, 0},
        {vex::FourCC("uigo"), true, 4},
        {vex::FourCC("ambi"), true, -3},
        {vex::FourCC("ctrv"), true, 0},
        {vex::FourCC("dete"), true, 17},
        {vex::FourCC("goal"), true, 20},
        {vex::FourCC("heig"), true, 190},
        {vex::FourCC("ppta"), true, -75},
        {vex::FourCC("atta"), false, 0},
        {vex::FourCC("nhmr"), false, 0},
        {vex::FourCC("unid"), true, person->GetUniqueID()},
    };
    // Codes the person does not answer are checked for the refusal only; their value is not read.
    for (const Case& c : cases) {
        PropertyValue value;
        EXPECT_EQ(c.answered, person->GetProperty(c.code, value)) << std::hex << c.code;
        if (c.answered) {
            EXPECT_EQ(c.expected, value.GetInt()) << std::hex << c.code;
        }
    }
    PropertyValue value;
    EXPECT_TRUE(person->GetProperty(vex::FourCC("nati"), value));
    EXPECT_EQ(nation, value.GetRecord());
    EXPECT_TRUE(person->GetProperty(vex::FourCC("cljb"), value));
    EXPECT_EQ(wxString("Player"), value.GetString());
    EXPECT_TRUE(person->GetProperty(vex::FourCC("plpo"), value));
    EXPECT_EQ(wxString("Goalkeeper"), value.GetString());
    // The same code gives a different value here: "A" instead of "Goalkeeper", and 275 instead of
    // -75 for the potential ability. Callers cannot swap the two methods.
    EXPECT_TRUE(person->GetPropertyWithoutAccents(vex::FourCC("plpo"), value));
    EXPECT_EQ(wxString("A"), value.GetString());
    EXPECT_TRUE(person->GetPropertyWithoutAccents(vex::FourCC("ppta"), value));
    EXPECT_EQ(275, value.GetInt());
    // A fresh value is used, because the one above still holds the last answer and could not show
    // that an unknown code leaves it alone.
    PropertyValue untouched;
    EXPECT_FALSE(person->GetProperty(vex::FourCC("xxxx"), untouched));
    EXPECT_EQ(PropertyValue::kNone, untouched.GetKind());
}

// The same code can be answered by different records: "dete" comes from the player data for a
// player and from the non-player data for staff.
TEST_F(PersonPropertiesTest, PropertyCodesOfOtherTypes)
{
    ActualPerson* staff = NewPerson(1);
    staff->GetNonPlayer()->SetDetermination(12);
    staff->GetNonPlayer()->SetPotentialAbility(30);
    PropertyValue value;
    EXPECT_TRUE(staff->GetProperty(vex::FourCC("dete"), value));
    EXPECT_EQ(12, value.GetInt());
    EXPECT_TRUE(staff->GetProperty(vex::FourCC("cljb"), value));
    EXPECT_EQ(wxString("Coach"), value.GetString());
    // Someone without a player record refuses the playing codes instead of answering 0.
    EXPECT_FALSE(staff->GetProperty(vex::FourCC("goal"), value));
    EXPECT_FALSE(staff->GetProperty(vex::FourCC("plpo"), value));
    // A positive potential passes unchanged, unlike the negative one of the player above.
    EXPECT_TRUE(staff->GetPropertyWithoutAccents(vex::FourCC("npta"), value));
    EXPECT_EQ(30, value.GetInt());

    // Type 3 holds both records, so it answers a playing code and a staff code.
    ActualPerson* both = NewPerson(3);
    EXPECT_TRUE(both->GetProperty(vex::FourCC("goal"), value));
    EXPECT_TRUE(both->GetProperty(vex::FourCC("cogk"), value));

    ActualPerson* official = NewPerson(4);
    EXPECT_EQ(nullptr, official->GetPersonData());
    // An official has no personal data, yet these codes are still answered, with 0. A reader
    // cannot tell that from a stored 0.
    EXPECT_TRUE(official->GetProperty(vex::FourCC("adap"), value));
    EXPECT_EQ(0, value.GetInt());
    EXPECT_TRUE(official->GetProperty(vex::FourCC("dete"), value));
    EXPECT_EQ(0, value.GetInt());
    PropertyValue none;
    EXPECT_FALSE(official->GetProperty(vex::FourCC("cljb"), none)); // job 0 has no label
}

// Details come first and relations after the role sections; histories go last and only when
// loaded. Contract and personal data are left out for an official.
TEST_F(PersonPropertiesTest, SectionsByTypeAndLoadOptions)
{
    const uint32_t details = vex::FourCC("prsd"), contract = vex::FourCC("prsc"), data = vex::FourCC("prsp"),
                   player = vex::FourCC("prsy"), staff = vex::FourCC("prsn"), official = vex::FourCC("prso"),
                   relations = vex::FourCC("prsr"), playing = vex::FourCC("prsh"), nonPlaying = vex::FourCC("prss");
    using Codes = std::vector<uint32_t>;
    EXPECT_EQ((Codes{details, contract, data, player, relations}), SectionCodes(*NewPerson(2)));
    EXPECT_EQ((Codes{details, contract, data, staff, relations}), SectionCodes(*NewPerson(1)));
    // For type 3 the player section stands before the staff section.
    EXPECT_EQ((Codes{details, contract, data, player, staff, relations}), SectionCodes(*NewPerson(3)));
    EXPECT_EQ((Codes{details, official, relations}), SectionCodes(*NewPerson(4)));
    Database::Get()->SetLoadPlayingHistories(true);
    Database::Get()->SetLoadNonPlayingHistories(true);
    // The history sections depend on the load options and not on the type: even an official gets
    // both.
    EXPECT_EQ((Codes{details, official, relations, playing, nonPlaying}), SectionCodes(*NewPerson(4)));

    ActualPerson person(2);
    EXPECT_EQ(details, person.GetDefaultSection());
    EXPECT_EQ(vex::FourCC("prdi"), person.GetImageCode());
    RetiredPerson retired;
    EXPECT_EQ(Codes{vex::FourCC("rtpd")}, SectionCodes(retired));
    EXPECT_EQ(vex::FourCC("rpdi"), retired.GetImageCode());
}

// A retired person builds its names by slightly different rules from a living one, so they are
// checked apart.
TEST_F(PersonPropertiesTest, RetiredPersonNames)
{
    RetiredPerson retired;
    wxString name;
    EXPECT_FALSE(retired.GetName(name));
    PropertyValue value;
    EXPECT_TRUE(retired.GetProperty(vex::FourCC("name"), value));
    EXPECT_EQ(wxString("No Name"), value.GetString());
    retired.SetSecondName("Berg");
    EXPECT_EQ(wxString("Berg"), Name(retired));
    // The display form joins the two names with a space even when the first is empty. An
    // ActualPerson gives "Berg" in the same case.
    EXPECT_EQ(wxString(" Berg"), DisplayName(retired));
    retired.SetFirstName("Ann");
    EXPECT_EQ(wxString("Berg, Ann"), Name(retired));
    EXPECT_EQ(wxString("Ann Berg"), DisplayName(retired));
}

// The type decides which data records a person owns. A change must delete those that no longer
// apply from their tables and create the missing ones.
TEST_F(PersonPropertiesTest, CreatingAndChangingTheType)
{
    Database& db = *Database::Get();
    ActualPerson* person = NewPerson(2);
    // The starting club job depends on the type: 1 for a player here, 2 for type 3 at the end.
    EXPECT_EQ(1, person->GetClubJob());
    EXPECT_EQ(1u, db.GetPlayingDataTable()->GetCount());
    EXPECT_EQ(1u, db.GetPersonDataTable()->GetCount());
    EXPECT_EQ(-1, person->GetTableIndex());
    EXPECT_TRUE(person->IsPlayer(false));
    const int32_t firstData = person->GetPersonData()->GetUniqueID();
    // The lower ID shows that the personal data drew its number before the person did.
    EXPECT_LT(firstData, person->GetUniqueID());

    person->SetPersonType(4);
    EXPECT_TRUE(person->IsOfficial());
    EXPECT_EQ(nullptr, person->GetPlayer());
    EXPECT_EQ(nullptr, person->GetPersonData());
    EXPECT_EQ(0u, db.GetPlayingDataTable()->GetCount());
    EXPECT_EQ(0u, db.GetPersonDataTable()->GetCount());

    // An unknown type is ignored, and the person stays an official.
    person->SetPersonType(9);
    EXPECT_EQ(4, person->GetPersonType());

    person->SetPersonType(3);
    EXPECT_TRUE(person->IsPlayerNonPlayer());
    // The argument says whether someone who is both player and non-player counts as a player.
    EXPECT_TRUE(person->IsPlayer(true));
    EXPECT_FALSE(person->IsPlayer(false));
    EXPECT_EQ(nullptr, person->GetOfficial());
    ASSERT_NE(nullptr, person->GetPersonData());
    // The personal data deleted on becoming an official is not brought back; a new record with a
    // new ID takes its place.
    EXPECT_NE(firstData, person->GetPersonData()->GetUniqueID());
    EXPECT_EQ(1u, db.GetPlayingDataTable()->GetCount());
    EXPECT_EQ(1u, db.GetNonPlayingDataTable()->GetCount());

    person->SetPersonType(1);
    EXPECT_TRUE(person->IsNonPlayer(false));
    EXPECT_EQ(0u, db.GetPlayingDataTable()->GetCount());

    ActualPerson* both = NewPerson(3);
    EXPECT_EQ(2, both->GetClubJob());
}

TEST_F(PersonPropertiesTest, FemaleOnlyForAPhysioAndCityOfBirthClearsItsFlag)
{
    ActualPerson person(1);
    // Type 1 alone is not enough: this person is no physio, so the request is ignored without an
    // error.
    person.SetFemale(true);
    EXPECT_FALSE(person.IsFemale());
    // With all 16 bits set, a wrongly cleared one would show. 0xFFFF without 0x4000 is 0xBFFF, so
    // exactly one flag goes, even though the city passed is null.
    person.SetFlags(0xFFFF);
    person.SetCityOfBirth(nullptr);
    EXPECT_EQ(0xBFFF, person.GetFlags());
}

} // namespace
