#ifndef VEX_CORE_HISTORYFILENAMES_H
#define VEX_CORE_HISTORYFILENAMES_H

#include <wx/string.h>

// The two kinds of history file trios beside the main database files.
enum class HistoryKind { Playing, NonPlaying };

constexpr int kHistoryFileCount = 3;

// The base name of a kind's files ("pl_hist", "non_pl_hist") and the
// extension of all of them.
const char* HistoryBaseName(HistoryKind kind);
extern const char* const kHistoryFileExtension;

// The three file names of a kind: base name, "_index", "_id" or "_dt" and
// the extension joined ("pl_hist_index.dat").
wxString HistoryFileName(HistoryKind kind, int which);

#endif
