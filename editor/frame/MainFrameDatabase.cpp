// The main window's load, save and options commands.
#include "editor/frame/MainFrame.h"

#include "core/EditorIdentity.h"
#include "core/EditorRecord.h"
#include "core/StringPlaceholder.h"
#include "database/Database.h"
#include "database/DatabaseInfo.h"
#include "editor/base/EditorHost.h"
#include "editor/base/EditorSettings.h"
#include "editor/base/ProgressDialog.h"
#include "editor/base/UILanguageManager.h"
#include "editor/controls/PendingReport.h"
#include "editor/database/DatabaseCatalogue.h"
#include "editor/database/OptionsDialog.h"
#include "editor/database/SelectDatabaseDialog.h"
#include "editor/filterdialogs/FilterDialogCache.h"
#include "editor/frame/DBRecordListBox.h"
#include "editor/frame/RecordPanelCache.h"
#include "editor/frame/SectionPanel.h"
#include "filters/SearchRecord.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>

#include <memory>
#include <vector>

namespace {
// The fixed failure message, then what the data library or the editor
// found wrong (the file and the cause), when it said.
void ShowFailure(const wxString& message, const wxString& caption, const wxString& detail)
{
    wxString text = message;
    if (!detail.empty())
        text << wxS("\n\n") << detail;
    wxMessageBox(text, caption, wxOK | wxICON_ERROR);
}

wxString FolderVanished(const wxString& folder)
{
    wxString text = _("The folder [%string#1 - path of the database folder] no longer exists.");
    ReplaceStringPlaceholder(text, folder, 1);
    return text;
}

// Before a save in place: when another program saved over files of the
// database since it was loaded, the user says whether this save may undo
// that. True when nothing changed or the answer was Overwrite.
bool MayOverwriteChangedFiles(wxWindow* parent, const Database& database, const wxFileName& folder)
{
    const std::vector<wxString> changed = database.FindFilesChangedSinceLoad(folder);
    if (changed.empty())
        return true;
    wxString names;
    for (const wxString& name : changed)
        names << wxS("    ") << name << wxS("\n");
    wxString text = _("Another program changed these files of the database in [%string#1 - path of the "
                      "database folder] since the editor last read or wrote them:\n\n[%string#2 - the files, "
                      "one a line]\nOverwrite saves the database as the editor holds it in their place: what "
                      "the other program saved there is lost.\nCancel saves nothing; Save As can keep both.");
    ReplaceStringPlaceholder(text, folder.GetPath(), 1);
    ReplaceStringPlaceholder(text, names, 2);
    wxMessageDialog question(parent, text, _("Database Files Changed"),
        wxOK | wxCANCEL | wxCANCEL_DEFAULT | wxICON_WARNING | wxCENTRE);
    question.SetOKCancelLabels(_("&Overwrite"), _("&Cancel"));
    return question.ShowModal() == wxID_OK;
}

const wxString kLoadFailed = wxS("The database failed to Load");
const wxString kLoadCaption = wxS("Loading Error");
const wxString kSaveFailed = wxS("The database failed to Save");
const wxString kReadOnly = wxS("Some of the database files are read only, please change this before saving.");
const wxString kSaveCaption = wxS("Saving Error");
}

void MainFrame::SetCurrentDatabase(const wxString& folder, bool gameDatabase)
{
    m_currentFolder = folder;
    m_gameDatabase = gameDatabase;
}

void MainFrame::OnLoadDatabase(wxCommandEvent&)
{
    if (!AskSaveChanges())
        return;
    wxString folder;
    bool gameDatabase = false;
    {
        SelectDatabaseDialog chooser(this, false, false, m_currentFolder);
        if (chooser.ShowModal() != wxID_OK || chooser.GetSelectedDatabase() == nullptr)
            return;
        // The entry dies with the catalogue's next refresh: only its folder
        // and flag are kept.
        folder = chooser.GetSelectedDatabase()->GetFolder();
        gameDatabase = chooser.GetSelectedDatabase()->IsGameDatabase();
    }
    // The database loaded until now stays the current one when the chosen
    // folder has gone: the next Save still finds it.
    const wxFileName path = wxFileName::DirName(folder);
    if (!path.DirExists()) {
        ShowFailure(kLoadFailed, kLoadCaption, FolderVanished(folder));
        return;
    }
    SetCurrentDatabase(folder, gameDatabase);
    Database* database = Database::Get();
    const EditorSettings& settings = EditorSettings::Get();
    database->SetLoadAllLanguages(settings.GetLoadAllLanguages());
    database->SetLoadPlayingHistories(settings.GetLoadPlayingHistories());
    database->SetLoadNonPlayingHistories(settings.GetLoadNonPlayingHistories());
    ForgetLoadedDatabase();

    bool loaded = false;
    {
        ProgressDialog progress(this);
        progress.SetTitle(_("Loading Database"));
        progress.Show();
        loaded = database->Load(path, UILanguageManager::Get().GetGameLanguageNumber(), &progress);
        progress.Hide();
    }
    if (!loaded) {
        ShowFailure(kLoadFailed, kLoadCaption, database->GetLastError());
        return;
    }
    SearchRecord& search = SearchRecord::Get();
    search.SetDatabase(database);
    ShowRecord(&search, search.GetCurrentSection());
}

