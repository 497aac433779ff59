#include "core/CommitPlan.h"

#include "core/FileFaultInjector.h"
#include "core/UniqueFd.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const char* const CommitPlan::kPlanFile = ".plan";

namespace {

// The plan on file: a first line naming the form, one line per subfolder
// and per file, and a last line that proves the plan whole.
const char* const kFirstLine = "vex-commit-plan 1";
const char* const kLastLine = "end";
// Bounds for a plan read from a folder: a save moves tens of files.
constexpr size_t kMaxPlanBytes = 1 << 20;

int OpenSubfolder(int parentFd, const std::string& name)
{
    return ::openat(parentFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

bool Exists(int folderFd, const std::string& name)
{
    struct stat info;
    return ::fstatat(folderFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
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

} // namespace

std::string CommitPlan::BackupName(size_t i)
{
    return ".backup-" + std::to_string(i);
}

bool CommitPlan::IsPlainName(const std::string& name)
{
    return !name.empty() && name.size() <= 255 && name != "." && name != ".."
        && name.find_first_of(std::string("/\n\0", 3)) == std::string::npos;
}

bool CommitPlan::IsFileName(const std::string& name)
{
    std::string folder;
    std::string base;
    Split(name, folder, base);
    return IsPlainName(base) && (folder.empty() ? name.find('/') == std::string::npos : IsPlainName(folder));
}

bool CommitPlan::Write(int stagingFd) const
{
    std::string text = std::string(kFirstLine) + "\n";
    for (const Subfolder& subfolder : subfolders)
        text += std::string("folder ") + (subfolder.created ? "new " : "old ") + subfolder.name + "\n";
    for (const File& file : files)
        text += std::string("file ") + (file.replaces ? "replaces " : "new ") + file.name + "\n";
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
    const int fd = ::openat(stagingFd, kPlanFile, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || text.size() + static_cast<size_t>(n) > kMaxPlanBytes) {
            if (n != 0)
                text.clear();
            break;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);

    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (lines.size() < 2 || lines.front() != kFirstLine || lines.back() != kLastLine || start != text.size())
        return false;
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        const std::string& line = lines[i];
        auto takes = [&line](const char* prefix, std::string& rest) {
            const size_t length = std::strlen(prefix);
            if (line.compare(0, length, prefix) != 0)
                return false;
            rest = line.substr(length);
            return true;
        };
        std::string name;
        if (takes("folder new ", name) || takes("folder old ", name)) {
            if (!IsPlainName(name))
                return false;
            subfolders.push_back({ name, line.compare(0, 11, "folder new ") == 0 });
        } else if (takes("file new ", name) || takes("file replaces ", name)) {
            if (!IsFileName(name))
                return false;
            files.push_back({ name, line.compare(0, 14, "file replaces ") == 0 });
        } else {
            return false;
        }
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
        UniqueFd fromFolder(folder.empty() ? ::dup(stagingFd) : OpenSubfolder(stagingFd, folder));
        if (fromFolder.Get() < 0 || !Exists(fromFolder.Get(), base))
            continue; // moved already
        // A subfolder that is not a real folder (a planted link) takes
        // nothing: its files go with the private folder.
        UniqueFd toFolder(folder.empty() ? ::dup(folderFd) : OpenSubfolder(folderFd, folder));
        if (toFolder.Get() < 0)
            continue;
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
        UniqueFd toFolder(folder.empty() ? ::dup(folderFd) : OpenSubfolder(folderFd, folder));
        if (toFolder.Get() < 0)
            continue; // nothing of the save went there
        FileFaultInjector::Step();
        if (file.replaces) {
            const std::string backup = BackupName(i);
            if (Exists(stagingFd, backup)
                && ::renameat(stagingFd, backup.c_str(), toFolder.Get(), base.c_str()) != 0) {
                failedName = file.name;
                return false;
            }
            continue;
        }
        // A file the save added is in place once the private folder no
        // longer holds it.
        UniqueFd fromFolder(folder.empty() ? ::dup(stagingFd) : OpenSubfolder(stagingFd, folder));
        const bool moved = fromFolder.Get() < 0 || !Exists(fromFolder.Get(), base);
        if (moved && ::unlinkat(toFolder.Get(), base.c_str(), 0) != 0 && errno != ENOENT) {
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
