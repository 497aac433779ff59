#include "panels/binding/PendingEdits.h"

#include "editor/controls/EditorSpinCtrl.h"
#include "editor/controls/EditorTextCtrl.h"

#include <wx/weakref.h>

#include <vector>

namespace {

wxTimer* PendingTimer(wxWindow* window)
{
    wxTimer* timer = nullptr;
    if (auto* spin = dynamic_cast<EditorSpinCtrl*>(window))
        timer = &spin->GetReportTimer();
    else if (auto* text = dynamic_cast<EditorTextCtrl*>(window))
        timer = &text->GetReportTimer();
    return timer != nullptr && timer->IsRunning() ? timer : nullptr;
}

void CollectPending(wxWindow* window, std::vector<wxWeakRef<wxWindow>>& pending)
{
    if (PendingTimer(window) != nullptr)
        pending.emplace_back(window);
    for (wxWindow* child : window->GetChildren())
        CollectPending(child, pending);
}

} // namespace

void CommitPendingEdits(wxWindow* window)
{
    if (window == nullptr)
        return;
    std::vector<wxWeakRef<wxWindow>> pending;
    CollectPending(window, pending);
    // A report may show the record again and rebuild rows: a control gone
    // meanwhile is skipped.
    for (const wxWeakRef<wxWindow>& control : pending)
        if (control)
            if (wxTimer* timer = PendingTimer(control.get()))
                timer->Notify();
}
