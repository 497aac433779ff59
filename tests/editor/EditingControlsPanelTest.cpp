// A record panel made of the editing controls, over clubs of a built
// database: showing records and moving through every control must change
// nothing, while a real edit goes through.
#include "core/ShortDate.h"
#include "database/Database.h"
#include "editor/base/EditorEvents.h"
#include "editor/base/TemplateClientData.h"
#include "editor/controls/DateClientData.h"
#include "editor/controls/DatePanel.h"
#include "editor/controls/DoubleSpinCtrl.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/controls/EditorTextCtrl.h"
#include "editor/controls/RecordPicker.h"
#include "editor/controls/SpinCtrlPanel.h"
#include "editor/controls/TablePanel.h"
#include "gui/GuiTestHelpers.h"
#include "gui/LoadedControlFixture.h"
#include "world/Club.h"
#include "world/ClubDebt.h"
#include "world/ClubLang.h"
#include "world/ClubTable.h"
#include "world/Nation.h"
#include "world/NationTable.h"

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

#include <set>
#include <tuple>
#include <vector>

namespace {
// The names here are a contract: Load finds each control by its name and the event table binds the
// same names through XRCID, so a rename has to be made in all three places. The ranges matter too.
// The test gives the first club an attendance of 250000 against a maximum of 150000, a founding
// year of 1066 against a minimum of 1850 and a ticket price of 180.5 against 100, so a control
// that wrote back its clamped value would be caught.
const wxString kPanelResource = wxS(R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxPanel" name="ClubTestPanel">
    <style>wxTAB_TRAVERSAL</style>
    <object class="wxFlexGridSizer">
      <cols>2</cols>
      <growablecols>1</growablecols>
      <object class="sizeritem">
        <object class="wxStaticText"><label>Nickname</label></object>
      </object>
      <object class="sizeritem">
        <flag>wxEXPAND</flag>
        <object class="wxTextCtrl" name="Nickname" subclass="EditorTextCtrl"/>
      </object>
      <object class="sizeritem">
        <object class="wxStaticText"><label>Attendance</label></object>
      </object>
      <object class="sizeritem">
        <object class="wxSpinCtrl" name="Attendance" subclass="EditorSpinCtrl">
          <min>0</min><max>150000</max>
        </object>
      </object>
      <object class="sizeritem">
        <object class="wxStaticText"><label>Founded</label></object>
      </object>
      <object class="sizeritem">
        <object class="SpinCtrlPanel" name="YearFounded">
          <invalid>0</invalid><min>1850</min><max>2007</max>
        </object>
      </object>
      <object class="sizeritem">
        <object class="wxStaticText"><label>Future income until</label></object>
      </object>
      <object class="sizeritem">
        <object class="DatePanel" name="FutureIncomeEndDate"/>
      </object>
      <object class="sizeritem">
        <object class="wxStaticText"><label>Ticket price</label></object>
      </object>
      <object class="sizeritem">
        <object class="DoubleSpinCtrl" name="TicketPrice">
          <MinimumValue>0</MinimumValue><MaximumValue>100</MaximumValue>
        </object>
      </object>
      <object class="sizeritem">
        <object class="wxStaticText"><label>Nation</label></object>
      </object>
      <object class="sizeritem">
        <flag>wxEXPAND</flag>
        <object class="RecordPicker" name="Nation"/>
      </object>
      <object class="sizeritem">
        <object class="wxStaticText"><label>Debts</label></object>
      </object>
      <object class="sizeritem">
        <flag>wxEXPAND</flag>
        <object class="TablePanel" name="Debts">
          <ColumnCount>2</ColumnCount>
          <Headers>Amount|Months left</Headers>
        </object>
      </object>
    </object>
  </object>
</resource>)");

using DebtData = TemplateClientData<ClubDebt*>;

// What a record panel does: fills every control from the club when shown,
// and writes each reported change into it, marking the database changed.
class ClubTestPanel : public wxPanel
{
public:
    // Second step of a two-step creation: the object is default constructed, and LoadPanel then
    // creates the window under parent. Returns false when the resource lacks the panel or any one
    // of the seven controls is not found as its expected class, so a true result means every
    // control pointer can be used.
    bool Load(wxWindow* parent)
    {
        if (!wxXmlResource::Get()->LoadPanel(this, parent, wxS("ClubTestPanel")))
            return false;
        // The cast gives null both for a missing name and for a control that was created as a
        // plain toolkit class instead of the editor's own.
        m_nickname = dynamic_cast<EditorTextCtrl*>(FindWindow(XRCID("Nickname")));
        m_attendance = dynamic_cast<EditorSpinCtrl*>(FindWindow(XRCID("Attendance")));
        m_yearFounded = dynamic_cast<SpinCtrlPanel*>(FindWindow(XRCID("YearFounded")));
        m_incomeEnd = dynamic_cast<DatePanel*>(FindWindow(XRCID("FutureIncomeEndDate")));
        m_ticketPrice = dynamic_cast<DoubleSpinCtrl*>(FindWindow(XRCID("TicketPrice")));
        m_nation = dynamic_cast<RecordPicker*>(FindWindow(XRCID("Nation")));
        m_debts = dynamic_cast<TablePanel*>(FindWindow(XRCID("Debts")));
        return m_nickname && m_attendance && m_yearFounded && m_incomeEnd && m_ticketPrice && m_nation
            && m_debts;
    }

