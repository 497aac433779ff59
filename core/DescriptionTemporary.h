#ifndef VEX_CORE_DESCRIPTIONTEMPORARY_H
#define VEX_CORE_DESCRIPTIONTEMPORARY_H

#include <wx/string.h>

#include <cstddef>

// A database folder's description file (the editor's "<folder>.xml") is
// replaced through a temporary file beside it, renamed over it once whole.
// A write killed before its rename leaves the temporary behind, and every
// load and save of the folder removes it. The writer holds a lock (flock) on
// its temporary from its first byte until after the rename, and the lock
// dies with the process: a temporary nobody holds is one a killed write
// left, and only such a one is removed, never one another program is
// writing.
namespace vex {

// The temporary's name: this prefix, then mkstemp's six characters.
constexpr const char kDescriptionTemporaryPrefix[] = ".vex-description-";

// Writes size bytes to a new file beside path, readable by all, synced, and
// renames it over path: a reader sees the old file or the whole new one,
// and a failed write leaves the old one. A symbolic link at path is
// replaced, never written through. False, with nothing left behind and
// errno set, when any step failed.
bool ReplaceFileThroughTemporary(const wxString& path, const void* bytes, size_t size);

// Removes from the folder open as folderFd every temporary description that
// no writer holds: a regular file on which no program holds a lock, flock's
// or a record lock of fcntl's (another program's writer may use either).
// Anything else under such a name (a pipe, a link) is left unopened.
// Answers whether any was removed.
bool RemoveStaleDescriptionTemporaries(int folderFd);

} // namespace vex

#endif
