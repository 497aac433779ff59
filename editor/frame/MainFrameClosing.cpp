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
    // The preferences are written again at the end, where no window is
    // left to say that they could not be: said here, while one is.
    const bool last = IsLastMainWindow();
    if (last)
        SavePreferences();
    const EditorHost* host = EditorHost::Get();
    if (host != nullptr && host->EndsProcessAtExit() && last) {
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
