/*
 * Checks editing of clubs in a database with two languages, from creating a club to its teams,
 * budgets, records, coefficients, transfer conditions, names and staff. Much of what a club
 * answers is kept by its main team or in separate tables, so the tests often check both the club
 * and the table count. A club without teams is the recurring edge case: it answers empty values
 * and must leave other clubs alone. Two fixtures supply clubs, stadiums and persons that are
 * already in the tables of the database.
 */
#include "core/DBRecordArray.h"
#include "core/DBSectionArray.h"
#include "core/FourCC.h"
#include "core/PropertyValue.h"
#include "database/Database.h"
#include "people/ActualPerson.h"
#include "people/PersonTable.h"
#include "world/AlternativeStadium.h"
#include "world/AveragePoints.h"
#include "world/AveragePointsTable.h"
#include "world/Club.h"
#include "world/ClubDebt.h"
#include "world/ClubDebtTable.h"
#include "world/ClubHistory.h"
#include "world/ClubHistoryTable.h"
#include "world/ClubLang.h"
#include "world/ClubLink.h"
#include "world/ClubLinkTable.h"
#include "world/ClubRecordTable.h"
#include "world/ClubTable.h"
#include "world/Language.h"
#include "world/LanguageIndexArray.h"
#include "world/LanguageTable.h"
#include "world/Nation.h"
#include "world/NationTable.h"
#include "world/PlayerBuyBackInfo.h"
#include "world/Stadium.h"
#include "world/StadiumChangeTable.h"
#include "world/StadiumTable.h"
#include "world/Team.h"
#include "world/TeamTable.h"
#include "world/UEFATeamCoefficient.h"

#include "support/TwoLanguageDatabase.h"

#include <gtest/gtest.h>

namespace {

// Adds makers of records to the database and the languages that the base class supplies.
class ClubEdit : public TwoLanguageDatabase
{
protected:
    // Only the English entry gets a name, so the Danish one stays empty until a test fills it. The
    // result is null when the database refuses to create a club.
    Club* NewClub(const wxString& name)
    {
        Club* club = m_database->CreateClub();
        if (club != nullptr)
            club->FindLanguageEntry(m_english)->SetName(name);
        return club;
    }

    // The stadium is initialised with CreateNew before it enters the table, as the other records
    // made by hand here are.
    Stadium* NewStadium()
    {
        Stadium* stadium = new Stadium;
        stadium->CreateNew();
        m_database->GetStadiumTable()->AddRecord(stadium);
        return stadium;
    }

};

} // namespace

TEST_F(ClubEdit, ANewClubHasItsFirstTeamUnderItsOwnUniqueID)
{
    Club* club = NewClub("Rovers");
    ASSERT_NE(club, nullptr);
    ASSERT_EQ(club->GetTeamCount(), 1);
    Team* team = club->GetMainTeam();
    EXPECT_EQ(team->GetUniqueID(), club->GetUniqueID());
    EXPECT_EQ(m_database->GetTeamTable()->FindByID(club->GetUniqueID()), team);
    EXPECT_EQ(team->GetClub(), club);
    EXPECT_EQ(team->GetOwnerKind(), 0);
    EXPECT_EQ(club->GetLanguageCount(), 2u);
    // The team has no name of its own here and shows that of the club.
    EXPECT_EQ(team->GetDisplayName(), "Rovers");
    EXPECT_TRUE(club->IsSearchable());

    // Without all languages loaded a club cannot be created, and the attempt must leave no
    // half-made record: the count stays at 1.
    m_database->SetLoadAllLanguages(false);
    EXPECT_EQ(m_database->CreateClub(), nullptr);
    EXPECT_EQ(m_database->GetClubTable()->GetCount(), 1u);
}

