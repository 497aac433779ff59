/*
 * Checks three club filter rules, on nation, division and youth academy, against clubs, teams and
 * records that are neither. The fixture fills the one shared Database with two clubs, a reserve
 * team and a team without a club, then sets links so that the rules give different answers for
 * them. A single table of expected answers is then run through all three rules.
 */
#include "database/Database.h"
#include "filters/ClubDivisionFilterRule.h"
#include "filters/ClubNationFilterRule.h"
#include "filters/ClubYouthAcademyFilterRule.h"
#include "world/Club.h"
#include "world/Competition.h"
#include "world/CompetitionTable.h"
#include "world/Nation.h"
#include "world/NationTable.h"
#include "world/Team.h"
#include "world/TeamTable.h"

#include "support/LoadedLanguage.h"

#include <gtest/gtest.h>

namespace {

// The club rules accept clubs and teams alike: a rule about the club tests
// a team through the club that owns it, a rule about the team tests a club
// through its main team.
class ClubRules : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The database is shared by the process, so records left by an earlier test are cleared
        // before new ones are made.
        m_database = Database::Get();
        m_database->Clear();
        // Clubs are made with a name entry per loaded language.
        ASSERT_NE(AddLoadedLanguage(*m_database), nullptr);
        m_club = m_database->CreateClub();
        ASSERT_NE(m_club, nullptr);
        m_reserve = m_database->CreateTeamForClub(m_club);
        ASSERT_NE(m_reserve, nullptr);
        m_other = m_database->CreateClub();
        // Made directly and not through a club, which is what leaves it without an owner.
        m_orphan = new Team;
        ASSERT_TRUE(m_orphan->CreateNew());
        m_database->GetTeamTable()->AddRecord(m_orphan);

        m_nation = new Nation;
        ASSERT_TRUE(m_nation->CreateNew());
        m_database->GetNationTable()->AddRecord(m_nation);
        m_division = new Competition;
        ASSERT_TRUE(m_division->CreateNew());
        m_database->GetCompetitionTable()->AddRecord(m_division);

        m_club->SetNation(m_nation);
        m_club->SetYouthAcademy(true);
        // The division goes on the main team, not on the club as a whole, so the reserve has none.
        m_club->GetMainTeam()->SetDivision(m_division);
        // The second club shares the nation alone, so a rule reading the wrong link would give
        // itself away on it.
        m_other->SetNation(m_nation);
    }
    void TearDown() override
    {
        // The database outlives the test, so both the language setting and the records are put
        // back for whichever test follows.
        m_database->SetLoadAllLanguages(false);
        m_database->Clear();
    }

    Database* m_database = nullptr;
    Club* m_club = nullptr;
    Team* m_reserve = nullptr;
    Club* m_other = nullptr;
    Team* m_orphan = nullptr;
    Nation* m_nation = nullptr;
    Competition* m_division = nullptr;
};

TEST_F(ClubRules, TeamsAnswerForTheirClubAndClubsForTheirMainTeam)
{
    ClubNationFilterRule nation(false);
    nation.SetRecord(m_nation);
    ClubDivisionFilterRule division(false);
    division.SetRecord(m_division);
    ClubYouthAcademyFilterRule academy(false);
    // 1 is the "yes" choice: keep clubs that have an academy.
    academy.SetValue(1);

    struct Case
    {
        const char* what;
        // Held as the base type, so clubs, teams, a nation and null all go through the same
        // Matches call.
        const DatabaseRecord* record;
        bool nation;
        bool division;
        bool academy;
    };
    // For the reserve, nation and academy are answered by its club and hold, while division is the
    // team's own and fails: true, false, true.
    const Case cases[] = {
        {"the club", m_club, true, true, true},
        {"its first team", m_club->GetMainTeam(), true, true, true},
        // The reserve shares the club but plays in no division.
        {"its reserve", m_reserve, true, false, true},
        {"another club of the nation", m_other, true, false, false},
        {"another club's first team", m_other->GetMainTeam(), true, false, false},
        {"a team of no club", m_orphan, false, false, false},
        {"the nation itself", m_nation, false, false, false},
        {"nothing", nullptr, false, false, false},
    };
    for (const Case& c : cases) {
        // A record of an unrelated kind and a null pointer must both be refused without a crash.
        EXPECT_EQ(nation.Matches(c.record), c.nation) << c.what;
        EXPECT_EQ(division.Matches(c.record), c.division) << c.what;
        EXPECT_EQ(academy.Matches(c.record), c.academy) << c.what;
    }
}

} // namespace
