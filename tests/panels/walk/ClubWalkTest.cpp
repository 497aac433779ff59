// Every control of the club's details, money, competitions, stadiums and
// tactics against its own field, the grids' cells row by row.
#include "core/PropertiedArray.h"
#include "core/SectionCodes.h"
#include "editor/search/PropertiedListCtrl.h"
#include "panels/walk/ClubWalkFixture.h"
#include "people/Person.h"
#include "people/PersonTable.h"
#include "world/AlternativeStadium.h"
#include "world/AppearanceMoneyInfo.h"
#include "world/ClubDebt.h"
#include "world/ClubRegionalDivision.h"
#include "world/ClubTable.h"
#include "world/Competition.h"
#include "world/CompetitionTable.h"
#include "world/Nation.h"
#include "world/NationTable.h"
#include "world/NextSalePercentageInfo.h"
#include "world/PlayerBuyBackInfo.h"
#include "world/Stadium.h"
#include "world/StadiumTable.h"

#include <wx/stattext.h>

namespace {

using C = Club;

// The static helpers name a record by its index in a table, so the rows below can say briefly
// which record to enter. An index needs a table longer than itself, which is why some tests assert
// a minimum count first. The two member helpers return the club's debts and regional divisions as
// plain vectors, so a test can check their number before it loops over them.
class ClubWalkTest : public ClubWalkFixture
{
protected:
    static Competition* Comp(size_t i) { return At<Competition>(Database::Get()->GetCompetitionTable(), i); }
    static Stadium* Ground(size_t i) { return At<Stadium>(Database::Get()->GetStadiumTable(), i); }
    static Club* OtherClub(size_t i) { return At<Club>(Database::Get()->GetClubTable(), i); }
    static Person* Someone(size_t i) { return At<Person>(Database::Get()->GetPersonTable(), i); }

    // Keeps the club's order but leaves out null entries and debts without a source, so the result
    // can be shorter than GetDebtCount(). Of three debts with one lacking a source, two are
    // returned. The pointers still refer to the club's own debts, so the values entered later
    // reach the club.
    std::vector<ClubDebt*> Debts() const
    {
        std::vector<ClubDebt*> debts;
        for (size_t i = 0; i < m_club->GetDebtCount(); ++i)
            if (ClubDebt* debt = m_club->GetDebtAt(i); debt != nullptr && debt->HasSource())
                debts.push_back(debt);
        return debts;
    }
    // The static_cast checks nothing, so this relies on GetRegionalDivisions() putting only
    // ClubRegionalDivision objects in the array. The pointers are used after the local array is
    // gone, so the objects must not depend on it for their lifetime.
    std::vector<ClubRegionalDivision*> RegionalDivisions() const
    {
        PropertiedArray divisions;
        m_club->GetRegionalDivisions(divisions);
        std::vector<ClubRegionalDivision*> entries;
        for (size_t i = 0; i < divisions.GetCount(); ++i)
            entries.push_back(static_cast<ClubRegionalDivision*>(divisions.Item(static_cast<int>(i))));
        return entries;
    }
};

// The coefficient of one season, as the panel's decimal shows it.
auto Coefficient(size_t season)
{
    // The season is captured by value because the lambda is kept in a row after this function has
    // returned. Seasons count from 0 here and from 1 in the labels, so "season 1" is
    // Coefficient(0).
    return [season](const C& club) { return static_cast<double>(club.GetUEFACoefficient(season)); };
}

auto Style(TeamContainer::Style style)
{
    // Turns a getter that also needs a style into one that takes only the club, the form a row
    // expects. The cast to int lets the result be compared with the plain number entered.
    return [style](const C& club) { return static_cast<int>(club.GetStyle(style)); };
}

} // namespace

TEST_F(ClubWalkTest, Details)
{
    DatabaseRecordPanel* panel = PanelOf(vex::RecordType::kClub, vex::Section::kClubDetails);
    // Ends the test when there is no such panel, so the walk is not started on a null window.
    ASSERT_NE(panel, nullptr);
    // A row holds the control's name, a label, the getter that reads the field back and the value
    // to enter. Name and getter belong together: with the getter of another field the row would
    // look for the entered value where the control does not write it. The negative morale also
    // shows that the sign survives the way from control to field.
    const std::vector<WalkRow<C>> rows = {
        { "Nation", "nation", &C::GetNation, At<Nation>(Database::Get()->GetNationTable(), 9) },
        { "YearFounded", "year founded", &C::GetYearFounded, 1931 },
        { "ProfessionalStatus", "professional status", &C::GetProfessionalStatus, 3 },
        { "Morale", "morale", &C::GetMorale, -2 },
        { "Reputation", "reputation", &C::GetReputation, 6400 },
    };
    WalkControls(ClubTarget(panel, m_club), rows);
}