TEST_F(ClubEdit, ExtraTeamsAreBAndCTeamsAndLeaveNoEmptyClub)
{
    Club* club = NewClub("Rovers");
    // The order decides the type: the first extra team is the B team, the second the C team, and a
    // third is refused.
    Team* b = m_database->CreateTeamForClub(club);
    Team* c = m_database->CreateTeamForClub(club);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(b->GetTeamType(), Team::kBTeam);
    EXPECT_EQ(c->GetTeamType(), Team::kCTeam);
    EXPECT_EQ(m_database->CreateTeamForClub(club), nullptr);
    EXPECT_EQ(m_database->CreateTeamForClub(nullptr), nullptr);
    EXPECT_EQ(club->GetTeamCount(), 3);
    // Extra teams join the existing club, so the club table still holds one record next to three
    // teams.
    EXPECT_EQ(m_database->GetClubTable()->GetCount(), 1u);
    EXPECT_EQ(m_database->GetTeamTable()->GetCount(), 3u);
    EXPECT_EQ(b->GetContainer(), club);
    EXPECT_EQ(b->ResolveContainer(), nullptr);
    EXPECT_EQ(b->GetDisplayName(), "Rovers B");
    EXPECT_EQ(c->GetDisplayName(), "Rovers C");

    DBSectionArray sections(club);
    EXPECT_TRUE(club->GetSections(sections));
    // A club without teams has 11 sections. The two extra teams add one each, at 11 and 12, which
    // makes 13.
    ASSERT_EQ(sections.GetCount(), 13u);
    EXPECT_TRUE(sections.GetAt(11)->IsGroup());
    // The cast relies on entry 12 being a section array of its own, whose record is the C team.
    EXPECT_EQ(static_cast<DBSectionArray*>(sections.GetAt(12))->GetRecord(), c);
}

TEST_F(ClubEdit, AClubWithoutTeamsAnswersEmptyValuesAndIgnoresSetters)
{
    // This club never goes through CreateClub, which is why it has no main team.
    Club club;
    EXPECT_FALSE(club.IsSearchable());
    DBSectionArray sections(&club);
    club.GetSections(sections);
    EXPECT_EQ(sections.GetCount(), 11u);
    PropertyValue value;
    // The properties still succeed and carry the value for nothing set: 0 for the reputation, -1
    // for the budgets and a null record for the division.
    ASSERT_TRUE(club.GetProperty(vex::FourCC("repu"), value));
    EXPECT_EQ(value.AsInt(), 0);
    ASSERT_TRUE(club.GetProperty(vex::FourCC("trnb"), value));
    EXPECT_EQ(value.AsInt(), -1);
    ASSERT_TRUE(club.GetProperty(vex::FourCC("wgbg"), value));
    EXPECT_EQ(value.AsInt(), -1);
    ASSERT_TRUE(club.GetProperty(vex::FourCC("divi"), value));
    EXPECT_EQ(value.GetRecord(), nullptr);

    // A real stadium is passed, so that a setter which did store something would show in the
    // getters.
    Stadium* stadium = NewStadium();
    club.SetReputation(50);
    club.SetStadium(stadium);
    club.SetTransferBudget(1000);
    club.SetNewStadium(stadium);
    EXPECT_EQ(club.AddDebt(), nullptr);
    EXPECT_EQ(club.AddHistory(), nullptr);
    EXPECT_EQ(club.GetReputation(), 0);
    EXPECT_EQ(club.GetStadium(), nullptr);
    EXPECT_EQ(club.GetWageBudget(), -1);
    EXPECT_TRUE(club.GetStadiumLeaveDate().IsNull());
    // Ignored calls must not leave records behind that belong to no team.
    EXPECT_EQ(m_database->GetClubDebtTable()->GetCount(), 0u);
    EXPECT_EQ(m_database->GetStadiumChangeTable()->GetCount(), 0u);

    // The person is a full record in the table, so being refused is due to the club and not to the
    // person.
    ActualPerson* person = new ActualPerson(1);
    person->CreateNew();
    m_database->GetPersonTable()->AddRecord(person);
    club.SetChairman(person);
    club.AddBoardMember(person);
    club.AddScout(person);
    EXPECT_EQ(club.GetChairman(), nullptr);
    EXPECT_FALSE(club.HasBoardMember(person));
}

