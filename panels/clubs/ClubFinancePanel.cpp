/*
 * Builds the finance panel from a table of single values and four grids, each a RowGrid over the
 * club shown in a TablePanel of the resource. A grid is made of columns, which bind one field of a
 * row's item, and of operations, which list, add and remove the items through the club. The three
 * grids of transfer conditions share their first two columns and their operations through
 * templates, and differ in the item type, the accessors and the columns appended.
 */
#include "panels/clubs/ClubFinancePanel.h"

#include "filters/PersonClubRule.h"
#include "panels/binding/Fields.h"
#include "panels/binding/RowGrid.h"
#include "panels/binding/TablePanelGridHost.h"
#include "panels/clubs/MainTeamSetter.h"
#include "panels/people/PersonTypeFilter.h"
#include "people/PersonTable.h"
#include "world/AppearanceMoneyInfo.h"
#include "world/ClubDebt.h"
#include "world/ClubLabels.h"
#include "world/ClubTable.h"
#include "world/NextSalePercentageInfo.h"
#include "world/PlayerBuyBackInfo.h"

#include <memory>
#include <vector>

namespace {

// The upper limit of the cash columns, just below the 2147483647 a signed 32-bit int can hold.
constexpr int kMaxCash = 2000000000;

FieldTable<Club> MoneyFields()
{
    using F = Fields<Club>;
    // Only the two budgets are written through MainTeamSetter; the other values use the club's own
    // setters.
    return {
        F::Spin("Balance", &Club::GetBalance, &Club::SetBalance),
        // The budgets live in the main team's budget entry.
        F::SpinPanel("TransferBudget", &Club::GetTransferBudget, MainTeamSetter(&Club::SetTransferBudget)),
        F::SpinPanel("WageBudget", &Club::GetWageBudget, MainTeamSetter(&Club::SetWageBudget)),
        F::Check("SugarDaddy", &Club::HasSugarDaddy, &Club::SetSugarDaddy),
        F::Spin("FutureIncome", &Club::GetFutureIncome, &Club::SetFutureIncome),
        F::Date("FutureIncomeEndDate", &Club::GetFutureIncomeEndDate, &Club::SetFutureIncomeEndDate),
        F::Spin("StadiumRental", &Club::GetStadiumRental, &Club::SetStadiumRental),
        F::Check("PLC", &Club::IsPLC, &Club::SetPLC),
        F::Double("AverageMatchTicketPrice", &Club::GetAverageMatchTicketPrice, &Club::SetAverageMatchTicketPrice),
        F::Spin("AverageSeasonTicketPrice", &Club::GetAverageSeasonTicketPrice, &Club::SetAverageSeasonTicketPrice),
    };
}

std::unique_ptr<RowGrid<Club, ClubDebt>> DebtGrid()
{
    using Grid = RowGrid<Club, ClubDebt>;
    using F = Fields<ClubDebt>;
    // Range limits what a cell accepts, and a choice column needs none, since its values come from
    // the label table. The width is only a minimum, because TablePanelGridHost widens a cell to
    // its best size.
    std::vector<Grid::Column> columns = {
        Grid::Column(F::Spin("DebtAmount", &ClubDebt::GetAmount, &ClubDebt::SetAmount), wxTRANSLATE("Amount"))
            .Range(0, kMaxCash),
        Grid::Column(F::Spin("DebtMonthsLeft", &ClubDebt::GetMonthsLeft, &ClubDebt::SetMonthsLeft),
            wxTRANSLATE("Months Left"))
            .Range(0, 32000)
            .Width(80),
        Grid::Column(F::Choice("DebtSource", vex::kDebtSources, &ClubDebt::GetSource, &ClubDebt::SetSource),
            wxTRANSLATE("Source")),
    };
    Grid::Operations operations;
    // The budget entry (source 0) is the budgets' home, not a debt.
    operations.items = [](Club& club) {
        // Row numbers are not debt indices once an entry is skipped: with three debts of sources
        // 0, 2 and 1, the grid has two rows, and row 0 is debt 1. The other operations therefore
        // work with the debt's pointer, never with its row.
        std::vector<ClubDebt*> debts;
        for (size_t i = 0, count = club.GetDebtCount(); i < count; ++i)
            if (ClubDebt* debt = club.GetDebtAt(i); debt != nullptr && debt->HasSource())
                debts.push_back(debt);
        return debts;
    };
    operations.add = [](Club& club) { return club.AddDebt(); };
    operations.remove = [](Club& club, ClubDebt* debt) { club.RemoveDebt(debt); };
    return std::make_unique<Grid>(std::make_unique<TablePanelGridHost>("Debts"), std::move(columns), operations);
}

// Only the club's own players can be named in its transfer conditions.
Filter ClubPlayers(const Club& club)
{
    // Starts from players alone and narrows them to one club, so the filter has to be built anew
    // for each club shown.
    Filter filter = MakePlayerFilter();
    // The rule only compares a person's club with it.
    filter.AddRule(new PersonClubRule(const_cast<Club*>(&club), true));
    return filter;
}

// The player and club columns every kind of transfer condition starts with.
template <class Info> std::vector<typename RowGrid<Club, Info>::Column> PlayerAndClub(const char* player, const char* club)
{
    using Grid = RowGrid<Club, Info>;
    using F = Fields<Info>;
    // The columns come in display order, and the callers append their own after them. Only the
    // player is filtered; the club column has no such limit, since the other party can be another
    // club. Info must offer GetPerson, SetPlayer, GetClub and SetClub.
    return {
        typename Grid::Column(
            F::Picker(player, &Database::GetPersonTable, &Info::GetPerson, &Info::SetPlayer), wxTRANSLATE("Player"))
            .FilterBy(&ClubPlayers),
        typename Grid::Column(F::Picker(club, &Database::GetClubTable, &Info::GetClub, &Info::SetClub), wxTRANSLATE("Club")),
    };
}

// The transfer conditions of one kind, in list order; a new one names no
// player and no club.
template <class Info>
typename RowGrid<Club, Info>::Operations InfoOperations(size_t (Club::*count)() const, Info* (Club::*at)(size_t) const)
{
    // The count and the accessor come in as member pointers because they are named differently for
    // each kind, while AddTransferInfo and RemoveTransferInfo are called by the same name for all
    // of them.
    typename RowGrid<Club, Info>::Operations operations;
    operations.items = RowGrid<Club, Info>::Operations::ListedByIndex(count, at);
    // A full list deletes the item it refuses.
    operations.add = [](Club& club) -> Info* {
        // Ownership passes to the club with the call, whatever it answers. After a refusal the
        // pointer is dead, so it must be neither used nor deleted here, and null is returned in
        // its place.
        auto* item = new Info;
        return club.AddTransferInfo(item) ? item : nullptr;
    };
    operations.remove = [](Club& club, Info* item) { club.RemoveTransferInfo(item); };
    return operations;
}

// Repayment clauses with a single column of their own, the cash, after the shared player and club.
std::unique_ptr<RowGrid<Club, PlayerBuyBackInfo>> BuyBackGrid()
{
    using Info = PlayerBuyBackInfo;
    using Grid = RowGrid<Club, Info>;
    std::vector<Grid::Column> columns = PlayerAndClub<Info>("BuyBackPlayer", "BuyBackClub");
    // The columns are appended one at a time because the shared ones already fill the vector;
    // their order here is the order on screen.
    columns.push_back(
        Grid::Column(Fields<Info>::Spin("BuyBackCash", &Info::GetCash, &Info::SetCash), wxTRANSLATE("Cash"))
            .Range(0, kMaxCash)
            .Width(100));
    return std::make_unique<Grid>(std::make_unique<TablePanelGridHost>("BuyBackInfos"), std::move(columns),
        InfoOperations<Info>(&Club::GetBuyBackInfoCount, &Club::GetBuyBackInfoAt));
}

std::unique_ptr<RowGrid<Club, NextSalePercentageInfo>> NextSaleGrid()
{
    using Info = NextSalePercentageInfo;
    using Grid = RowGrid<Club, Info>;
    std::vector<Grid::Column> columns = PlayerAndClub<Info>("NextSalePlayer", "NextSaleClub");
    // A share of a sale, so the cell stops at 100.
    columns.push_back(Grid::Column(Fields<Info>::Spin("NextSalePercentage", &Info::GetPercentage, &Info::SetPercentage),
        wxTRANSLATE("Percentage"))
                          .Range(0, 100)
                          .Width(50));
    return std::make_unique<Grid>(std::make_unique<TablePanelGridHost>("NextSaleInfos"), std::move(columns),
        InfoOperations<Info>(&Club::GetNextSaleInfoCount, &Club::GetNextSaleInfoAt));
}

// The widest of the condition grids: four columns follow the shared two, making six in all.
std::unique_ptr<RowGrid<Club, AppearanceMoneyInfo>> AppearanceMoneyGrid()
{
    using Info = AppearanceMoneyInfo;
    using Grid = RowGrid<Club, Info>;
    using F = Fields<Info>;
    std::vector<Grid::Column> columns = PlayerAndClub<Info>("AppearanceMoneyPlayer", "AppearanceMoneyClub");
    columns.push_back(
        Grid::Column(F::Spin("AppearanceMoneyCash", &Info::GetCash, &Info::SetCash), wxTRANSLATE("Cash"))
            .Range(0, kMaxCash)
            .Width(100));
    // The appearances and the count so far have the same range, 0 to 100, but each cell is limited
    // on its own and neither looks at the other.
    columns.push_back(Grid::Column(F::Spin("AppearanceMoneyAppearances", &Info::GetAppearances, &Info::SetAppearances),
        wxTRANSLATE("Appearances"))
                          .Range(0, 100)
                          .Width(50));
    columns.push_back(Grid::Column(F::Spin("AppearanceMoneyAppearancesSoFar", &Info::GetAppearancesSoFar,
                                       &Info::SetAppearancesSoFar),
        wxTRANSLATE("So Far"))
                          .Range(0, 100)
                          .Width(50));
    columns.push_back(Grid::Column(F::Choice("AppearanceMoneyType", vex::kAppearanceMoneyTypes,
                                       &Info::GetAppearanceMoneyType, &Info::SetAppearanceMoneyType),
        wxTRANSLATE("Type")));
    // Info is given explicitly, and the two member pointers must belong to the same kind of item,
    // or the call does not compile.
    return std::make_unique<Grid>(std::make_unique<TablePanelGridHost>("AppearanceMoneyInfos"), std::move(columns),
        InfoOperations<Info>(&Club::GetAppearanceMoneyInfoCount, &Club::GetAppearanceMoneyInfoAt));
}

} // namespace

// The single values are bound by the base constructor before the grids are added.
ClubFinancePanel::ClubFinancePanel(wxWindow* parent)
    : ClubPanel(parent, "ClubFinancePanel", vex::Section::kClubFinances, MoneyFields())
{
    AddPart(DebtGrid());
    AddPart(BuyBackGrid());
    AddPart(NextSaleGrid());
    AddPart(AppearanceMoneyGrid());
}