TEST_F(ClubWalkTest, Finances)
{
    DatabaseRecordPanel* panel = PanelOf(vex::RecordType::kClub, vex::Section::kClubFinances);
    ASSERT_NE(panel, nullptr);
    // Both flags are entered as the opposite of what the club holds, so the entry is a real change
    // however the fixture set them. The match ticket price is cast to double to match the 21.25
    // entered, while the season ticket price is compared as a whole number.
    const std::vector<WalkRow<C>> rows = {
        { "Balance", "balance", &C::GetBalance, 1234000 },
        { "TransferBudget", "transfer budget", &C::GetTransferBudget, 650000 },
        { "WageBudget", "wage budget", &C::GetWageBudget, 61000 },
        { "SugarDaddy", "sugar daddy", &C::HasSugarDaddy, !m_club->HasSugarDaddy() },
        { "FutureIncome", "future income", &C::GetFutureIncome, 910000 },
        { "FutureIncomeEndDate", "future income end date", &C::GetFutureIncomeEndDate, Day(77, 2011) },
        { "StadiumRental", "stadium rental", &C::GetStadiumRental, 47000 },
        { "PLC", "PLC", &C::IsPLC, !m_club->IsPLC() },
        { "AverageMatchTicketPrice", "match ticket price",
            [](const C& club) { return static_cast<double>(club.GetAverageMatchTicketPrice()); }, 21.25 },
        { "AverageSeasonTicketPrice", "season ticket price", &C::GetAverageSeasonTicketPrice, 345 },
    };
    WalkControls(ClubTarget(panel, m_club), rows);
}

// Every cell of every row of the four grids.
TEST_F(ClubWalkTest, FinanceGridCells)
{
    DatabaseRecordPanel* panel = PanelOf(vex::RecordType::kClub, vex::Section::kClubFinances);
    ASSERT_NE(panel, nullptr);
    const std::vector<ClubDebt*> debts = Debts();
    // An empty list would let the loop below pass without checking anything, so the number of
    // debts is fixed first.
    ASSERT_EQ(debts.size(), 2U);
    for (ClubDebt* debt : debts) {
        SCOPED_TRACE("a debt");
        // The rows are built anew for each debt because the source to enter depends on the one it
        // has: 1 becomes 2, and every other source becomes 1, so the entry always differs from the
        // present value.
        const std::vector<WalkRow<ClubDebt>> rows = {
            { "DebtAmount", "amount", &ClubDebt::GetAmount, 175000 },
            { "DebtMonthsLeft", "months left", &ClubDebt::GetMonthsLeft, 36 },
            { "DebtSource", "source", &ClubDebt::GetSource, debt->GetSource() == 1 ? 2 : 1 },
        };
        // The cell names are the same for each debt, so a name alone cannot tell the grid rows
        // apart. Passing the debt ties the walk to its own row.
        WalkControls(RowTarget(panel, m_club, debt), rows);
    }
    for (size_t i = 0; i < m_club->GetBuyBackInfoCount(); ++i) {
        SCOPED_TRACE("a buy-back clause");
        using I = PlayerBuyBackInfo;
        // The index moves the picks on with the row: row 0 gets person 20 and club 9, row 1 gets
        // person 21 and club 10. The next sale rows start at person 22 and club 11, so with two
        // rows in each grid no person or club is picked twice in this test.
        const std::vector<WalkRow<I>> rows = {
            { "BuyBackPlayer", "player", &I::GetPerson, Someone(20 + i) },
            { "BuyBackClub", "club", &I::GetClub, OtherClub(9 + i) },
            { "BuyBackCash", "cash", &I::GetCash, 99000 },
        };
        WalkControls(RowTarget(panel, m_club, m_club->GetBuyBackInfoAt(i)), rows);
    }
    for (size_t i = 0; i < m_club->GetNextSaleInfoCount(); ++i) {
        SCOPED_TRACE("a next sale percentage");
        using I = NextSalePercentageInfo;
        const std::vector<WalkRow<I>> rows = {
            { "NextSalePlayer", "player", &I::GetPerson, Someone(22 + i) },
            { "NextSaleClub", "club", &I::GetClub, OtherClub(11 + i) },
            { "NextSalePercentage", "percentage", &I::GetPercentage, 60 },
        };
        WalkControls(RowTarget(panel, m_club, m_club->GetNextSaleInfoAt(i)), rows);
    }
    for (size_t i = 0; i < m_club->GetAppearanceMoneyInfoCount(); ++i) {
        SCOPED_TRACE("an appearance money condition");
        using I = AppearanceMoneyInfo;
        // The two appearance counts get clearly different numbers, 44 and 17, so a cell that
        // writes the other count cannot go unnoticed. Persons continue from 24 and clubs from 13,
        // after those of the grids above.
        const std::vector<WalkRow<I>> rows = {
            { "AppearanceMoneyPlayer", "player", &I::GetPerson, Someone(24 + i) },
            { "AppearanceMoneyClub", "club", &I::GetClub, OtherClub(13 + i) },
            { "AppearanceMoneyCash", "cash", &I::GetCash, 90000 },
            { "AppearanceMoneyAppearances", "appearances", &I::GetAppearances, 44 },
            { "AppearanceMoneyAppearancesSoFar", "appearances so far", &I::GetAppearancesSoFar, 17 },
            { "AppearanceMoneyType", "type", &I::GetAppearanceMoneyType, 1 },
        };
        WalkControls(RowTarget(panel, m_club, m_club->GetAppearanceMoneyInfoAt(i)), rows);
    }
}

