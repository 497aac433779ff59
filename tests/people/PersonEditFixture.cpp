/*
 * Makes the objects through the shared Database, so they stay there until TearDown clears it, and
 * a test must not keep their pointers beyond its own end. NewContracted builds on NewPerson, and
 * the two filtered counts build on ContractCount.
 */
#include "PersonEditFixture.h"

#include "database/Database.h"
#include "people/ActualPerson.h"
#include "people/ContractList.h"
#include "support/NationWithTeam.h"
#include "world/Club.h"

void PersonEditTest::SetUp()
{
    Db().Clear();
    Db().SetLoadAllLanguages(true);
}

void PersonEditTest::TearDown()
{
    Db().Clear();
    // Undoes the setting made in SetUp, since the Database outlives the test.
    Db().SetLoadAllLanguages(false);
}

Database& PersonEditTest::Db() const
{
    return *Database::Get();
}

Club* PersonEditTest::NewClub()
{
    Club* club = Db().CreateClub();
    EXPECT_NE(club, nullptr);
    // EXPECT does not stop the function, so a null club has to be kept from the call to
    // GetMainTeam.
    EXPECT_NE(club != nullptr ? club->GetMainTeam() : nullptr, nullptr);
    return club;
}

Nation* PersonEditTest::NewNation()
{
    return AddNationWithTeam(Db());
}

ActualPerson* PersonEditTest::NewPerson(uint8_t type)
{
    ActualPerson* person = Db().CreatePerson();
    EXPECT_NE(person, nullptr);
    person->SetPersonType(type);
    return person;
}

ActualPerson* PersonEditTest::NewContracted(uint8_t type, Team* team)
{
    ActualPerson* person = NewPerson(type);
    person->SetContractedTeam(team);
    return person;
}

size_t PersonEditTest::ContractCount(const ActualPerson& person)
{
    // A person without a contract list counts as 0, which also keeps the loops below from reaching
    // through a null list.
    return person.GetContracts() != nullptr ? person.GetContracts()->GetCount() : 0;
}

size_t PersonEditTest::ClubContractCount(const ActualPerson& person, const Club* club)
{
    size_t count = 0;
    for (size_t i = 0; i < ContractCount(person); ++i) {
        const Contract* contract = person.GetContracts()->GetAt(i);
        count += contract->IsClubContract() && contract->GetClub() == club ? 1 : 0;
    }
    return count;
}

size_t PersonEditTest::NationContractCount(const ActualPerson& person)
{
    size_t count = 0;
    for (size_t i = 0; i < ContractCount(person); ++i)
        count += person.GetContracts()->GetAt(i)->IsNationContract() ? 1 : 0;
    return count;
}