    // Only fills the controls and never calls Changed. No flag tells the handlers that filling is
    // under way, so a control that reported being filled as an edit would reach its handler and
    // mark the database changed. The club must not be null, and it is stored first because
    // ShowDebts reads m_club.
    void SetRecord(Club* club)
    {
        m_club = club;
        ClubLang* names = club->GetCurrentLanguageEntry();
        // ChangeValue sends no text event, where SetValue on a text control would. A club without
        // an entry in the current language shows an empty nickname.
        m_nickname->ChangeValue(names != nullptr ? names->GetNickname() : wxString());
        m_attendance->SetValue(club->GetAttendance());
        m_yearFounded->SetValue(club->GetYearFounded());
        m_incomeEnd->SetDate(club->GetFutureIncomeEndDate());
        m_ticketPrice->SetValue(club->GetAverageMatchTicketPrice());
        m_nation->SetTable(Database::Get()->GetNationTable());
        m_nation->SetRecord(club->GetNation());
        ShowDebts();
    }

    EditorSpinCtrl* Attendance() const { return m_attendance; }

private:
    // Rebuilds the whole table from the club. The rows and cells hold plain pointers to the debts,
    // so this has to run again after a debt is added or removed.
    void ShowDebts()
    {
        m_debts->ResetRows();
        for (size_t i = 0; i < m_club->GetDebtCount(); ++i) {
            ClubDebt* debt = m_club->GetDebtAt(i);
            // The row and both its cells each get their own DebtData around the same pointer. A
            // window deletes the client object it holds, so cells sharing one would delete it
            // twice.
            m_debts->AddRow(new DebtData(debt));
            // The cells of a column have the same id in every row, which lets one event table
            // entry serve them all. The debt is told apart by the client data, not by the id.
            m_debts->AddSpinCell(
                0, 1000000, debt->GetAmount(), new DebtData(debt), XRCID("DebtAmount"), 100, false);
            m_debts->AddSpinCell(
                0, 120, debt->GetMonthsLeft(), new DebtData(debt), XRCID("DebtMonths"), 60, false);
        }
        m_debts->Relayout();
    }

    // Finds the debt behind a cell's event through the client object of the control that sent it.
    // Returns null when the sender is not a window or carries no DebtData, and the callers then
    // change nothing.
    static ClubDebt* DebtOf(wxCommandEvent& event)
    {
        auto* control = dynamic_cast<wxWindow*>(event.GetEventObject());
        ClubDebt* const* debt = control != nullptr ? DebtData::Find(control->GetClientObject()) : nullptr;
        return debt != nullptr ? *debt : nullptr;
    }

    // Called for its effect on the database's modified state, which the test reads with
    // IsModified; the returned database is not needed.
    void Changed() { Database::GetForChange(); }

