#ifndef VEX_EDITOR_SELECTDATABASEDIALOG_H
#define VEX_EDITOR_SELECTDATABASEDIALOG_H

#include <wx/dialog.h>

#include <vector>

class DatabaseInfo;
class wxButton;
class wxListBox;
class wxTextCtrl;
class wxWindow;

// The database chooser, built from the XRC dialog "SelectDatabaseDialog".
// To load, it lists the catalogue and shows the chosen database's texts;
// to save, it edits the texts of the database to be written (the list is
// hidden), and to save as new it also takes the new database's name and
// makes its folder. Databases that came with the game are never offered
// as a place to save. Every showing scans the catalogue again; the list
// keeps the catalogue's order, and a name two databases share is shown
// with each one's folder.
class SelectDatabaseDialog : public wxDialog
{
public:
    // currentFolder is the folder of the database loaded (empty when none).
    SelectDatabaseDialog(wxWindow* parent, bool saveMode, bool saveAsNew, const wxString& currentFolder);

    // The entry chosen; null when none. The catalogue owns it, until its
    // next refresh.
    DatabaseInfo* GetSelectedDatabase() const { return m_selected; }

    // Run by the OK button: true when the dialog may close with a choice.
    // Saving, the texts edited go into the entry (one left as shown, cut
    // perhaps, stays whole); its description file is written by the caller
    // once the database is saved, so a save that fails leaves the folder as
    // it was.
    bool Validate() override;

private:
    void FillList();
    static wxString ListedText(const DatabaseInfo& entry, const std::vector<DatabaseInfo*>& listed);
    void ShowDetails(const DatabaseInfo& entry);
    bool CopyDetails(DatabaseInfo& entry) const;
    bool CreateNewDatabase();

    void OnDatabaseSelected(wxCommandEvent& event);
    void OnDatabaseDoubleClicked(wxCommandEvent& event);
    void OnDeleteDatabase(wxCommandEvent& event);

    bool m_saveMode;
    bool m_saveAsNew;
    wxListBox* m_list = nullptr;
    wxTextCtrl* m_name = nullptr;
    wxTextCtrl* m_author = nullptr;
    wxTextCtrl* m_description = nullptr;
    wxTextCtrl* m_version = nullptr;
    wxButton* m_delete = nullptr;
    wxString m_currentFolder;
    // The loaded database's folder in every mode: it is never deleted.
    wxString m_loadedFolder;
    DatabaseInfo* m_selected = nullptr;

    wxDECLARE_EVENT_TABLE();
};

#endif
