#include "panels/PanelTestSupport.h"

#include "core/BaseDatabaseTable.h"
#include "core/DatabaseRecord.h"
#include "editor/DBRecordClientData.h"
#include "editor/DBRecordPanel.h"
#include "editor/DateClientData.h"
#include "editor/DatePanel.h"
#include "editor/DatabaseRecordPanel.h"
#include "editor/DecimalText.h"
#include "editor/DoubleSpinCtrl.h"
#include "editor/EditorEvents.h"
#include "editor/EditorSpinCtrl.h"
#include "editor/EditorTextCtrl.h"
#include "editor/RecordPanelCache.h"
#include "editor/SpinCtrlPanel.h"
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

DatabaseRecordPanel* RecordPanelFixture::MakePanel(int recordType, uint32_t section)
{
    DatabaseRecordPanel* panel = RecordPanelCache::Get().CreatePanel(recordType, section, m_panel);
    return panel != nullptr ? Place(panel) : nullptr;
}

std::vector<DatabaseRecord*> RecordsOf(const BaseDatabaseTable* table)
{
    std::vector<DatabaseRecord*> records;
    for (uint32_t i = 0; table != nullptr && i < table->GetCount(); ++i)
        records.push_back(table->GetRecord(static_cast<int32_t>(i)));
    return records;
}

namespace {

void CollectBound(wxWindow* window, std::vector<FoundControl>& found)
{
    if (const auto* binds = dynamic_cast<const BindsControls*>(window)) {
        for (const BoundControl& bound : binds->GetBoundControls())
            found.push_back({ window, bound, window->FindWindow(wxXmlResource::GetXRCID(bound.name)) });
    }
    for (wxWindow* child : window->GetChildren())
        CollectBound(child, found);
}

// Another value in [minimum, maximum] than shown: 7, else 8.
int OtherNumber(int shown, int minimum, int maximum)
{
    for (int candidate : { 7, 8, minimum, maximum })
        if (candidate != shown && candidate >= minimum && candidate <= maximum)
            return candidate;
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
    return wxDynamicCast(control, EditorTextCtrl) != nullptr || wxDynamicCast(control, EditorSpinCtrl) != nullptr
        || wxDynamicCast(control, SpinCtrlPanel) != nullptr || wxDynamicCast(control, DoubleSpinCtrl) != nullptr
        || wxDynamicCast(control, wxCheckBox) != nullptr || wxDynamicCast(control, wxComboBox) != nullptr
        || wxDynamicCast(control, DBRecordPanel) != nullptr || wxDynamicCast(control, DatePanel) != nullptr;
}

bool ChangeAsUser(wxWindow* control)
{
    if (auto* text = wxDynamicCast(control, EditorTextCtrl)) {
        const wxString value = text->GetValue() == wxS("Edited") ? wxS("Edited again") : wxS("Edited");
        text->ChangeValue(value);
        return SendControlEvent(text, EditorTextChanged, value);
    }
    if (auto* spin = wxDynamicCast(control, EditorSpinCtrl)) {
        const int shown = spin->GetValue();
        const int value = OtherNumber(shown, spin->GetMin(), spin->GetMax());
        if (value == shown)
            return false;
        spin->SetValue(value);
        return SendControlEvent(spin, EditorSpinChanged, value);
    }
    if (auto* spin = wxDynamicCast(control, SpinCtrlPanel)) {
        const int value = OtherNumber(spin->GetValue(), spin->GetMin(), spin->GetMax());
        spin->SetValue(value);
        return SendControlEvent(spin, SpinPanelChanged, value);
    }
    if (auto* decimal = wxDynamicCast(control, DoubleSpinCtrl)) {
        const double value = decimal->GetValue() == 12.5 ? 13.25 : 12.5;
        decimal->SetValue(value);
        return SendControlEvent(decimal, DoubleSpinChanged, FormatDecimal(value));
    }
    if (auto* box = wxDynamicCast(control, wxCheckBox)) {
        box->SetValue(!box->GetValue());
        return SendCommand(box, wxEVT_CHECKBOX, box->GetValue() ? 1 : 0);
    }
    if (auto* combo = wxDynamicCast(control, wxComboBox)) {
        if (combo->GetCount() < 2)
            return false;
        const int index = combo->GetSelection() == 1 ? 0 : 1;
        combo->SetSelection(index);
        return SendCommand(combo, wxEVT_COMBOBOX, index);
    }
    if (auto* picker = wxDynamicCast(control, DBRecordPanel)) {
        DatabaseRecord* other = nullptr;
        for (DatabaseRecord* record : RecordsOf(picker->GetSearch().GetTable()))
            if (record != picker->GetRecord()) {
                other = record;
                break;
            }
        if (other == nullptr)
            return false;
        picker->SetRecord(other);
        DBRecordClientData data;
        data.SetRecord(other);
        return SendControlEvent(picker, RecordPanelChanged, 0, &data);
    }
    if (auto* date = wxDynamicCast(control, DatePanel)) {
        const ShortDate value(date->GetDate() == ShortDate(10, 2001) ? ShortDate(11, 2001) : ShortDate(10, 2001));
        date->SetDate(value);
        DateClientData data;
        data.SetDate(value);
        return SendControlEvent(date, DatePanelChanged, 0, &data);
    }
    return false;
}

wxString ShownValue(const wxWindow* control)
{
    if (const auto* text = wxDynamicCast(control, wxTextCtrl))
        return text->GetValue();
    if (const auto* spin = wxDynamicCast(control, wxSpinCtrl))
        return wxString::Format("%d", spin->GetValue());
    if (const auto* spin = wxDynamicCast(control, SpinCtrlPanel))
        return wxString::Format("%d", spin->GetValue());
    if (const auto* decimal = wxDynamicCast(control, DoubleSpinCtrl))
        return FormatDecimal(decimal->GetValue());
    if (const auto* box = wxDynamicCast(control, wxCheckBox))
        return box->GetValue() ? wxS("ticked") : wxS("clear");
    if (const auto* combo = wxDynamicCast(control, wxComboBox))
        return wxString::Format("item %d", combo->GetSelection());
    if (const auto* picker = wxDynamicCast(control, DBRecordPanel))
        return picker->GetRecord() != nullptr ? wxString::Format("record %d", picker->GetRecord()->GetUniqueID())
                                              : wxS("no record");
    if (const auto* date = wxDynamicCast(control, DatePanel))
        return wxString::Format("day %d of %d", date->GetDate().GetDay(), date->GetDate().GetYear());
    if (const auto* label = wxDynamicCast(control, wxStaticText))
        return label->GetLabel();
    return wxString();
}
