#ifndef VEX_TESTS_SUPPORT_FOLDERSNAPSHOT_H
#define VEX_TESTS_SUPPORT_FOLDERSNAPSHOT_H

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Every entry below a folder, by relative path: kind, permissions, the
// bytes of files and the target of links. Two snapshots are equal when the
// folder was left exactly as it was. The time each file and link was last
// written is kept too, and given back by RestoreSnapshot (a save's plan
// knows its files by it), but two snapshots do not compare it.
struct FolderEntry
{
    char kind = 'f'; // 'f' file, 'd' folder, 'l' link
    unsigned mode = 0;
    std::vector<uint8_t> bytes; // file contents or link target
    int64_t writtenSeconds = 0;
    int64_t writtenNanoseconds = 0;

    bool operator==(const FolderEntry& other) const
    {
        return kind == other.kind && mode == other.mode && bytes == other.bytes;
    }
};

using FolderSnapshot = std::map<std::string, FolderEntry>;

FolderSnapshot TakeSnapshot(const std::string& folder);

// Success when both snapshots hold the same entries; otherwise names the
// first entries that differ.
::testing::AssertionResult SameSnapshot(const FolderSnapshot& expected, const FolderSnapshot& actual);

// Empties folder and makes it hold exactly what snapshot holds.
bool RestoreSnapshot(const std::string& folder, const FolderSnapshot& snapshot);

#endif
