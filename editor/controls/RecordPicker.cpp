#include "editor/controls/RecordPicker.h"

#include "core/BaseDatabaseTable.h"
#include "core/DatabaseRecord.h"
#include "editor/base/EditorEvents.h"
#include "editor/controls/ClickableLabel.h"
#include "editor/controls/CompositePanel.h"
#include "filters/DefaultFilter.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/checkbox.h>

wxIMPLEMENT_DYNAMIC_CLASS(RecordPicker, wxPanel);

wxBEGIN_EVENT_TABLE(RecordPicker, wxPanel)
    EVT_CHECKBOX(XRCID("Enabled"), RecordPicker::OnEnabled)
    EVT_BUTTON(XRCID("SelectRecordButton"), RecordPicker::OnSelectRecord)
    EVT_COMMAND(XRCID("RecordNameLabel"), LabelClicked, RecordPicker::OnLabelClicked)
wxEND_EVENT_TABLE()

namespace {
// A magnifying glass on a transparent ground.
const char* const kMagnifier[] = {
    "16 16 4 1",
    "  c None",
    "X c #303030",
    "o c #A8C8E8",
    "w c #F4F8FC",
    "                ",
    "    XXXXX       ",
    "   XwwoooX      ",
    "  XwwooooX      ",
    " XwooooooooX    ",
    " XwoooooooX     ",
    " XoooooooooX    ",
    " XoooooooooX    ",
    "  XoooooooX     ",
    "   XoooooXX     ",
    "    XXXXXXXX    ",
    "          XXX   ",
    "           XXX  ",
    "            XXX ",
    "             XX ",
    "                ",
};
}

RecordPicker::RecordPicker(
    wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    Create(parent, id, pos, size, style, name);
}

bool RecordPicker::Create(
    wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    if (!LoadCompositePanel(*this, parent, wxS("RecordPicker"), id, pos, size, style, name))
        return false;
    m_enabledBox = FindResourceChild<wxCheckBox>(*this, "Enabled");
    m_nameLabel = FindResourceChild<ClickableLabel>(*this, "RecordNameLabel");
    m_selectButton = FindResourceChild<wxButton>(*this, "SelectRecordButton");
    if (m_selectButton != nullptr)
        m_selectButton->SetBitmap(wxBitmap(kMagnifier));
    if (m_enabledBox == nullptr || m_nameLabel == nullptr)
        return false;
    SetRecord(nullptr);
    return true;
}

void RecordPicker::SetTable(BaseDatabaseTable* table)
{
    if (table == m_search.GetTable())
        return;
    m_search.SetTable(table);
    if (table != nullptr)
        m_search.SetSearchFilter(vex::DefaultFilterOf(*table));
}

void RecordPicker::SetFilter(const Filter& filter)
{
    m_search.SetFixedFilter(filter);
}

void RecordPicker::SetRecord(DatabaseRecord* record)
{
    m_search.SetSelectedRecord(record);
    if (m_enabledBox == nullptr || m_nameLabel == nullptr)
        return;
    wxString name;
    if (record != nullptr)
        record->GetName(name);
    else
        name = _("No Selection");
    // The name as it is: an ampersand in it is no mnemonic.
    m_nameLabel->SetLabelText(name);
    m_enabledBox->SetValue(record != nullptr);
    wxFont font = m_nameLabel->GetFont();
    font.SetUnderlined(record != nullptr);
    m_nameLabel->SetFont(font);
    m_nameLabel->SetCursor(wxCursor(record != nullptr ? wxCURSOR_HAND : wxCURSOR_ARROW));
    Layout();
}

void RecordPicker::SendRecordChanged(DatabaseRecord* record)
{
    m_eventData.SetRecord(record);
    SendControlEvent(this, RecordPickerChanged, 0, &m_eventData);
}

void RecordPicker::OnEnabled(wxCommandEvent& event)
{
    // The box shows whether a record is set, so ticking it asks for one:
    // without a pick it is clear again, never ticked beside "No Selection".
    // Nothing is touched after the search: an owner may rebuild its
    // controls on the report.
    if (event.IsChecked()) {
        m_enabledBox->SetValue(false);
        PickRecord();
        return;
    }
    SetRecord(nullptr);
    SendRecordChanged(nullptr);
}

void RecordPicker::OnSelectRecord(wxCommandEvent&)
{
    PickRecord();
}

void RecordPicker::PickRecord()
{
    SearchData search(m_search);
    // The dialog is gone before anything is reported, so an owner that
    // rebuilds its controls on the report cannot pull the ground from
    // under it.
    if (!RunRecordSearch(this, search))
        return;
    // The search the user left is kept either way; only another record is
    // a change to report.
    DatabaseRecord* before = GetRecord();
    m_search = search;
    SetRecord(m_search.GetSelectedRecord());
    if (GetRecord() != before)
        SendRecordChanged(GetRecord());
}

void RecordPicker::OnLabelClicked(wxCommandEvent&)
{
    m_eventData.SetRecord(m_search.GetSelectedRecord());
    SendControlEvent(this, ShowRecordRequested, 0, &m_eventData);
}