// Nothing that shows or points into the records of the old database
// outlives the load: the recent items, every record panel, the filter
// dialogs and the searches' results go, and the editor's page is shown
// meanwhile.
void MainFrame::ForgetLoadedDatabase()
{
    if (m_bookmarks != nullptr)
        m_bookmarks->Clear(true);
    if (m_sectionPanel != nullptr) {
        m_sectionPanel->SetPanel(nullptr);
        m_sectionPanel->DestroyChildren();
    }
    RecordPanelCache::Get().Clear();
    // The filter dialogs' copies and pickers hold records and tables.
    FilterDialogCache::Get().DestroyAll();
    EditorRecord* editor = EditorRecord::Get(GetApplicationName());
    ShowRecord(editor, editor->GetCurrentSection());
    SearchRecord::Get().SetDatabase(nullptr);
}

void MainFrame::OnSaveDatabase(wxCommandEvent&)
{
    SaveDatabase(m_gameDatabase);
}

void MainFrame::OnSaveDatabaseAs(wxCommandEvent&)
{
    SaveDatabase(true);
}

bool MainFrame::SaveDatabase(bool saveAsNew)
{
    PendingReport::ReportAll();
    Database* database = Database::Get();
    if (database == nullptr || !database->IsLoaded())
        return false;
    // A copy: the chooser's entry dies with the catalogue's next refresh.
    std::unique_ptr<DatabaseInfo> chosen;
    {
        SelectDatabaseDialog chooser(this, true, saveAsNew || m_gameDatabase, m_currentFolder);
        if (chooser.ShowModal() != wxID_OK || chooser.GetSelectedDatabase() == nullptr)
            return false;
        chosen = std::make_unique<DatabaseInfo>(*chooser.GetSelectedDatabase());
    }
    // The chooser never offers a database that came with the game.
    if (chosen->IsGameDatabase())
        return false;
    const wxString& folder = chosen->GetFolder();
    const wxFileName path = wxFileName::DirName(folder);
    if (!path.DirExists()) {
        ShowFailure(kSaveFailed, kSaveCaption, FolderVanished(folder));
        return false;
    }
    if (!MayOverwriteChangedFiles(this, *database, path))
        return false;
    const wxString formerFolder = m_currentFolder;
    const bool formerGameDatabase = m_gameDatabase;
    SetCurrentDatabase(folder, false);
    bool saved = false;
    {
        ProgressDialog progress(this);
        progress.SetTitle(_("Saving Database"));
        progress.Show();
        saved = database->Save(path, &progress);
        progress.Hide();
    }
    if (!saved) {
        // A new database that holds nothing would be listed, and fail to
        // load: the chooser's folder and description go again, and the
        // database loaded stays where it was.
        if (chosen->IsNew()) {
            DatabaseCatalogue::Get().DropNewDatabase(*chosen);
            SetCurrentDatabase(formerFolder, formerGameDatabase);
        }
        ShowFailure(
            database->HasReadOnlyFile() ? kReadOnly : kSaveFailed, kSaveCaption, database->GetLastError());
        return false;
    }
    // The texts typed in the chooser are written only with the database
    // they describe.
    wxString failure;
    if (!chosen->WriteDescription(&failure)) {
        wxMessageBox(_("Unable to write the description file of the database.") + wxS("\n\n") + failure,
            _("Save Database"), wxOK | wxICON_ERROR | wxCENTRE, this);
    }
    return true;
}

bool MainFrame::AskSaveChanges()
{
    PendingReport::ReportAll();
    const Database* database = Database::Get();
    if (database == nullptr || !database->IsLoaded() || !database->IsModified())
        return true;
    switch (wxMessageBox(_("Save changes to the database?"), _("Save Changes?"),
        wxYES_NO | wxCANCEL | wxICON_EXCLAMATION | wxCENTRE, this)) {
    case wxYES:
        return SaveDatabase(m_gameDatabase);
    case wxNO:
        return true;
    default:
        return false;
    }
}

void MainFrame::OnOptions(wxCommandEvent&)
{
    PendingReport::ReportAll();
    bool languageChanged = false;
    {
        OptionsDialog dialog(this);
        languageChanged = dialog.ShowModal() == wxID_OK && dialog.IsLanguageChanged();
    }
    EditorSettings& settings = EditorSettings::Get();
    SavePreferences();
    // Only a language the user chose and confirmed rebuilds the window.
    if (!languageChanged || EditorHost::Get() == nullptr || !EditorHost::Get()->SetLanguage(settings.GetLanguage(), true))
        return;
    settings.SetLanguage(UILanguageManager::Get().GetCurrentLanguage());
    HandOverDatabase();
    Close(true);
}

void MainFrame::SavePreferences()
{
    EditorSettings& settings = EditorSettings::Get();
    if (settings.Save() || settings.GetWriteFailure().empty())
        return;
    wxString text = _("The preferences file [%string#1 - path of the file] could not be written: "
                      "[%string#2 - what was wrong].");
    ReplaceStringPlaceholder(text, EditorSettings::GetPreferencesFile(), 1);
    ReplaceStringPlaceholder(text, settings.GetWriteFailure(), 2);
    wxMessageBox(text, GetApplicationName(), wxOK | wxICON_ERROR | wxCENTRE, this);
}

// The new window saves where this one would have: the same folder, and
// as a new database when it came with the game.
void MainFrame::HandOverDatabase()
{
    for (wxWindow* window : wxTopLevelWindows) {
        auto* frame = dynamic_cast<MainFrame*>(window);
        if (frame != nullptr && frame != this && !frame->IsBeingDeleted())
            frame->SetCurrentDatabase(m_currentFolder, m_gameDatabase);
    }
}
