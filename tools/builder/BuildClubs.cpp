/*
 * Creates the clubs one at a time, giving each its names, facts, first team data, further teams,
 * records and lists before the next begins. Whatever refers to another club picks from those made
 * earlier, so the first club has no such references and the loop number doubles as the upper bound
 * for these picks. Nations, competitions and stadiums are drawn from their tables and come out
 * null if those tables are empty, so they should be filled beforehand. A failure to create a club
 * or an average points record ends the whole step with false.
 */
#include "tools/builder/BuildContext.h"
#include "tools/builder/BuildSteps.h"
#include "tools/builder/WorldKits.h"
#include "tools/builder/WorldNames.h"

#include "core/ColourPair.h"
#include "core/EditorDataArray.h"
#include "database/Database.h"
#include "world/AlternativeStadium.h"
#include "world/AppearanceMoneyInfo.h"
#include "world/AveragePoints.h"
#include "world/AveragePointsTable.h"
#include "world/Club.h"
#include "world/ClubDebt.h"
#include "world/ClubFinance.h"
#include "world/ClubHistory.h"
#include "world/ClubLink.h"
#include "world/ClubRegionalDivision.h"
#include "world/ClubTable.h"
#include "world/CompetitionTable.h"
#include "world/NationTable.h"
#include "world/NextSalePercentageInfo.h"
#include "world/PlayerBuyBackInfo.h"
#include "world/Stadium.h"
#include "world/StadiumTable.h"
#include "world/Team.h"
#include "world/TeamKitForYear.h"

// Clubs with a first team and most with reserve and youth teams, each with
// its facts, finances, debts and budgets, season history, records,
// affiliations to earlier clubs, regional divisions, grounds, coefficients
// and transfer conditions. Staff and players join when people are made.

