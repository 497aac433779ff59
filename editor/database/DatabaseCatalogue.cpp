#include "editor/database/DatabaseCatalogue.h"

#include "core/EditorIdentity.h"
#include "core/FileUtils.h"
#include "core/FoldedText.h"
#include "core/TextEncoding.h"
#include "editor/base/EditorSettings.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <vector>

namespace {
const wxString kDataFolder = wxS("data");
const wxString kDbFolder = wxS("db");
const wxString kUpdatesFolder = wxS("updates");
const wxString kDatabaseFolder = wxS("database");

// The path with every symbolic link and "." or ".." resolved, without a
// trailing separator; empty when it does not exist.
wxString RealPath(const wxString& path)
{
    if (path.empty())
        return wxString();
    char* real = realpath(static_cast<const char*>(path.fn_str()), nullptr);
    if (real == nullptr)
        return wxString();
    const wxString result(real, *wxConvFileName);
    free(real);
    return result;
}

// The folder path without its trailing separator, as lstat wants it to
// look at a link itself.
wxString WithoutSeparator(const wxString& folder)
{
    return wxFileName::DirName(folder).GetPath();
}

bool Exists(const wxString& path)
{
    struct stat status;
    return lstat(static_cast<const char*>(path.fn_str()), &status) == 0;
}

bool IsSymbolicLink(const wxString& path)
{
    struct stat status;
    return lstat(static_cast<const char*>(path.fn_str()), &status) == 0 && S_ISLNK(status.st_mode);
}

wxString ParentOf(const wxString& realPath)
{
    return wxFileName(realPath).GetPath();
}

// The folders in parent (links to folders too), hidden ones left out, in
// the listing's order. A name whose bytes are not the UTF-8 of its text
// (checked strictly: an encoded surrogate is no character), or that the
// file-name conversion would not give back as these bytes, is left out: the
// toolkit reads such a name as Latin-1, and its text would name another
// folder, or none.
std::vector<wxString> SubFolderNames(const wxString& parent)
{
    std::vector<wxString> names;
    const wxCharBuffer path = parent.fn_str();
    DIR* dir = path.data() != nullptr ? opendir(path.data()) : nullptr;
    if (dir == nullptr)
        return names;
    const wxString separator = wxFileName::GetPathSeparator();
    while (const dirent* entry = readdir(dir)) {
        const char* bytes = entry->d_name;
        if (bytes[0] == '.' || !IsStrictUtf8(bytes))
            continue;
        const wxString name = wxString::FromUTF8(bytes);
        const wxCharBuffer back = name.fn_str();
        if (name.empty() || back.data() == nullptr || std::strcmp(back.data(), bytes) != 0)
            continue;
        if (wxDirExists(parent + separator + name))
            names.push_back(name);
    }
    closedir(dir);
    return names;
}

wxString SubFolder(const wxString& parent, std::initializer_list<wxString> names)
{
    wxFileName folder = wxFileName::DirName(parent);
    for (const wxString& name : names)
        folder.AppendDir(name);
    return folder.GetPath();
}
}

DatabaseCatalogue& DatabaseCatalogue::Get()
{
    static DatabaseCatalogue catalogue;
    return catalogue;
}

DatabaseInfo* DatabaseCatalogue::GetAt(size_t index) const
{
    return index < m_entries.size() ? m_entries[index].get() : nullptr;
}

DatabaseInfo* DatabaseCatalogue::FindByPath(const wxString& folder) const
{
    for (const auto& entry : m_entries) {
        if (entry->GetFolder() == folder)
            return entry.get();
    }
    return nullptr;
}

void DatabaseCatalogue::Clear()
{
    m_entries.clear();
    m_gameFolders.clear();
}

