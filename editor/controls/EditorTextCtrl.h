#ifndef VEX_EDITOR_EDITORTEXTCTRL_H
#define VEX_EDITOR_EDITORTEXTCTRL_H

#include "editor/controls/PendingReport.h"

#include <wx/textctrl.h>
#include <wx/timer.h>

// A text control that reports committed text with EditorTextChanged (the
// text as the event's string): 400 ms after the last key stroke and when it
// loses the focus. Text is reported only when it differs from the text last
// set from code or reported, so one edit is reported once and showing a
// record reports nothing. SetValue and ChangeValue both set text from code.
// Resources create it as a wxTextCtrl with the subclass "EditorTextCtrl".
class EditorTextCtrl : public wxTextCtrl
{
public:
    static constexpr int kTimerId = 10000;
    static constexpr int kReportDelay = 400;

    EditorTextCtrl();

    void SetValue(const wxString& text) override;
    void ChangeValue(const wxString& text) override;

    // The delay timer, running while typed text waits to be reported.
    // Tests fire it with Notify() instead of waiting.
    wxTimer& GetReportTimer() { return m_timer; }

private:
    void OnKillFocus(wxFocusEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnTextUpdated(wxCommandEvent& event);
    void OnTimer(wxTimerEvent& event);

    void Commit();
    void ReportTyped();

    wxTimer m_timer;
    PendingReport m_pending;
    wxString m_reported;
    bool m_known = false;
    bool m_settingFromCode = false;

    wxDECLARE_DYNAMIC_CLASS(EditorTextCtrl);
    wxDECLARE_EVENT_TABLE();
};

#endif
