#ifndef VEX_CORE_COMMITPLAN_H
#define VEX_CORE_COMMITPLAN_H

#include <string>
#include <vector>

// What one save moves into a database folder, written into the save's
// private folder before the save commits, so that a load or save that
// finds the commit cut short can finish it, or undo it, the same way.
//
// Names are file-system names (bytes): a plain name in the database folder
// or in one of its subfolders ("edt/a.edt"). A plan read back from a folder
// is untrusted: a name that could reach outside the folder (empty, "." or
// "..", more than one level deep) makes it damaged, and every move goes
// through folder descriptors opened without following links.
class CommitPlan
{
public:
    struct Subfolder
    {
        std::string name;
        bool created; // missing before the save: made by it, removed when it is undone
    };
    struct File
    {
        std::string name;
        bool replaces; // a file stood there, kept in the private folder as BackupName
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
    // Reads the plan of a private folder; false when it is missing or
    // damaged.
    bool Read(int stagingFd);

    // Finishes a commit: moves every file still in the private folder into
    // place, making the subfolders the save made first. Files of a subfolder
    // that is not a real folder stay where they are. False at the first move
    // that fails, with its name and errno set.
    bool RollForward(int folderFd, int stagingFd, std::string& failedName) const;
    // Undoes a commit: puts back every file a move replaced, removes every
    // file a move added and the subfolders the save made. False at the
    // first file that cannot be put back, with its name and errno set.
    bool RollBack(int folderFd, int stagingFd, std::string& failedName) const;

    // A name the plan may hold: one plain name, or one inside a subfolder.
    static bool IsPlainName(const std::string& name);
    static bool IsFileName(const std::string& name);
};

#endif
