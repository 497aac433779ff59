#ifndef VEX_CORE_DATABASEFOLDERFILES_H
#define VEX_CORE_DATABASEFOLDERFILES_H

#include <cstddef>
#include <string>

// The files a save writes into a database folder: the three main files,
// lang_db.dat, the two history trios, and the extra files it carries into
// the "edt" and "lnc" subfolders. They are all a save's commit ever moves
// and all the recovery of a save cut short may remove: anything else in the
// folder (the user's notes, a description file) is never touched.
namespace vex {

// client_db.dat, server_db.dat and people_db.dat, in the order a save
// checks them.
extern const char* const kMainFileNames[3];

// A subfolder of extra files and the names (wildcards) of the files carried
// into it.
struct ExtraFileFolder
{
    const char* folder;
    const char* patterns[2]; // the second may be null
};
extern const ExtraFileFolder kExtraFileFolders[2];

// Names as a save's plan holds them: a plain name, or "edt/a.edt".
bool IsDatabaseFolderFile(const std::string& name);
bool IsExtraFileFolder(const std::string& name);

} // namespace vex

#endif
