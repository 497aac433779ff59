/*
 * Judges by name alone, never looking at the disk, whether a file belongs to a save. A plain name
 * is compared with the fixed names; one with a slash is split and checked against the folder
 * table. Comparisons are exact, case included.
 */
#include "core/DatabaseFolderFiles.h"

#include "core/HistoryFileNames.h"

#include <cstring>

namespace vex {

const char* const kMainFileNames[3] = {"client_db.dat", "server_db.dat", "people_db.dat"};

const ExtraFileFolder kExtraFileFolders[2] = {{"edt", {"*.edt", "*.ddt"}}, {"lnc", {"*.lnc", nullptr}}};

namespace {

// "*.edt": a name of at least one character before the extension.
bool MatchesPattern(const std::string& name, const char* pattern)
{
    // Skipping the star turns "*.edt" into ".edt"; "a.edt" (5 characters against 4) then matches,
    // while ".edt" alone is too short.
    const std::string extension(pattern + 1);
    return name.size() > extension.size() &&
           name.compare(name.size() - extension.size(), extension.size(), extension) == 0;
}

bool IsPlainDatabaseFile(const std::string& name)
{
    for (const char* main : kMainFileNames) {
        if (name == main)
            return true;
    }
    if (name == "lang_db.dat")
        return true;
    for (HistoryKind kind : {HistoryKind::Playing, HistoryKind::NonPlaying}) {
        for (int i = 0; i < kHistoryFileCount; ++i) {
            if (name == HistoryFileName(kind, i).ToStdString())
                return true;
        }
    }
    return false;
}

} // namespace

bool IsDatabaseFolderFile(const std::string& name)
{
    const size_t slash = name.find('/');
    if (slash == std::string::npos)
        return IsPlainDatabaseFile(name);
    const std::string folder = name.substr(0, slash);
    const std::string file = name.substr(slash + 1);
    // Only one folder level is accepted, so "edt/a/b.edt" is refused. For "edt/" the file part is
    // empty: file[0] is then the null character, and no pattern matches.
    if (file.find('/') != std::string::npos || file[0] == '.')
        return false;
    for (const ExtraFileFolder& extra : kExtraFileFolders) {
        if (folder != extra.folder)
            continue;
        // Patterns count only within their own folder: "lnc/a.edt" is refused.
        for (const char* pattern : extra.patterns) {
            if (pattern != nullptr && MatchesPattern(file, pattern))
                return true;
        }
    }
    return false;
}

bool IsExtraFileFolder(const std::string& name)
{
    for (const ExtraFileFolder& extra : kExtraFileFolders) {
        if (name == extra.folder)
            return true;
    }
    return false;
}

} // namespace vex
