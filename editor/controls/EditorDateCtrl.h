#ifndef VEX_EDITOR_EDITORDATECTRL_H
#define VEX_EDITOR_EDITORDATECTRL_H

#include "editor/controls/PendingReport.h"

#include <wx/datectrl.h>
#include <wx/dateevt.h>

class wxTextCtrl;

// A date picker that reports with EditorDateChanged (carrying nothing: the
// owner reads the picker) when it loses the focus holding a date other than
// the one last set from code, picked or reported. Resources create it as a
// wxDatePickerCtrl with the subclass "EditorDateCtrl".
//
// A date typed into its text is read once, when the text loses the focus,
// in the order of the locale's short date (core/LocaleDate.h), the year as
// typed; text that is no date gives way to the last date.
class EditorDateCtrl : public wxDatePickerCtrl
{
public:
    EditorDateCtrl();

    void SetValue(const wxDateTime& date) override;

private:
    void OnKillFocus(wxFocusEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnDateChanged(wxDateEvent& event);
    void OnText(wxCommandEvent& event);
    void OnTypedTextLeft(wxFocusEvent& event);

    // Finds the text the user types into, once, and reads it when it loses
    // the focus. Only a picker drawn by the toolkit itself has one.
    void WatchTypedText();
    // Takes the date typed into the text, when it is one.
    void TakeTypedText();
    // Reports the date unless it is the one last set, picked or reported.
    void ReportIfChanged();
    // Both, for a date typed and not yet left.
    void ReportTyped();

    // The date last set from code, picked (the picker reports that itself)
    // or reported on a focus loss.
    wxDateTime m_reported;
    bool m_known = false;
    bool m_settingFromCode = false;
    wxTextCtrl* m_typedText = nullptr;
    bool m_watching = false;
    PendingReport m_pending;

    wxDECLARE_DYNAMIC_CLASS(EditorDateCtrl);
    wxDECLARE_EVENT_TABLE();
};

#endif
