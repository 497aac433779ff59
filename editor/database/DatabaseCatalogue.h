#ifndef VEX_EDITOR_DATABASECATALOGUE_H
#define VEX_EDITOR_DATABASECATALOGUE_H

#include "database/DatabaseInfo.h"

#include <wx/string.h>

#include <memory>
#include <vector>

// The database folders the editor can open: each folder that holds the files
// every load reads (one whose description is missing or cannot be read is
// listed under the folder's name). In three groups, each
// sorted by name as a search folds names (case and accents), then by folder:
// the databases that came with the game (data/db of the working folder or
// of the nearest ancestor's "database" folder, and data/updates/*/db), the
// user's own under "db" of the user data folder, and those installed for
// every user. Entries live until the next Refresh, Clear or deletion.
class DatabaseCatalogue
{
public:
    static DatabaseCatalogue& Get();

    size_t GetCount() const { return m_entries.size(); }
    // Null when index is not below the count.
    DatabaseInfo* GetAt(size_t index) const;
    // The first entry whose folder is exactly this text.
    DatabaseInfo* FindByPath(const wxString& folder) const;

    // Forgets every entry and scans the folders again; missing folders are
    // skipped.
    void Refresh();
    void Clear();

    // The entry of the user's database in the folder folderName under "db"
    // of the user data folder: the listed one when there is one, else a new
    // entry (flagged new) with a new folder; its description is the save's
    // to write, after the database's files. folderName must be a name as
    // DatabaseFolderName makes it, naming a folder right inside that "db"
    // folder. Null when it is not, when the folder cannot be made, or when
    // the folder is, or lies beside, a database that came with the game.
    DatabaseInfo* CreateDatabase(const wxString& folderName);

    // After a save into a new entry failed or was given up: takes back the
    // folder CreateDatabase made for it when nothing else is in it
    // (DatabaseInfo::DeleteNewFiles), and drops the entry. Nothing for an
    // entry that is not new or not right inside the user's "db".
    void DropNewDatabase(const DatabaseInfo& entry);

    // A database may be deleted when it did not come with the game, is not
    // the database loaded (loadedFolder, empty when none), and is a real
    // folder (not a symbolic link) right inside "db" of the user data folder.
    bool CanDelete(const DatabaseInfo* entry, const wxString& loadedFolder) const;
    // When CanDelete allows it: deletes the database's files and folder
    // (DatabaseInfo::DeleteFiles), then drops and destroys the entry.
    bool DeleteDatabase(DatabaseInfo* entry, const wxString& loadedFolder);

    // Scanning steps. AddDatabase lists folder (ending with a separator)
    // when it holds a database's files (DatabaseInfo::HasDatabaseFiles);
    // AddDatabasesIn each subfolder of parent, not its subfolders'
    // subfolders, and answers whether parent exists. A subfolder whose name
    // is not UTF-8 is left out: the text of its name would name another
    // folder.
    bool AddDatabase(const wxString& folder, bool gameDatabase);
    bool AddDatabasesIn(const wxString& parent, bool gameDatabase);

    // "db" of the user data folder, and the folder of databases installed
    // for every user (empty when that is missing); no trailing separator.
    static wxString GetUserDatabasesFolder();
    static wxString GetInstalledDatabasesFolder();
    // Points the installed group at another folder, for tests that must
    // fill it; empty gives back the one the program was built with.
    static void SetInstalledDatabasesFolder(const wxString& folder);

private:
    bool AddProgramDatabases(const wxString& folder);
    void SortByName(size_t begin, size_t end);
    bool IsBesideGameDatabases(const wxString& realFolder) const;
    // A real folder (not a link) right inside the user's "db".
    bool IsUsersFolder(const wxString& folder) const;

    static wxString s_installedFolder;

    std::vector<std::unique_ptr<DatabaseInfo>> m_entries;
    // The real paths of the folders whose subfolders came with the game.
    std::vector<wxString> m_gameFolders;
};

#endif
