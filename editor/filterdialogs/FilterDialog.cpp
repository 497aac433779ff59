#include "editor/filterdialogs/FilterDialog.h"

#include "editor/controls/DBRecordPanel.h"
#include "editor/controls/TemplateClientData.h"
#include "filters/BooleanFilterRule.h"
#include "filters/DBRecordFilterRule.h"
#include "filters/FilterRule.h"
#include "filters/ListFilterRule.h"
#include "filters/MinMaxFilterRule.h"
#include "filters/StringFilterRule.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

wxBEGIN_EVENT_TABLE(FilterDialog, wxDialog)
    EVT_BUTTON(XRCID("Reset"), FilterDialog::OnReset)
wxEND_EVENT_TABLE()

namespace {

// The control named name in the dialog when it is a T; null otherwise. A
// name no resource declares has no id, and then no control.
template <class T> T* RuleControl(wxWindow& dialog, const wxString& name)
{
    const int id = wxXmlResource::GetXRCID(name, wxID_NONE);
    if (id == wxID_NONE)
        return nullptr;
    // Checked through the class information before any cast: a control of
    // another class is not a T and must never be treated as one.
    wxWindow* window = dialog.FindWindow(id);
    return window != nullptr && window->IsKindOf(wxCLASSINFO(T)) ? static_cast<T*>(window) : nullptr;
}

// Runs work on the control named name and the rule as a RuleType when the
// dialog has such a control and the rule is of that type: filling and reading
// differ only in the work.
template <class Control, class RuleType, class Work>
void WithRuleControl(wxWindow& dialog, FilterRule& rule, const wxString& name, Work work)
{
    auto* control = RuleControl<Control>(dialog, name);
    auto* typed = dynamic_cast<RuleType*>(&rule);
    if (control != nullptr && typed != nullptr)
        work(*control, *typed);
}

// The rule whose controls the dialog edits: shown, with a label.
bool ShownRuleLabel(const FilterRule* rule, wxString& label)
{
    return rule != nullptr && !rule->IsHidden() && rule->GetLabel(label);
}

void FillSpin(wxSpinCtrl* spin, const MinMaxFilterRule& rule, int32_t value)
{
    if (spin == nullptr)
        return;
    spin->SetRange(rule.GetLowest(), rule.GetHighest());
    spin->SetValue(value);
}

void FillCombo(wxComboBox& combo, const ListFilterRule& rule)
{
    // The choices are added once in the dialog's life; later fillings
    // only move the selection.
    if (combo.IsListEmpty()) {
        for (int i = 0; i < rule.GetCount(); ++i)
            combo.Append(rule.GetLabelAt(i), new TemplateClientData<int>(rule.GetValueAt(i)));
    }
    for (unsigned int i = 0; i < combo.GetCount(); ++i) {
        const int* value = TemplateClientData<int>::Find(combo.GetClientObject(i));
        if (value != nullptr && *value == rule.GetValue()) {
            combo.SetSelection(static_cast<int>(i));
            return;
        }
    }
}

void ReadCombo(const wxComboBox& combo, ListFilterRule& rule)
{
    const int selection = combo.GetSelection();
    if (selection == wxNOT_FOUND)
        return;
    if (const int* value
        = TemplateClientData<int>::Find(combo.GetClientObject(static_cast<unsigned int>(selection))))
        rule.SetValue(*value);
}

} // namespace

FilterDialog::FilterDialog(wxWindow* parent, const Filter& filter, const wxString& resource, int32_t kind)
    : m_filter(filter)
    , m_kind(kind)
{
    m_loaded = wxXmlResource::Get()->LoadDialog(this, parent, resource);
    if (!m_loaded)
        return;
    FillControls();
    Fit();
}

FilterDialog::~FilterDialog() = default;

void FilterDialog::SetFilter(const Filter& filter)
{
    m_filter = filter;
    FillControls();
}

void FilterDialog::FillControls()
{
    if (!m_loaded)
        return;
    for (unsigned int i = 0; i < m_filter.GetRuleCount(); ++i) {
        FilterRule* rule = m_filter.GetRule(i);
        wxString label;
        if (ShownRuleLabel(rule, label))
            FillControls(*rule, label);
    }
}