namespace {

// These two values are what BuildClubs hands to SetTeamType for the extra teams; the main team's
// type is not set here.
constexpr int8_t kReserveTeam = 1;
constexpr int8_t kYouthTeam = 11;

template <class Table> typename Table::RecordType* AnyOf(BuildContext& context, const Table& table)
{
    // An empty table yields null without a draw, because Between(0, -1) would be an invalid range
    // for the distribution.
    const int32_t count = static_cast<int32_t>(table.GetCount());
    return count > 0 ? table.GetAt(context.Between(0, count - 1)) : nullptr;
}

Stadium* AnyStadium(BuildContext& context)
{
    return AnyOf(context, *context.GetDatabase().GetStadiumTable());
}

Competition* AnyCompetition(BuildContext& context)
{
    return AnyOf(context, *context.GetDatabase().GetCompetitionTable());
}

ShortDate AnyDate(BuildContext& context, int32_t firstYear, int32_t lastYear)
{
    return ShortDate(static_cast<int16_t>(context.Between(0, 364)),
                     static_cast<uint16_t>(context.Between(firstYear, lastYear)));
}

void NameClub(BuildContext& context, Club& club)
{
    // The place is drawn once, outside the loop, so that the names in all languages speak of the
    // same town.
    const wxString place = worldnames::PlaceName(context);
    const wxString name = place + " FC";
    // Left gives the whole string when it is shorter than six, so a short place just makes a
    // shorter code: "Ashford" becomes "ASHFOR", "York" becomes "YORK".
    const wxString six = place.Left(6).Upper();
    for (size_t i = 0; i < club.GetLanguageCount(); ++i) {
        ClubLang* entry = club.GetLanguageAt(i);
        entry->SetName(worldnames::InLanguage(name, i));
        entry->SetShortName(worldnames::InLanguage(place, i));
        entry->SetSixLetterName(six);
        entry->SetNickname(worldnames::InLanguage("The " + place + " Lions", i));
        // Drawn anew for each language, so a club can have a second nickname in one language and
        // none in another.
        if (context.Chance(30))
            entry->SetNickname2(worldnames::InLanguage("The Blues", i));
    }
}

void SetFacts(BuildContext& context, Club& club)
{
    club.SetNation(AnyOf(context, *context.GetDatabase().GetNationTable()));
    club.SetYearFounded(static_cast<uint16_t>(context.Between(1857, 1990)));
    club.SetProfessionalStatus(static_cast<uint8_t>(context.Between(1, 3)));
    club.SetMorale(static_cast<int8_t>(context.Between(1, 20)));
    // The three attendance figures hang on one draw to keep minimum <= average <= maximum. An
    // average of 10001 gives a minimum of 5000, by integer division, and a maximum between 10001
    // and 30001.
    const int32_t attendance = context.Between(200, 60000);
    club.SetAttendance(attendance);
    club.SetMinimumAttendance(attendance / 2);
    club.SetMaximumAttendance(attendance + context.Between(0, 20000));
    club.SetTraining(static_cast<int8_t>(context.Between(1, 20)));
    club.SetYouthSetup(static_cast<int8_t>(context.Between(1, 20)));
    club.SetYouthAcademy(context.Chance(40));
    club.SetHardcoreFansPercentage(static_cast<int8_t>(context.Between(0, 100)));
    club.SetTacticalFocus(static_cast<int8_t>(context.Between(0, 3)));
    club.SetPLC(context.Chance(10));

    club.SetBalance(context.Between(-5000000, 50000000));
    club.SetSugarDaddy(context.Chance(5));
    // An end date is set only together with an income, so the two go in pairs.
    if (context.Chance(30)) {
        club.SetFutureIncome(context.Between(100000, 5000000));
        club.SetFutureIncomeEndDate(AnyDate(context, 2008, 2012));
    }
    club.SetStadiumRental(context.Chance(20) ? context.Between(1000, 100000) : 0);
    // Whole prices from 5 to 60 plus a half, so from 5.5 to 60.5; the fraction makes sure the
    // float field is really exercised with a non-integer.
    club.SetAverageMatchTicketPrice(static_cast<float>(context.Between(5, 60)) + 0.5f);
    club.SetAverageSeasonTicketPrice(static_cast<uint16_t>(context.Between(50, 1200)));
}

void SetFirstTeam(BuildContext& context, Club& club)
{
    club.SetReputation(static_cast<uint16_t>(context.Between(100, 10000)));
    club.SetStadium(AnyStadium(context));
    club.SetDivision(AnyCompetition(context));
    club.SetLastDivision(AnyCompetition(context));
    // Read back from the club instead of drawn, so the club stays in its present division next
    // season. The last division above is an independent draw and may differ.
    club.SetNextDivision(club.GetDivision());
    if (context.Chance(20))
        club.SetContinentalCup(AnyCompetition(context));
    club.SetLastPosition(static_cast<uint8_t>(context.Between(1, 24)));
    club.SetContinentalSeeding(static_cast<int8_t>(context.Between(0, 4)));
    club.SetTransferBudget(context.Between(0, 20000000));
    club.SetWageBudget(context.Between(10000, 900000));
    // A move needs a new ground and both dates, so they are set under one chance. The year ranges
    // meet in 2009, which keeps the start year from falling before the leave year.
    if (context.Chance(15)) {
        club.SetNewStadium(AnyStadium(context));
        if (context.Chance(50))
            club.SetAlternativeStadium(AnyStadium(context));
        club.SetStadiumLeaveDate(AnyDate(context, 2008, 2009));
        club.SetStadiumStartDate(AnyDate(context, 2009, 2010));
    }
    if (context.Chance(20))
        club.GetMainTeam()->SetOtherDivision(AnyCompetition(context));
    const int32_t debts = context.Between(0, 2);
    for (int32_t d = 0; d < debts; ++d) {
        // A null from AddDebt just skips that debt; the draws for its fields are skipped as well.
        if (ClubDebt* debt = club.AddDebt()) {
            debt->SetSource(static_cast<uint8_t>(context.Between(1, 6)));
            debt->SetAmount(context.Between(10000, 9000000));
            debt->SetMonthsLeft(static_cast<uint16_t>(context.Between(1, 120)));
        }
    }
    const int32_t seasons = context.Between(0, 5);
    for (int32_t s = 0; s < seasons; ++s) {
        if (ClubHistory* line = club.AddHistory()) {
            // Each draw is limited by what the previous one left, so won + drawn never exceeds
            // played and the lost matches cannot go below zero. With 38 played and 20 won, drawn
            // lies between 0 and 18; if it is 10, then 8 are lost and the points are 20 * 3 + 10 =
            // 70.
            const uint8_t played = static_cast<uint8_t>(context.Between(20, 46));
            const uint8_t won = static_cast<uint8_t>(context.Between(0, played));
            const uint8_t drawn = static_cast<uint8_t>(context.Between(0, played - won));
            // Seasons run backwards from 2006 without gaps: three lines get 2006, 2005 and 2004.
            line->SetYear(static_cast<uint16_t>(2006 - s));
            line->SetDivision(AnyCompetition(context));
            line->SetPosition(static_cast<uint8_t>(context.Between(1, 24)));
            line->SetPlayed(played);
            line->SetWon(won);
            line->SetDrawn(drawn);
            line->SetLost(static_cast<uint8_t>(played - won - drawn));
            line->SetGoalsFor(static_cast<uint16_t>(context.Between(10, 100)));
            line->SetGoalsAgainst(static_cast<uint16_t>(context.Between(10, 100)));
            line->SetPoints(static_cast<uint16_t>(won * 3 + drawn));
        }
    }
}

// A team's average points in a competition, season by season.
bool AddAveragePoints(BuildContext& context, Team& team)
{
    // Until AddRecord the record belongs to this function, so it is deleted here if CreateNew
    // fails. Afterwards it is reachable both from the table and from the team, and must not be
    // deleted here.
    auto* points = new AveragePoints;
    if (!points->CreateNew()) {
        delete points;
        return false;
    }
    points->SetTeam(&team);
    points->SetCompetition(AnyCompetition(context));
    for (int32_t s = 0, seasons = context.Between(1, 5); s < seasons; ++s) {
        // One byte value and one short value are added per season, so both arrays grow by the same
        // number of entries.
        points->GetByteValues().Add(static_cast<int8_t>(context.Between(0, 100)));
        points->GetShortValues().Add(static_cast<int16_t>(context.Between(0, 3000)));
    }
    context.GetDatabase().GetAveragePointsTable()->AddRecord(points);
    team.AttachAveragePoints(points);
    return true;
}

// The same opponent serves both the attendance record and the record win. It is null for the first
// club, which then has these records without an opponent.
void SetClubRecords(BuildContext& context, Team& team, Team* other)
{
    if (context.Chance(60)) {
        team.SetHighestAttendance(context.Between(1000, 90000));
        team.SetHighestAttendanceDate(AnyDate(context, 1900, 2006));
        team.SetHighestAttendanceOpposition(other);
    }
    if (context.Chance(50)) {
        // At least five goals against none, so the record is a win whatever is drawn.
        team.SetRecordWinOwnGoals(context.Between(5, 13));
        team.SetRecordWinOppositionGoals(0);
        team.SetRecordWinDate(AnyDate(context, 1880, 2006));
        team.SetRecordWinOpposition(other);
    }
    if (context.Chance(40)) {
        // Name and count are set together. BuildClubPeople later takes a count above zero as the
        // sign that a person should be attached too.
        team.SetMostAppsName(worldnames::PlaceName(context) + " Smith");
        team.SetMostApps(context.Between(300, 800));
    }
    if (context.Chance(30)) {
        team.SetLongestWinningRun(context.Between(5, 20));
        team.SetLongestWinningRunStartDate(AnyDate(context, 1900, 2000));
    }
}

void AddLists(BuildContext& context, Club& club, size_t index)
{
    const ClubTable& clubs = *context.GetDatabase().GetClubTable();
    // The index is this club's own place in the build order, so drawing from 0 to index - 1 finds
    // an earlier club and never the club itself. The test for index > 0 comes first because the
    // first club would otherwise ask for the range 0 to -1.
    if (index > 0 && context.Chance(25)) {
        Club* other = clubs.GetAt(static_cast<int32_t>(context.Between(0, static_cast<int32_t>(index) - 1)));
        if (ClubLink* link = club.AddAffiliation()) {
            link->SetOtherClub(&club, other);
            link->SetGoOnLoan(context.Chance(50));
            link->SetPlayFriendlies(context.Chance(50));
            link->SetStartDate(AnyDate(context, 1990, 2007));
        }
    }
    if (context.Chance(30)) {
        if (ClubRegionalDivision* division = club.AddRegionalDivision()) {
            division->SetRegionalLevel(static_cast<uint8_t>(context.Between(1, 5)));
            division->SetDivision(AnyCompetition(context));
        }
    }
    if (context.Chance(40)) {
        if (AlternativeStadium* ground = club.AddAlternativeStadium()) {
            ground->SetStadium(AnyStadium(context));
            ground->SetCompetition(AnyCompetition(context));
            // Some grounds are another club's.
            if (index > 0 && context.Chance(60))
                ground->SetClub(clubs.GetAt(context.Between(0, static_cast<int32_t>(index) - 1)));
        }
    }
    if (context.Chance(20)) {
        const size_t seasons = static_cast<size_t>(context.Between(1, 5));
        // The slots are filled from 0 upwards, and those past the drawn number are left untouched.
        // Dividing a whole draw by 1000 gives three decimals: 12345 becomes 12.345, and the top is
        // 30.0.
        for (size_t s = 0; s < seasons; ++s)
            club.SetUEFACoefficient(s, static_cast<float>(context.Between(0, 30000)) / 1000.0f);
    }
    if (context.Chance(25)) {
        // These conditions get only their figures here, as there are no people to name yet. Each
        // is handed to the club after its fields are set, and this function does not touch it
        // again.
        PlayerBuyBackInfo* buyBack = new PlayerBuyBackInfo;
        buyBack->SetCash(context.Between(100000, 5000000));
        club.AddTransferInfo(buyBack);
        NextSalePercentageInfo* nextSale = new NextSalePercentageInfo;
        nextSale->SetPercentage(static_cast<int8_t>(context.Between(5, 50)));
        club.AddTransferInfo(nextSale);
    }
    if (context.Chance(15)) {
        for (int32_t y = 0, years = context.Between(1, 3); y < years; ++y) {
            if (TeamKitForYear* kit = club.AddKitForYear()) {
                // One kit a year going back from 2007, so a club with three has 2007, 2006 and
                // 2005.
                kit->SetYear(static_cast<uint16_t>(2007 - y));
                kit->SetCompetition(AnyCompetition(context));
                kit->GetKit().SetForeground(Colour(static_cast<uint16_t>(context.Between(0, 0x7FFF))));
            }
        }
    }
    if (context.Chance(15)) {
        AppearanceMoneyInfo* appearances = new AppearanceMoneyInfo;
        appearances->SetCash(context.Between(10000, 500000));
        appearances->SetAppearances(static_cast<int8_t>(context.Between(10, 50)));
        club.AddTransferInfo(appearances);
    }
}

} // namespace

