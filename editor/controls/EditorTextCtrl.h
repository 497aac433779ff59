#ifndef VEX_EDITOR_EDITORTEXTCTRL_H
#define VEX_EDITOR_EDITORTEXTCTRL_H

#include "editor/controls/PendingReport.h"

#include <wx/textctrl.h>

// A text control that reports committed text with EditorTextChanged (the
// text as the event's string): once typing has paused
// (PendingReport::kDelayMs) and when it loses the focus. Text is reported
// only when it differs from the text last set from code or reported, so
// one edit is reported once and showing a record reports nothing. SetValue and ChangeValue both set text from code.
// Resources create it as a wxTextCtrl with the subclass "EditorTextCtrl".
class EditorTextCtrl : public wxTextCtrl
{
public:
    static constexpr int kTimerId = 10000;

    EditorTextCtrl();

    void SetValue(const wxString& text) override;
    void ChangeValue(const wxString& text) override;

    // The delay timer, running while typed text waits to be reported.
    // Tests fire it with Notify() instead of waiting.
    wxTimer& GetReportTimer() { return m_pending.GetDelayTimer(); }

private:
    void OnKillFocus(wxFocusEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnTextUpdated(wxCommandEvent& event);
    void OnTimer(wxTimerEvent& event);

    void Commit();
    void ReportTyped();

    PendingReport m_pending;
    wxString m_reported;
    bool m_known = false;
    bool m_settingFromCode = false;

    wxDECLARE_DYNAMIC_CLASS(EditorTextCtrl);
    wxDECLARE_EVENT_TABLE();
};

#endif
