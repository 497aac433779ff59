/*
 * Builds the main window from its XRC resource, sets the first splits and the first record, and
 * binds the commands to their handlers through the event table. Everything shown passes through
 * ShowRecord, which takes a panel from the cache, hands it the record, puts it into the section
 * area and then brings the tree, the recent items and the title into step. Idle time does the
 * rest: names changed in a panel are picked up by RefreshNames, and panels not yet needed are
 * built ahead. The child pointers are null when a control was not found, so their uses are
 * guarded.
 */
#include "editor/frame/MainFrame.h"

#include "core/DatabaseRecord.h"
#include "core/EditorIdentity.h"
#include "core/EditorRecord.h"
#include "core/PropertyValue.h"
#include "core/StringPlaceholder.h"
#include "database/Database.h"
#include "editor/base/DatabaseRecordPanel.h"
#include "editor/base/EditorEvents.h"
#include "editor/base/XrcControl.h"
#include "editor/frame/DBRecordListBox.h"
#include "editor/frame/KeptPaneSplitter.h"
#include "editor/frame/RecordPanelCache.h"
#include "editor/frame/SectionPanel.h"
#include "editor/frame/SectionsTreeCtrl.h"
#include "filters/SearchRecord.h"

#include <wx/evtloop.h>
#include <wx/icon.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/splitter.h>
#include <wx/weakref.h>
#include <wx/xrc/xmlres.h>

#include "editor/frame/EditorIcon.xpm"

namespace {

// The toolkit's notebook gives the keyboard focus to every page it
// selects, also while a panel is built from its resource or switches its
// page for a section. A user walking the sections tree or the recent
// items with the arrow keys keeps the keyboard where it was: in the panel,
// the next Down would turn its first spin down, an edit nobody asked for.
class FocusOutsideKept
{
public:
    // Remembers the focus only when it lies outside area; IsDescendant counts area itself as well
    // as what is inside it. With no focus, or one already inside, nothing is remembered and the
    // destructor does nothing.
    explicit FocusOutsideKept(const wxWindow* area)
    {
        wxWindow* focused = wxWindow::FindFocus();
        if (focused != nullptr && area != nullptr && !area->IsDescendant(focused))
            m_focused = focused;
    }
    // Acts only when the focus has really moved, so a window that kept it gets no needless focus
    // events.
    ~FocusOutsideKept()
    {
        if (m_focused && wxWindow::FindFocus() != m_focused.get())
            m_focused->SetFocus();
    }
    // A copy would give the focus back a second time, at the end of its own scope.
    FocusOutsideKept(const FocusOutsideKept&) = delete;
    FocusOutsideKept& operator=(const FocusOutsideKept&) = delete;

private:
    // Weak, since the remembered window may be destroyed while panels are switched: the reference
    // then turns null and the destructor passes over it.
    wxWeakRef<wxWindow> m_focused;
};

} // namespace