void FilterDialog::ReadControls()
{
    if (!m_loaded)
        return;
    for (unsigned int i = 0; i < m_filter.GetRuleCount(); ++i) {
        FilterRule* rule = m_filter.GetRule(i);
        wxString label;
        if (ShownRuleLabel(rule, label))
            ReadControls(*rule, label);
    }
}

void FilterDialog::FillControls(FilterRule& rule, const wxString& label)
{
    switch (rule.GetKind()) {
    case FilterRule::kMinMaxKind:
        WithRuleControl<wxSpinCtrl, MinMaxFilterRule>(*this, rule, label + wxS("Min"),
            [](wxSpinCtrl& spin, MinMaxFilterRule& range) { FillSpin(&spin, range, range.GetMin()); });
        WithRuleControl<wxSpinCtrl, MinMaxFilterRule>(*this, rule, label + wxS("Max"),
            [](wxSpinCtrl& spin, MinMaxFilterRule& range) { FillSpin(&spin, range, range.GetMax()); });
        break;
    case FilterRule::kStringKind:
        WithRuleControl<wxTextCtrl, StringFilterRule>(*this, rule, label,
            [](wxTextCtrl& text, StringFilterRule& string) { text.ChangeValue(string.GetText()); });
        break;
    case FilterRule::kRecordKind:
        WithRuleControl<DBRecordPanel, DBRecordFilterRule>(
            *this, rule, label, [](DBRecordPanel& picker, DBRecordFilterRule& record) {
                picker.SetTable(record.GetTable());
                picker.SetRecord(record.GetRecord());
            });
        break;
    case FilterRule::kBooleanKind:
        WithRuleControl<wxCheckBox, BooleanFilterRule>(*this, rule, label,
            [](wxCheckBox& box, BooleanFilterRule& boolean) { box.SetValue(boolean.GetValue() != 0); });
        break;
    case FilterRule::kListKind:
        WithRuleControl<wxComboBox, ListFilterRule>(
            *this, rule, label, [](wxComboBox& combo, ListFilterRule& list) { FillCombo(combo, list); });
        break;
    default:
        break;
    }
}

void FilterDialog::ReadControls(FilterRule& rule, const wxString& label)
{
    switch (rule.GetKind()) {
    case FilterRule::kMinMaxKind:
        WithRuleControl<wxSpinCtrl, MinMaxFilterRule>(*this, rule, label + wxS("Min"),
            [](wxSpinCtrl& spin, MinMaxFilterRule& range) { range.SetMin(spin.GetValue()); });
        WithRuleControl<wxSpinCtrl, MinMaxFilterRule>(*this, rule, label + wxS("Max"),
            [](wxSpinCtrl& spin, MinMaxFilterRule& range) { range.SetMax(spin.GetValue()); });
        break;
    case FilterRule::kStringKind:
        WithRuleControl<wxTextCtrl, StringFilterRule>(*this, rule, label,
            [](wxTextCtrl& text, StringFilterRule& string) { string.SetText(text.GetValue()); });
        break;
    case FilterRule::kRecordKind:
        WithRuleControl<DBRecordPanel, DBRecordFilterRule>(*this, rule, label,
            [](DBRecordPanel& picker, DBRecordFilterRule& record) { record.SetRecord(picker.GetRecord()); });
        break;
    case FilterRule::kBooleanKind:
        WithRuleControl<wxCheckBox, BooleanFilterRule>(*this, rule, label,
            [](wxCheckBox& box, BooleanFilterRule& boolean) { boolean.SetValue(box.GetValue() ? 1 : 0); });
        break;
    case FilterRule::kListKind:
        WithRuleControl<wxComboBox, ListFilterRule>(
            *this, rule, label, [](wxComboBox& combo, ListFilterRule& list) { ReadCombo(combo, list); });
        break;
    default:
        break;
    }
}

bool FilterDialog::Validate()
{
    ReadControls();
    return true;
}

void FilterDialog::OnReset(wxCommandEvent&)
{
    for (unsigned int i = 0; i < m_filter.GetRuleCount(); ++i) {
        FilterRule* rule = m_filter.GetRule(i);
        if (rule != nullptr && !rule->IsHidden())
            rule->Reset();
    }
    FillControls();
}
