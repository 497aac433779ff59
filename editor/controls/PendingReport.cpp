#include "editor/controls/PendingReport.h"

#include "editor/controls/PressedRow.h"

#include <wx/event.h>
#include <wx/listctrl.h>
#include <wx/window.h>

#include <algorithm>
#include <vector>

namespace {

std::vector<PendingReport*>& Waiting()
{
    static std::vector<PendingReport*> waiting;
    return waiting;
}

bool IsWithin(const wxWindow* window, const wxWindow* ancestor)
{
    for (; window != nullptr; window = window->GetParent())
        if (window == ancestor)
            return true;
    return false;
}

bool IsMouseButtonDown(wxEventType type)
{
    return type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN || type == wxEVT_MIDDLE_DOWN
        || type == wxEVT_AUX1_DOWN || type == wxEVT_AUX2_DOWN || type == wxEVT_LEFT_DCLICK
        || type == wxEVT_RIGHT_DCLICK || type == wxEVT_MIDDLE_DCLICK;
}

// A report may fill a list again (a row sorted by the value typed). The
// toolkit's list lays its rows out when idle and drops a click that comes
// before: the list under the click is laid out now, so the click selects
// a row, the one the user pressed on (PressedRow).
void LayOutListUnder(wxWindow* target)
{
    for (wxWindow* window = target; window != nullptr && !window->IsTopLevel(); window = window->GetParent())
        if (auto* list = dynamic_cast<wxListCtrl*>(window)) {
            list->Update();
            return;
        }
}

// Sees every event before any handler does; acts only while a value waits.
class InputBeforeHandlers : public wxEventFilter
{
public:
    int FilterEvent(wxEvent& event) override
    {
        if (!PendingReport::AnyWaiting())
            return Event_Skip;
        const wxEventType type = event.GetEventType();
        if (IsMouseButtonDown(type)) {
            auto* target = dynamic_cast<wxWindow*>(event.GetEventObject());
            auto& press = static_cast<wxMouseEvent&>(event);
            const PressedRow pressed(target, press);
            if (PendingReport::BeforeInput(target, false, false)) {
                LayOutListUnder(target);
                pressed.Follow(press);
            }
        }
        else if (type == wxEVT_KEY_DOWN) {
            const auto& key = static_cast<const wxKeyEvent&>(event);
            const bool shortcut = key.ControlDown() || key.AltDown() || key.MetaDown();
            PendingReport::BeforeInput(dynamic_cast<wxWindow*>(event.GetEventObject()), true, shortcut);
        } else if (type == wxEVT_MENU || type == wxEVT_CLOSE_WINDOW)
            PendingReport::ReportAll();
        return Event_Skip;
    }
};

InputBeforeHandlers& Watch()
{
    static InputBeforeHandlers watch;
    return watch;
}

bool& Watching()
{
    static bool watching = false;
    return watching;
}

} // namespace

PendingReport::PendingReport(wxWindow* control, std::function<void()> report, int delayTimerId)
    : m_control(control)
    , m_report(std::move(report))
    , m_delay(control, delayTimerId)
{
}

PendingReport::~PendingReport()
{
    End();
}

void PendingReport::Begin()
{
    if (m_waiting)
        return;
    m_waiting = true;
    Waiting().push_back(this);
}

void PendingReport::BeginDelay()
{
    m_delay.StartOnce(kDelayMs);
    Begin();
}

void PendingReport::End()
{
    m_delay.Stop();
    if (!m_waiting)
        return;
    m_waiting = false;
    auto& waiting = Waiting();
    waiting.erase(std::remove(waiting.begin(), waiting.end(), this), waiting.end());
}

bool PendingReport::AnyWaiting()
{
    return !Waiting().empty();
}

bool PendingReport::ReportWhere(const std::function<bool(const wxWindow*)>& test)
{
    std::vector<PendingReport*> due;
    for (PendingReport* pending : Waiting())
        if (test(pending->m_control))
            due.push_back(pending);
    for (PendingReport* pending : due) {
        // A report may show the record again, rebuild rows and destroy
        // controls: one gone or reported meanwhile has left the list.
        const auto& waiting = Waiting();
        if (std::find(waiting.begin(), waiting.end(), pending) == waiting.end())
            continue;
        pending->End();
        pending->m_report();
    }
    return !due.empty();
}

void PendingReport::ReportAll()
{
    ReportWhere([](const wxWindow*) { return true; });
}

void PendingReport::ReportWithin(const wxWindow* window)
{
    if (window != nullptr)
        ReportWhere([window](const wxWindow* control) { return IsWithin(control, window); });
}

bool PendingReport::BeforeInput(const wxWindow* target, bool isKey, bool shortcutKey)
{
    // The control's own keys and clicks go on with its value (typing,
    // moving the caret, the spin's arrows); a shortcut may act elsewhere.
    return ReportWhere([&](const wxWindow* control) {
        return (isKey && shortcutKey) || !IsWithin(target, control);
    });
}

void PendingReport::StartWatching()
{
    if (Watching())
        return;
    Watching() = true;
    wxEvtHandler::AddFilter(&Watch());
}

void PendingReport::StopWatching()
{
    if (!Watching())
        return;
    Watching() = false;
    wxEvtHandler::RemoveFilter(&Watch());
}