    // With no entry in the current language there is nowhere to store the text, so it is dropped
    // and the database is not marked.
    void OnNickname(wxCommandEvent& event)
    {
        if (ClubLang* names = m_club->GetCurrentLanguageEntry()) {
            names->SetNickname(event.GetString());
            Changed();
        }
    }
    void OnAttendance(wxCommandEvent& event)
    {
        m_club->SetAttendance(event.GetInt());
        Changed();
    }
    // The cast loses nothing within the control's range: 1850 to 2007, and the invalid value 0,
    // fit in 16 bits.
    void OnYearFounded(wxCommandEvent& event)
    {
        m_club->SetYearFounded(static_cast<uint16_t>(event.GetInt()));
        Changed();
    }
    // The date travels as the event's client object. An event without one writes nothing and marks
    // nothing.
    void OnIncomeEnd(wxCommandEvent& event)
    {
        if (auto* date = dynamic_cast<DateClientData*>(event.GetClientObject())) {
            m_club->SetFutureIncomeEndDate(date->GetDate());
            Changed();
        }
    }
    // The price is read from the control because a command event has no floating point field;
    // GetInt could not carry 12.3.
    void OnTicketPrice(wxCommandEvent&)
    {
        m_club->SetAverageMatchTicketPrice(static_cast<float>(m_ticketPrice->GetValue()));
        Changed();
    }
    // A null record, or one that is not a Nation, comes out of the cast as null and is passed on
    // as the club's nation.
    void OnNation(wxCommandEvent&)
    {
        m_club->SetNation(dynamic_cast<Nation*>(m_nation->GetRecord()));
        Changed();
    }
    void OnDebtAmount(wxCommandEvent& event)
    {
        if (ClubDebt* debt = DebtOf(event)) {
            debt->SetAmount(event.GetInt());
            Changed();
        }
    }
    void OnDebtMonths(wxCommandEvent& event)
    {
        if (ClubDebt* debt = DebtOf(event)) {
            debt->SetMonthsLeft(static_cast<uint16_t>(event.GetInt()));
            Changed();
        }
    }
    void OnDebtAdd(wxCommandEvent&)
    {
        m_club->AddDebt();
        Changed();
        ShowDebts();
    }
    // Here the debt comes from the event's own client object, not from the sender's as in DebtOf.
    // The table is not rebuilt yet, so its cells may still point to the removed debt until
    // OnDebtsDeleted runs.
    void OnDebtDelete(wxCommandEvent& event)
    {
        if (ClubDebt* const* debt = DebtData::Find(event.GetClientObject())) {
            m_club->RemoveDebt(*debt);
            Changed();
        }
    }
    void OnDebtsDeleted(wxCommandEvent&) { ShowDebts(); }

    // Not owned. It is null until SetRecord, and the handlers use it unchecked, so a record must
    // be shown before anything is edited.
    Club* m_club = nullptr;
    EditorTextCtrl* m_nickname = nullptr;
    EditorSpinCtrl* m_attendance = nullptr;
    SpinCtrlPanel* m_yearFounded = nullptr;
    DatePanel* m_incomeEnd = nullptr;
    DoubleSpinCtrl* m_ticketPrice = nullptr;
    RecordPicker* m_nation = nullptr;
    TablePanel* m_debts = nullptr;

    wxDECLARE_EVENT_TABLE();
};

// The debt cells sit inside the table panel, yet their events arrive here because command events
// travel up through the parent windows. Both cell kinds send EditorSpinChanged, as Attendance
// does, so the id alone picks the handler.
wxBEGIN_EVENT_TABLE(ClubTestPanel, wxPanel)
    EVT_COMMAND(XRCID("Nickname"), EditorTextChanged, ClubTestPanel::OnNickname)
    EVT_COMMAND(XRCID("Attendance"), EditorSpinChanged, ClubTestPanel::OnAttendance)
    EVT_COMMAND(XRCID("YearFounded"), SpinPanelChanged, ClubTestPanel::OnYearFounded)
    EVT_COMMAND(XRCID("FutureIncomeEndDate"), DatePanelChanged, ClubTestPanel::OnIncomeEnd)
    EVT_COMMAND(XRCID("TicketPrice"), DoubleSpinChanged, ClubTestPanel::OnTicketPrice)
    EVT_COMMAND(XRCID("Nation"), RecordPickerChanged, ClubTestPanel::OnNation)
    EVT_COMMAND(XRCID("DebtAmount"), EditorSpinChanged, ClubTestPanel::OnDebtAmount)
    EVT_COMMAND(XRCID("DebtMonths"), EditorSpinChanged, ClubTestPanel::OnDebtMonths)
    EVT_COMMAND(XRCID("Debts"), TableRowAdd, ClubTestPanel::OnDebtAdd)
    EVT_COMMAND(XRCID("Debts"), TableRowDelete, ClubTestPanel::OnDebtDelete)
    EVT_COMMAND(XRCID("Debts"), TableRowsDeleted, ClubTestPanel::OnDebtsDeleted)
wxEND_EVENT_TABLE()

// Every value the panel shows, to compare before and after.
using DebtValues = std::vector<std::tuple<int32_t, uint16_t>>;
using ClubValues = std::tuple<wxString, int32_t, uint16_t, int16_t, uint16_t, float, Nation*, DebtValues>;

// Copies the values out, so a snapshot stays as it was when the club changes later. The nation is
// compared by pointer, the price exactly, and an added or removed debt shows as a different vector
// length.
ClubValues ValuesOf(const Club& club)
{
    DebtValues debts;
    for (size_t i = 0; i < club.GetDebtCount(); ++i)
        debts.emplace_back(club.GetDebtAt(i)->GetAmount(), club.GetDebtAt(i)->GetMonthsLeft());
    const ShortDate& end = club.GetFutureIncomeEndDate();
    return ClubValues(club.GetCurrentNickname(), club.GetAttendance(), club.GetYearFounded(), end.GetDay(),
        end.GetYear(), club.GetAverageMatchTicketPrice(), club.GetNation(), debts);
}

class EditingControlsPanelTest : public LoadedControlFixture<20, 9>
{
protected:
    // The order matters: the base fixture comes first, since m_panel and m_frame are used below,
    // and the resource text must be loaded before Load asks for the panel by name.
    void SetUp() override
    {
        LoadedControlFixture::SetUp();
        ASSERT_TRUE(LoadResourceText(kPanelResource));
        m_record = new ClubTestPanel;
        ASSERT_TRUE(m_record->Load(m_panel));
        m_panel->GetSizer()->Add(m_record, 1, wxEXPAND | wxALL, 4);
        m_frame->SetSize(640, 520);
        m_panel->Layout();
        FlushEvents();
    }