TEST_F(ClubEdit, BudgetsLiveInTheFirstDebtOfSourceZero)
{
    Team* team = NewClub("Rovers")->GetMainTeam();
    // A debt added by hand has source 1 and does not count as the budget entry, so the team still
    // answers -1.
    ClubDebt* realDebt = team->AddDebt();
    ASSERT_NE(realDebt, nullptr);
    EXPECT_EQ(realDebt->GetSource(), 1);
    EXPECT_EQ(realDebt->GetTransferBudget(), -1);
    EXPECT_EQ(team->GetTransferBudget(), -1);

    team->SetTransferBudget(-1); // nothing to change
    EXPECT_EQ(team->GetDebtCount(), 1);
    // The first real budget creates the entry of source 0, which is why the count goes from 1 to
    // 2. Its other budget stays at -1.
    team->SetTransferBudget(250000);
    ASSERT_EQ(team->GetDebtCount(), 2);
    ClubDebt* entry = team->GetDebtAt(1);
    EXPECT_EQ(entry->GetSource(), 0);
    EXPECT_EQ(entry->GetTransferBudget(), 250000);
    EXPECT_EQ(entry->GetWageBudget(), -1);
    EXPECT_EQ(m_database->GetClubDebtTable()->GetCount(), 2u);

    // Both budgets share the one entry, so no third debt appears.
    team->SetWageBudget(5000);
    EXPECT_EQ(team->GetDebtCount(), 2);
    // The entry stays because the wage budget of 5000 is still in it. Only when both are -1 is it
    // removed, from the team and from the table.
    team->SetTransferBudget(-1);
    EXPECT_EQ(team->GetDebtCount(), 2);
    team->SetWageBudget(-1);
    EXPECT_EQ(team->GetDebtCount(), 1);
    EXPECT_EQ(m_database->GetClubDebtTable()->GetCount(), 1u);

    // A second entry of source 0 is never read or changed.
    ClubDebt* first = team->AddDebt();
    first->SetSource(0);
    first->SetWageBudget(7);
    ClubDebt* second = team->AddDebt();
    second->SetSource(0);
    second->SetWageBudget(9);
    // Reading and writing both stop at the first match: 7 becomes 8, while the 9 in the second
    // entry stays.
    EXPECT_EQ(team->GetWageBudget(), 7);
    team->SetWageBudget(8);
    EXPECT_EQ(first->GetWageBudget(), 8);
    EXPECT_EQ(second->GetWageBudget(), 9);
}

// Debts are listed from the debt table, which may name a team any number
// of times, and alternative stadiums are counted with 16 bits: past 255
// every entry is still counted and reached.
TEST_F(ClubEdit, DebtsAndAlternativeStadiumsAreCountedPastAByte)
{
    Club* club = NewClub("Rovers");
    Team* team = club->GetMainTeam();
    // 300 does not fit in a byte and would wrap to 300 - 256 = 44, so a byte count anywhere on the
    // way fails the checks below.
    for (int i = 0; i < 300; ++i) {
        ASSERT_NE(club->AddDebt(), nullptr) << i;
        ASSERT_NE(club->AddAlternativeStadium(), nullptr) << i;
    }
    EXPECT_EQ(club->GetDebtCount(), 300u);
    EXPECT_EQ(club->GetAlternativeStadiumCount(), 300u);
    ASSERT_NE(club->GetAlternativeStadiumAt(299), nullptr);
    // One past the last index gives null instead of reading beyond the list.
    EXPECT_EQ(club->GetAlternativeStadiumAt(300), nullptr);
    // The budget entry is found past the 256th debt.
    ClubDebt* last = club->GetDebtAt(299);
    ASSERT_NE(last, nullptr);
    // Changing the source makes this debt the one that holds the budgets, and the search has to
    // walk the whole list to reach it.
    last->SetSource(ClubDebt::kBudgetSource);
    last->SetTransferBudget(4321);
    EXPECT_EQ(club->GetTransferBudget(), 4321);

    // A link-up rebuilding the list attaches every debt of the table.
    ClubDebt* extra = new ClubDebt;
    // The debt is put together by hand: initialised, given its team, added to the table and only
    // then attached to the list of the team.
    ASSERT_TRUE(extra->CreateNew());
    extra->SetTeam(team);
    m_database->GetClubDebtTable()->AddRecord(extra);
    team->AttachDebt(extra);
    EXPECT_EQ(club->GetDebtCount(), 301u);
    EXPECT_EQ(club->GetDebtAt(300), extra);
}

