/*
 * Joins the history file names from fixed parts; which indexes kSuffixes directly, so it must be
 * 0, 1 or 2.
 */
#include "core/HistoryFileNames.h"

const char* const kHistoryFileExtension = ".dat";

namespace {
const char* const kSuffixes[kHistoryFileCount] = {"_index", "_id", "_dt"};
}

const char* HistoryBaseName(HistoryKind kind)
{
    return kind == HistoryKind::Playing ? "pl_hist" : "non_pl_hist";
}

wxString HistoryFileName(HistoryKind kind, int which)
{
    return wxString(HistoryBaseName(kind)) + kSuffixes[which] + kHistoryFileExtension;
}
