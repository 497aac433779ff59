/*
 * Turns a folder tree into a map from relative path to entry, compares two such maps, and rebuilds
 * a tree from one. Walk fills the map by recursion, looking at links themselves and not at what
 * they point to. RestoreSnapshot empties the folder first and then replays the map in its sorted
 * order.
 */
#include "FolderSnapshot.h"

#include "TempFolder.h"

#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// relative is the path below root, empty at the top. Keys leave root out, so snapshots of two
// different folders can be compared. A folder that cannot be opened adds nothing below its own
// entry.
void Walk(const std::string& root, const std::string& relative, FolderSnapshot& snapshot)
{
    const std::string folder = relative.empty() ? root : root + "/" + relative;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return;
    while (const dirent* item = ::readdir(dir)) {
        if (std::strcmp(item->d_name, ".") == 0 || std::strcmp(item->d_name, "..") == 0)
            continue;
        const std::string name = relative.empty() ? item->d_name : relative + "/" + item->d_name;
        const std::string path = root + "/" + name;
        struct stat info;
        if (::lstat(path.c_str(), &info) != 0)
            continue;
        FolderEntry entry;
        // Keeps the permission bits and drops the file type, which kind holds: 0100644 becomes
        // 0644.
        entry.mode = info.st_mode & 07777;
        entry.writtenSeconds = info.st_mtim.tv_sec;
        entry.writtenNanoseconds = info.st_mtim.tv_nsec;
        if (S_ISDIR(info.st_mode)) {
            entry.kind = 'd';
            snapshot[name] = entry;
            Walk(root, name, snapshot);
            continue;
        }
        if (S_ISLNK(info.st_mode)) {
            entry.kind = 'l';
            // Links are restored without a chmod, so their mode is zeroed to keep it out of
            // comparisons.
            entry.mode = 0;
            char target[4096];
            const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
            // readlink adds no terminating null, so its count marks where the target ends.
            if (n > 0)
                entry.bytes.assign(target, target + n);
        } else {
            entry.bytes = ReadFileBytes(path);
        }
        snapshot[name] = entry;
    }
    ::closedir(dir);
}

} // namespace

FolderSnapshot TakeSnapshot(const std::string& folder)
{
    FolderSnapshot snapshot;
    Walk(folder, "", snapshot);
    return snapshot;
}

::testing::AssertionResult SameSnapshot(const FolderSnapshot& expected, const FolderSnapshot& actual)
{
    for (const auto& [name, entry] : expected) {
        auto found = actual.find(name);
        if (found == actual.end())
            return ::testing::AssertionFailure() << name << " is missing";
        if (!(found->second == entry))
            return ::testing::AssertionFailure() << name << " changed";
    }
    // Shared names were compared above, so this pass looks only for names that expected lacks.
    for (const auto& item : actual) {
        if (expected.find(item.first) == expected.end())
            return ::testing::AssertionFailure() << item.first << " appeared";
    }
    return ::testing::AssertionSuccess();
}

bool RestoreSnapshot(const std::string& folder, const FolderSnapshot& snapshot)
{
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return false;
    // The names are gathered before anything is deleted, so the listing is not changed while
    // readdir walks it.
    std::vector<std::string> names;
    while (const dirent* item = ::readdir(dir)) {
        if (std::strcmp(item->d_name, ".") != 0 && std::strcmp(item->d_name, "..") != 0)
            names.push_back(item->d_name);
    }
    ::closedir(dir);
    for (const std::string& name : names) {
        const std::string path = folder + "/" + name;
        struct stat info;
        if (::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
            RemoveFolderTree(path);
        else
            ::unlink(path.c_str());
    }
    // The map is sorted, so a folder comes before what it holds.
    bool ok = true;
    for (const auto& [name, entry] : snapshot) {
        const std::string path = folder + "/" + name;
        if (entry.kind == 'd') {
            // The umask can strip bits from mkdir's mode, hence the chmod. Having ok last lets
            // each step run even after an earlier one failed. A folder's written time is not put
            // back.
            ok = ::mkdir(path.c_str(), entry.mode) == 0 && ::chmod(path.c_str(), entry.mode) == 0 && ok;
            continue;
        }
        if (entry.kind == 'l') {
            const std::string target(entry.bytes.begin(), entry.bytes.end());
            ok = ::symlink(target.c_str(), path.c_str()) == 0 && ok;
        } else {
            ok = WriteFileBytes(path, entry.bytes) && ::chmod(path.c_str(), entry.mode) == 0 && ok;
        }
        // Set last, since writing the file would renew its time. UTIME_OMIT leaves the access time
        // alone, and AT_SYMLINK_NOFOLLOW dates the link itself, not its target.
        const timespec times[2] = {{0, UTIME_OMIT}, {entry.writtenSeconds, entry.writtenNanoseconds}};
        ok = ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0 && ok;
    }
    return ok;
}
