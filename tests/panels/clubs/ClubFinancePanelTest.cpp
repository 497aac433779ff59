/*
 * Drives a club's finance panel through its tables, budget controls and record pickers, and
 * compares the result with the club's own data. The tables share one description, GridCase, which
 * gives the club's items and the item behind a row, so a test can compare both lists by address
 * and order. Rows are reached by the names of their controls, and events are sent by hand after a
 * control is set. The database's modified flag is cleared before a step whose effect on it is
 * checked.
 */
#include "panels/clubs/ClubPanelFixture.h"

#include "database/Database.h"
#include "editor/base/EditorEvents.h"
#include "editor/base/TemplateClientData.h"
#include "editor/controls/RecordPicker.h"
#include "editor/controls/SpinCtrlPanel.h"
#include "editor/controls/TablePanel.h"
#include "gui/GuiTestHelpers.h"
#include "panels/clubs/ClubFinancePanel.h"
#include "people/ActualPerson.h"
#include "people/PersonTable.h"
#include "world/AppearanceMoneyInfo.h"
#include "world/Club.h"
#include "world/ClubDebt.h"
#include "world/ClubTable.h"
#include "world/NextSalePercentageInfo.h"
#include "world/PlayerBuyBackInfo.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/notebook.h>

#include <functional>
#include <memory>
#include <set>

namespace {

// One grid of the panel: its table, the items it lists in list order, and
// a row's item as the row's box names it.
struct GridCase
{
    // The name the table is found by, used as well for the failure trace and the screenshot's
    // name.
    const char* table;
    // The item types differ from table to table, so items are handled as void* and only compared
    // by address. Both functions of a case must convert from the same pointer type, since a base
    // class pointer may hold another address than the object itself.
    std::function<std::vector<void*>(const Club&)> items;
    std::function<void*(wxClientData*)> rowItem;
};

// Makes the case of a table that lists every item of its kind, from the club's count and access
// methods. The lambda copies both method pointers, as it outlives this call.
template <class Info>
GridCase InfoCase(const char* table, size_t (Club::*count)() const, Info* (Club::*at)(size_t) const)
{
    return { table,
        [count, at](const Club& club) {
            std::vector<void*> items;
            for (size_t i = 0; i < (club.*count)(); ++i)
                items.push_back((club.*at)(i));
            return items;
        },
        [](wxClientData* data) -> void* {
            // Find gives a pointer to the stored item pointer, hence the second dereference; a row
            // without such data yields null, which then fails the comparison with the club's list.
            Info* const* item = TemplateClientData<Info*>::Find(data);
            return item != nullptr ? *item : nullptr;
        } };
}

const std::vector<GridCase>& GridCases()
{
    // Built once, on the first call, and kept, so references to the cases stay valid. The debts
    // have to stay first, because other tests take them as case 0.
    static const std::vector<GridCase> cases = {
        { "Debts",
            [](const Club& club) {
                std::vector<void*> debts;
                // Entries without a source are skipped, which keeps the budget entry out: of three
                // entries whose second has no source, the first and third are listed.
                for (size_t i = 0; i < club.GetDebtCount(); ++i)
                    if (club.GetDebtAt(i)->HasSource())
                        debts.push_back(club.GetDebtAt(i));
                return debts;
            },
            [](wxClientData* data) -> void* {
                ClubDebt* const* debt = TemplateClientData<ClubDebt*>::Find(data);
                return debt != nullptr ? *debt : nullptr;
            } },
        InfoCase<PlayerBuyBackInfo>("BuyBackInfos", &Club::GetBuyBackInfoCount, &Club::GetBuyBackInfoAt),
        InfoCase<NextSalePercentageInfo>("NextSaleInfos", &Club::GetNextSaleInfoCount, &Club::GetNextSaleInfoAt),
        InfoCase<AppearanceMoneyInfo>(
            "AppearanceMoneyInfos", &Club::GetAppearanceMoneyInfoCount, &Club::GetAppearanceMoneyInfoAt),
    };
    return cases;
}

class ClubFinancePanelTest : public ClubPanelFixture
{
protected:
    // The items the table's rows name, top to bottom.
    static std::vector<void*> RowItems(TablePanel* table, const GridCase& grid)
    {
        std::vector<void*> items;
        // The row's tick box, "Selected0" for the first row, carries the item as client data. A
        // missing box adds null, so the list keeps one element for each row and the mismatch shows
        // at its position.
        for (int row = 0; row < table->GetRowCount(); ++row) {
            auto* box = dynamic_cast<wxCheckBox*>(table->FindWindow(wxXmlResource::GetXRCID(wxString::Format("Selected%d", row))));
            items.push_back(box != nullptr ? grid.rowItem(box->GetClientObject()) : nullptr);
        }
        return items;
    }
    static void DeleteRows(TablePanel* table, std::initializer_list<int> rows)
    {
        // All rows are ticked before Delete is pressed once, so the numbers refer to the rows as
        // they stood before any was removed.
        for (int row : rows)
            dynamic_cast<wxCheckBox*>(table->FindWindow(wxXmlResource::GetXRCID(wxString::Format("Selected%d", row))))
                ->SetValue(true);
        SendCommand(table->FindWindow(wxXmlResource::GetXRCID("Delete")), wxEVT_BUTTON);
    }
};

} // namespace

