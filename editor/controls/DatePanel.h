#ifndef VEX_EDITOR_DATEPANEL_H
#define VEX_EDITOR_DATEPANEL_H

#include "editor/controls/DateClientData.h"

#include <wx/panel.h>

class EditorDateCtrl;
class wxCheckBox;
class wxDateEvent;

// An optional date: the check box "EnableDate" beside the picker "Date"
// (an EditorDateCtrl), loaded from the resource panel "DatePanel". The
// unticked box stands for the null date. The user's changes are reported
// with DatePanelChanged, carrying the panel's DateClientData.
class DatePanel : public wxPanel
{
public:
    DatePanel() = default;
    DatePanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
        const wxString& name = wxS("DatePanel"));

    // False when the resource panel "DatePanel" lacks, or lacks one of the
    // two children.
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
        const wxString& name = wxS("DatePanel"));

    // Shows date without reporting it: the box is ticked and the picker
    // enabled exactly when the date is set.
    void SetDate(const ShortDate& date);
    // The picker's date, whatever the box says.
    ShortDate GetDate() const;

private:
    void OnEnableDate(wxCommandEvent& event);
    void OnEditorDateChanged(wxCommandEvent& event);
    void OnDateChanged(wxDateEvent& event);

    void ShowInPicker(const ShortDate& date);
    void SendDateChanged(const ShortDate& date);

    wxCheckBox* m_enableBox = nullptr;
    EditorDateCtrl* m_picker = nullptr;
    DateClientData m_eventData;

    wxDECLARE_DYNAMIC_CLASS(DatePanel);
    wxDECLARE_EVENT_TABLE();
};

#endif
