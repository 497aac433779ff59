// The main window's record, navigation and closing commands and the state
// of its menu items.
#include "editor/frame/MainFrame.h"

#include "core/Database.h"
#include "core/DatabaseRecord.h"
#include "core/EditorRecord.h"
#include "core/SectionCodes.h"
#include "core/StringUtils.h"
#include "editor/controls/DBRecordClientData.h"
#include "editor/frame/DBRecordListBox.h"
#include "editor/app/EditorIdentity.h"
#include "editor/filterdialogs/FilterDialogCache.h"
#include "editor/frame/RecordPanelCache.h"
#include "editor/frame/SectionClientData.h"
#include "editor/frame/SectionPanel.h"
#include "editor/frame/SectionsTreeCtrl.h"
#include "filters/SearchData.h"
#include "filters/SearchRecord.h"
#include "people/ActualPerson.h"
#include "people/RetiredPerson.h"
#include "world/Award.h"
#include "world/City.h"
#include "world/Club.h"
#include "world/Injury.h"
#include "world/MediaSource.h"
#include "world/Stadium.h"
#include "world/Team.h"
#include "world/Weather.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>

namespace {
// No database object counts as not loaded.
bool IsLoaded()
{
    const Database* database = Database::Get();
    return database != nullptr && database->IsLoaded();
}

// Record types that OnShowRecordEvent opens through their container instead of directly.
constexpr int kTeam = 5;
constexpr int kNationalTeam = 7;
}

// A null record ends here, with the window left as it was and GetForChange not called.
void MainFrame::ShowCreated(DatabaseRecord* record)
{
    if (record == nullptr)
        return;
    ShowRecord(record, record->GetCurrentSection());
    Database::GetForChange();
}

void MainFrame::OnCreatePerson(wxCommandEvent&)
{
    ShowCreated(Database::Get()->CreatePerson());
}

void MainFrame::OnCreateRetiredPerson(wxCommandEvent&)
{
    ShowCreated(Database::Get()->CreateRetiredPerson());
}

// The check also guards the call below: it holds only when a database exists and is loaded. The
// other kinds behind the same check rely on it likewise.
void MainFrame::OnCreateClub(wxCommandEvent&)
{
    if (IsMultiLanguageEditAllowed())
        ShowCreated(Database::Get()->CreateClub());
}

void MainFrame::OnCreateCity(wxCommandEvent&)
{
    if (IsMultiLanguageEditAllowed())
        ShowCreated(Database::Get()->CreateCity());
}

void MainFrame::OnCreateStadium(wxCommandEvent&)
{
    if (IsMultiLanguageEditAllowed())
        ShowCreated(Database::Get()->CreateStadium());
}

// Asks only for a loaded database, not for all its languages.
void MainFrame::OnCreateWeather(wxCommandEvent&)
{
    if (IsLoaded())
        ShowCreated(Database::Get()->CreateWeather());
}

void MainFrame::OnCreateInjury(wxCommandEvent&)
{
    if (IsMultiLanguageEditAllowed())
        ShowCreated(Database::Get()->CreateInjury());
}

void MainFrame::OnCreateMediaSource(wxCommandEvent&)
{
    if (IsMultiLanguageEditAllowed())
        ShowCreated(Database::Get()->CreateMediaSource());
}

void MainFrame::OnCreateAward(wxCommandEvent&)
{
    if (IsMultiLanguageEditAllowed())
        ShowCreated(Database::Get()->CreateAward());
}

// Rule 1 allows the delete at any time, rule 2 only with every language loaded, and any other
// value forbids it. With a single language loaded, a record of rule 1 can go and one of rule 2
// cannot.
bool MainFrame::CanDeleteCurrentRecord() const
{
    const DatabaseRecord* record = GetCurrentRecord();
    if (record == nullptr)
        return false;
    switch (record->GetDeleteRule()) {
    case 1:
        return true;
    case 2:
        return IsMultiLanguageEditAllowed();
    default:
        return false;
    }
}

// DeleteRecord does not look at the delete rule, so it is tested here first.
void MainFrame::OnDeleteItem(wxCommandEvent&)
{
    if (CanDeleteCurrentRecord())
        DeleteRecord(GetCurrentRecord());
}