TEST_F(ClubEdit, ClubRecordsExistOnlyWhileAFieldIsSet)
{
    Team* team = NewClub("Rovers")->GetMainTeam();
    ClubRecordTable& records = *m_database->GetClubRecordTable();
    // Getters answer defaults while no record exists.
    EXPECT_TRUE(team->GetRecordWinDate().IsNull());
    EXPECT_EQ(team->GetMostApps(), 0);
    EXPECT_EQ(team->GetYoungestPlayer(), nullptr);
    EXPECT_EQ(team->GetMostAppsName(), "");

    // The first field with a value creates the record, here of type 8.
    team->SetRecordWinDate(ShortDate(10, 1999));
    ASSERT_EQ(records.GetCount(), 1u);
    EXPECT_EQ(records.GetAt(0)->GetType(), 8);
    EXPECT_EQ(team->GetRecordWinDate(), ShortDate(10, 1999));
    // The goals share the record with the date. Clearing the date therefore keeps it, and setting
    // the goals back to 0 removes it because no field is left.
    team->SetRecordWinOwnGoals(7);
    team->SetRecordWinDate(ShortDate());
    EXPECT_EQ(records.GetCount(), 1u);
    team->SetRecordWinOwnGoals(0);
    EXPECT_EQ(records.GetCount(), 0u);
    EXPECT_EQ(team->GetClubRecordCount(), 0);

    // The count is kept in 16 bits, so 70000 comes back as 70000 - 65536 = 4464.
    team->SetMostApps(70000);
    EXPECT_EQ(team->GetMostApps(), static_cast<uint16_t>(70000));
    team->SetYoungestPlayerName("A. Keeper");
    team->SetLongestUnbeatenRun(30);
    // Appearances, youngest player and unbeaten run each have a record of their own, and emptying
    // the name removes just one of the three.
    EXPECT_EQ(records.GetCount(), 3u);
    EXPECT_EQ(team->GetYoungestPlayerName(), "A. Keeper");
    team->SetYoungestPlayerName("");
    EXPECT_EQ(records.GetCount(), 2u);
}

TEST_F(ClubEdit, CoefficientsAreStoredInThousandthsAndTheTotalIsRecomputed)
{
    Club* club = NewClub("Rovers");
    EXPECT_EQ(club->GetTotalUEFACoefficient(), 0.0f);
    // Setting season 2 in an empty list extends it to three seasons, with the ones before it at 0.
    club->SetUEFACoefficient(2, 35.5f);
    ASSERT_NE(club->GetCoefficients(), nullptr);
    EXPECT_EQ(club->GetCoefficients()->GetSeasonCount(), 3u);
    EXPECT_EQ(club->GetTotalUEFACoefficient(), 35.5f);
    // Asking past the end answers 0 and does not extend the list.
    EXPECT_EQ(club->GetUEFACoefficient(4), 0.0f);
    club->SetUEFACoefficient(0, 1.2345f);
    // 35.5 is kept as 35500 and 1.2345 as 1234, which add up to 36734.
    EXPECT_EQ(club->GetCoefficients()->GetSum(), 36734u);
    // A negative coefficient is stored as 0.
    club->SetUEFACoefficient(1, -3.0f);
    EXPECT_EQ(club->GetUEFACoefficient(1), 0.0f);
    club->SetUEFACoefficient(300, 1.0f); // beyond a byte-counted list: refused
    EXPECT_EQ(club->GetCoefficients()->GetSeasonCount(), 3u);
    // 254 is the highest index allowed, since it brings the count to 255, the most a byte can
    // hold.
    club->SetUEFACoefficient(254, 1.0f);
    EXPECT_EQ(club->GetCoefficients()->GetSeasonCount(), 255u);
}

