#include "core/FourCC.h"
#include "core/PropertyValue.h"
#include "people/ActualPerson.h"
#include "world/Club.h"
#include "world/Nation.h"

#include "PersonEditFixture.h"

#include <gtest/gtest.h>

namespace {

using PersonClubPropertiesTest = PersonEditTest;

} // namespace

// 'club' names the club of the contracted team and answers also without
// one; 'sqnm' answers only a squad number of 1 or more on that contract.
TEST_F(PersonClubPropertiesTest, ClubAndSquadNumberFollowTheClubContract)
{
    Club* club = NewClub();
    Nation* nation = NewNation();
    ActualPerson* free = NewPerson(ActualPerson::kPlayer);
    ActualPerson* national = NewContracted(ActualPerson::kNonPlayer, nation->GetMainTeam());
    ActualPerson* player = NewContracted(ActualPerson::kPlayer, club->GetMainTeam());
    ASSERT_EQ(national->GetContractedTeam(), nation->GetMainTeam());

    struct Case
    {
        ActualPerson* person;
        int squadNumber; // set first unless 0xFF
        const DatabaseRecord* club;
        bool numbered;
        int expected;
    };
    const Case cases[] = {
        {free, 9, nullptr, false, 0},     // no contract: the setter changes nothing
        {national, 0xFF, nullptr, false, 0}, // a nation's team belongs to no club
        {player, 0xFF, club, false, 0},   // a new contract has no number
        {player, 0, club, false, 0},
        {player, 1, club, true, 1},
        {player, 99, club, true, 99},
    };
    for (const Case& c : cases) {
        if (c.squadNumber != 0xFF)
            c.person->SetSquadNumber(c.squadNumber);
        PropertyValue value;
        EXPECT_TRUE(c.person->GetProperty(vex::FourCC("club"), value));
        EXPECT_EQ(value.GetRecord(), c.club);
        PropertyValue number;
        EXPECT_EQ(c.person->GetProperty(vex::FourCC("sqnm"), number), c.numbered) << c.squadNumber;
        if (c.numbered) {
            EXPECT_EQ(number.GetInt(), c.expected);
        } else {
            EXPECT_EQ(number.GetKind(), PropertyValue::kNone) << "left untouched";
        }
    }
}
