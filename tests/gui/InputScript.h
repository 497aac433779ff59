#ifndef VEX_TESTS_GUI_INPUTSCRIPT_H
#define VEX_TESTS_GUI_INPUTSCRIPT_H

#include <wx/event.h>
#include <wx/gdicmn.h>
#include <wx/string.h>
#include <wx/timer.h>

#include <functional>
#include <vector>

class wxEventLoopBase;
class wxWindow;

// A user's session as a list of steps, each what the user waits for (a
// dialog open, a list filled) and what they then do with real input
// (RealInput). The steps run in order from a timer, which keeps running
// inside the modal dialogs the steps open, so a step can answer a dialog
// that an earlier one opened. While a script runs, modal dialogs are shown
// as the user sees them instead of being answered by the test main.
//
// A step waits for its condition as long as the editor is busy: on a
// loaded machine the editor and the display are slow, not stuck. So a step
// fails only after the editor has been quiet for a while (no event reached
// it, its event loop ran the script's ticks in time and it used next to no
// processor), or when a step has waited longer than a hang guard far beyond
// anything a busy machine takes.
class InputScript : public wxEvtHandler, public wxEventFilter
{
public:
    using Ready = std::function<bool()>;
    using Act = std::function<void()>;

    // Adds a step; name tells a failure which step it was.
    InputScript& Then(const wxString& name, Ready ready, Act act);
    // A step that acts at once.
    InputScript& Then(const wxString& name, Act act);

    // Runs the steps and the toolkit's events until the last step acted
    // and every dialog it opened closed. A step not ready after the editor
    // was quiet for quietMs milliseconds, or after the hang guard, fails
    // the test: the modal dialogs open then are cancelled and the script
    // stops. Answers whether every step ran.
    bool Run(int quietMs = 20000);

    // How long a step may wait while the editor is busy.
    static constexpr long long kHangGuardMs = 10 * 60 * 1000;

    // The window is shown and has kept its place on the screen for a
    // moment: a click computed from its place hits it (a panel just shown
    // is laid out after the events that showed it).
    bool Settled(const wxWindow* window);

private:
    struct Step
    {
        wxString name;
        Ready ready;
        Act act;
    };

    // Any event but the script's ticks and the idle time's own is a sign
    // of the editor at work.
    int FilterEvent(wxEvent& event) override;

    void OnTick(wxTimerEvent& event);
    // Adds the time since the last tick to the step's quiet time, unless
    // the editor showed a sign of work meanwhile.
    void MeasureQuiet(long long now);
    // The step to come starts waiting now.
    void StartWaiting(long long now);
    void GiveUp();

    std::vector<Step> m_steps;
    const wxWindow* m_watched = nullptr;
    wxRect m_watchedRect;
    long long m_watchedSince = 0;
    size_t m_next = 0;
    bool m_failed = false;
    long long m_stepStarted = 0;
    long long m_quiet = 0;
    long long m_lastTick = 0;
    long long m_lastCpu = 0;
    bool m_sign = false;
    int m_quietLimit = 0;
    wxEventLoopBase* m_loop = nullptr;
};

#endif