TEST_F(ClubWalkTest, Competitions)
{
    DatabaseRecordPanel* panel = PanelOf(vex::RecordType::kClub, vex::Section::kClubCompetitions);
    ASSERT_NE(panel, nullptr);
    // Comp(4) is the highest index used below, and index 4 needs five competitions.
    ASSERT_GE(Database::Get()->GetCompetitionTable()->GetCount(), 5U) << "too few competitions to tell apart";
    // The five coefficients are sums of whole numbers, halves and quarters, which binary floating
    // point holds exactly. They therefore compare equal even after a trip through a narrower
    // float, where a value such as 6.6 would come back slightly changed.
    const std::vector<WalkRow<C>> rows = {
        { "Division", "division", &C::GetDivision, Comp(4) },
        { "LastDivision", "last division", &C::GetLastDivision, Comp(4) },
        { "LastPosition", "last position", &C::GetLastPosition, 12 },
        { "NextDivision", "next division", &C::GetNextDivision, Comp(4) },
        { "OtherDivision", "other division", &C::GetOtherDivision, Comp(4) },
        { "ContinentalCup", "continental cup", &C::GetContinentalCup, Comp(4) },
        { "ContinentalSeeding", "continental seeding", &C::GetContinentalSeeding, 5 },
        { "UEFACoefficient0", "coefficient of season 1", Coefficient(0), 6.5 },
        { "UEFACoefficient1", "coefficient of season 2", Coefficient(1), 7.75 },
        { "UEFACoefficient2", "coefficient of season 3", Coefficient(2), 8.25 },
        { "UEFACoefficient3", "coefficient of season 4", Coefficient(3), 9.5 },
        { "UEFACoefficient4", "coefficient of season 5", Coefficient(4), 10.75 },
    };
    WalkControls(ClubTarget(panel, m_club), rows);
}

// Each regional division through the list: selected, its details edited.
TEST_F(ClubWalkTest, RegionalDivisions)
{
    DatabaseRecordPanel* panel = PanelOf(vex::RecordType::kClub, vex::Section::kClubCompetitions);
    ASSERT_NE(panel, nullptr);
    const std::vector<ClubRegionalDivision*> entries = RegionalDivisions();
    // Fixes the number of entries, so that a club without regional divisions fails here and does
    // not skip the loop.
    ASSERT_EQ(entries.size(), 2U);
    for (ClubRegionalDivision* entry : entries) {
        using R = ClubRegionalDivision;
        WalkTarget<R> target;
        target.window = panel;
        target.subject = [entry] { return entry; };
        // The club is set before the entry is selected, because the list can only select an entry
        // it already holds. The ASSERT leaves this lambda alone and not the whole test, and it
        // compiles only because the lambda returns nothing.
        target.show = [panel, this, entry] {
            panel->SetRecord(m_club);
            auto* list = dynamic_cast<PropertiedListCtrl*>(FindNamed(panel, "DivisionList"));
            ASSERT_NE(list, nullptr);
            list->SelectObject(entry);
        };
        const std::vector<WalkRow<R>> rows = {
            { "RegionalLevel", "regional level", &R::GetRegionalLevel, 9 },
            { "RegionalDivision", "division", &R::GetDivision, Comp(4) },
        };
        WalkControls(target, rows);
    }
}