TEST_F(ClubEdit, TransferConditionsAreIndexedWithinTheirKind)
{
    Club* club = NewClub("Rovers");
    PlayerBuyBackInfo* first = new PlayerBuyBackInfo;
    PlayerBuyBackInfo* second = new PlayerBuyBackInfo;
    ASSERT_TRUE(club->AddTransferInfo(first));
    // This condition of another kind sits between the two buy-backs. The second buy-back is third
    // in the order of adding but still has index 1 within its kind.
    ASSERT_TRUE(club->AddTransferInfo(TransferInfo::Create(5)));
    ASSERT_TRUE(club->AddTransferInfo(second));
    EXPECT_EQ(club->GetBuyBackInfoCount(), 2u);
    EXPECT_EQ(club->GetNextSaleInfoCount(), 1u);
    EXPECT_EQ(club->GetBuyBackInfoAt(1), second);
    // An index past the end of a kind gives null, and so does index 0 of a kind with no entry.
    EXPECT_EQ(club->GetBuyBackInfoAt(2), nullptr);
    EXPECT_EQ(club->GetAppearanceMoneyInfoAt(0), nullptr);
    Club* other = NewClub("United");
    // The condition of Rovers now names United. Deleting United must take that condition out of
    // the list of Rovers, after which the second one moves to index 0. The test does not use first
    // again.
    first->SetClub(other);
    m_database->DeleteClub(other);
    EXPECT_EQ(club->GetBuyBackInfoCount(), 1u);
    EXPECT_EQ(club->GetBuyBackInfoAt(0), second);
}

TEST_F(ClubEdit, NamesAnswerTheCurrentLanguage)
{
    Club* club = NewClub("Rovers");
    ClubLang* danish = club->FindLanguageEntry(m_danish);
    danish->SetName("Vandrerne");
    danish->SetNickname(wxString::FromUTF8("Ørnene"));
    club->FindLanguageEntry(m_english)->SetNickname(wxString::FromUTF8("The Ëagles"));
    // English is the selected language at the start.
    EXPECT_EQ(club->GetName(), "Rovers");
    // The nickname is searched as well as the name, a part of it is enough, and the Ë counts as a
    // plain e.
    EXPECT_TRUE(club->MatchesName("eagles"));
    // The Danish nickname is not searched until Danish is selected.
    EXPECT_FALSE(club->MatchesName("ornene"));
    m_database->SetSelectedLanguage(m_danish);
    EXPECT_EQ(club->GetName(), "Vandrerne");
    EXPECT_TRUE(club->MatchesName("ornene"));
    // With no language selected the name is empty and nothing matches, even though both entries
    // have names.
    m_database->SetSelectedLanguage(nullptr);
    EXPECT_EQ(club->GetName(), "");
    EXPECT_FALSE(club->MatchesName("rovers"));
}

