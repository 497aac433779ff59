#ifndef VEX_EDITOR_FILTERDIALOG_H
#define VEX_EDITOR_FILTERDIALOG_H

#include "filters/Filter.h"

#include <wx/dialog.h>

#include <cstdint>

// The modal dialog in which the user edits the rules of a search filter.
// It works on its own copy of the filter: every rule that is shown (not
// hidden, with a label) is edited in the control named after its label,
// whose class follows the rule's kind: a range in the spin controls
// label + "Min" and label + "Max", a text in a wxTextCtrl, a record in a
// record picker, a setting in a wxCheckBox, a choice in a read-only
// wxComboBox. A rule without such a control is left alone. OK writes the
// controls into the copy; "Reset" returns the shown rules to their
// initial state.
class FilterDialog : public wxDialog
{
public:
    // Loads the dialog resource named resource and fills it from filter.
    FilterDialog(wxWindow* parent, const Filter& filter, const wxString& resource, int32_t kind);
    ~FilterDialog() override;

    // False when the resource could not be loaded: the dialog then has no
    // window and must not be shown.
    bool IsLoaded() const { return m_loaded; }

    int32_t GetKind() const { return m_kind; }
    // The edited copy, to be read after the user confirmed.
    Filter* GetFilter() { return &m_filter; }
    // Replaces the copy by one of filter and fills the controls from it.
    void SetFilter(const Filter& filter);

    void FillControls();
    void ReadControls();

    // Confirming always succeeds and first reads the controls.
    bool Validate() override;

private:
    void OnReset(wxCommandEvent& event);

    Filter m_filter;
    int32_t m_kind;
    bool m_loaded = false;

    wxDECLARE_EVENT_TABLE();
};

#endif