void DatabaseCatalogue::Refresh()
{
    Clear();
    wxLogNull quiet;
    const wxString start = wxGetCwd();
    if (!AddProgramDatabases(start)) {
        // Else the "database" folder of the nearest folder upwards that has
        // one with data/db in it.
        wxFileName folder = wxFileName::DirName(start);
        while (folder.DirExists() && folder.GetDirCount() > 0) {
            if (AddProgramDatabases(SubFolder(folder.GetPath(), { kDatabaseFolder })))
                break;
            folder.RemoveLastDir();
        }
    }

    const wxString updates = SubFolder(start, { kDataFolder, kUpdatesFolder });
    for (const wxString& update : SubFolderNames(updates)) {
        const wxString db = SubFolder(updates, { update, kDbFolder });
        if (AddDatabasesIn(db, true))
            m_gameFolders.push_back(RealPath(db));
    }

    const size_t usersStart = m_entries.size();
    AddDatabasesIn(GetUserDatabasesFolder(), false);
    const size_t installedStart = m_entries.size();
    const wxString installed = GetInstalledDatabasesFolder();
    if (!installed.empty())
        AddDatabasesIn(installed, false);
    SortByName(0, usersStart);
    SortByName(usersStart, installedStart);
    SortByName(installedStart, m_entries.size());
}

// By name as a search compares names (case and accents folded), then as
// written, then by folder, so that the order never hangs on the listing's.
void DatabaseCatalogue::SortByName(size_t begin, size_t end)
{
    struct Keyed
    {
        wxString folded;
        std::unique_ptr<DatabaseInfo> entry;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(end - begin);
    for (size_t i = begin; i < end; ++i) {
        Keyed item { wxString(), std::move(m_entries[i]) };
        LowerCaseFoldAccents(item.entry->GetName(), item.folded);
        keyed.push_back(std::move(item));
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.folded != b.folded)
            return a.folded < b.folded;
        if (a.entry->GetName() != b.entry->GetName())
            return a.entry->GetName() < b.entry->GetName();
        return a.entry->GetFolder() < b.entry->GetFolder();
    });
    for (size_t i = begin; i < end; ++i)
        m_entries[i] = std::move(keyed[i - begin].entry);
}

bool DatabaseCatalogue::AddProgramDatabases(const wxString& folder)
{
    const wxString db = SubFolder(folder, { kDataFolder, kDbFolder });
    if (!wxDirExists(db))
        return false;
    m_gameFolders.push_back(RealPath(db));
    AddDatabase(db + wxFileName::GetPathSeparator(), true);
    AddDatabasesIn(db, true);
    return true;
}

bool DatabaseCatalogue::AddDatabase(const wxString& folder, bool gameDatabase)
{
    auto entry = std::make_unique<DatabaseInfo>(gameDatabase, false);
    entry->SetFolder(folder);
    // Only a folder that holds what every load reads is a database: a save
    // cut short before its files were in leaves a folder that would not
    // load. A description that is missing (a save killed after the files
    // and before it) or cannot be read does not hide the database: it is
    // listed under its folder's name, and a save writes a new one.
    if (!entry->HasDatabaseFiles())
        return false;
    if (!entry->ReadDescription())
        entry->SetName(entry->GetFolderName());
    m_entries.push_back(std::move(entry));
    return true;
}

bool DatabaseCatalogue::AddDatabasesIn(const wxString& parent, bool gameDatabase)
{
    if (parent.empty() || !wxDirExists(parent))
        return false;
    wxLogNull quiet;
    const wxString separator = wxFileName::GetPathSeparator();
    wxString folder = parent;
    while (folder.length() > 1 && folder.EndsWith(separator))
        folder.RemoveLast();
    for (const wxString& name : SubFolderNames(folder))
        AddDatabase(folder + separator + name + separator, gameDatabase);
    return true;
}

wxString DatabaseCatalogue::GetUserDatabasesFolder()
{
    const wxString userData = EditorSettings::Get().GetUserDataFolder();
    if (userData.empty())
        return wxString();
    wxFileName folder = wxFileName::DirName(userData);
    folder.AppendDir(kDbFolder);
    folder.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_TILDE);
    return folder.GetPath();
}

wxString DatabaseCatalogue::s_installedFolder;

void DatabaseCatalogue::SetInstalledDatabasesFolder(const wxString& folder)
{
    s_installedFolder = folder;
}

wxString DatabaseCatalogue::GetInstalledDatabasesFolder()
{
    if (!s_installedFolder.empty())
        return wxDirExists(s_installedFolder) ? s_installedFolder : wxString();
    const wxString shared = GetSharedUserDataFolder();
    return shared.empty() ? wxString() : SubFolder(shared, { GetMakerName(), GetGameName(), kDbFolder });
}

