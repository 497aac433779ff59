/*
 * Overwrites one club of a loaded database with fixed values that differ from field to field, so a
 * value read from the wrong field can be told from the right one. FillWalkedClub picks the club
 * and passes it to one helper per subject; related people, clubs, competitions and stadiums come
 * from the database's own tables by position. Debts, transfer conditions, regional divisions,
 * alternative stadiums and history lines are topped up to two, then the whole list is written,
 * entries already there included. Relationships differ: one already held of a wanted type stays as
 * it is.
 */
#include "support/ClubFields.h"

#include "core/BaseDatabaseTable.h"
#include "core/DBRecordArray.h"
#include "core/PropertiedArray.h"
#include "database/Database.h"
#include "people/Person.h"
#include "people/PersonTable.h"
#include "people/Relationship.h"
#include "support/TableRecords.h"
#include "world/AlternativeStadium.h"
#include "world/AppearanceMoneyInfo.h"
#include "world/Club.h"
#include "world/ClubDebt.h"
#include "world/ClubHistory.h"
#include "world/ClubLink.h"
#include "world/ClubRegionalDivision.h"
#include "world/ClubTable.h"
#include "world/Competition.h"
#include "world/CompetitionTable.h"
#include "world/NextSalePercentageInfo.h"
#include "world/PlayerBuyBackInfo.h"
#include "world/Stadium.h"
#include "world/StadiumTable.h"
#include "world/Team.h"

#include <vector>

