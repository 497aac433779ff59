#include "editor/filterdialogs/FilterDialog.h"

#include "editor/base/ScreenRoom.h"
#include "editor/base/TemplateClientData.h"
#include "editor/base/XrcControl.h"
#include "editor/controls/RecordPicker.h"
#include "filters/BooleanFilterRule.h"
#include "filters/DBRecordFilterRule.h"
#include "filters/FilterRule.h"
#include "filters/ListFilterRule.h"
#include "filters/MinMaxFilterRule.h"
#include "filters/StringFilterRule.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/scrolwin.h>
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

// Puts each kind of rule into its control (max: the range's upper spin).
struct Filling
{
    void operator()(wxSpinCtrl& spin, MinMaxFilterRule& range, bool max) const
    {
        spin.SetRange(range.GetLowest(), range.GetHighest());
        spin.SetValue(max ? range.GetMax() : range.GetMin());
    }
    void operator()(wxTextCtrl& text, StringFilterRule& string) const { text.ChangeValue(string.GetText()); }
    void operator()(RecordPicker& picker, DBRecordFilterRule& record) const
    {
        picker.SetTable(record.GetTable());
        picker.SetRecord(record.GetRecord());
    }
    void operator()(wxCheckBox& box, BooleanFilterRule& boolean) const
    {
        box.SetValue(boolean.GetValue() != 0);
    }
    void operator()(wxComboBox& combo, ListFilterRule& list) const { FillCombo(combo, list); }
};

// Takes each kind of rule back from its control.
struct Reading
{
    void operator()(wxSpinCtrl& spin, MinMaxFilterRule& range, bool max) const
    {
        if (max)
            range.SetMax(spin.GetValue());
        else
            range.SetMin(spin.GetValue());
    }
    void operator()(wxTextCtrl& text, StringFilterRule& string) const { string.SetText(text.GetValue()); }
    void operator()(RecordPicker& picker, DBRecordFilterRule& record) const
    {
        record.SetRecord(picker.GetRecord());
    }
    void operator()(wxCheckBox& box, BooleanFilterRule& boolean) const
    {
        boolean.SetValue(box.GetValue() ? 1 : 0);
    }
    void operator()(wxComboBox& combo, ListFilterRule& list) const { ReadCombo(combo, list); }
};

// Runs work (Filling or Reading) on the controls of every shown rule: the
// rule's kind decides the class of its control, named after its label.
template <class Work> void ForEachShownRule(wxWindow& dialog, Filter& filter, const Work& work)
{
    for (unsigned int i = 0; i < filter.GetRuleCount(); ++i) {
        FilterRule* rule = filter.GetRule(i);
        wxString label;
        if (!ShownRuleLabel(rule, label))
            continue;
        switch (rule->GetKind()) {
        case FilterRule::kMinMaxKind:
            for (bool max : { false, true })
                WithRuleControl<wxSpinCtrl, MinMaxFilterRule>(dialog, *rule,
                    label + (max ? wxS("Max") : wxS("Min")),
                    [&work, max](wxSpinCtrl& spin, MinMaxFilterRule& range) { work(spin, range, max); });
            break;
        case FilterRule::kStringKind:
            WithRuleControl<wxTextCtrl, StringFilterRule>(dialog, *rule, label, work);
            break;
        case FilterRule::kRecordKind:
            WithRuleControl<RecordPicker, DBRecordFilterRule>(dialog, *rule, label, work);
            break;
        case FilterRule::kBooleanKind:
            WithRuleControl<wxCheckBox, BooleanFilterRule>(dialog, *rule, label, work);
            break;
        case FilterRule::kListKind:
            WithRuleControl<wxComboBox, ListFilterRule>(dialog, *rule, label, work);
            break;
        default:
            break;
        }
    }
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
    // Not Fit(): the toolkit would fit the dialog to its sizer once more as
    // it shows it, to the least size of what scrolls. A layout without a
    // scrolled body is sized to what it holds.
    if (auto* body = dynamic_cast<wxScrolledWindow*>(FindWindow(XRCID("FilterBody"))))
        FitDialogInWorkArea(*this, *body);
    else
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
    if (m_loaded)
        ForEachShownRule(*this, m_filter, Filling());
}

void FilterDialog::ReadControls()
{
    if (m_loaded)
        ForEachShownRule(*this, m_filter, Reading());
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
