#ifndef VEX_DATABASE_HISTORYFILES_H
#define VEX_DATABASE_HISTORYFILES_H

#include "core/HistoryFileNames.h"

#include <wx/filename.h>

class Database;
class DatabaseProgress;

// Reads the kind's three files from the folder and gives every person its
// lines; false when a file is missing or damaged, with the file and what
// was wrong in failure when given.
bool LoadHistoryFiles(Database& database, HistoryKind kind, const wxFileName& folder,
                      DatabaseProgress* progress, wxString* failure = nullptr);
// Writes the kind's three files into the folder from every person's lines;
// on failure, the file and what went wrong in failure when given.
bool SaveHistoryFiles(Database& database, HistoryKind kind, const wxFileName& folder,
                      DatabaseProgress* progress, wxString* failure = nullptr);

#endif
