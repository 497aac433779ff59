#include "app/EditorApplication.h"

#include "app/EditorXmlHandlers.h"
#include "core/EditorIdentity.h"
#include "core/StringPlaceholder.h"
#include "database/Database.h"
#include "editor/base/EditorDataFolder.h"
#include "editor/base/EditorSettings.h"
#include "editor/base/UILanguageManager.h"
#include "editor/controls/PendingReport.h"
#include "editor/filterdialogs/FilterDialogCache.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/RecordPanelCache.h"
#include "editor/search/RecordSearchRunner.h"
#include "filters/SearchRecord.h"
#include "panels/RecordPanelFactories.h"

#include <wx/image.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/sysopt.h>
#include <wx/xrc/xmlres.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {
// Built with a sanitizer: the process frees everything before it ends, so
// that the leak check reports only what was really lost.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif
}

EditorApplication::EditorApplication()
{
    RecordPanelCache::Get().SetFactories(GetRecordPanelFactories());
    // A value typed and left at once reaches its record before the input
    // that left it is handled. Started with the application object, which
    // the tests make too, though they run no OnInit.
    PendingReport::StartWatching();
    // The toolkit's overlay scrollbars show only while the pointer rests on
    // a window's edge: a user would not know that a section goes on beyond
    // what the window shows. Classic scrollbars take their room and stay in
    // sight. The toolkit reads this as each scrolled window is made; the
    // application object is made before the toolkit starts.
    ::setenv("GTK_OVERLAY_SCROLLING", "0", 1);
}

bool EditorApplication::OnInit()
{
    // Under a file-size limit a write past it would end the editor with the
    // user's edits unsaved: ignored, the write fails (EFBIG) and the save
    // says which file, the folder left as it was.
    std::signal(SIGXFSZ, SIG_IGN);
    wxSystemOptions::SetOption(wxS("mac.listctrl.always_use_generic"), 1);
    if (!LoadResources()) {
        wxMessageBox(_("Unable to load resources!\nCouldn't find the data folder!"), GetApplicationName(),
            wxOK | wxICON_ERROR);
        return false;
    }
    SetRecordSearchRunner(&ShowRecordSearchDialog);
    MainFrame* frame = new MainFrame;
    frame->Show();
    // Over the main window, in its middle, once it is on screen.
    frame->CallAfterShown([frame] { TellUnreadPreferences(EditorSettings::Get(), frame); });
    return true;
}

void EditorApplication::TellUnreadPreferences(EditorSettings& settings, wxWindow* parent)
{
    const wxString failure = settings.TakeReadFailure();
    if (failure.empty())
        return;
    wxString text = _("The preferences file [%string#1 - path of the file] could not be read: "
                      "[%string#2 - what was wrong with it].\n\nThe editor starts with the default "
                      "preferences and will write the file anew.");
    ReplaceStringPlaceholder(text, EditorSettings::GetPreferencesFile(), 1);
    ReplaceStringPlaceholder(text, failure, 2);
    wxMessageBox(text, GetApplicationName(), wxOK | wxICON_WARNING | wxCENTRE, parent);
}

bool EditorApplication::LoadResources()
{
    wxXmlResource& resource = *wxXmlResource::Get();
    // The resources never change while the editor runs: without this every
    // panel loaded (a grid's pickers load one per cell) would look at the
    // date of every resource file first.
    resource.SetFlags(resource.GetFlags() | wxXRC_NO_RELOADING);
    resource.InitAllHandlers();
    AddEditorXmlHandlers(resource);
    SearchFilterEditor::Set(&FilterDialogCache::Get());
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);

    m_dataFolder = FindEditorDataFolder(wxGetCwd());
    if (m_dataFolder.empty())
        return false;

    UILanguageManager::Get().Load(m_dataFolder);
    SetLanguage(EditorSettings::Get().GetLanguage(), false);
    LoadXrcFiles(m_dataFolder, resource);
    return true;
}

bool EditorApplication::SetLanguage(int language, bool newMainWindow)
{
    UILanguageManager& languages = UILanguageManager::Get();
    if (language == languages.GetCurrentLanguage())
        return false;
    languages.SetLanguage(language);
    // The caches of record panels and filter dialogs are emptied here (each
    // as it joins the editor), so that they are built again from the
    // resources in the new language.
    RecordPanelCache::Get().Clear();
    FilterDialogCache::Get().DestroyAll();
    if (newMainWindow)
        (new MainFrame)->Show();
    return true;
}

int EditorApplication::OnRun()
{
    m_exitCode = wxApp::OnRun();
    return m_exitCode;
}

bool EditorApplication::EndsProcessAtExit() const
{
    return s_endProcessAtExit && !kSanitized;
}

int EditorApplication::OnExit()
{
    if (EndsProcessAtExit()) {
        // The user's files are settled: the save question was answered
        // before the last window closed, a database folder is locked only
        // while it loads or saves, and the preferences are written here.
        // What is left is memory.
        ReleaseWindowsAndWritePreferences();
        std::fflush(nullptr);
        std::_Exit(m_exitCode);
    }
    ReleaseServices();
    return wxApp::OnExit();
}

void EditorApplication::ReleaseServices()
{
    // In this order: the caches of record panels and filter dialogs and the
    // live searches (each as it joins the editor), since they hold windows
    // and records; then the preferences, written while the toolkit still
    // stands; the watch over typed values; the locale; the Database with
    // every record.
    ReleaseWindowsAndWritePreferences();
    PendingReport::StopWatching();
    UILanguageManager::Get().Release();
    Database::Destroy();
}

void EditorApplication::ReleaseWindowsAndWritePreferences()
{
    RecordPanelCache::Get().Clear();
    FilterDialogCache::Get().DestroyAll();
    SearchRecord::Get().SetDatabase(nullptr);
    EditorSettings::Get().Close();
}
