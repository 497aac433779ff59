#include "gui/InputScript.h"

#include "gui/GuiTestHelpers.h"
#include "gui/RealInput.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/time.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include <algorithm>
#include <ctime>

namespace {

constexpr int kTickMs = 30;

// The processor time of the whole process, every thread, in milliseconds.
long long ProcessCpuMs()
{
    timespec spent {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return static_cast<long long>(spent.tv_sec) * 1000 + spent.tv_nsec / 1000000;
}

long long NowMs()
{
    return wxGetLocalTimeMillis().GetValue();
}

} // namespace

InputScript& InputScript::Then(const wxString& name, Ready ready, Act act)
{
    m_steps.push_back({ name, std::move(ready), std::move(act) });
    return *this;
}

InputScript& InputScript::Then(const wxString& name, Act act)
{
    return Then(name, [] { return true; }, std::move(act));
}

bool InputScript::Run(int quietMs)
{
    RealDialogs shown;
    m_next = 0;
    m_failed = false;
    m_quietLimit = quietMs;
    StartWaiting(NowMs());
    wxGUIEventLoop loop;
    m_loop = &loop;
    wxTimer timer(this);
    Bind(wxEVT_TIMER, &InputScript::OnTick, this);
    wxEvtHandler::AddFilter(this);
    timer.Start(kTickMs);
    loop.Run();
    timer.Stop();
    wxEvtHandler::RemoveFilter(this);
    Unbind(wxEVT_TIMER, &InputScript::OnTick, this);
    m_loop = nullptr;
    return !m_failed && m_next == m_steps.size();
}

int InputScript::FilterEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    // A timer's events come from its owner: the script's from the script.
    const bool ownTick = type == wxEVT_TIMER && event.GetEventObject() == static_cast<wxEvtHandler*>(this);
    if (!ownTick && type != wxEVT_IDLE && type != wxEVT_UPDATE_UI)
        m_sign = true;
    return Event_Skip;
}

void InputScript::StartWaiting(long long now)
{
    m_stepStarted = now;
    m_lastTick = now;
    m_quiet = 0;
    m_lastCpu = ProcessCpuMs();
    m_sign = false;
}

void InputScript::MeasureQuiet(long long now)
{
    const long long since = now - m_lastTick;
    const long long cpu = ProcessCpuMs();
    // A quarter of a processor for the editor's threads is work under way
    // (a search, a load). A tick held up means the loop was kept busy or
    // the machine gave the editor no turn: it counts as one tick, so that
    // quiet time is counted in the editor's own turns.
    const bool working = (cpu - m_lastCpu) * 4 > since;
    if (m_sign || working)
        m_quiet = 0;
    else
        m_quiet += std::clamp(since, 0LL, static_cast<long long>(kTickMs));
    m_sign = false;
    m_lastTick = now;
    m_lastCpu = cpu;
}

bool InputScript::Settled(const wxWindow* window)
{
    if (window == nullptr || !window->IsShownOnScreen())
        return false;
    const wxRect rect = window->GetScreenRect();
    const long long now = wxGetLocalTimeMillis().GetValue();
    if (window != m_watched || rect != m_watchedRect) {
        m_watched = window;
        m_watchedRect = rect;
        m_watchedSince = now;
        return false;
    }
    return now - m_watchedSince >= 150;
}

void InputScript::OnTick(wxTimerEvent&)
{
    wxEventLoopBase* active = wxEventLoopBase::GetActive();
    // Inside a yield nothing may yield again; the next tick comes soon.
    if (active == nullptr || active->IsYielding())
        return;
    const long long now = NowMs();
    MeasureQuiet(now);
    const bool done = m_failed || m_next == m_steps.size();
    if (done && active == m_loop) {
        m_loop->ScheduleExit();
        return;
    }
    // A condition met is taken even when the wait was long.
    if (!done && m_steps[m_next].ready()) {
        Step& step = m_steps[m_next];
        // The step may open a modal dialog, whose loop runs the next steps
        // before this call returns.
        ++m_next;
        StartWaiting(now);
        step.act();
        // What the step's input does happens from now on.
        StartWaiting(NowMs());
        return;
    }
    if (m_quiet > m_quietLimit || now - m_stepStarted > kHangGuardMs) {
        if (!m_failed) {
            const wxString name = done ? wxString(wxS("the dialogs closing")) : m_steps[m_next].name;
            ADD_FAILURE() << "the script waited too long for: " << name.utf8_str() << " (quiet for "
                          << m_quiet << " ms, waiting for " << now - m_stepStarted << " ms)";
            TakeScreenshotIfAsked(wxS("script-stopped"));
        }
        GiveUp();
    }
}

// Cancels the modal dialogs open, the toolkit's own message boxes with
// Escape, so that the script's loop can end.
void InputScript::GiveUp()
{
    m_failed = true;
    StartWaiting(NowMs());
    bool closed = false;
    for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxDialog*>(window);
        if (dialog != nullptr && dialog->IsModal()) {
            dialog->EndModal(wxID_CANCEL);
            closed = true;
        }
    }
    if (!closed && wxEventLoopBase::GetActive() != m_loop)
        RealInput::Keys(wxS("Escape"));
}