// Each table lists its items in the club's order; Add appends one, listed
// last, and Delete removes the ticked rows' items, the others keeping
// their order. The debt table never lists the budget entry.
TEST_F(ClubFinancePanelTest, TheFourTablesAddAndDeleteRowsInListOrder)
{
    Club* club = Clubs().front();
    // Without a budget entry the debt table would have nothing to leave out, and the last check of
    // this test would mean nothing.
    ASSERT_NE(club->GetTransferBudget(), -1) << "the club has its budget entry";
    auto* panel = Place(new ClubFinancePanel(m_panel));
    panel->SetRecord(club);
    Database* db = Database::Get();
    for (const GridCase& grid : GridCases()) {
        SCOPED_TRACE(grid.table);
        auto* table = Find<TablePanel>(panel, grid.table);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(RowItems(table, grid), grid.items(*club));
        // Three additions guarantee at least three rows, so one is left between the first and the
        // last when those are deleted. The flag is cleared each time, so every single Add has to
        // set it.
        for (int added = 0; added < 3; ++added) {
            db->SetModified(false);
            EXPECT_TRUE(SendCommand(table->FindWindow(wxXmlResource::GetXRCID("Add")), wxEVT_BUTTON));
            EXPECT_TRUE(db->IsModified());
        }
        std::vector<void*> items = grid.items(*club);
        ASSERT_GE(items.size(), 3u);
        EXPECT_EQ(RowItems(table, grid), items);
        // Brings the notebook page that contains the table to the front, so that the screenshot
        // shows it.
        auto* pages = Find<wxNotebook>(panel, "FinanceGrids");
        for (size_t page = 0; page < pages->GetPageCount(); ++page)
            if (pages->GetPage(page)->IsDescendant(table))
                pages->SetSelection(page);
        TakeScreenshotIfAsked(wxString("ClubFinance") + grid.table);

        db->SetModified(false);
        // Rows count from 0: with five items, rows 0 and 4 go and the middle three must remain in
        // order. The saved addresses are only compared from here on, never followed.
        DeleteRows(table, { 0, static_cast<int>(items.size()) - 1 });
        items.erase(items.end() - 1);
        items.erase(items.begin());
        EXPECT_EQ(grid.items(*club), items);
        EXPECT_EQ(RowItems(table, grid), items);
        EXPECT_TRUE(db->IsModified());
    }
    EXPECT_NE(club->GetTransferBudget(), -1) << "the budget entry is no debt to delete";
    panel->Destroy();
}

