#ifndef VEX_TOOLS_DBTOOL_FOLDERARGUMENT_H
#define VEX_TOOLS_DBTOOL_FOLDERARGUMENT_H

#include <wx/filename.h>

// A folder named on the command line, as the data library's paths hold it.
// The bytes given are the name: paths are text, and a name that is not
// valid UTF-8, or whose text would not convert back to the same bytes for
// the file system, would name another folder (its bytes read as Latin-1,
// then written as UTF-8). Such a name is refused with a message on stderr
// saying so, and false.
bool FolderArgument(const char* path, wxFileName& folder);

#endif
