#ifndef VEX_EDITOR_EDITORDATECTRL_H
#define VEX_EDITOR_EDITORDATECTRL_H

#include <wx/datectrl.h>
#include <wx/dateevt.h>

// A date picker that reports with EditorDateChanged (carrying nothing: the
// owner reads the picker) when it loses the focus holding a date other than
// the one last set from code, picked or reported. Resources create it as a
// wxDatePickerCtrl with the subclass "EditorDateCtrl".
class EditorDateCtrl : public wxDatePickerCtrl
{
public:
    EditorDateCtrl() = default;

    void SetValue(const wxDateTime& date) override;

private:
    void OnKillFocus(wxFocusEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnDateChanged(wxDateEvent& event);

    // The date last set from code, picked (the picker reports that itself)
    // or reported on a focus loss.
    wxDateTime m_reported;
    bool m_known = false;
    bool m_settingFromCode = false;

    wxDECLARE_DYNAMIC_CLASS(EditorDateCtrl);
    wxDECLARE_EVENT_TABLE();
};

#endif