// The order matters: the frame and its controls must exist before they are looked up, and must
// have a size before the sashes are placed. The first record comes after the three lookups because
// ShowRecord stops at the first of those pointers that is null.
MainFrame::MainFrame()
{
    // When the resource cannot be loaded, a bare frame is created instead, so the calls below
    // still have a real window, though one without a menu bar.
    if (!wxXmlResource::Get()->LoadFrame(this, nullptr, wxS("MainFrame")))
        Create(nullptr, wxID_ANY, GetApplicationName());
    SetIconAndMenus();
    // A sash position is measured inside its splitter, so the splitters need their laid-out size
    // before one is set.
    SetSize(kSmallestWidth, kSmallestHeight);
    Layout();
    m_sections = FindXrcControl<SectionsTreeCtrl>(this, "Sections");
    m_bookmarks = FindXrcControl<DBRecordListBox>(this, "Bookmarks");
    m_sectionPanel = FindXrcControl<SectionPanel>(this, "SectionPanel");
    if (auto* splitter = FindXrcControl<KeptPaneSplitter>(this, "SectionSplitter")) {
        // Must come before KeepSecondPane, which records what is left over: in a splitter 600
        // long, a sash at 320 leaves 280 to keep, and at a length of 700 the sash then goes to
        // 420.
        splitter->SetSashPosition(320, true);
        // The recent items keep that height as the window grows or shrinks.
        splitter->KeepSecondPane();
    }
    if (auto* splitter = FindXrcControl<wxSplitterWindow>(this, "MainSplitter"))
        splitter->SetSashPosition(190, true);
    // Comes after the sashes, so a length gained here goes to the section splitter's first pane
    // while the second keeps its own.
    SetFirstSize();

    // A window built while a database is loaded, as after a change of language, opens on the
    // search; without one, the editor's own record is shown.
    if (Database::Get()->IsLoaded())
        ShowRecord(&SearchRecord::Get(), SearchRecord::Get().GetCurrentSection());
    else {
        EditorRecord* editor = EditorRecord::Get(GetApplicationName());
        ShowRecord(editor, editor->GetCurrentSection());
    }
    Centre(wxBOTH);
}

// The desktop's application menu of another platform takes the About,
// Options and Exit items from the menus; on this one they stay where the
// menus put them.
void MainFrame::SetIconAndMenus()
{
    SetIcon(wxIcon(kEditorIconXpm));
    wxMenuBar* menus = GetMenuBar();
    if (menus == nullptr)
        return;
    for (size_t i = 0; i < menus->GetMenuCount(); ++i) {
        // The label names the application, which is known only at run time, so it is filled in
        // here. The first menu holding the item ends the search.
        if (wxMenuItem* about = menus->GetMenu(i)->FindItem(XRCID("AboutMenuItem"))) {
            wxString label = _("&About [%string#1 - editor application name eg. Vex Data Editor 2008]");
            ReplaceStringPlaceholder(label, GetApplicationName(), 1);
            about->SetItemLabel(label);
            break;
        }
    }
}

// Until a panel has been found, a return leaves the former record on show. After SetPanel the new
// record is on show, and a missing tree or list only leaves out the steps that follow, the title
// among them.
void MainFrame::ShowRecord(DatabaseRecord* record, uint32_t section)
{
    if (m_sectionPanel == nullptr || record == nullptr)
        return;
    DatabaseRecord* owner = record->GetOwner();
    if (owner == nullptr)
        return;
    // Declared before the panel is fetched, as building one can already take the focus; it gives
    // the focus back on every return below.
    const FocusOutsideKept keeper(m_sectionPanel);
    DatabaseRecordPanel* panel
        = RecordPanelCache::Get().GetPanel(record->GetRecordType(), section, m_sectionPanel);
    if (panel == nullptr)
        return;
    // Set before SetRecord, so that the panel receives a record already at the section to be
    // shown.
    record->SetCurrentSection(section);
    panel->SetRecord(record);
    m_sectionPanel->SetPanel(panel);
    if (m_sections == nullptr)
        return;
    m_sections->SetRecord(owner, record, section);
    if (m_bookmarks == nullptr)
        return;
    // The list holds owners, not the parts shown. For an owner that cannot be bookmarked the
    // selection is cleared, so no item is marked as the one on show.
    if (owner->CanBookmark())
        m_bookmarks->AddRecord(owner);
    else
        m_bookmarks->Unselect();
    SetTitleFor(record, section);
}