// Where a person given to a club team by job code is filed: the team's
// manager and lists, and the club's chairman, board and scouts.
TEST_F(ClubEdit, StaffIsFiledByJobCode)
{
    // One job code and the places where the person must then be found. A flag of false is checked
    // as well, so a person filed in one place too many also fails.
    struct Case
    {
        uint8_t job;
        bool manager, player, coach, physio, chairman, board, scout;
    };
    const Case cases[] = {
        // job  manager player coach  physio chair  board  scout
        {1, false, true, false, false, false, false, false},   // player
        {2, false, false, true, false, false, false, false},   // coach
        {3, false, true, true, false, false, false, false},    // player/coach
        {4, false, false, false, false, true, false, false},   // chairman
        {6, false, false, false, false, false, true, false},   // director
        {8, false, false, false, false, false, true, false},   // managing director
        {12, false, false, false, true, false, false, false},  // physio
        {14, false, false, false, false, false, false, true},  // scout
        {16, true, false, false, false, false, false, false},  // manager
        {17, true, true, false, false, false, false, false},   // player/manager
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.job));
        // Each case has a new club, so a count of 1 can only come from the person of this case.
        Club* club = NewClub("Rovers");
        ActualPerson* person = new ActualPerson(2);
        person->CreateNew();
        m_database->GetPersonTable()->AddRecord(person);
        // The job is passed to the team, and the club passes on what belongs to it. Codes 3 and 17
        // file the person in two places at once.
        club->GetMainTeam()->AddPerson(person, c.job);
        EXPECT_EQ(club->GetManager() == person, c.manager);
        DBRecordArray players, coaches, physios;
        club->GetPlayers(players);
        club->GetCoaches(coaches);
        club->GetPhysios(physios);
        EXPECT_EQ(players.GetCount() == 1, c.player);
        EXPECT_EQ(coaches.GetCount() == 1, c.coach);
        EXPECT_EQ(physios.GetCount() == 1, c.physio);
        EXPECT_EQ(club->GetChairman() == person, c.chairman);
        EXPECT_EQ(club->HasBoardMember(person), c.board);
        EXPECT_EQ(club->HasScout(person), c.scout);

        // Taking the person out of the team takes it out of the club too.
        club->GetMainTeam()->RemovePerson(person);
        // Nothing may remain whichever place the code chose, so all places are checked in each
        // case.
        EXPECT_EQ(club->GetManager(), nullptr);
        EXPECT_EQ(club->GetChairman(), nullptr);
        EXPECT_FALSE(club->HasBoardMember(person));
        EXPECT_FALSE(club->HasScout(person));
        DBRecordArray left;
        club->GetPlayers(left);
        club->GetCoaches(left);
        club->GetPhysios(left);
        EXPECT_EQ(left.GetCount(), 0u);
    }
}

TEST_F(ClubEdit, PeopleOfEveryTeamAreListedTeamByTeam)
{
    Club* club = NewClub("Rovers");
    Team* reserves = m_database->CreateTeamForClub(club);
    ASSERT_NE(reserves, nullptr);
    ActualPerson* people[3];
    // The reference to the pointer lets the loop store each new person in the array.
    for (ActualPerson*& person : people) {
        person = new ActualPerson(2);
        person->CreateNew();
        m_database->GetPersonTable()->AddRecord(person);
    }
    // Added to the reserves first: the first team still comes first.
    reserves->AddPerson(people[0], 2);
    club->GetMainTeam()->AddPerson(people[1], 2);
    club->GetMainTeam()->AddPerson(people[2], 2);
    DBRecordArray coaches;
    club->GetCoaches(coaches);
    ASSERT_EQ(coaches.GetCount(), 3u);
    // The list follows the order of the teams and, within a team, the order of adding. That gives
    // persons 1 and 2 of the first team, then person 0 of the reserves.
    EXPECT_EQ(coaches.GetAt(0), people[1]);
    EXPECT_EQ(coaches.GetAt(1), people[2]);
    EXPECT_EQ(coaches.GetAt(2), people[0]);
}

// The club's staff setters go through the person's club job and contract.
class ClubStaff : public ClubEdit
{
protected:
    // The type decides whether a person is a player or a non-player, which the setters below
    // depend on.
    ActualPerson* NewPerson(uint8_t type)
    {
        ActualPerson* person = new ActualPerson(type);
        person->CreateNew();
        m_database->GetPersonTable()->AddRecord(person);
        return person;
    }
};

TEST_F(ClubStaff, ChairmanAndManagerTakeNonPlayersOnly)
{
    Club* club = NewClub("Rovers");
    ActualPerson* player = NewPerson(ActualPerson::kPlayer);
    // A player is refused for both posts, and the refusal must not leave a contract with the club
    // behind.
    club->SetChairman(player);
    club->SetManager(player);
    EXPECT_EQ(club->GetChairman(), nullptr);
    EXPECT_EQ(club->GetManager(), nullptr);
    EXPECT_EQ(player->GetContractedTeam(), nullptr);

    ActualPerson* chairman = NewPerson(ActualPerson::kNonPlayer);
    // One call does three things: it lists the person as chairman, sets the job and ties the
    // contract to the main team.
    club->SetChairman(chairman);
    EXPECT_EQ(club->GetChairman(), chairman);
    EXPECT_EQ(chairman->GetClubJob(), Club::kChairmanJob);
    EXPECT_EQ(chairman->GetContractedTeam(), club->GetMainTeam());

    ActualPerson* manager = NewPerson(ActualPerson::kNonPlayer);
    club->SetManager(manager);
    EXPECT_EQ(club->GetManager(), manager);
    // 16 is the code filed as manager in the job code test above.
    EXPECT_EQ(manager->GetClubJob(), 16);

    // None releases the current chairman from the club.
    club->SetChairman(nullptr);
    EXPECT_EQ(club->GetChairman(), nullptr);
    // The person is released as well as the post, so no contract remains.
    EXPECT_EQ(chairman->GetContractedTeam(), nullptr);
}

