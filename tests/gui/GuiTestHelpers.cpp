#include "gui/GuiTestHelpers.h"

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/window.h>
#include <wx/xrc/xmlres.h>

#include <cstdlib>

wxString SourceResourcesFolder()
{
    return wxFileName::DirName(wxString::FromUTF8(VEX_SOURCE_RESOURCES_DIR)).GetFullPath();
}

bool SendCommand(wxWindow* control, wxEventType type, int intValue, const wxString& text)
{
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    event.SetInt(intValue);
    event.SetString(text);
    return control->GetEventHandler()->ProcessEvent(event);
}

void FlushEvents()
{
    for (int i = 0; i < 5; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxYield();
        wxMilliSleep(10);
    }
}

void DestroyTopLevelWindows()
{
    if (wxTopLevelWindows.empty())
        return;
    const wxWindowList windows = wxTopLevelWindows;
    for (wxWindow* window : windows)
        window->Destroy();
    FlushEvents();
}

void TakeScreenshotIfAsked(const wxString& name)
{
    const char* folder = std::getenv("VEX_SCREENSHOT_DIR");
    if (folder == nullptr || *folder == '\0')
        return;
    FlushEvents();
    const wxString path = wxFileName(wxString::FromUTF8(folder), name, wxS("png")).GetFullPath();
    const wxString command[] = { wxS("import"), wxS("-window"), wxS("root"), path };
    const wchar_t* argv[]
        = { command[0].wc_str(), command[1].wc_str(), command[2].wc_str(), command[3].wc_str(), nullptr };
    wxExecute(argv, wxEXEC_SYNC);
}

CurrentFolderGuard::CurrentFolderGuard(const wxString& folder)
    : m_previous(wxGetCwd())
{
    wxSetWorkingDirectory(folder);
}

CurrentFolderGuard::~CurrentFolderGuard()
{
    wxSetWorkingDirectory(m_previous);
}

RealDialogs::RealDialogs()
{
    ++s_count;
}

RealDialogs::~RealDialogs()
{
    --s_count;
}

bool RealDialogs::Allowed()
{
    return s_count > 0;
}

void UseFreshXmlResource()
{
    delete wxXmlResource::Set(new wxXmlResource);
}
