/*
 * Gives the GUI tests their common tools: sending commands, driving the event loop and keyboard,
 * clearing windows, taking screenshots and swapping process-wide state. FlushEvents is the shared
 * step that lets input, destruction and painting take effect before a helper goes on. The guards
 * undo their change when they leave scope.
 */
#include "gui/GuiTestHelpers.h"

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>
#include <wx/xrc/xmlres.h>

#include <cstdlib>
#include <vector>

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
    // Handling one event can queue others, so several rounds are run, with short pauses for the
    // display to answer.
    for (int i = 0; i < 5; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxYield();
        wxMilliSleep(10);
    }
}

std::set<wxWindow*> TabThroughEverything()
{
    std::set<wxWindow*> visited;
    wxWindow* first = nullptr;
    wxUIActionSimulator keyboard;
    for (int press = 0; press < 300; ++press) {
        keyboard.Char(WXK_TAB);
        FlushEvents();
        wxWindow* focus = wxWindow::FindFocus();
        // On the first press first is still null, so having no focus at all ends the loop with an
        // empty set. With focus going A, B, C, A, the fourth press stops it and the set holds A, B
        // and C.
        if (focus == first)
            break;
        if (first == nullptr)
            first = focus;
        visited.insert(focus);
    }
    return visited;
}

void DestroyTopLevelWindows()
{
    if (wxTopLevelWindows.empty())
        return;
    // Iterates over a copy, because destroying windows can change the global list.
    const wxWindowList windows = wxTopLevelWindows;
    for (wxWindow* window : windows)
        window->Destroy();
    // Destroy puts off the deletion of a top-level window until the event loop runs.
    FlushEvents();
}

namespace {
// ImageMagick's import of the whole screen, or of the part of it given as
// a crop geometry ("WxH+X+Y").
void ImportScreen(const wxString& name, const wxString& crop)
{
    const char* folder = std::getenv("VEX_SCREENSHOT_DIR");
    if (folder == nullptr || *folder == '\0')
        return;
    FlushEvents();
    const wxString path = wxFileName(wxString::FromUTF8(folder), name, wxS("png")).GetFullPath();
    std::vector<wxString> command = { wxS("import"), wxS("-window"), wxS("root") };
    if (!crop.empty()) {
        command.push_back(wxS("-crop"));
        command.push_back(crop);
        // Discards the canvas offset that cropping leaves, so the picture is just the cut part.
        command.push_back(wxS("+repage"));
    }
    command.push_back(path);
    // These pointers lead into the strings of command, which must stay unchanged until wxExecute
    // returns.
    std::vector<const wchar_t*> argv;
    for (const wxString& argument : command)
        argv.push_back(argument.wc_str());
    argv.push_back(nullptr);
    wxExecute(argv.data(), wxEXEC_SYNC);
}
}

void TakeScreenshotIfAsked(const wxString& name)
{
    ImportScreen(name, wxString());
}

void TakeWindowScreenshotIfAsked(const wxString& name, const wxWindow* window)
{
    const wxWindow* top = window != nullptr ? wxGetTopLevelParent(const_cast<wxWindow*>(window)) : nullptr;
    if (top == nullptr)
        return ImportScreen(name, wxString());
    const wxRect rect = top->GetScreenRect();
    // A window of 800 by 600 at (100, 50) gives "800x600+100+50".
    ImportScreen(name, wxString::Format("%dx%d+%d+%d", rect.width, rect.height, rect.x, rect.y));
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
    // Counting lets objects nest: when an inner one ends, 2 becomes 1 and dialogs stay allowed.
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
    // Set hands back the previous object, which the caller then owns and deletes here.
    delete wxXmlResource::Set(new wxXmlResource);
}