TEST_F(ClubStaff, BoardMembersKeepADirectorJobAndScoutsBecomeScouts)
{
    Club* club = NewClub("Rovers");
    // The job held before, which of the two calls is made, and the job expected after it.
    struct Case
    {
        uint8_t jobBefore;
        bool scout;
        uint8_t jobAfter;
    };
    const Case cases[] = {
        {2, false, Club::kDirectorJob}, // a coach becomes a director
        {8, false, 8},                  // a managing director stays one
        {2, true, Club::kScoutJob},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.jobBefore));
        ActualPerson* person = NewPerson(ActualPerson::kNonPlayer);
        // The job is set before the person joins, because the result depends on it: 2 is replaced
        // by the director job, while 8 already counts as a board job and is kept.
        person->SetClubJob(c.jobBefore);
        c.scout ? club->AddScout(person) : club->AddBoardMember(person);
        EXPECT_EQ(person->GetClubJob(), c.jobAfter);
        EXPECT_EQ(person->GetContractedTeam(), club->GetMainTeam());
        EXPECT_TRUE(c.scout ? club->HasScout(person) : club->HasBoardMember(person));
        c.scout ? club->RemoveScout(person) : club->RemoveBoardMember(person);
        // Removal has to clear the list and the contract together, otherwise the person would
        // still belong to a club that no longer lists it.
        EXPECT_FALSE(club->HasScout(person) || club->HasBoardMember(person));
        EXPECT_EQ(person->GetContractedTeam(), nullptr);
    }
}

// A club without teams cannot take staff, and must not release a person
// from the club it works for.
TEST_F(ClubStaff, AClubWithoutTeamsLeavesOtherClubsStaffAlone)
{
    Club* employer = NewClub("Rovers");
    Club* empty = NewClub("United");
    // The pointer is taken before the detach, since the club has no main team to hand out
    // afterwards. What is left is a club that still exists but has no teams.
    Team* team = empty->GetMainTeam();
    empty->DetachMainTeam();
    m_database->DeleteRecord(team);
    ASSERT_EQ(empty->GetTeamCount(), 0u);

    ActualPerson* chairman = NewPerson(ActualPerson::kNonPlayer);
    employer->SetChairman(chairman);
    ActualPerson* scout = NewPerson(ActualPerson::kNonPlayer);
    employer->AddScout(scout);

    // Both persons work for Rovers. The call must be refused before it touches their job or
    // contract, as there is no team here to take them on.
    empty->SetChairman(chairman);
    empty->AddScout(scout);
    EXPECT_EQ(empty->GetChairman(), nullptr);
    EXPECT_FALSE(empty->HasScout(scout));
    // Even a teamless club that lists them (as a file may) lets them be.
    empty->AddStaff(chairman, Club::kChairmanJob);
    empty->AddStaff(scout, Club::kScoutJob);
    // These removals act on persons the club does list. Releasing them as usual would end the
    // contract with Rovers, which is what the checks below rule out.
    empty->SetChairman(nullptr);
    empty->RemoveScout(scout);
    empty->RemoveBoardMember(chairman);
    EXPECT_EQ(chairman->GetContractedTeam(), employer->GetMainTeam());
    EXPECT_EQ(scout->GetContractedTeam(), employer->GetMainTeam());
    EXPECT_EQ(employer->GetChairman(), chairman);
    EXPECT_TRUE(employer->HasScout(scout));
}
