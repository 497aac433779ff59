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
class InputScript : public wxEvtHandler
{
public:
    using Ready = std::function<bool()>;
    using Act = std::function<void()>;

    // Adds a step; name tells a failure which step it was.
    InputScript& Then(const wxString& name, Ready ready, Act act);
    // A step that acts at once.
    InputScript& Then(const wxString& name, Act act);

    // Runs the steps and the toolkit's events until the last step acted
    // and every dialog it opened closed. A step not ready after stepTimeout
    // milliseconds fails the test: the modal dialogs open then are
    // cancelled and the script stops. Answers whether every step ran.
    bool Run(int stepTimeoutMs = 20000);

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

    void OnTick(wxTimerEvent& event);
    void GiveUp();

    std::vector<Step> m_steps;
    const wxWindow* m_watched = nullptr;
    wxRect m_watchedRect;
    long long m_watchedSince = 0;
    size_t m_next = 0;
    bool m_failed = false;
    long long m_stepStarted = 0;
    int m_stepTimeout = 0;
    wxEventLoopBase* m_loop = nullptr;
};

#endif
