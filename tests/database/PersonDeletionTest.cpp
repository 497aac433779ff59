/*
 * Checks that deleting a record from the shared Database also removes or clears what refers to it.
 * The tests set up links through the person's own setters and through records put straight into
 * the tables, call DeleteRecord, and then look at table counts, at getters and at
 * DatabaseReferences, whose Holders text must be empty for a deleted person. One test does this by
 * hand for two people, one over a built database, and one turns it round by deleting cities, clubs
 * and other records that people point to.
 */
#include "core/PropertiedArray.h"
#include "database/Database.h"
#include "people/ActualPerson.h"
#include "people/Confidence.h"
#include "people/ConfidenceTable.h"
#include "people/ContractList.h"
#include "people/FutureTransfer.h"
#include "people/FutureTransferTable.h"
#include "people/Loan.h"
#include "people/LoanTable.h"
#include "people/ManagerHOFRecord.h"
#include "people/ManagerHOFTable.h"
#include "people/MonthlyInstallments.h"
#include "people/MonthlyInstallmentsTable.h"
#include "people/PersonDataTable.h"
#include "people/PersonLanguageLink.h"
#include "people/PersonLanguageTable.h"
#include "people/PersonTable.h"
#include "people/PlayingDataTable.h"
#include "people/Relationship.h"
#include "people/RetiredPerson.h"
#include "people/Retirement.h"
#include "people/RetirementTable.h"
#include "people/StartingInjury.h"
#include "people/StartingInjuryTable.h"
#include "support/DatabaseReferences.h"
#include "support/NationWithTeam.h"
#include "support/TempFolder.h"
#include "tools/builder/DatabaseBuilder.h"
#include "world/AwardHistory.h"
#include "world/AwardHistoryTable.h"
#include "world/Ban.h"
#include "world/BanTable.h"
#include "world/City.h"
#include "world/Club.h"
#include "world/ClubRecord.h"
#include "world/ClubRecordTable.h"
#include "world/ClubTable.h"
#include "world/Injury.h"
#include "world/LanguageIndexArray.h"
#include "world/Nation.h"
#include "world/NationTable.h"
#include "world/NationWorldclassPlayer.h"
#include "world/NationalTeam.h"
#include "world/Stadium.h"
#include "world/Team.h"
#include "world/TeamTable.h"
#include "world/TransferInfo.h"
#include "world/TransferInfoList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Database::Get() outlives a single test, so the fixture empties it on both sides of each one.
// TearDown also turns the load switches off, including the history ones that SetUp does not touch,
// so that no setting leaks into tests run later in the same process.
class PersonDeletion : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Db().Clear();
        Db().SetLoadAllLanguages(true);
    }
    void TearDown() override
    {
        Db().Clear();
        Db().SetLoadAllLanguages(false);
        Db().SetLoadPlayingHistories(false);
        Db().SetLoadNonPlayingHistories(false);
    }

    static Database& Db() { return *Database::Get(); }

    // Makes a record that names the person and puts it straight into the table, bypassing person
    // setters such as SetLoanClub. Record is given by the caller and Table is deduced from the
    // argument. The check is an EXPECT because an ASSERT may not be used in a function that
    // returns a value.
    template <class Record, class Table> static Record* Stray(Table& table, Person* person)
    {
        Record* record = new Record;
        EXPECT_TRUE(record->CreateNew());
        record->SetPerson(person);
        table.AddRecord(record);
        return record;
    }
};

} // namespace

// Counts of 1 at the end show that asking to delete a nation or its team leaves both in their
// tables, and that null is accepted by both entry points.
TEST_F(PersonDeletion, NullAndKindsWithoutACascadeAreIgnored)
{
    Nation* nation = AddNationWithTeam(Db());
    Db().DeleteRecord(nullptr);
    Db().DeleteRecord(nation);
    Db().DeleteRecord(nation->GetMainTeam());
    Db().DeletePerson(nullptr);
    EXPECT_EQ(Db().GetNationTable()->GetCount(), 1u);
    EXPECT_EQ(Db().GetTeamTable()->GetCount(), 1u);
}

// The retired person is created second, so it must sit at position 1 of the table while its own
// table index is still -1. Finding it by its ID must therefore work before any renumbering.
TEST_F(PersonDeletion, NewPeopleGoLastWithoutAnIndexAndAreFoundAtOnce)
{
    ActualPerson* first = Db().CreatePerson();
    RetiredPerson* retired = Db().CreateRetiredPerson();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(retired, nullptr);
    EXPECT_EQ(first->GetPersonType(), ActualPerson::kPlayer);
    EXPECT_NE(first->GetPlayer(), nullptr);
    EXPECT_NE(first->GetPersonData(), nullptr);
    EXPECT_EQ(retired->GetTableIndex(), -1);
    EXPECT_EQ(Db().GetPersonTable()->GetAt(1), retired);
    EXPECT_EQ(Db().GetPersonTable()->FindByID(retired->GetUniqueID()), retired);
    EXPECT_NE(first->GetUniqueID(), retired->GetUniqueID());
}