// Callers must not use record after a true result. False also covers a null record and a missing
// database, and in each of those cases nothing was deleted.
bool MainFrame::DeleteRecord(DatabaseRecord* record)
{
    if (record == nullptr)
        return false;
    // Comes before the name is read and the record freed, so a value still being typed reaches its
    // record in time and the question can show a name just changed.
    CommitPendingEdit();
    wxString question
        = _("Are you sure you want to delete [%string#1 - name of database record that is being "
            "deleted eg. Tamsworth]?");
    wxString name;
    record->GetName(name);
    ReplaceStringPlaceholder(question, name, 1);
    if (wxMessageBox(question, _("Delete Item"), wxYES_NO | wxICON_QUESTION | wxCENTRE, this) != wxYES)
        return false;
    Database* database = Database::Get();
    if (database == nullptr)
        return false;
    // Taken out before the search section is shown below, so that section does not come up with
    // the record among its results.
    SearchData::RemoveRecordFromAllSearches(record);
    if (m_bookmarks != nullptr)
        m_bookmarks->RemoveRecord(record);
    // The event may be empty because OnSearch ignores it. Showing the search takes the section
    // area away from the record about to be freed.
    wxCommandEvent search;
    OnSearch(search);
    // The record and every record the cascade frees with it (a club's
    // teams) leave whatever holds them before the memory goes.
    database->SetDeleteObserver([this](DatabaseRecord* freed) { ReleaseRecord(freed); });
    database->DeleteRecord(record);
    // The observer holds a pointer to this window, which may be closed before the next delete, so
    // it must not stay behind.
    database->SetDeleteObserver(nullptr);
    Database::GetForChange();
    return true;
}

// Runs from the delete observer, once for each record reported, while the record can still be
// used. It frees nothing itself, and skips the controls this window lacks.
void MainFrame::ReleaseRecord(DatabaseRecord* record)
{
    SearchData::RemoveRecordFromAllSearches(record);
    if (m_bookmarks != nullptr)
        m_bookmarks->RemoveRecord(record);
    if (m_sections != nullptr)
        m_sections->ReleaseRecord(record);
    // With no search section to show in its place, the record's panel
    // leaves the section area.
    if (m_sectionPanel != nullptr && m_sectionPanel->GetCurrentRecord() == record)
        m_sectionPanel->SetPanel(nullptr);
    // Comes after the section area has let go of the record, so the cache is not asked to release
    // one still on show.
    RecordPanelCache::Get().ReleaseRecord(record);
}

// Lets the reserve team commands work from a team's page as well as from the club's. With nothing
// shown both casts give null, and so does the method.
Club* MainFrame::GetCurrentClub() const
{
    DatabaseRecord* record = GetCurrentRecord();
    if (auto* club = dynamic_cast<Club*>(record))
        return club;
    if (auto* team = dynamic_cast<Team*>(record))
        return team->GetClub();
    return nullptr;
}

void MainFrame::OnAddReserveTeam(wxCommandEvent&)
{
    Club* club = GetCurrentClub();
    if (!IsMultiLanguageEditAllowed() || club == nullptr)
        return;
    // A null team means none was made: GetForChange is not called and the club stays on show.
    Team* team = Database::Get()->CreateTeamForClub(club);
    if (team == nullptr)
        return;
    Database::GetForChange();
    ShowRecord(team, team->GetCurrentSection());
}

// The club is fetched before the delete because DeleteRecord moves the window to the search, where
// GetCurrentClub would no longer find it.
void MainFrame::OnDeleteReserveTeam(wxCommandEvent&)
{
    Club* club = GetCurrentClub();
    if (club == nullptr || club->GetTeamCount() <= 1 || !IsMultiLanguageEditAllowed())
        return;
    // The last team goes: of three, the one at index 2. The guard above keeps the one at index 0
    // from ever being reached. Only a confirmed delete left the club's page, so only then is the
    // club shown again.
    if (DeleteRecord(club->GetTeam(club->GetTeamCount() - 1u)))
        ShowRecord(club, club->GetCurrentSection());
}

// Serves requests from panels and lists alike; an event without a record in its client data is
// ignored.
void MainFrame::OnShowRecordEvent(wxCommandEvent& event)
{
    auto* data = dynamic_cast<DBRecordClientData*>(event.GetClientObject());
    DatabaseRecord* record = data != nullptr ? data->GetRecord() : nullptr;
    if (record == nullptr)
        return;
    // A team opens as the record that contains it, at that record's current section; one without a
    // container opens nothing.
    if (record->GetRecordType() == kTeam || record->GetRecordType() == kNationalTeam) {
        auto* team = dynamic_cast<Team*>(record);
        record = team != nullptr ? team->GetContainer() : nullptr;
        if (record == nullptr)
            return;
    }
    ShowRecord(record, record->GetCurrentSection());
}

