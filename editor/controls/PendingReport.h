#ifndef VEX_EDITOR_PENDINGREPORT_H
#define VEX_EDITOR_PENDINGREPORT_H

#include <functional>

class wxWindow;

// A value the user typed into a control that reports late (400 ms after the
// last key, or when the focus leaves) and has not reported yet.
//
// The toolkit tells a control it lost the focus only after the click that
// took the focus away has been handled: a click on the next row of a list
// above the control refilled the control with that row's value first, and
// the typed value went nowhere. So while any value waits, the program
// reports it before it handles any other input: a mouse button pressed
// anywhere but in the waiting control, a key pressed anywhere else (or any
// key with Ctrl or Alt, which may be a shortcut), a menu command, a window
// closing. It goes to the record the control was filled for, since nothing
// else has run yet.
//
// A control owns one PendingReport: it calls Begin when the user changes
// its value and End when the value was reported or replaced from code.
class PendingReport
{
public:
    // report sends the waiting value (the control's own late report run
    // early); it is called at most once per Begin.
    PendingReport(wxWindow* control, std::function<void()> report);
    ~PendingReport();

    PendingReport(const PendingReport&) = delete;
    PendingReport& operator=(const PendingReport&) = delete;

    void Begin();
    void End();
    bool IsWaiting() const { return m_waiting; }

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

private:
    // Reports the waiting values whose control passes the test.
    static bool ReportWhere(const std::function<bool(const wxWindow*)>& test);

    wxWindow* m_control;
    std::function<void()> m_report;
    bool m_waiting = false;
};

#endif
