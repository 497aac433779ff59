#ifndef VEX_EDITOR_EDITORSPINCTRL_H
#define VEX_EDITOR_EDITORSPINCTRL_H

#include "editor/controls/PendingReport.h"

#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <optional>
#include <utility>

// A spin control that reports a committed value with EditorSpinChanged
// (the value as the event's integer): once typing has paused
// (PendingReport::kDelayMs), at once from the arrows, and when it loses the
// focus. A value is reported only when it differs from the value last set
// from code or reported, so one edit is reported once and showing a record
// reports nothing.
//
// Set values and ranges through this class (not through a wxSpinCtrl
// pointer): its setters stop a pending report and remember the value.
//
// A value set from code is shown as it is, never limited: a record may
// hold a value outside the range the user is offered, and showing it
// limited would show what the record does not hold. The control's range
// then widens just enough to hold it, until the next value set from code
// puts back the range set (by the resource or SetRange).
class EditorSpinCtrl : public wxSpinCtrl
{
public:
    static constexpr int kTimerId = 9999;

    EditorSpinCtrl();
    EditorSpinCtrl(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& value = wxString(),
        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
        long style = wxSP_ARROW_KEYS, int min = 0, int max = 100, int initial = 0,
        const wxString& name = wxS("wxSpinCtrl"));

    // Shows value, widening the range to hold it.
    void SetValue(int value);
    void SetValue(const wxString& text) override;
    // The range offered from now on; the value shown is limited to it.
    void SetRange(int minimum, int maximum);

    // Takes the focus and selects the whole text, so typing replaces it.
    void SetFocus() override;

    // The next commit is reported even when it equals the value shown now
    // (for an owner that has just offered a value the record lacks).
    void ReportNextCommit() { m_reportNext = true; }

    // The delay timer, running while a typed value waits to be reported.
    // Tests fire it with Notify() instead of waiting.
    wxTimer& GetReportTimer() { return m_pending.GetDelayTimer(); }

private:
    void OnKillFocus(wxFocusEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnSpin(wxSpinEvent& event);
    void OnTextUpdated(wxCommandEvent& event);
    void OnTimer(wxTimerEvent& event);
    // Reports what was typed, limited to the range.
    void ReportTyped();

    // Reports value unless it is the value last set or reported.
    void Commit(int value);
    // Runs a change made from code: no report, no pending report, and the
    // value it leaves is the one the next commit is compared with.
    template <typename Change> void ChangeFromCode(Change change);
    // Shows value without reporting it or changing what commits are
    // compared with.
    void ShowSilently(int value);

    PendingReport m_pending;
    // The range set, which a value set from code may have widened; known
    // from the first change from code.
    std::optional<std::pair<int, int>> m_range;
    std::optional<int> m_reported;
    bool m_reportNext = false;
    bool m_settingFromCode = false;

    wxDECLARE_DYNAMIC_CLASS(EditorSpinCtrl);
    wxDECLARE_EVENT_TABLE();
};

#endif