namespace {

// No amount of money occurs twice here. Morale is below zero and the match ticket price ends in a
// half, so a reader that drops the sign or the fraction gives a different value.
void FillDetailsAndMoney(Club& club)
{
    club.SetYearFounded(1923);
    club.SetProfessionalStatus(2);
    club.SetMorale(-7);
    club.SetReputation(6100);
    club.SetBalance(1234567);
    club.SetTransferBudget(700000);
    club.SetWageBudget(55000);
    club.SetSugarDaddy(true);
    club.SetFutureIncome(880000);
    club.SetFutureIncomeEndDate(DayOfYear(50, 2010));
    club.SetStadiumRental(43000);
    club.SetPLC(false);
    club.SetAverageMatchTicketPrice(17.5F);
    club.SetAverageSeasonTicketPrice(310);
}

// Two debts besides the budgets' entry, one of each source.
void FillDebts(Club& club)
{
    std::vector<ClubDebt*> debts;
    // Only debts with a source are collected, which leaves the budgets' entry out of the rewrite
    // below.
    for (size_t i = 0; i < club.GetDebtCount(); ++i)
        if (ClubDebt* debt = club.GetDebtAt(i); debt != nullptr && debt->HasSource())
            debts.push_back(debt);
    // New debts join the list straight from AddDebt, without a second search by HasSource. With
    // one sourced debt present, one more is added; with two or more, none.
    while (debts.size() < 2)
        debts.push_back(club.AddDebt());
    // The first debt becomes 150000 over 12 months from source 1, the second 300000 over 24 months
    // from source 2. A third would get 450000 over 36 months and source 1 again, as the source
    // alternates.
    for (size_t i = 0; i < debts.size(); ++i) {
        const auto k = static_cast<int>(i);
        debts[i]->SetAmount(150000 * (k + 1));
        debts[i]->SetMonthsLeft(static_cast<uint16_t>(12 * (k + 1)));
        debts[i]->SetSource(static_cast<uint8_t>(1 + i % 2));
    }
}

// The getter passed as a member pointer must count the same kind as Info, because the loop ends on
// that count. A refused add also ends it: the count would no longer grow and the loop would not
// finish.
template <class Info> void AddUpTo(Club& club, size_t (Club::*count)() const)
{
    while ((club.*count)() < 2)
        if (!club.AddTransferInfo(new Info))
            return;
}

void FillTransferConditions(Database& db, Club& club)
{
    // The counts are topped up before anything is written, so the loops below can treat new and
    // old entries alike.
    AddUpTo<PlayerBuyBackInfo>(club, &Club::GetBuyBackInfoCount);
    AddUpTo<NextSalePercentageInfo>(club, &Club::GetNextSaleInfoCount);
    AddUpTo<AppearanceMoneyInfo>(club, &Club::GetAppearanceMoneyInfoCount);
    // Each kind starts at its own positions: people from 1, 4 and 7, clubs from 2, 4 and 6. With
    // two entries of a kind, the people are 1 and 2, 4 and 5, 7 and 8, and the clubs 2 and 3, 4
    // and 5, 6 and 7, so no position is shared.
    const auto person = [&db](size_t i) { return RecordAt<Person>(db.GetPersonTable(), i); };
    const auto other = [&db](size_t i) { return RecordAt<Club>(db.GetClubTable(), i); };
    for (size_t i = 0; i < club.GetBuyBackInfoCount(); ++i) {
        PlayerBuyBackInfo* info = club.GetBuyBackInfoAt(i);
        info->SetPlayer(person(i + 1));
        info->SetClub(other(i + 2));
        // Cash is 50000 and then 100000, apart from the 70000 and 140000 of the appearance
        // entries.
        info->SetCash(50000 * static_cast<int>(i + 1));
    }
    for (size_t i = 0; i < club.GetNextSaleInfoCount(); ++i) {
        NextSalePercentageInfo* info = club.GetNextSaleInfoAt(i);
        info->SetPlayer(person(i + 4));
        info->SetClub(other(i + 4));
        // Gives 25 for the first entry and 35 for the second.
        info->SetPercentage(static_cast<int8_t>(25 + 10 * i));
    }
    for (size_t i = 0; i < club.GetAppearanceMoneyInfoCount(); ++i) {
        AppearanceMoneyInfo* info = club.GetAppearanceMoneyInfoAt(i);
        info->SetPlayer(person(i + 7));
        info->SetClub(other(i + 6));
        info->SetCash(70000 * static_cast<int>(i + 1));
        // Appearances become 30 and 31 against 12 and 13 so far, which keeps the reached number
        // below the agreed one. The type alternates between 2 and 3.
        info->SetAppearances(static_cast<int8_t>(30 + i));
        info->SetAppearancesSoFar(static_cast<int8_t>(12 + i));
        info->SetAppearanceMoneyType(static_cast<uint8_t>(2 + i % 2));
    }
}

void FillCompetitions(Database& db, Club& club)
{
    const auto competition = [&db](size_t i) { return RecordAt<Competition>(db.GetCompetitionTable(), i); };
    // The four division fields take four different positions, so a mix-up between last, next and
    // other division shows.
    club.SetDivision(competition(0));
    club.SetLastDivision(competition(1));
    club.SetNextDivision(competition(2));
    club.SetOtherDivision(competition(3));
    // The fifth competition stays free for the walk to enter.
    club.SetContinentalCup(nullptr);
    club.SetLastPosition(7);
    club.SetContinentalSeeding(-4);
    // These fractions are sums of halves and quarters, which a float holds exactly, so a test can
    // compare them for equality without a tolerance.
    const float coefficients[] = { 1.5F, 2.25F, 3.75F, 4.5F, 5.25F };
    for (size_t season = 0; season < 5; ++season)
        club.SetUEFACoefficient(season, coefficients[season]);
    while (club.GetRegionalDivisionCount() < 2)
        club.AddRegionalDivision();
    PropertiedArray divisions;
    // The list is read only after the top-up, so it includes the divisions just added.
    club.GetRegionalDivisions(divisions);
    for (size_t i = 0; i < divisions.GetCount(); ++i) {
        auto* division = static_cast<ClubRegionalDivision*>(divisions.Item(static_cast<int>(i)));
        // Levels are 2 and 5. The competitions are positions 0 and 1, the same ones used above for
        // the current and last division.
        division->SetRegionalLevel(static_cast<uint8_t>(2 + 3 * i));
        division->SetDivision(competition(i));
    }
}

void FillStadiums(Database& db, Club& club)
{
    const auto stadium = [&db](size_t i) { return RecordAt<Stadium>(db.GetStadiumTable(), i); };
    // Positions 1 to 4 serve the single fields and the alternative stadiums go on from 5, so with
    // two of those no stadium position is used twice.
    club.SetStadium(stadium(1));
    club.SetReserveStadium(stadium(2));
    club.SetNewStadium(stadium(3));
    club.SetAlternativeStadium(stadium(4));
    // The leave date, day 100 of 2009, lies before the start date, day 220 of 2010, so the move
    // has a gap between the two grounds.
    club.SetStadiumLeaveDate(DayOfYear(100, 2009));
    club.SetStadiumStartDate(DayOfYear(220, 2010));
    // The three figures keep their natural order, 8000 below 21000 below 32000.
    club.SetAttendance(21000);
    club.SetMinimumAttendance(8000);
    club.SetMaximumAttendance(32000);
    club.SetTraining(9);
    club.SetYouthSetup(11);
    club.SetYouthAcademy(true);
    club.SetHardcoreFansPercentage(35);
    while (club.GetAlternativeStadiumCount() < 2)
        club.AddAlternativeStadium();
    for (size_t i = 0; i < club.GetAlternativeStadiumCount(); ++i) {
        AlternativeStadium* entry = club.GetAlternativeStadiumAt(i);
        // The entries take competitions 2 and 3 along with stadiums 5 and 6, so neither column can
        // pass for the other by position.
        entry->SetCompetition(RecordAt<Competition>(db.GetCompetitionTable(), i + 2));
        entry->SetStadium(stadium(i + 5));
    }
}

// Styles from 1, the focus after them, formations from 21.
void FillTactics(Club& club)
{
    // The loop counts through the enumerators by number, so the styles must run without gaps from
    // kAttacking to kWidth, and one placed outside that range would not be set. Every style gets
    // its own number plus one. A style added inside the range raises the top value towards the
    // focus, 14, which must stay above it.
    for (int style = TeamContainer::kAttacking; style <= TeamContainer::kWidth; ++style)
        club.SetStyle(static_cast<TeamContainer::Style>(style), static_cast<int8_t>(style + 1));
    club.SetTacticalFocus(14);
    club.SetPreferredFormation(21);
    club.SetSecondPreferredFormation(22);
    club.SetDefensiveFormation(23);
    club.SetAttackingFormation(24);
}

void FillHistory(Database& db, Club& club)
{
    DBRecordArray lines;
    club.GetHistory(lines);
    // The starting count is taken once, so one existing line leads to one new line and two or more
    // lead to none.
    for (size_t i = lines.GetCount(); i < 2; ++i)
        club.AddHistory();
    // The array still holds the lines of the first read. Emptying it before reading again rules
    // out a line being listed twice.
    lines.Clear();
    club.GetHistory(lines);
    // The numbers of a line agree with each other. The first has 21 won, 9 drawn and 8 lost, which
    // makes 38 played and, at three points a win, 72 points; the second has 22, 10 and 7, which
    // makes 39 and 76. Lost counts down while the others rise and reaches zero at the ninth line.
    // Keep the sums intact when changing one of them.
    for (size_t i = 0; i < lines.GetCount(); ++i) {
        auto* line = static_cast<ClubHistory*>(lines.GetAt(i));
        const auto k = static_cast<int>(i);
        line->SetYear(static_cast<uint16_t>(1995 + k));
        line->SetDivision(RecordAt<Competition>(db.GetCompetitionTable(), i + 1));
        line->SetPosition(static_cast<uint8_t>(3 + k));
        line->SetPlayed(static_cast<uint8_t>(38 + k));
        line->SetWon(static_cast<uint8_t>(21 + k));
        line->SetDrawn(static_cast<uint8_t>(9 + k));
        line->SetLost(static_cast<uint8_t>(8 - k));
        line->SetGoalsFor(static_cast<uint16_t>(64 + k));
        line->SetGoalsAgainst(static_cast<uint16_t>(41 + k));
        line->SetPoints(static_cast<uint16_t>(72 + 4 * k));
    }
}

void FillAffiliation(Database& db, Club& club)
{
    PropertiedArray links;
    club.GetAffiliations(links);
    // An affiliation already there is reused and rewritten, so filling the same club again adds no
    // second one.
    ClubLink* link = links.GetCount() > 0 ? static_cast<ClubLink*>(links.Item(static_cast<int>(0))) : club.AddAffiliation();
    if (link == nullptr)
        return;
    Club* other = RecordAt<Club>(db.GetClubTable(), 5);
    // A club must not be linked to itself, so position 6 steps in when position 5 is the club
    // being filled.
    link->SetOtherClub(&club, other != &club ? other : RecordAt<Club>(db.GetClubTable(), 6));
    link->SetMainClub(&club, true);
    link->SetStartDate(DayOfYear(45, 2004));
    // The flags alternate between true and false, so reading a neighbouring flag gives the
    // opposite answer.
    link->SetMoveFreely(true);
    link->SetGoOnLoan(false);
    link->SetFirstOption(true);
    link->SetPlayFriendlies(false);
    link->SetSameBoard(true);
    link->SetFinancialHelp(false);
}

// Every record of the main team, its holders people of the database, its
// typed names, numbers and dates all apart.
void FillRecords(Database& db, Team& team)
{
    // Holders come from positions 30 to 35 and opponents from 2 to 8, each position used once. The
    // days of the dates climb in steps of ten from 12 to 172, so the day alone tells which record
    // a date belongs to.
    const auto person = [&db](size_t i) { return RecordAt<Person>(db.GetPersonTable(), i); };
    // Opponents are teams, not clubs, so the main team is looked up; a missing club gives null
    // instead of being dereferenced.
    const auto opponent = [&db](size_t i) {
        Club* club = RecordAt<Club>(db.GetClubTable(), i);
        return club != nullptr ? club->GetMainTeam() : nullptr;
    };
    team.SetMostAppsPerson(person(30));
    team.SetMostAppsName("Most Apps Holder");
    team.SetMostApps(412);
    team.SetMostGoalsPerson(person(31));
    team.SetMostGoalsName("Most Goals Holder");
    team.SetMostGoals(187);
    team.SetHighestFeeSpentPerson(person(32));
    team.SetHighestFeeSpentPersonName("Fee Spent Holder");
    team.SetHighestFeeSpentClub(opponent(2));
    team.SetHighestFeeSpent(4500000);
    team.SetHighestFeeSpentDate(DayOfYear(12, 2001));
    team.SetHighestFeeReceivedPerson(person(33));
    team.SetHighestFeeReceivedPersonName("Fee Received Holder");
    team.SetHighestFeeReceivedClub(opponent(3));
    team.SetHighestFeeReceived(6200000);
    team.SetHighestFeeReceivedDate(DayOfYear(22, 2002));
    team.SetHighestAttendance(51234);
    team.SetHighestAttendanceOpposition(opponent(4));
    team.SetHighestAttendanceDate(DayOfYear(32, 2003));
    team.SetRecordWinOpposition(opponent(5));
    // The win is 9 to 1 and the defeat 2 to 8. All four numbers differ, so swapped sides or
    // swapped records are both visible.
    team.SetRecordWinOwnGoals(9);
    team.SetRecordWinOppositionGoals(1);
    team.SetRecordWinDate(DayOfYear(42, 2004));
    team.SetRecordDefeatOpposition(opponent(6));
    team.SetRecordDefeatOwnGoals(2);
    team.SetRecordDefeatOppositionGoals(8);
    team.SetRecordDefeatDate(DayOfYear(52, 2005));
    team.SetYoungestPlayer(person(34));
    team.SetYoungestPlayerName("Youngest Holder");
    team.SetYoungestPlayerDOB(DayOfYear(62, 1990));
    team.SetYoungestPlayerDate(DayOfYear(72, 2006));
    team.SetYoungestPlayerOpposition(opponent(7));
    team.SetOldestPlayer(person(35));
    team.SetOldestPlayerName("Oldest Holder");
    team.SetOldestPlayerDOB(DayOfYear(82, 1960));
    team.SetOldestPlayerDate(DayOfYear(92, 2007));
    team.SetOldestPlayerOpposition(opponent(8));
    team.SetLongestWinningRun(17);
    team.SetLongestWinningRunStartDate(DayOfYear(102, 2008));
    team.SetLongestWinningRunEndDate(DayOfYear(112, 2008));
    team.SetLongestLosingRun(11);
    team.SetLongestLosingRunStartDate(DayOfYear(122, 2009));
    team.SetLongestLosingRunEndDate(DayOfYear(132, 2009));
    team.SetLongestUnbeatenRun(33);
    team.SetLongestUnbeatenRunStartDate(DayOfYear(142, 2010));
    team.SetLongestUnbeatenRunEndDate(DayOfYear(152, 2010));
    team.SetLongestRunWithoutWin(14);
    team.SetLongestRunWithoutWinStartDate(DayOfYear(162, 2011));
    team.SetLongestRunWithoutWinEndDate(DayOfYear(172, 2011));
}

// A rival club, a favourite and a disliked person, each level apart.
void FillRelationships(Database& db, Club& club)
{
    // Type 5 points at a club and types 1 and 2 at people. The level is ten times the type plus
    // five, so they get 55, 15 and 25.
    for (uint8_t type : { 5, 1, 2 }) {
        bool held = false;
        for (uint8_t i = 0; i < club.GetRelationshipCount(); ++i)
            held = held || club.GetRelationshipAt(i)->GetType() == type;
        if (held)
            continue;
        // The people sit at positions 11 and 12, away from those used for transfer conditions and
        // records.
        DatabaseRecord* target = type == 5 ? static_cast<DatabaseRecord*>(RecordAt<Club>(db.GetClubTable(), 3))
                                           : static_cast<DatabaseRecord*>(RecordAt<Person>(db.GetPersonTable(), 10 + type));
        auto* relationship = new Relationship;
        relationship->SetType(type);
        relationship->SetLevel(static_cast<int8_t>(10 * type + 5));
        relationship->SetTarget(target);
        // When the club refuses the relationship it has not taken it over, so it is deleted here.
        if (!club.AddRelationship(relationship))
            delete relationship;
    }
}

} // namespace

Club* FillWalkedClub(Database& db)
{
    Club* club = nullptr;
    for (uint32_t i = 0; club == nullptr && i < db.GetClubTable()->GetCount(); ++i) {
        // The cast yields null for a record that is not a club, and such records are passed over.
        // The main team is required because FillRecords takes it by reference.
        auto* candidate = dynamic_cast<Club*>(db.GetClubTable()->GetRecord(static_cast<int32_t>(i)));
        if (candidate != nullptr && candidate->GetMainTeam() != nullptr)
            club = candidate;
    }
    // Nothing has been written yet at this point, so without a suitable club the database stays
    // unchanged.
    if (club == nullptr)
        return nullptr;
    FillDetailsAndMoney(*club);
    FillDebts(*club);
    FillTransferConditions(db, *club);
    FillCompetitions(db, *club);
    FillStadiums(db, *club);
    FillTactics(*club);
    FillHistory(db, *club);
    FillAffiliation(db, *club);
    FillRecords(db, *club->GetMainTeam());
    FillRelationships(db, *club);
    return club;
}