void MainFrame::SetTitleFor(DatabaseRecord* record, uint32_t section)
{
    PropertyValue value;
    record->GetProperty(vex::FourCC("name"), value);
    wxString name = value.AsString();
    if (name.empty())
        name = _("No Name");
    wxString sectionTitle;
    // Emptied on failure, so nothing a failed lookup left in the string reaches the title.
    if (!record->GetSectionTitle(section, sectionTitle))
        sectionTitle.clear();
    wxString title
        = _("[%string#1 - editor application name eg. Vex Data Editor 2008] v[%string#2 - editor version "
            "number eg. 8.0.0] - [%string#3 - name of currently selected database record eg. Tamsworth] - "
            "[%string#4 - name of currently selected section eg. Details]");
    // The numbers tie each value to its placeholder, so a translation may place them in another
    // order. With the sample values in the text, the title ends in "Tamsworth - Details".
    ReplaceStringPlaceholder(title, GetApplicationName(), 1);
    ReplaceStringPlaceholder(title, GetApplicationVersion(), 2);
    ReplaceStringPlaceholder(title, name, 3);
    ReplaceStringPlaceholder(title, sectionTitle, 4);
    // Noted even when the text stays the same: RefreshNames renews the title only for this record.
    m_titled = record;
    // RefreshNames can come here at every idle event, so an unchanged title is not set again.
    if (title != GetTitle())
        SetTitle(title);
}

void MainFrame::RefreshNames()
{
    if (m_sections != nullptr)
        m_sections->RefreshNames();
    if (m_bookmarks != nullptr)
        m_bookmarks->RefreshNames();
    // The title is set only by a showing that went through; a record shown
    // without one keeps the title it found.
    DatabaseRecord* record = GetCurrentRecord();
    if (record != nullptr && m_titled == record)
        SetTitleFor(record, record->GetCurrentSection());
}

void MainFrame::OnIdle(wxIdleEvent& event)
{
    RefreshNames();
    // Asking for more brings the next idle event without waiting for input, so building goes on
    // step by step with events handled in between. Once nothing can be built, the asking stops.
    if (BuildPanelAhead())
        event.RequestMore();
    event.Skip();
}

// Only over a loaded database, whose load would otherwise destroy what was
// built, and only when the main loop itself is idle: a loop that yields
// (a progress dialog drawing during a load or save) or a modal dialog's
// loop is in the middle of something.
bool MainFrame::BuildPanelAhead()
{
    RecordPanelCache& cache = RecordPanelCache::Get();
    // Null when no event loop is running, so it is tested below before the loop is asked anything.
    const wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (!cache.BuildsAhead() || m_sectionPanel == nullptr || !Database::Get()->IsLoaded() || loop == nullptr
        || !loop->IsMain() || loop->IsYielding())
        return false;
    return cache.BuildNextAhead(m_sectionPanel);
}

DatabaseRecord* MainFrame::GetCurrentRecord() const
{
    return m_sectionPanel != nullptr ? m_sectionPanel->GetCurrentRecord() : nullptr;
}

bool MainFrame::IsMultiLanguageEditAllowed()
{
    const Database* database = Database::Get();
    return database != nullptr && database->IsLoaded() && database->IsLoadAllLanguages();
}