// A new debt is a bank loan of nothing for no months.
TEST_F(ClubFinancePanelTest, ANewDebtShowsAsABankLoanOfNothing)
{
    Club* club = Clubs().front();
    auto* panel = Place(new ClubFinancePanel(m_panel));
    panel->SetRecord(club);
    auto* table = Find<TablePanel>(panel, "Debts");
    ASSERT_NE(table, nullptr);
    SendCommand(table->FindWindow(wxXmlResource::GetXRCID("Add")), wxEVT_BUTTON);
    const int last = table->GetRowCount() - 1;
    std::vector<wxString> shown;
    // Cells of the same column share one name across the rows, so a cell is matched by its id and
    // by its item, the club's last debt. The id is tested first because only then is the client
    // data known to hold a debt.
    for (const char* cell : { "DebtAmount", "DebtMonthsLeft", "DebtSource" })
        for (wxWindow* child : table->GetScrolledWindow()->GetChildren())
            if (child->GetId() == wxXmlResource::GetXRCID(cell)
                && *TemplateClientData<ClubDebt*>::Find(child->GetClientObject()) == GridCases()[0].items(*club).back())
                shown.push_back(ShownValue(child));
    // The source box's choice reads as "item 0", its first entry, whose text is checked next.
    EXPECT_EQ(shown, (std::vector<wxString> { "0", "0", "item 0" })) << "row " << last;
    EXPECT_EQ(dynamic_cast<wxComboBox*>(Find<wxWindow>(table, "DebtSource"))->GetString(0), wxS("Bank"));
    panel->Destroy();
}

// A budget control left unticked stores -1, the value of no budget; a
// budget set where the main team has no budget entry makes one, which the
// debt table still does not list. A club without teams shows no budget and
// no debt, and adding one changes nothing.
TEST_F(ClubFinancePanelTest, BudgetsNotSetStoreMinusOne)
{
    Club* club = Clubs().front();
    auto* panel = Place(new ClubFinancePanel(m_panel));
    panel->SetRecord(club);
    auto* transfer = Find<SpinCtrlPanel>(panel, "TransferBudget");
    auto* wage = Find<SpinCtrlPanel>(panel, "WageBudget");
    ASSERT_TRUE(transfer != nullptr && wage != nullptr);
    auto* debts = Find<TablePanel>(panel, "Debts");
    const int rows = debts->GetRowCount();
    for (SpinCtrlPanel* budget : { transfer, wage }) {
        auto* enable = Find<wxCheckBox>(budget, "Enable");
        ASSERT_NE(enable, nullptr);
        // SetValue on a wxCheckBox sends no event, so the panel learns of the change only from the
        // command sent below.
        enable->SetValue(false);
        EXPECT_TRUE(SendCommand(enable, wxEVT_CHECKBOX, 0));
    }
    EXPECT_EQ(club->GetTransferBudget(), -1);
    EXPECT_EQ(club->GetWageBudget(), -1);

    Database* db = Database::Get();
    db->SetModified(false);
    // Both budgets were just unset, so this shows that setting one leaves the other at -1.
    EXPECT_TRUE(SendControlEvent(transfer, SpinPanelChanged, 5000));
    EXPECT_EQ(club->GetTransferBudget(), 5000);
    EXPECT_EQ(club->GetWageBudget(), -1);
    EXPECT_TRUE(db->IsModified());
    // Showing another club and then this one again refills the panel from the record, so the row
    // count and the 5000 come from stored data.
    panel->SetRecord(Clubs().back());
    panel->SetRecord(club);
    EXPECT_EQ(debts->GetRowCount(), rows) << "the budget entry is not a debt";
    EXPECT_EQ(transfer->GetValue(), 5000);

    // This club belongs to the test and not to the database; it has to live until the panel
    // showing it is destroyed.
    auto teamless = std::make_unique<Club>();
    panel->SetRecord(teamless.get());
    EXPECT_EQ(transfer->GetValue(), -1);
    EXPECT_EQ(wage->GetValue(), -1);
    EXPECT_EQ(debts->GetRowCount(), 0);
    db->SetModified(false);
    SendCommand(debts->FindWindow(wxXmlResource::GetXRCID("Add")), wxEVT_BUTTON);
    EXPECT_EQ(debts->GetRowCount(), 0);
    EXPECT_FALSE(db->IsModified());
    panel->Destroy();
}

