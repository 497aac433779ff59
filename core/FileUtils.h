#ifndef VEX_CORE_FILEUTILS_H
#define VEX_CORE_FILEUTILS_H

#include <wx/filename.h>
#include <wx/string.h>

#include <cstddef>
#include <string>
#include <vector>

// File-system services of the Database and the editor's dialogs. Failures
// come back as false or an empty path; nothing is shown to the user.

// True when the file exists and its owner may not write it (the 0200 bit of
// its mode is clear); false when it is writable, missing or unreadable.
bool IsFileReadOnly(const wxString& path);

// Sets the owner-write bit of an existing file, other bits unchanged.
bool MakeFileWritable(const wxString& path);

// Each colon, slash, backslash, double quote, asterisk, question mark,
// angle bracket and vertical bar becomes an underscore; the length stays.
void ReplaceInvalidFileNameChars(wxString& text);

// The longest folder name DatabaseFolderName gives, in bytes: a name of a
// path holds at most 255, and the folder's description file is named after
// it with ".xml".
constexpr size_t kMaxFolderNameBytes = 255 - 4;

// The name of the folder a database called name is saved in: the name with
// its invalid characters replaced, its leading dots and its trailing dots
// and spaces dropped. False, with folderName empty, for a name that cannot
// name a folder: nothing left after that ("." and ".." included), a control
// character, or more than kMaxFolderNameBytes bytes in the file system's
// encoding.
bool DatabaseFolderName(const wxString& name, wxString& folderName);

// Makes a folder and any missing parents, readable by all and writable by
// its owner (0755 before the umask). True when it exists afterwards.
bool MakeFolder(const wxString& path);

// The user's documents folder and the folder shared by all users where
// installed databases live (fixed when the program is built). Empty when
// the folder does not exist; neither is created.
wxString GetDocumentsFolder();
wxString GetSharedUserDataFolder();

// Copies fileName from sourceFolder to the same name in targetFolder,
// replacing an existing file, then with makeWritable sets the copy's
// owner-write bit. False when the copy or the permission change failed.
bool CopyFileMakeWritable(const wxFileName& sourceFolder, const wxFileName& targetFolder,
    const wxString& fileName, bool makeWritable);

// Copies every regular file matching pattern ("*.edt") from sourceFolder,
// and with recurse from its subfolders too, into targetFolder itself (no
// subfolders are made), writable by the owner. Symbolic links, to files or
// folders, and anything else that is not a regular file are left out, and
// so are hidden files. Stops with false at the first failed copy; true when
// all were copied, also when none matched or the source folder is missing.
bool CopyFolderFiles(const wxFileName& sourceFolder, const wxFileName& targetFolder, const wxString& pattern,
    bool recurse);

// The names a folder holds, read through its descriptor from the first entry
// on ("." and ".." included); empty when it cannot be listed. The folder's
// own descriptor is left open and where it was.
std::vector<std::string> FolderEntryNames(int folderFd);

#endif