// Records that name the person without the person knowing of them (a
// second loan, a retirement with no date, a ban or language link it does
// not list, an empty confidence record, records of a retired person) must
// go too: nothing may be left pointing at a deleted person.
TEST_F(PersonDeletion, DeletingAPersonLeavesNoRecordNamingIt)
{
    Club* club = Db().CreateClub();
    Club* lender = Db().CreateClub();
    Nation* nation = AddNationWithTeam(Db());
    ActualPerson* person = Db().CreatePerson();
    ActualPerson* friendOf = Db().CreatePerson();
    RetiredPerson* retired = Db().CreateRetiredPerson();
    person->SetNation(nation);
    person->SetFirstName("Jan");
    person->SetSecondName("Berg");
    person->SetContractedTeam(club->GetMainTeam());
    person->SetContractedNation(nation);
    person->SetLoanClub(lender);
    person->SetFutureTransferClub(lender);
    person->SetFanConfidence(3);
    person->SetRetirementDate(ShortDate(1, 2010));
    person->AddBan();
    person->AddStartingInjury();
    person->AddLanguage();
    // This link runs the other way: another person holds it, and it must vanish from that person's
    // list when its target is deleted.
    Relationship* likes = new Relationship;
    likes->SetType(1);
    likes->SetTarget(person);
    friendOf->AddRelationship(likes);
    ManagerHOFRecord* famous = Stray<ManagerHOFRecord>(*Db().GetManagerHOFTable(), person);
    // The casts give the braced list a single element type, since the two pointers are of
    // different classes. Each owner gets one record of every kind in the body, so the person ends
    // up with a second loan beside the one from SetLoanClub.
    for (Person* owner : {static_cast<Person*>(person), static_cast<Person*>(retired)}) {
        Stray<Loan>(*Db().GetLoanTable(), owner);
        Stray<FutureTransfer>(*Db().GetFutureTransferTable(), owner);
        Stray<Confidence>(*Db().GetConfidenceTable(), owner);
        Stray<Retirement>(*Db().GetRetirementTable(), owner);
        Stray<StartingInjury>(*Db().GetStartingInjuryTable(), owner);
        Stray<Ban>(*Db().GetBanTable(), owner);
        ASSERT_TRUE(Db().GetPersonLanguageTable()->Add(new PersonLanguageLink(owner)));
    }
    // The counts are taken just before the deletion and compared as differences, because the
    // friend has data records of its own that must stay.
    const uint32_t personData = Db().GetPersonDataTable()->GetCount();
    const uint32_t playingData = Db().GetPlayingDataTable()->GetCount();
    // Without this check the empty Holders text below would also pass if the links had never been
    // made.
    ASSERT_GT(DatabaseReferences(Db()).Count(person), 10u);

    Db().DeleteRecord(person);
    EXPECT_EQ(DatabaseReferences(Db()).Holders(person), "");
    EXPECT_EQ(Db().GetPersonTable()->GetCount(), 2u);
    EXPECT_EQ(Db().GetPersonDataTable()->GetCount(), personData - 1);
    EXPECT_EQ(Db().GetPlayingDataTable()->GetCount(), playingData - 1);
    EXPECT_EQ(friendOf->GetRelationshipCount(), 0);
    // The hall of fame record is the exception to the cascade: it stays in its table, loses its
    // pointer to the person and still gives the first name. The count is asserted first because
    // the next lines use the record.
    ASSERT_EQ(Db().GetManagerHOFTable()->GetCount(), 1u);
    EXPECT_EQ(famous->GetPerson(), nullptr);
    EXPECT_EQ(famous->GetFirstName(), "Jan");
    EXPECT_TRUE(club->GetMainTeam()->GetClub() == club);
    EXPECT_FALSE(nation->GetMainTeam()->HasCoach(person) || nation->GetMainTeam()->HasPlayer(person));

    // A retired person has no links of its own, but its records go.
    Db().DeleteRecord(retired);
    EXPECT_EQ(DatabaseReferences(Db()).Holders(retired), "");
    EXPECT_EQ(Db().GetLoanTable()->GetCount(), 0u);
    EXPECT_EQ(Db().GetBanTable()->GetCount(), 0u);
    EXPECT_EQ(Db().GetPersonLanguageTable()->GetCount(), 0u);
    EXPECT_EQ(Db().GetPersonTable()->GetCount(), 1u);
}

