#ifndef VEX_EDITOR_MAINFRAME_H
#define VEX_EDITOR_MAINFRAME_H

#include <wx/frame.h>

#include <cstdint>
#include <functional>
#include <vector>

class Club;
class DBRecordListBox;
class DatabaseRecord;
class SectionPanel;
class SectionsTreeCtrl;
class wxIdleEvent;
class wxShowEvent;
class wxSizeEvent;
class wxUpdateUIEvent;

// The editor's only top-level window, built from the XRC frame "MainFrame":
// the sections tree, the recent items and the section area that shows one
// record panel at a time, and the menu commands. Every way of reaching a
// record ends in ShowRecord.
class MainFrame : public wxFrame
{
public:
    MainFrame();

    // Shows record in section (callers pass the record's current section,
    // which is its default until another was shown): its panel from
    // the panel cache, the sections tree of its owner, its owner among the
    // recent items and the window title. Stops quietly at the first piece
    // that is missing (no owner, no panel for the pair).
    void ShowRecord(DatabaseRecord* record, uint32_t section);
    // The record of the panel shown; null when none.
    DatabaseRecord* GetCurrentRecord() const;
    // A database is loaded with all languages: records with names in every
    // language can then be created and deleted.
    static bool IsMultiLanguageEditAllowed();
    bool CanDeleteCurrentRecord() const;
    // Every language loaded, a club shown with fewer than three teams, and a
    // panel that shows the new team.
    bool CanAddReserveTeam() const;
    // The current record as a club, or a shown team's club; null otherwise.
    Club* GetCurrentClub() const;

    // After the user confirmed: takes record and every record its delete
    // cascade frees out of the searches, the recent items, the sections
    // tree and the panels, shows the search section and deletes it. False
    // when the user said no.
    bool DeleteRecord(DatabaseRecord* record);

    // Asks whether to save a modified database; true when the caller may
    // go on (saved or not to be saved), false when the user cancelled or
    // the save failed. A value still being typed is taken first.
    bool AskSaveChanges();
    // Saves the database through the database chooser, as a new database
    // when asked (always for a database that came with the game); true when
    // it was saved.
    bool SaveDatabase(bool saveAsNew);

    // The folder last loaded or saved and whether it came with the game; a
    // main window built after a change of language takes them over.
    const wxString& GetCurrentFolder() const { return m_currentFolder; }
    bool IsGameDatabase() const { return m_gameDatabase; }
    void SetCurrentDatabase(const wxString& folder, bool gameDatabase);

    // The window title, the record items of the sections tree and the
    // recent items take their records' current names. A panel changes a
    // name without telling the window; this runs whenever the window is
    // idle.
    void RefreshNames();

    // Runs work once the window has been shown, soon after (at once when it
    // was): a window manager shows a window only after telling its frame,
    // and a dialog opened over it before would have no window to open over.
    void CallAfterShown(std::function<void()> work);

    SectionsTreeCtrl* GetSectionsTree() const { return m_sections; }
    DBRecordListBox* GetRecentItems() const { return m_bookmarks; }
    SectionPanel* GetSectionPanel() const { return m_sectionPanel; }

private:
    // The size the window always had, the least of its first size.
    static constexpr int kSmallestWidth = 900;
    static constexpr int kSmallestHeight = 650;

    void SetIconAndMenus();
    void SetFirstSize();
    // client, at least the smallest size and within the work area, less
    // what is known to be around it.
    void SetFirstClientSize(wxSize client);
    void KeepFirstSize();
    void OnShow(wxShowEvent& event);
    void OnSize(wxSizeEvent& event);
    void SetTitleFor(DatabaseRecord* record, uint32_t section);
    void ShowCreated(DatabaseRecord* record);
    void ReleaseRecord(DatabaseRecord* record);

    void OnLoadDatabase(wxCommandEvent& event);
    void OnSaveDatabase(wxCommandEvent& event);
    void OnSaveDatabaseAs(wxCommandEvent& event);
    void OnOptions(wxCommandEvent& event);
    // Writes the preferences, and says so when they cannot be written,
    // naming the file and the reason.
    void SavePreferences();
    void ForgetLoadedDatabase();
    void HandOverDatabase();

    // Every Create command: its kind is made when a panel can show it.
    void OnCreate(wxCommandEvent& event);
    void OnDeleteItem(wxCommandEvent& event);
    void OnAddReserveTeam(wxCommandEvent& event);
    void OnDeleteReserveTeam(wxCommandEvent& event);
    void OnExit(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnSearch(wxCommandEvent& event);
    void OnShowRecordEvent(wxCommandEvent& event);
    void OnSectionSelected(wxCommandEvent& event);
    void OnRemoveRecentItem(wxCommandEvent& event);
    void OnRemoveAllRecentItems(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    // No other main window is open or about to open (a change of language
    // shows the new one before closing the old).
    bool IsLastMainWindow() const;
    void OnIdle(wxIdleEvent& event);
    // Builds the next record panel the cache lacks, while idle; false when
    // there was nothing to build now.
    bool BuildPanelAhead();

    // Save, Save As, Search and the Edit sub-menu: only with a database.
    void OnUpdateLoadedOnly(wxUpdateUIEvent& event);
    void OnUpdateCreate(wxUpdateUIEvent& event);
    void OnUpdateDeleteItem(wxUpdateUIEvent& event);
    void OnUpdateAddReserveTeam(wxUpdateUIEvent& event);
    void OnUpdateDeleteReserveTeam(wxUpdateUIEvent& event);

    SectionsTreeCtrl* m_sections = nullptr;
    DBRecordListBox* m_bookmarks = nullptr;
    SectionPanel* m_sectionPanel = nullptr;
    // The folder last loaded or saved, and whether it came with the game.
    wxString m_currentFolder;
    bool m_gameDatabase = false;
    // The record the title names; not owned, compared only.
    const DatabaseRecord* m_titled = nullptr;
    // The inside's first size, kept until the window manager's frame is
    // known; wxDefaultSize afterwards.
    wxSize m_firstClientSize = wxDefaultSize;
    // The window has been shown; until then, what is to run after.
    bool m_shown = false;
    std::vector<std::function<void()>> m_afterShown;

    wxDECLARE_EVENT_TABLE();
};

#endif