// The tree names both record and section, so a team chosen there is shown itself, not its
// container.
void MainFrame::OnSectionSelected(wxCommandEvent& event)
{
    auto* data = dynamic_cast<SectionClientData*>(event.GetClientObject());
    if (data != nullptr && data->GetRecord() != nullptr)
        ShowRecord(data->GetRecord(), data->GetSection());
}

void MainFrame::OnSearch(wxCommandEvent&)
{
    SearchRecord& search = SearchRecord::Get();
    ShowRecord(&search, search.GetCurrentSection());
    // ShowRecord gives the focus back to a window outside the section area, so moving it into the
    // panel has to wait until that is done.
    if (m_sectionPanel != nullptr)
        m_sectionPanel->FocusCurrentPanel();
}

// The section is fixed here, and ShowRecord stores it as the editor record's current one.
void MainFrame::OnHelp(wxCommandEvent&)
{
    ShowRecord(EditorRecord::Get(GetApplicationName()), vex::Section::kEditorHelp);
}

void MainFrame::OnAbout(wxCommandEvent&)
{
    ShowRecord(EditorRecord::Get(GetApplicationName()), vex::Section::kEditorAbout);
}

void MainFrame::OnRemoveRecentItem(wxCommandEvent&)
{
    if (m_bookmarks != nullptr)
        m_bookmarks->RemoveCurrent();
}

void MainFrame::OnRemoveAllRecentItems(wxCommandEvent&)
{
    if (m_bookmarks != nullptr)
        m_bookmarks->Clear(false);
}

// Not forced, so the close can still be vetoed when the user cancels the question about unsaved
// changes.
void MainFrame::OnExit(wxCommandEvent&)
{
    Close(false);
}

// Moves the focus to the sections tree, which makes the control being edited report its value.
// There is nothing to do when the tree already has the focus, or when the focus is nowhere or in
// another top-level window.
void MainFrame::CommitPendingEdit()
{
    wxWindow* focused = wxWindow::FindFocus();
    if (m_sections == nullptr || focused == nullptr || focused == m_sections
        || wxGetTopLevelParent(focused) != this)
        return;
    m_sections->SetFocus();
    // The toolkit moves the focus at once only inside the active window,
    // and may report the move later: the control that had the focus is
    // told now. A control reports a value only when it changed since its
    // last report, so the toolkit's own notice after this one does nothing.
    wxFocusEvent lost(wxEVT_KILL_FOCUS, focused->GetId());
    lost.SetEventObject(focused);
    // For a lost focus, this is the window that receives it.
    lost.SetWindow(m_sections);
    // The handlers run before this returns, so the value has been reported when the caller goes
    // on.
    focused->HandleWindowEvent(lost);
}

// A forced close, as after a change of language, cannot be vetoed and so asks nothing. The filter
// dialogs go only once the close is certain.
void MainFrame::OnClose(wxCloseEvent& event)
{
    if (event.CanVeto() && !AskSaveChanges()) {
        event.Veto();
        return;
    }
    FilterDialogCache::Get().DestroyAll();
    event.Skip();
}

void MainFrame::OnUpdateSave(wxUpdateUIEvent& event)
{
    event.Enable(IsLoaded());
}

void MainFrame::OnUpdateSaveAs(wxUpdateUIEvent& event)
{
    event.Enable(IsLoaded());
}

void MainFrame::OnUpdateSearch(wxUpdateUIEvent& event)
{
    event.Enable(IsLoaded());
}

void MainFrame::OnUpdateLoadedOnly(wxUpdateUIEvent& event)
{
    event.Enable(IsLoaded());
}

void MainFrame::OnUpdateMultiLanguageCreate(wxUpdateUIEvent& event)
{
    event.Enable(IsMultiLanguageEditAllowed());
}

void MainFrame::OnUpdateDeleteItem(wxUpdateUIEvent& event)
{
    event.Enable(CanDeleteCurrentRecord());
}

// With two teams a third can be added; with three the item is greyed.
void MainFrame::OnUpdateAddReserveTeam(wxUpdateUIEvent& event)
{
    const Club* club = GetCurrentClub();
    event.Enable(IsMultiLanguageEditAllowed() && club != nullptr && club->GetTeamCount() < 3);
}

// The same conditions as in OnDeleteReserveTeam; keep the two in step.
void MainFrame::OnUpdateDeleteReserveTeam(wxUpdateUIEvent& event)
{
    const Club* club = GetCurrentClub();
    event.Enable(IsMultiLanguageEditAllowed() && club != nullptr && club->GetTeamCount() > 1);
}
