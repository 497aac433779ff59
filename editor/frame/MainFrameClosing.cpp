// Closing the main window, and with the last one the program.
#include "editor/frame/MainFrame.h"

#include "editor/base/EditorHost.h"
#include "editor/filterdialogs/FilterDialogCache.h"

#include <wx/app.h>

void MainFrame::OnExit(wxCommandEvent&)
{
    Close(false);
}

void MainFrame::OnClose(wxCloseEvent& event)
{
    if (event.CanVeto() && !AskSaveChanges()) {
        event.Veto();
        return;
    }
    FilterDialogCache::Get().DestroyAll();
    const EditorHost* host = EditorHost::Get();
    if (host != nullptr && host->EndsProcessAtExit() && IsLastMainWindow()) {
        // The process ends with this window (EditorApplication::OnExit):
        // out of sight at once, its panels are left to the process's end
        // instead of being destroyed widget by widget.
        Hide();
        wxTheApp->ExitMainLoop();
        return;
    }
    event.Skip();
}

bool MainFrame::IsLastMainWindow() const
{
    for (wxWindow* window : wxTopLevelWindows) {
        if (window != this && dynamic_cast<MainFrame*>(window) != nullptr && !wxPendingDelete.Member(window))
            return false;
    }
    return true;
}