// The player pickers of the transfer conditions search only the club's own
// players; the club pickers every club.
TEST_F(ClubFinancePanelTest, PlayerPickersOfferOnlyTheClubsPlayers)
{
    Club* club = nullptr;
    // Takes the first club that has players and at least one buy-back or next-sale entry.
    for (Club* candidate : Clubs()) {
        DBRecordArray players;
        candidate->GetPlayers(players);
        if (players.GetCount() > 0 && candidate->GetBuyBackInfoCount() + candidate->GetNextSaleInfoCount() > 0) {
            club = candidate;
            break;
        }
    }
    ASSERT_NE(club, nullptr);
    auto* panel = Place(new ClubFinancePanel(m_panel));
    panel->SetRecord(club);
    // The pickers sit in table rows, so each table of conditions gets a row to be sure of one. The
    // name pointers can be compared directly, as both come from the same static list; only the
    // debts are left out.
    for (const GridCase& grid : GridCases())
        if (grid.table != GridCases()[0].table)
            SendCommand(Find<TablePanel>(panel, grid.table)->FindWindow(wxXmlResource::GetXRCID("Add")), wxEVT_BUTTON);

    // Passed by reference and compared after each search below, so it must hold the records of the
    // latest search alone; leftovers from a player search would spoil the club comparison.
    std::set<DatabaseRecord*> offered;
    NoteOfferedRecords(offered);
    std::set<DatabaseRecord*> players;
    // The expected players are gathered from the whole person table by their contracted club,
    // independently of the club's own player list.
    for (DatabaseRecord* record : RecordsOf(Database::Get()->GetPersonTable()))
        if (auto* person = dynamic_cast<ActualPerson*>(record);
            person != nullptr && person->IsPlayer(true) && person->GetContractedClub() == club)
            players.insert(person);
    // With no players expected, a picker offering nothing would pass unnoticed.
    ASSERT_FALSE(players.empty());
    std::set<DatabaseRecord*> clubs;
    // Only searchable clubs are expected in the club pickers.
    for (DatabaseRecord* record : RecordsOf(Database::Get()->GetClubTable()))
        if (record->IsSearchable())
            clubs.insert(record);
    for (const char* column : { "BuyBackPlayer", "NextSalePlayer", "AppearanceMoneyPlayer", "BuyBackClub",
             "NextSaleClub", "AppearanceMoneyClub" }) {
        SCOPED_TRACE(column);
        auto* picker = Find<RecordPicker>(panel, column);
        ASSERT_NE(picker, nullptr);
        SendCommand(picker->FindWindow(wxXmlResource::GetXRCID("SelectRecordButton")), wxEVT_BUTTON);
        // The end of the column's name picks the expected set: "BuyBackPlayer" is held against the
        // players, "NextSaleClub" against the clubs.
        if (wxString(column).EndsWith("Player"))
            EXPECT_EQ(offered, players);
        else
            EXPECT_EQ(offered, clubs);
    }
    panel->Destroy();
}

// Past 255 debts every debt has its row, the last one too.
TEST_F(ClubFinancePanelTest, AClubWith300DebtsShowsThemAll)
{
    Club* club = Clubs().back();
    // Counts the listed debts, not all entries, so the budget entry does not use up one of the
    // 300. A failed AddDebt ends the test here, where the loop would otherwise never finish.
    while (GridCases()[0].items(*club).size() < 300)
        ASSERT_NE(club->AddDebt(), nullptr);
    auto* panel = Place(new ClubFinancePanel(m_panel));
    panel->SetRecord(club);
    auto* table = Find<TablePanel>(panel, "Debts");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(RowItems(table, GridCases()[0]), GridCases()[0].items(*club));
    // A row number kept in eight bits would wrap at 256 and leave 300 rows as 44.
    EXPECT_EQ(table->GetRowCount(), 300);
    panel->Destroy();
}
