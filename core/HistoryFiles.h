#ifndef VEX_CORE_HISTORYFILES_H
#define VEX_CORE_HISTORYFILES_H

#include <wx/filename.h>

class Database;
class DatabaseProgress;

// The two kinds of history file trios beside the main database files.
enum class HistoryKind { Playing, NonPlaying };

// The three file names of a kind: base name, "_index", "_id" or "_dt" and
// ".dat" joined ("pl_hist_index.dat").
wxString HistoryFileName(HistoryKind kind, int which);
constexpr int kHistoryFileCount = 3;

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