// A database made by the builder, with clubs to employ its
// people: after deleting people of every kind no table or list names any of
// them, and the database saves and loads back.
TEST_F(PersonDeletion, SweepOfABuiltDatabase)
{
    TempFolder folder;
    BuildOptions options;
    options.people = 150;
    options.seed = 11;
    ASSERT_TRUE(DatabaseBuilder(options).Build(Db(), folder.Path()));
    PersonTable& people = *Db().GetPersonTable();
    ASSERT_GT(people.GetCount(), 100u);

    // The three clubs rotate so that contract, co-owner and loan club always differ. For i = 4
    // they are clubs[1], clubs[2] and clubs[0].
    std::vector<Club*> clubs = {Db().CreateClub(), Db().CreateClub(), Db().CreateClub()};
    for (uint32_t i = 0; i < people.GetCount(); ++i) {
        ActualPerson* person = people.GetAt(static_cast<int32_t>(i))->AsActualPerson();
        if (person == nullptr)
            continue;
        person->SetContractedTeam(clubs[i % 3]->GetMainTeam());
        person->SetCoownedBy(clubs[(i + 1) % 3]);
        person->SetLoanClub(clubs[(i + 2) % 3]);
        if (i % 5 == 0)
            person->SetBoardConfidence(static_cast<uint16_t>(i + 1));
    }

    std::vector<const Person*> deleted;
    // Walking down keeps the positions still to be visited unchanged when a person is removed. The
    // condition compares before it decrements, so the body sees count - 1 down to 0; with 7 people
    // it deletes 6, 3 and 0.
    for (uint32_t i = people.GetCount(); i-- > 0;) {
        if (i % 3 != 0)
            continue;
        Person* person = people.GetAt(static_cast<int32_t>(i));
        deleted.push_back(person);
        Db().DeleteRecord(person);
    }
    const uint32_t remaining = people.GetCount();
    // Built once after the last deletion, so it covers the final state, including anything a later
    // deletion might have changed.
    const DatabaseReferences refs(Db());
    for (const Person* person : deleted)
        EXPECT_EQ(refs.Holders(person), "");

    // Saving to a fresh folder and clearing before the load means that the final count can only
    // come from the saved files.
    TempFolder copy;
    ASSERT_TRUE(Db().Save(wxFileName::DirName(copy.Path()), nullptr));
    Db().Clear();
    ASSERT_TRUE(Db().Load(wxFileName::DirName(copy.Path()), 0, nullptr));
    EXPECT_EQ(Db().GetPersonTable()->GetCount(), remaining);
}

// The deletions of other kinds make people let go of the record too.
TEST_F(PersonDeletion, DeletingOtherRecordsClearsThemFromPeople)
{
    City* city = Db().CreateCity();
    Stadium* stadium = Db().CreateStadium();
    Injury* injury = Db().CreateInjury();
    Club* club = Db().CreateClub();
    Club* owner = Db().CreateClub();
    Club* lender = Db().CreateClub();
    ActualPerson* person = Db().CreatePerson();
    person->SetCityOfBirth(city);
    // With all sixteen bits set, the check after deleting the city shows that just the city of
    // birth bit is cleared and the others are kept.
    person->SetFlags(0xFFFF);
    Relationship* ground = new Relationship;
    ground->SetType(1);
    ground->SetTarget(stadium);
    person->AddRelationship(ground);
    StartingInjury* hurt = person->AddStartingInjury();
    ASSERT_NE(hurt, nullptr);
    hurt->SetInjury(injury);
    person->SetContractedTeam(club->GetMainTeam());
    person->SetCoownedBy(owner);
    ActualPerson* loaned = Db().CreatePerson();
    loaned->SetContractedTeam(owner->GetMainTeam());
    loaned->SetLoanClub(lender);

    Db().DeleteRecord(city);
    EXPECT_EQ(person->GetCityOfBirth(), nullptr);
    EXPECT_EQ(person->GetFlags(), 0xFFFF & ~Person::kCityOfBirthFlag);
    Db().DeleteRecord(stadium);
    EXPECT_EQ(person->GetRelationshipCount(), 0);
    Db().DeleteRecord(injury);
    EXPECT_EQ(person->GetStartingInjuryCount(), 0);
    EXPECT_EQ(Db().GetStartingInjuryTable()->GetCount(), 0u);
    // The owner plays two parts: co-owner of the first person and employer of the second. Deleting
    // it must clear the co-ownership yet leave the first person's contract with the other club,
    // while the second person loses the contract.
    Db().DeleteRecord(owner);
    EXPECT_EQ(person->GetCoownedBy(), nullptr);
    ASSERT_NE(person->GetContracts(), nullptr);
    EXPECT_EQ(person->GetContracts()->GetCount(), 1u);
    EXPECT_EQ(loaned->GetContractedTeam(), nullptr);
    // A missing contract list and an empty one both count as having no contracts here, so the test
    // does not fix which of them the deletion leaves.
    EXPECT_EQ(loaned->GetContracts() != nullptr ? loaned->GetContracts()->GetCount() : 0u, 0u);
    Db().DeleteRecord(lender);
    EXPECT_EQ(loaned->GetLoan(), nullptr);
    EXPECT_EQ(Db().GetLoanTable()->GetCount(), 0u);
    Db().DeleteRecord(club);
    EXPECT_EQ(person->GetContractedTeam(), nullptr);
    EXPECT_EQ(person->GetContracts() != nullptr ? person->GetContracts()->GetCount() : 0u, 0u);
}
