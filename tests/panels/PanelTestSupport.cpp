/*
 * Gives the panel tests their fixture and the helpers that find, change and read a panel's
 * controls. FindBoundControls pairs each binding with its window, IsEditingControl tells which of
 * those a user edits, ChangeAsUser sets another value and sends the control's own event, and
 * ShownValue turns what is displayed into text to compare. The fixture and the helpers share the
 * global panel cache, the search runner and the database, so TearDown resets the first two.
 */
#include "panels/PanelTestSupport.h"

#include "core/BaseDatabaseTable.h"
#include "core/DatabaseRecord.h"
#include "database/Database.h"
#include "editor/base/DBRecordClientData.h"
#include "editor/base/DatabaseRecordPanel.h"
#include "editor/base/EditorEvents.h"
#include "editor/controls/DateClientData.h"
#include "editor/controls/DatePanel.h"
#include "editor/controls/DecimalText.h"
#include "editor/controls/DoubleSpinCtrl.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/controls/EditorTextCtrl.h"
#include "editor/controls/RecordPicker.h"
#include "editor/controls/SpinCtrlPanel.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/RecordPanelCache.h"
#include "editor/frame/SectionPanel.h"
#include "editor/search/RecordSearchRunner.h"
#include "filters/SearchData.h"
#include "gui/GuiTestHelpers.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>


void RecordPanelFixture::SetUp()
{
    LoadedControlFixture::SetUp();
    m_frame->SetSize(900, 640);
}

void RecordPanelFixture::TearDown()
{
    RecordPanelCache::Get().Clear();
    // The runner set by NoteOfferedRecords refers to a set the test owns, so it must not outlast
    // the test.
    SetRecordSearchRunner(nullptr);
    LoadedControlFixture::TearDown();
}

DatabaseRecordPanel* RecordPanelFixture::MakePanel(int recordType, uint32_t section)
{
    // The panel becomes a child of the fixture's m_panel; a null from the factory is passed on
    // without being placed.
    DatabaseRecordPanel* panel = RecordPanelCache::Get().CreatePanel(recordType, section, m_panel);
    return panel != nullptr ? Place(panel) : nullptr;
}

MainFrame* RecordPanelFixture::OpenMainWindow()
{
    RecordPanelCache::Get().Clear();
    m_frame->Hide();
    auto* frame = new MainFrame;
    frame->SetSize(0, 0, 1280, 800);
    frame->Show();
    // Cleared last, so that a later IsModified reports only what the test does after the window is
    // open.
    Database::Get()->SetModified(false);
    return frame;
}

DatabaseRecordPanel* RecordPanelFixture::TabAndPicture(
    MainFrame& frame, DatabaseRecord* record, uint32_t section, const wxString& picture)
{
    frame.ShowRecord(record, section);
    FlushEvents();
    DatabaseRecordPanel* panel = frame.GetSectionPanel()->GetCurrentPanel();
    // The panel's ID is compared too, so a panel left showing for a different section counts as a
    // failure.
    if (panel == nullptr || panel->GetPanelId() != section) {
        ADD_FAILURE() << "no panel shows the section";
        return nullptr;
    }
    // Tabbing starts from the panel under test. A low count fails the test but still lets the
    // picture be taken.
    panel->SetFocus();
    EXPECT_GT(TabThroughEverything().size(), 3u);
    TakeScreenshotIfAsked(picture);
    return panel;
}

std::vector<DatabaseRecord*> RecordsOf(const BaseDatabaseTable* table)
{
    std::vector<DatabaseRecord*> records;
    // A null table yields an empty list.
    for (uint32_t i = 0; table != nullptr && i < table->GetCount(); ++i)
        records.push_back(table->GetRecord(static_cast<int32_t>(i)));
    return records;
}

void NoteOfferedRecords(std::set<DatabaseRecord*>& offered)
{
    // The set is captured by reference and must live as long as the runner is installed.
    SetRecordSearchRunner([&offered](wxWindow*, SearchData& search) {
        search.Search(nullptr);
        offered.clear();
        for (size_t i = 0; i < search.GetResults().GetCount(); ++i)
            offered.insert(search.GetResults().GetAt(i));
        return false;
    });
}

namespace {

// Goes depth first, so a window's own bindings come before those of its children.
void CollectBound(wxWindow* window, std::vector<FoundControl>& found)
{
    if (const auto* binds = dynamic_cast<const BindsControls*>(window)) {
        // The control is looked up by its XRC name below the binding window, and is recorded as
        // null when none has that name.
        for (const BoundControl& bound : binds->GetBoundControls())
            found.push_back({ window, bound, window->FindWindow(wxXmlResource::GetXRCID(bound.name)) });
    }
    for (wxWindow* child : window->GetChildren())
        CollectBound(child, found);
}

// Another value in [minimum, maximum] than shown: 7, else 8.
int OtherNumber(int shown, int minimum, int maximum)
{
    // The limits serve ranges without 7 or 8: in 1 to 5, a shown 3 gives 1 and a shown 1 gives 5.
    for (int candidate : { 7, 8, minimum, maximum })
        if (candidate != shown && candidate >= minimum && candidate <= maximum)
            return candidate;
    // Reached when no candidate differs, as with 4 shown in a range of 4 to 4; the EditorSpinCtrl
    // branch of ChangeAsUser takes this as no other value.
    return shown;
}

} // namespace

std::vector<FoundControl> FindBoundControls(wxWindow* window)
{
    std::vector<FoundControl> found;
    CollectBound(window, found);
    return found;
}