TEST_F(ClubWalkTest, Stadiums)
{
    DatabaseRecordPanel* panel = PanelOf(vex::RecordType::kClub, vex::Section::kClubStadium);
    ASSERT_NE(panel, nullptr);
    // Ground(11) is the highest index used below, so twelve stadiums are the least that will do.
    ASSERT_GE(Database::Get()->GetStadiumTable()->GetCount(), 12U) << "too few stadiums to tell apart";
    // The four stadium fields get four different records, indexes 8 to 11, so a picker that writes
    // a neighbouring field leaves a recognisable value there. The academy flag is negated so that
    // entering it changes something.
    const std::vector<WalkRow<C>> rows = {
        { "Stadium", "stadium", &C::GetStadium, Ground(9) },
        { "ReserveStadium", "reserve stadium", &C::GetReserveStadium, Ground(10) },
        { "NewStadium", "new stadium", &C::GetNewStadium, Ground(11) },
        { "AlternativeStadium", "temporary stadium", &C::GetAlternativeStadium, Ground(8) },
        { "LeaveDate", "leave date", &C::GetStadiumLeaveDate, Day(130, 2009) },
        { "StartDate", "start date", &C::GetStadiumStartDate, Day(240, 2010) },
        { "Attendance", "attendance", &C::GetAttendance, 23000 },
        { "MinimumAttendance", "minimum attendance", &C::GetMinimumAttendance, 9000 },
        { "MaximumAttendance", "maximum attendance", &C::GetMaximumAttendance, 34000 },
        { "HardcoreFansPercentage", "hardcore fans", &C::GetHardcoreFansPercentage, 40 },
        { "Training", "training", &C::GetTraining, 13 },
        { "YouthSetup", "youth setup", &C::GetYouthSetup, 15 },
        { "YouthAcademy", "youth academy", &C::HasYouthAcademy, !m_club->HasYouthAcademy() },
    };
    WalkControls(ClubTarget(panel, m_club), rows);
}

TEST_F(ClubWalkTest, AlternativeStadiumCells)
{
    DatabaseRecordPanel* panel = PanelOf(vex::RecordType::kClub, vex::Section::kClubStadium);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(m_club->GetAlternativeStadiumCount(), 2U);
    for (size_t i = 0; i < m_club->GetAlternativeStadiumCount(); ++i) {
        using A = AlternativeStadium;
        // Both cells move on with the row: row 0 gets Comp(9) and Ground(10), row 1 gets Comp(10)
        // and Ground(11). A value that lands in the other row is therefore not the one expected
        // there.
        const std::vector<WalkRow<A>> rows = {
            { "ASCompetition", "competition", &A::GetCompetition, Comp(9 + i) },
            { "ASStadium", "stadium", &A::GetStadium, Ground(10 + i) },
        };
        WalkControls(RowTarget(panel, m_club, m_club->GetAlternativeStadiumAt(i)), rows);
    }
}

TEST_F(ClubWalkTest, TacticalAttributes)
{
    DatabaseRecordPanel* panel = PanelOf(vex::RecordType::kClub, vex::Section::kClubTacticalAttributes);
    ASSERT_NE(panel, nullptr);
    using T = TeamContainer;
    // The thirteen styles all enter 20, so only the control's name and the enumerator given to
    // Style() tell these rows apart. When a style is added, both must name the same attribute. The
    // focus and the four formations have getters of their own and need no such wrapper.
    const std::vector<WalkRow<C>> rows = {
        { "Attacking", "attacking", Style(T::kAttacking), 20 },
        { "Depth", "depth", Style(T::kDepth), 20 },
        { "Directness", "directness", Style(T::kDirectness), 20 },
        { "Flamboyancy", "flamboyancy", Style(T::kFlamboyancy), 20 },
        { "Flexibility", "flexibility", Style(T::kFlexibility), 20 },
        { "FreeRoles", "free roles", Style(T::kFreeRoles), 20 },
        { "Marking", "marking", Style(T::kMarking), 20 },
        { "Offside", "offside", Style(T::kOffside), 20 },
        { "Pressing", "pressing", Style(T::kPressing), 20 },
        { "SittingBack", "sitting back", Style(T::kSittingBack), 20 },
        { "Tempo", "tempo", Style(T::kTempo), 20 },
        { "UseOfPlayMaker", "use of playmaker", Style(T::kUseOfPlayMaker), 20 },
        { "Width", "width", Style(T::kWidth), 20 },
        { "TacticalFocus", "tactical focus", &C::GetTacticalFocus, 19 },
        { "PreferredFormation", "preferred formation", &C::GetPreferredFormation, 28 },
        { "SecondPreferredFormation", "second preferred formation", &C::GetSecondPreferredFormation, 28 },
        { "DefensiveFormation", "defensive formation", &C::GetDefensiveFormation, 28 },
        { "AttackingFormation", "attacking formation", &C::GetAttackingFormation, 28 },
    };
    WalkControls(ClubTarget(panel, m_club), rows);
}
