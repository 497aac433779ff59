#include "core/HistoryFiles.h"

#include "core/CheckedFileOutputStream.h"
#include "core/DatabaseInputFile.h"
#include "core/VexDataOutputFile.h"

#include <fcntl.h>
#include <unistd.h>

// Until people carry history lines, a history trio can only be empty: an
// index that lists nobody loads, anything else fails the load rather than
// being dropped, and a save writes the empty trio.

namespace {

const char* const kSuffixes[kHistoryFileCount] = {"_index", "_id", "_dt"};
constexpr uint16_t kIndexVersion = 1143;
constexpr uint16_t kLineFileVersion = 1;

bool WriteEmptyFile(const wxFileName& folder, const wxString& name, uint16_t version, bool withCount)
{
    const wxString path = wxFileName(folder.GetPath(), name).GetFullPath();
    const int fd = ::open(path.fn_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    CheckedFileOutputStream out(fd);
    bool ok = out.IsOk();
    {
        VexDataOutputFile file(out, VexDataInputFile::kFileTag, version);
        ok = ok && (!withCount || file.WriteInt32(0)) && file.Flush();
    }
    return out.Close() && ok;
}

} // namespace

wxString HistoryFileName(HistoryKind kind, int which)
{
    return wxString(kind == HistoryKind::Playing ? "pl_hist" : "non_pl_hist") + kSuffixes[which] + ".dat";
}

bool LoadHistoryFiles(Database&, HistoryKind kind, const wxFileName& folder, DatabaseProgress*)
{
    DatabaseInputFile files[kHistoryFileCount];
    for (int i = 0; i < kHistoryFileCount; ++i) {
        if (!files[i].Open(folder, HistoryFileName(kind, i)))
            return false;
    }
    const uint16_t indexVersion = files[0].GetDataVersion();
    if (indexVersion < 1016 || indexVersion > kIndexVersion)
        return false;
    if (files[1].GetDataVersion() != kLineFileVersion || files[2].GetDataVersion() != kLineFileVersion)
        return false;
    int32_t count = -1;
    return files[0].File().ReadInt32(count) && count == 0;
}

bool SaveHistoryFiles(Database&, HistoryKind kind, const wxFileName& folder, DatabaseProgress*)
{
    return WriteEmptyFile(folder, HistoryFileName(kind, 0), kIndexVersion, true) &&
           WriteEmptyFile(folder, HistoryFileName(kind, 1), kLineFileVersion, false) &&
           WriteEmptyFile(folder, HistoryFileName(kind, 2), kLineFileVersion, false);
}