    // Whether one of windows is control or lies inside it.
    static bool Reached(const std::set<wxWindow*>& windows, const char* control, wxWindow* panel)
    {
        // A composite control may give the focus to a child window, hence the descendant check.
        // For the debt cells FindWindow returns the first match, so reaching one row's cell is
        // what counts.
        wxWindow* target = panel->FindWindow(XRCID(control));
        for (wxWindow* window : windows)
            if (window == target || (target != nullptr && target->IsDescendant(window)))
                return true;
        return false;
    }

    ClubTestPanel* m_record = nullptr;
};
}

TEST_F(EditingControlsPanelTest, ShowingRecordsAndMovingThroughEveryControlChangesNothing)
{
    Database* db = Database::Get();
    ClubTable* clubs = db->GetClubTable();
    ASSERT_GE(clubs->GetCount(), 2u);
    Club* first = clubs->GetAt(0);
    Club* second = clubs->GetAt(1);
    NationTable* nations = db->GetNationTable();
    ASSERT_GE(nations->GetCount(), 1u);

    // Every field set, several outside the ranges of the controls, and
    // debts for the table, as a database from elsewhere may hold them.
    for (Club* club : { first, second }) {
        club->SetYearFounded(club == first ? 1066 : 1901);
        club->SetAttendance(club == first ? 250000 : 12000);
        club->SetAverageMatchTicketPrice(club == first ? 180.5f : 12.3f);
        club->SetFutureIncomeEndDate(ShortDate(club == first ? 400 : 40, 2008));
        club->SetNation(nations->GetAt(0));
        ClubDebt* debt = club->AddDebt();
        ASSERT_NE(debt, nullptr);
        debt->SetAmount(club == first ? 5000000 : 2500);
        debt->SetMonthsLeft(club == first ? 300 : 12);
    }
    // Clears the mark once the setup is done, so that a mark found later can only come from
    // showing the records or tabbing through them.
    db->SetModified(false);
    const ClubValues firstBefore = ValuesOf(*first);
    const ClubValues secondBefore = ValuesOf(*second);

    m_record->SetRecord(first);
    m_panel->Layout();
    TakeScreenshotIfAsked(wxS("editing-controls"));
    // The visited windows are kept to prove that the focus reached each control; without that,
    // unchanged values would prove little.
    const std::set<wxWindow*> visited = TabThroughEverything();
    for (const char* control : { "Nickname", "Attendance", "YearFounded", "FutureIncomeEndDate",
             "TicketPrice", "Nation", "DebtAmount", "DebtMonths" })
        EXPECT_TRUE(Reached(visited, control, m_record)) << control << " never had the focus";
    // Switching records while the controls still hold the other club's values would reveal a late
    // write landing in the wrong club. Going back to the first one also covers the move from
    // in-range to out-of-range values.
    m_record->SetRecord(second);
    TabThroughEverything();
    m_record->SetRecord(first);
    TabThroughEverything();

    // The mark and the values catch different mistakes: writing back an equal value leaves the
    // snapshots equal but sets the mark, while a write that skips Changed shows only in the
    // snapshots.
    EXPECT_FALSE(db->IsModified());
    EXPECT_EQ(ValuesOf(*first), firstBefore);
    EXPECT_EQ(ValuesOf(*second), secondBefore);

    // The panel does write what the user types.
    m_record->Attendance()->SetFocus();
    // Lets the focus change take effect before the simulated keys, which go to whichever window
    // has the focus.
    FlushEvents();
    wxUIActionSimulator().Text("4321");
    FlushEvents();
    // Moves the focus out of the edited control and through the others. The attendance must then
    // be exactly 4321, so the typed digits have to replace the shown number, and the year must
    // still be 1066 although its control starts at 1850.
    TabThroughEverything();
    EXPECT_TRUE(db->IsModified());
    EXPECT_EQ(first->GetAttendance(), 4321);
    EXPECT_EQ(first->GetYearFounded(), 1066);
}