bool BuildClubs(BuildContext& context)
{
    Database& database = context.GetDatabase();
    const int32_t count = context.Scaled(15000, 12);
    for (int32_t n = 0; n < count; ++n) {
        Club* club = database.CreateClub();
        // The later steps dereference the main team without a test, so a club lacking one stops
        // the build here.
        if (club == nullptr || club->GetMainTeam() == nullptr)
            return false;
        NameClub(context, *club);
        SetFacts(context, *club);
        SetFirstTeam(context, *club);
        // Several clubs can draw the same ground, so SetOwner may be called again on it for a
        // later club.
        if (club->GetStadium() != nullptr && context.Chance(40))
            club->GetStadium()->SetOwner(club);
        if (context.Chance(50))
            club->SetReserveStadium(AnyStadium(context));
        if (context.Chance(70)) {
            if (Team* reserves = database.CreateTeamForClub(club))
                reserves->SetTeamType(kReserveTeam);
            // Nested in the reserve team's chance, so a youth team is tried for about 42 clubs in
            // 100 (70% of 60%), and not for a club that missed the first draw.
            if (context.Chance(60)) {
                if (Team* youth = database.CreateTeamForClub(club))
                    youth->SetTeamType(kYouthTeam);
            }
        }
        // An earlier club's main team can be used without a null test, because the loop would have
        // ended at a club that had none.
        Team* other = n > 0 ? database.GetClubTable()->GetAt(context.Between(0, n - 1))->GetMainTeam() : nullptr;
        SetClubRecords(context, *club->GetMainTeam(), other);
        // The chance comes first, so a false from AddAveragePoints means a real failure and not
        // merely a team without points.
        if (context.Chance(30) && !AddAveragePoints(context, *club->GetMainTeam()))
            return false;
        AddLists(context, *club, static_cast<size_t>(n));
        AddWorldKits(*club, n);
    }
    return true;
}