// clang-format off
wxBEGIN_EVENT_TABLE(MainFrame, wxFrame)
    EVT_MENU(XRCID("LoadDatabaseMenuItem"), MainFrame::OnLoadDatabase)
    EVT_MENU(XRCID("SaveDatabaseMenuItem"), MainFrame::OnSaveDatabase)
    EVT_MENU(XRCID("SaveDatabaseAsMenuItem"), MainFrame::OnSaveDatabaseAs)
    EVT_MENU(XRCID("OptionsMenuItem"), MainFrame::OnOptions)
    EVT_MENU(XRCID("CreatePersonMenuItem"), MainFrame::OnCreate)
    EVT_MENU(XRCID("CreateRetiredPersonMenuItem"), MainFrame::OnCreate)
    EVT_MENU(XRCID("CreateClubMenuItem"), MainFrame::OnCreate)
    EVT_MENU(XRCID("CreateCityMenuItem"), MainFrame::OnCreate)
    EVT_MENU(XRCID("CreateStadiumMenuItem"), MainFrame::OnCreate)
    EVT_MENU(XRCID("CreateWeatherMenuItem"), MainFrame::OnCreate)
    EVT_MENU(XRCID("CreateInjuryMenuItem"), MainFrame::OnCreate)
    EVT_MENU(XRCID("CreateMediaSourceMenuItem"), MainFrame::OnCreate)
    EVT_MENU(XRCID("CreateAwardMenuItem"), MainFrame::OnCreate)
    EVT_MENU(XRCID("DeleteItemMenuItem"), MainFrame::OnDeleteItem)
    EVT_MENU(XRCID("AddReserveTeamMenuItem"), MainFrame::OnAddReserveTeam)
    EVT_MENU(XRCID("DeleteReserveTeamMenuItem"), MainFrame::OnDeleteReserveTeam)
    EVT_MENU(XRCID("ExitMenuItem"), MainFrame::OnExit)
    EVT_MENU(XRCID("HelpMenuItem"), MainFrame::OnHelp)
    EVT_MENU(XRCID("AboutMenuItem"), MainFrame::OnAbout)
    EVT_MENU(XRCID("SearchMenuItem"), MainFrame::OnSearch)
    EVT_COMMAND(wxID_ANY, ShowRecordRequested, MainFrame::OnShowRecordEvent)
    EVT_COMMAND(wxID_ANY, RecordListActivated, MainFrame::OnShowRecordEvent)
    EVT_COMMAND(XRCID("Bookmarks"), RecordListSelected, MainFrame::OnShowRecordEvent)
    EVT_UPDATE_UI(XRCID("SaveDatabaseMenuItem"), MainFrame::OnUpdateLoadedOnly)
    EVT_UPDATE_UI(XRCID("SaveDatabaseAsMenuItem"), MainFrame::OnUpdateLoadedOnly)
    EVT_UPDATE_UI(XRCID("EditSubMenu"), MainFrame::OnUpdateLoadedOnly)
    EVT_UPDATE_UI(XRCID("CreatePersonMenuItem"), MainFrame::OnUpdateCreate)
    EVT_UPDATE_UI(XRCID("CreateRetiredPersonMenuItem"), MainFrame::OnUpdateCreate)
    EVT_UPDATE_UI(XRCID("CreateClubMenuItem"), MainFrame::OnUpdateCreate)
    EVT_UPDATE_UI(XRCID("CreateCityMenuItem"), MainFrame::OnUpdateCreate)
    EVT_UPDATE_UI(XRCID("CreateStadiumMenuItem"), MainFrame::OnUpdateCreate)
    EVT_UPDATE_UI(XRCID("CreateInjuryMenuItem"), MainFrame::OnUpdateCreate)
    EVT_UPDATE_UI(XRCID("CreateMediaSourceMenuItem"), MainFrame::OnUpdateCreate)
    EVT_UPDATE_UI(XRCID("CreateAwardMenuItem"), MainFrame::OnUpdateCreate)
    EVT_UPDATE_UI(XRCID("CreateWeatherMenuItem"), MainFrame::OnUpdateCreate)
    EVT_UPDATE_UI(XRCID("DeleteItemMenuItem"), MainFrame::OnUpdateDeleteItem)
    EVT_UPDATE_UI(XRCID("AddReserveTeamMenuItem"), MainFrame::OnUpdateAddReserveTeam)
    EVT_UPDATE_UI(XRCID("DeleteReserveTeamMenuItem"), MainFrame::OnUpdateDeleteReserveTeam)
    EVT_UPDATE_UI(XRCID("SearchMenuItem"), MainFrame::OnUpdateLoadedOnly)
    EVT_COMMAND(XRCID("Sections"), SectionSelected, MainFrame::OnSectionSelected)
    EVT_CLOSE(MainFrame::OnClose)
    EVT_IDLE(MainFrame::OnIdle)
    EVT_SHOW(MainFrame::OnShow)
    EVT_SIZE(MainFrame::OnSize)
    EVT_BUTTON(XRCID("RemoveRecentItem"), MainFrame::OnRemoveRecentItem)
    EVT_BUTTON(XRCID("RemoveAllRecentItems"), MainFrame::OnRemoveAllRecentItems)
wxEND_EVENT_TABLE()