bool DatabaseCatalogue::IsBesideGameDatabases(const wxString& realFolder) const
{
    return std::find(m_gameFolders.begin(), m_gameFolders.end(), realFolder) != m_gameFolders.end();
}

DatabaseInfo* DatabaseCatalogue::CreateDatabase(const wxString& folderName)
{
    // Only a name the cleaning leaves as it is: no separator, no "..", no
    // control character, nothing longer than a folder name may be.
    wxString cleaned;
    if (!DatabaseFolderName(folderName, cleaned) || cleaned != folderName)
        return nullptr;
    const wxString db = GetUserDatabasesFolder();
    if (db.empty() || !MakeFolder(db))
        return nullptr;
    const wxString realDb = RealPath(db);
    if (realDb.empty() || IsBesideGameDatabases(realDb))
        return nullptr;
    wxFileName target = wxFileName::DirName(db);
    target.AppendDir(folderName);
    const wxString path = target.GetPath();

    wxLogNull quiet;
    const bool existed = Exists(path);
    if (existed) {
        // An existing folder is known by where it really is, whatever path
        // led to it; one reached through a link, or lying elsewhere, is
        // not the user's to write.
        const wxString real = RealPath(path);
        if (IsSymbolicLink(path) || !wxDirExists(path) || real.empty() || ParentOf(real) != realDb)
            return nullptr;
        DatabaseInfo* listed = nullptr;
        for (const auto& entry : m_entries) {
            if (RealPath(WithoutSeparator(entry->GetFolder())) != real)
                continue;
            if (entry->IsGameDatabase())
                return nullptr;
            if (listed == nullptr)
                listed = entry.get();
        }
        if (listed != nullptr)
            return listed;
    }
    if (!existed && !wxFileName::Mkdir(path, 0755))
        return nullptr;

    // The description is written by the save, after the database's files:
    // a folder is listed only once they are in.
    auto entry = std::make_unique<DatabaseInfo>(false, true);
    entry->SetNewFolder(!existed);
    entry->SetFolder(path + wxFileName::GetPathSeparator());
    entry->SetName(folderName);
    m_entries.push_back(std::move(entry));
    return m_entries.back().get();
}

bool DatabaseCatalogue::IsUsersFolder(const wxString& folder) const
{
    const wxString path = WithoutSeparator(folder);
    if (IsSymbolicLink(path) || !wxDirExists(path))
        return false;
    const wxString real = RealPath(path);
    const wxString realDb = RealPath(GetUserDatabasesFolder());
    return !real.empty() && !realDb.empty() && ParentOf(real) == realDb && !IsBesideGameDatabases(realDb);
}

void DatabaseCatalogue::DropNewDatabase(const DatabaseInfo& entry)
{
    if (!entry.IsNew() || entry.IsGameDatabase() || !IsUsersFolder(entry.GetFolder()))
        return;
    entry.DeleteNewFiles();
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [&entry](const auto& listed) {
        return listed->IsNew() && listed->GetFolder() == entry.GetFolder();
    });
    if (found != m_entries.end())
        m_entries.erase(found);
}

bool DatabaseCatalogue::CanDelete(const DatabaseInfo* entry, const wxString& loadedFolder) const
{
    if (entry == nullptr || entry->IsGameDatabase() || !IsUsersFolder(entry->GetFolder()))
        return false;
    const wxString real = RealPath(WithoutSeparator(entry->GetFolder()));
    return loadedFolder.empty()
        || (entry->GetFolder() != loadedFolder && RealPath(WithoutSeparator(loadedFolder)) != real);
}

bool DatabaseCatalogue::DeleteDatabase(DatabaseInfo* entry, const wxString& loadedFolder)
{
    if (!CanDelete(entry, loadedFolder))
        return false;
    entry->DeleteFiles();
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
        [entry](const std::unique_ptr<DatabaseInfo>& listed) { return listed.get() == entry; });
    if (found != m_entries.end())
        m_entries.erase(found);
    return true;
}
