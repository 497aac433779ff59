#include "gui/InputScript.h"

#include "gui/GuiTestHelpers.h"
#include "gui/RealInput.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/time.h>
#include <wx/toplevel.h>
#include <wx/window.h>

InputScript& InputScript::Then(const wxString& name, Ready ready, Act act)
{
    m_steps.push_back({ name, std::move(ready), std::move(act) });
    return *this;
}

InputScript& InputScript::Then(const wxString& name, Act act)
{
    return Then(name, [] { return true; }, std::move(act));
}

bool InputScript::Run(int stepTimeoutMs)
{
    RealDialogs shown;
    m_next = 0;
    m_failed = false;
    m_stepTimeout = stepTimeoutMs;
    m_stepStarted = wxGetLocalTimeMillis().GetValue();
    wxGUIEventLoop loop;
    m_loop = &loop;
    wxTimer timer(this);
    Bind(wxEVT_TIMER, &InputScript::OnTick, this);
    timer.Start(30);
    loop.Run();
    timer.Stop();
    Unbind(wxEVT_TIMER, &InputScript::OnTick, this);
    m_loop = nullptr;
    return !m_failed && m_next == m_steps.size();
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
    const long long now = wxGetLocalTimeMillis().GetValue();
    const bool done = m_failed || m_next == m_steps.size();
    if (done && active == m_loop) {
        m_loop->ScheduleExit();
        return;
    }
    if (now - m_stepStarted > m_stepTimeout) {
        if (!m_failed) {
            const wxString name = done ? wxString(wxS("the dialogs closing")) : m_steps[m_next].name;
            ADD_FAILURE() << "the script waited too long for: " << name.utf8_str();
            TakeScreenshotIfAsked(wxS("script-stopped"));
        }
        GiveUp();
        return;
    }
    if (done)
        return;
    Step& step = m_steps[m_next];
    if (!step.ready())
        return;
    // The step may open a modal dialog, whose loop runs the next steps
    // before this call returns.
    ++m_next;
    m_stepStarted = now;
    step.act();
}

// Cancels the modal dialogs open, the toolkit's own message boxes with
// Escape, so that the script's loop can end.
void InputScript::GiveUp()
{
    m_failed = true;
    m_stepStarted = wxGetLocalTimeMillis().GetValue();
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
