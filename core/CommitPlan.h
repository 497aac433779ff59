#ifndef VEX_CORE_COMMITPLAN_H
#define VEX_CORE_COMMITPLAN_H

#include <cstdint>
#include <string>
#include <vector>

struct stat;

// What one save moves into a database folder, written into the save's
// private folder before the save commits, so that a load or save that
// finds the commit cut short can finish it, or undo it, the same way.
//
// Names are file-system names (bytes): a file of the database folder or of
// one of its subfolders ("edt/a.edt"), and only those a save writes
// (core/DatabaseFolderFiles.h). A plan read back from a folder is untrusted:
// a name it may not hold makes it damaged, and every move goes through
// folder descriptors opened without following links. Each file carries the
// identity of the file the save moves in and of the one it replaces, so
// that finishing or undoing the save removes or replaces only what the save
// itself put there or meant to replace, never a file planted or made since.
class CommitPlan
{
public:
    // What tells one file from another in the folder whatever happens to
    // the folder in between (a crash, a copy that keeps the times): its
    // size and the time it was last written, to the nanosecond.
    struct Identity
    {
        uint64_t size = 0;
        int64_t seconds = 0;
        int64_t nanoseconds = 0;

        static Identity Of(const struct stat& info);
        bool operator==(const Identity& other) const
        {
            return size == other.size && seconds == other.seconds && nanoseconds == other.nanoseconds;
        }
    };

    struct Subfolder
    {
        std::string name;
        bool created; // missing before the save: made by it, removed when it is undone
    };
    struct File
    {
        std::string name;
        Identity moved;    // the file the save moves in
        bool replaces;     // a file stood there, kept in the private folder as BackupName
        Identity replaced; // that file, when replaces
    };

    std::vector<Subfolder> subfolders;
    std::vector<File> files;

    // The plan's own file in the private folder, and where the file that
    // files[i] replaces is kept until the save is over.
    static const char* const kPlanFile;
    static std::string BackupName(size_t i);

    // Writes the plan into the private folder (descriptor) and syncs it;
    // false with errno set.
    bool Write(int stagingFd) const;
    // Reads the plan of a private folder; false when it is missing, not a
    // regular file, or damaged.
    bool Read(int stagingFd);

    // Finishes a commit: moves every file still in the private folder into
    // place, making the subfolders the save made first. Files of a subfolder
    // that is not a real folder stay where they are. A file stands in the
    // way of a move unless it is the one the save meant to replace. False at
    // the first move that fails or is in the way, with its name and errno
    // set (EEXIST when another file is in the way).
    bool RollForward(int folderFd, int stagingFd, std::string& failedName) const;
    // Undoes a commit: where a file the save moved in still stands, puts
    // back the file it replaced or removes it; removes the subfolders the
    // save made when they are empty. Any other file is left as it is. False
    // at the first file that cannot be put back, with its name and errno
    // set.
    bool RollBack(int folderFd, int stagingFd, std::string& failedName) const;

    // A name the plan may hold.
    static bool IsFileName(const std::string& name);
    static bool IsSubfolderName(const std::string& name);
};

#endif
