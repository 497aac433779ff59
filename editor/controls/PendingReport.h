#ifndef VEX_EDITOR_PENDINGREPORT_H
#define VEX_EDITOR_PENDINGREPORT_H

#include <wx/timer.h>

#include <functional>

class wxWindow;

// A value the user changed in a control that reports late and has not
// reported yet: typed into a spin or a text (EditorSpinCtrl,
// EditorTextCtrl), which report once typing has paused for kDelayMs or the
// focus leaves, or into a date's text (EditorDateCtrl), which reports when
// the focus leaves.
//
// The toolkit tells a control it lost the focus only after the click that
// took the focus away has been handled: a click on the next row of a list
// above the control refilled the control with that row's value first, and
// the typed value went nowhere. So while any value waits, the program
// reports it before it handles any other input: a mouse button pressed
// anywhere but in the waiting control, a key pressed anywhere else (or any
// key with Ctrl or Alt, which may be a shortcut), a menu command, a window
// closing. It goes to the record the control was filled for, since nothing
// else has run yet. The watch over the input runs from StartWatching, at
// the program's start-up, to StopWatching, at its shutdown.
//
// Input from the user is watched; a command sent from code is not. So the
// commands that show another record, load, save, create or delete call
// ReportAll first, and a record panel calls ReportWithin itself before it
// shows a record, or its own record again (which sets its controls from
// code and would drop the typed value).
//
// A control owns one PendingReport: it calls Begin (or, for typing that
// reports after a pause, BeginDelay) when the user changes its value, and
// End when the value was reported or replaced from code.
class PendingReport
{
public:
    // How long typing pauses before a spin or a text reports.
    static constexpr int kDelayMs = 400;

    // report sends the waiting value (the control's own late report run
    // early). A control that reports after a pause passes the id of the
    // delay timer, whose event it handles by reporting.
    PendingReport(wxWindow* control, std::function<void()> report, int delayTimerId = wxID_ANY);
    ~PendingReport();

    PendingReport(const PendingReport&) = delete;
    PendingReport& operator=(const PendingReport&) = delete;

    // The value waits from now on.
    void Begin();
    // As Begin, and the delay starts again: the control's timer event
    // comes once the user has typed nothing more for kDelayMs.
    void BeginDelay();
    // Nothing waits any more, and the delay stops.
    void End();
    bool IsWaiting() const { return m_waiting; }

    // The delay timer, running while typed text waits for its pause.
    // Tests fire it with Notify() instead of waiting.
    wxTimer& GetDelayTimer() { return m_delay; }

    // Reports every waiting value now.
    static void ReportAll();
    // Reports every value waiting in window or a window inside it.
    static void ReportWithin(const wxWindow* window);
    // Whether any value waits.
    static bool AnyWaiting();

    // Reports every waiting value unless the input is aimed at the control
    // a value waits in, with that control's own keys. Called before the
    // program handles the input; answers whether anything was reported.
    static bool BeforeInput(const wxWindow* target, bool isKey, bool shortcutKey);

    // The watch over every input before any handler sees it, for as long
    // as the program runs; each is called once, a second call changes
    // nothing.
    static void StartWatching();
    static void StopWatching();

private:
    // Reports the waiting values whose control passes the test.
    static bool ReportWhere(const std::function<bool(const wxWindow*)>& test);

    wxWindow* m_control;
    std::function<void()> m_report;
    wxTimer m_delay;
    bool m_waiting = false;
};

#endif