bool IsEditingControl(const wxWindow* control)
{
    // IsKindOf accepts derived classes as well. ChangeAsUser has a branch for each class listed
    // here, so a new kind of editing control belongs in both. A null control answers false.
    for (const wxClassInfo* editing : {wxCLASSINFO(EditorTextCtrl), wxCLASSINFO(EditorSpinCtrl), wxCLASSINFO(SpinCtrlPanel),
                                       wxCLASSINFO(DoubleSpinCtrl), wxCLASSINFO(wxCheckBox), wxCLASSINFO(wxComboBox),
                                       wxCLASSINFO(RecordPicker), wxCLASSINFO(DatePanel)})
        if (control != nullptr && control->IsKindOf(editing))
            return true;
    return false;
}

// Each branch sets the control first and then sends the event by hand, so a handler that reads the
// control finds the new value already there.
bool ChangeAsUser(wxWindow* control)
{
    if (auto* text = dynamic_cast<EditorTextCtrl*>(control)) {
        const wxString value = text->GetValue() == wxS("Edited") ? wxS("Edited again") : wxS("Edited");
        // ChangeValue raises no wxWidgets text event, which leaves the event below as the one
        // report of the change.
        text->ChangeValue(value);
        return SendControlEvent(text, EditorTextChanged, value);
    }
    if (auto* spin = dynamic_cast<EditorSpinCtrl*>(control)) {
        const int shown = spin->GetValue();
        const int value = OtherNumber(shown, spin->GetMin(), spin->GetMax());
        if (value == shown)
            return false;
        spin->SetValue(value);
        return SendControlEvent(spin, EditorSpinChanged, value);
    }
    if (auto* spin = dynamic_cast<SpinCtrlPanel*>(control)) {
        const int value = OtherNumber(spin->GetValue(), spin->GetMin(), spin->GetMax());
        spin->SetValue(value);
        return SendControlEvent(spin, SpinPanelChanged, value);
    }
    if (auto* decimal = dynamic_cast<DoubleSpinCtrl*>(control)) {
        // Both numbers are exact in binary, so comparing with == is not upset by rounding.
        const double value = decimal->GetValue() == 12.5 ? 13.25 : 12.5;
        decimal->SetValue(value);
        return SendControlEvent(decimal, DoubleSpinChanged, FormatDecimal(value));
    }
    if (auto* box = dynamic_cast<wxCheckBox*>(control)) {
        box->SetValue(!box->GetValue());
        // The box is already toggled here, so the event carries the new state.
        return SendCommand(box, wxEVT_CHECKBOX, box->GetValue() ? 1 : 0);
    }
    if (auto* combo = dynamic_cast<wxComboBox*>(control)) {
        if (combo->GetCount() < 2)
            return false;
        // Item 1, or item 0 when 1 is selected; a box with no selection also gets item 1, which is
        // why two items are required.
        const int index = combo->GetSelection() == 1 ? 0 : 1;
        combo->SetSelection(index);
        return SendCommand(combo, wxEVT_COMBOBOX, index);
    }
    if (auto* picker = dynamic_cast<RecordPicker*>(control)) {
        DatabaseRecord* other = nullptr;
        // Takes the first record of the searched table that is not the one shown. A table holding
        // just that record leaves nothing to pick.
        for (DatabaseRecord* record : RecordsOf(picker->GetSearch().GetTable()))
            if (record != picker->GetRecord()) {
                other = record;
                break;
            }
        if (other == nullptr)
            return false;
        picker->SetRecord(other);
        // The event points at this local object, so a handler must not keep the pointer.
        DBRecordClientData data;
        data.SetRecord(other);
        return SendControlEvent(picker, RecordPickerChanged, 0, &data);
    }
    if (auto* date = dynamic_cast<DatePanel*>(control)) {
        // Uses ShortDate(10, 2001), or ShortDate(11, 2001) when the first is already shown.
        const ShortDate value(date->GetDate() == ShortDate(10, 2001) ? ShortDate(11, 2001) : ShortDate(10, 2001));
        date->SetDate(value);
        DateClientData data;
        data.SetDate(value);
        return SendControlEvent(date, DatePanelChanged, 0, &data);
    }
    return false;
}

// The text is meant for comparing before and after a change, so its form need only be the same
// each time. Plain text and spin controls are read as well as the editor's own.
wxString ShownValue(const wxWindow* control)
{
    if (const auto* text = dynamic_cast<const wxTextCtrl*>(control))
        return text->GetValue();
    if (const auto* spin = dynamic_cast<const wxSpinCtrl*>(control))
        return wxString::Format("%d", spin->GetValue());
    if (const auto* spin = dynamic_cast<const SpinCtrlPanel*>(control))
        return wxString::Format("%d", spin->GetValue());
    if (const auto* decimal = dynamic_cast<const DoubleSpinCtrl*>(control))
        return FormatDecimal(decimal->GetValue());
    if (const auto* box = dynamic_cast<const wxCheckBox*>(control))
        return box->GetValue() ? wxS("ticked") : wxS("clear");
    // Gives the position instead of the text; with nothing selected this reads "item -1".
    if (const auto* combo = dynamic_cast<const wxComboBox*>(control))
        return wxString::Format("item %d", combo->GetSelection());
    if (const auto* picker = dynamic_cast<const RecordPicker*>(control))
        return picker->GetRecord() != nullptr ? wxString::Format("record %d", picker->GetRecord()->GetUniqueID())
                                              : wxS("no record");
    if (const auto* date = dynamic_cast<const DatePanel*>(control))
        return wxString::Format("day %d of %d", date->GetDate().GetDay(), date->GetDate().GetYear());
    if (const auto* label = dynamic_cast<const wxStaticText*>(control))
        return label->GetLabel();
    // A null control or one of another class ends here, because each cast above gives null.
    return wxString();
}
