#include "core/CommitPlan.h"

#include "core/DatabaseFolderFiles.h"
#include "core/FileFaultInjector.h"
#include "core/OpenForReading.h"
#include "core/UniqueFd.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

const char* const CommitPlan::kPlanFile = ".plan";

namespace {

// The plan on file: a first line naming the form, one line per subfolder
// and per file, and a last line that proves the plan whole. A file's line
// gives the identity of the file moved in, then, for one that replaces
// another, that file's, each as "size:seconds:nanoseconds", then its name.
const char* const kFirstLine = "vex-commit-plan 2";
const char* const kLastLine = "end";
// Bounds for a plan read from a folder: a save moves tens of files.
constexpr size_t kMaxPlanBytes = 1 << 20;

int OpenSubfolder(int parentFd, const std::string& name)
{
    return ::openat(parentFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// The folder descriptor a file of the plan lies in: the folder itself for
// a plain name, else its subfolder (not followed when it is a link).
int OpenFolderOf(int folderFd, const std::string& folder)
{
    return folder.empty() ? ::dup(folderFd) : OpenSubfolder(folderFd, folder);
}

// Whether something stands under the name, and what: false when nothing
// does (or it cannot be looked at).
bool Look(int folderFd, const std::string& name, CommitPlan::Identity& identity)
{
    struct stat info;
    if (::fstatat(folderFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    identity = CommitPlan::Identity::Of(info);
    return true;
}

bool Exists(int folderFd, const std::string& name)
{
    CommitPlan::Identity ignored;
    return Look(folderFd, name, ignored);
}

// Splits "edt/a.edt" into "edt" and "a.edt"; a plain name has no folder.
void Split(const std::string& name, std::string& folder, std::string& base)
{
    const size_t slash = name.find('/');
    folder = slash == std::string::npos ? std::string() : name.substr(0, slash);
    base = slash == std::string::npos ? name : name.substr(slash + 1);
}

bool WriteAll(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string ToText(const CommitPlan::Identity& identity)
{
    return std::to_string(identity.size) + ":" + std::to_string(identity.seconds) + ":" +
           std::to_string(identity.nanoseconds);
}

// Reads a decimal number (a minus sign only where negative is allowed) up to
// the character stop, moving text past it.
template <class Number> bool TakeNumber(std::string& text, char stop, bool negative, Number& value)
{
    const size_t end = text.find(stop);
    if (end == std::string::npos || end == 0 || end > 20)
        return false;
    const std::string digits = text.substr(0, end);
    size_t at = 0;
    const bool minus = negative && digits[0] == '-';
    at = minus ? 1 : 0;
    if (at == digits.size())
        return false;
    uint64_t magnitude = 0;
    for (; at < digits.size(); ++at) {
        if (digits[at] < '0' || digits[at] > '9' || magnitude > (UINT64_MAX - 9) / 10)
            return false;
        magnitude = magnitude * 10 + static_cast<uint64_t>(digits[at] - '0');
    }
    if (!negative && magnitude > static_cast<uint64_t>(std::numeric_limits<Number>::max()))
        return false;
    if (negative && magnitude > static_cast<uint64_t>(INT64_MAX))
        return false;
    value = minus ? static_cast<Number>(-static_cast<int64_t>(magnitude)) : static_cast<Number>(magnitude);
    text.erase(0, end + 1);
    return true;
}

bool TakeIdentity(std::string& text, CommitPlan::Identity& identity)
{
    return TakeNumber(text, ':', false, identity.size) && TakeNumber(text, ':', true, identity.seconds) &&
           TakeNumber(text, ' ', false, identity.nanoseconds) && identity.nanoseconds < 1000000000;
}

bool TakePrefix(std::string& text, const char* prefix)
{
    const size_t length = std::strlen(prefix);
    if (text.compare(0, length, prefix) != 0)
        return false;
    text.erase(0, length);
    return true;
}

} // namespace

CommitPlan::Identity CommitPlan::Identity::Of(const struct stat& info)
{
    Identity identity;
    identity.size = static_cast<uint64_t>(info.st_size);
    identity.seconds = static_cast<int64_t>(info.st_mtim.tv_sec);
    identity.nanoseconds = static_cast<int64_t>(info.st_mtim.tv_nsec);
    return identity;
}

std::string CommitPlan::BackupName(size_t i)
{
    return ".backup-" + std::to_string(i);
}

bool CommitPlan::IsFileName(const std::string& name)
{
    return name.size() <= 511 && name.find_first_of(std::string("\n\0", 2)) == std::string::npos &&
           vex::IsDatabaseFolderFile(name);
}

bool CommitPlan::IsSubfolderName(const std::string& name)
{
    return vex::IsExtraFileFolder(name);
}

bool CommitPlan::Write(int stagingFd) const
{
    std::string text = std::string(kFirstLine) + "\n";
    for (const Subfolder& subfolder : subfolders) {
        if (!IsSubfolderName(subfolder.name)) {
            errno = EINVAL;
            return false;
        }
        text += std::string("folder ") + (subfolder.created ? "new " : "old ") + subfolder.name + "\n";
    }
    for (const File& file : files) {
        if (!IsFileName(file.name)) {
            errno = EINVAL;
            return false;
        }
        text += file.replaces ? "file replaces " + ToText(file.moved) + " " + ToText(file.replaced) + " "
                              : "file new " + ToText(file.moved) + " ";
        text += file.name + "\n";
    }
    text += std::string(kLastLine) + "\n";

    const int fd = ::openat(stagingFd, kPlanFile, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    int error = 0;
    if (FileFaultInjector::ShouldFail())
        error = EIO;
    else if (!WriteAll(fd, text))
        error = errno;
    else if (FileFaultInjector::ShouldFail())
        error = EIO;
    else if (::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    errno = error;
    return error == 0;
}

bool CommitPlan::Read(int stagingFd)
{
    subfolders.clear();
    files.clear();
    // A pipe planted as the plan must not hold the folder's every load.
    bool notRegular = false;
    const UniqueFd fd(vex::OpenForReading(stagingFd, kPlanFile, O_NOFOLLOW, notRegular));
    if (!fd.IsOpen())
        return false;
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || text.size() + static_cast<size_t>(n) > kMaxPlanBytes) {
            if (n != 0)
                return false;
            break;
        }
        text.append(buffer, static_cast<size_t>(n));
    }

    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (lines.size() < 2 || lines.front() != kFirstLine || lines.back() != kLastLine || start != text.size())
        return false;
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        std::string rest = lines[i];
        if (TakePrefix(rest, "folder new ") || TakePrefix(rest, "folder old ")) {
            if (!IsSubfolderName(rest))
                return false;
            subfolders.push_back({rest, lines[i].compare(0, 11, "folder new ") == 0});
            continue;
        }
        File file;
        if (TakePrefix(rest, "file new "))
            file.replaces = false;
        else if (TakePrefix(rest, "file replaces "))
            file.replaces = true;
        else
            return false;
        if (!TakeIdentity(rest, file.moved) || (file.replaces && !TakeIdentity(rest, file.replaced)) ||
            !IsFileName(rest))
            return false;
        file.name = rest;
        files.push_back(file);
    }
    return true;
}

bool CommitPlan::RollForward(int folderFd, int stagingFd, std::string& failedName) const
{
    for (const Subfolder& subfolder : subfolders) {
        if (subfolder.created)
            ::mkdirat(folderFd, subfolder.name.c_str(), 0755);
        FileFaultInjector::Step();
    }
    for (const File& file : files) {
        std::string folder;
        std::string base;
        Split(file.name, folder, base);
        UniqueFd fromFolder(OpenFolderOf(stagingFd, folder));
        if (fromFolder.Get() < 0 || !Exists(fromFolder.Get(), base))
            continue; // moved already
        // A subfolder that is not a real folder (a planted link) takes
        // nothing: its files go with the private folder.
        UniqueFd toFolder(OpenFolderOf(folderFd, folder));
        if (toFolder.Get() < 0)
            continue;
        Identity standing;
        if (Look(toFolder.Get(), base, standing)) {
            if (standing == file.moved)
                continue; // the save's file is in place already
            if (!file.replaces || !(standing == file.replaced)) {
                failedName = file.name;
                errno = EEXIST;
                return false;
            }
        }
        const bool injected = FileFaultInjector::ShouldFail();
        if (injected || ::renameat(fromFolder.Get(), base.c_str(), toFolder.Get(), base.c_str()) != 0) {
            if (injected)
                errno = EIO;
            failedName = file.name;
            return false;
        }
    }
    return true;
}

bool CommitPlan::RollBack(int folderFd, int stagingFd, std::string& failedName) const
{
    for (size_t i = 0; i < files.size(); ++i) {
        const File& file = files[i];
        std::string folder;
        std::string base;
        Split(file.name, folder, base);
        UniqueFd toFolder(OpenFolderOf(folderFd, folder));
        if (toFolder.Get() < 0)
            continue; // nothing of the save went there
        FileFaultInjector::Step();
        // Only where the file the save moved in still stands does anything
        // change; a file not moved yet is the one that was there.
        Identity standing;
        const bool occupied = Look(toFolder.Get(), base, standing);
        const bool saves = occupied && standing == file.moved;
        if (file.replaces) {
            const std::string backup = BackupName(i);
            if ((saves || !occupied) && Exists(stagingFd, backup) &&
                ::renameat(stagingFd, backup.c_str(), toFolder.Get(), base.c_str()) != 0) {
                failedName = file.name;
                return false;
            }
            continue;
        }
        // A file the save added is in place once the private folder no
        // longer holds it.
        UniqueFd fromFolder(OpenFolderOf(stagingFd, folder));
        const bool moved = fromFolder.Get() < 0 || !Exists(fromFolder.Get(), base);
        if (moved && saves && ::unlinkat(toFolder.Get(), base.c_str(), 0) != 0 && errno != ENOENT) {
            failedName = file.name;
            return false;
        }
    }
    for (const Subfolder& subfolder : subfolders) {
        if (subfolder.created)
            ::unlinkat(folderFd, subfolder.name.c_str(), AT_REMOVEDIR);
    }
    return true;
}
