// The clean-up of the temporary files of description writes, against other
// programs that use such a name meanwhile: a writer holding its file under
// any kind of lock, and a pipe with a writer waiting on it.
#include "core/DescriptionTemporary.h"
#include "core/FolderLock.h"
#include "core/StagedFolder.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// A child process running work until it is killed or work returns; the
// parent hears one byte from it through ready once it has set itself up.
class OtherProgram
{
public:
    template <typename Work>
    explicit OtherProgram(Work work)
    {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            ::_exit(work(ready[1]));
        }
        ::close(ready[1]);
        m_ready = ready[0];
    }
    ~OtherProgram()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_ready >= 0)
            ::close(m_ready);
    }

    pid_t Pid() const { return m_pid; }
    // What the child sent once set up; 0 when it ended first.
    char Ready() const
    {
        char told = 0;
        return ::read(m_ready, &told, 1) == 1 ? told : 0;
    }
    // Waits for the end of the child: its exit code, or 128 and the signal
    // that ended it.
    int Wait()
    {
        int status = 0;
        if (m_pid <= 0 || ::waitpid(m_pid, &status, 0) != m_pid)
            return -1;
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t m_pid = -1;
    int m_ready = -1;
};

// Tells the parent: 'y' when ok.
int Tell(int fd, bool ok)
{
    const char told = ok ? 'y' : 'n';
    return ::write(fd, &told, 1) == 1 && ok ? 0 : 1;
}

bool LoadOrSaveRecovers(const std::string& folder, bool forSave)
{
    FolderLock lock;
    wxString failure;
    return StagedFolder::LockAndRecover(lock, wxString::FromUTF8(folder), forSave, failure);
}

// Whether the process is asleep inside the open of a file (a pipe's open
// waits there for the other end); where the system does not tell which
// call it sleeps in, whether it sleeps at all.
bool SleepsInOpen(pid_t pid)
{
    std::ifstream call("/proc/" + std::to_string(pid) + "/syscall");
    long number = -1;
    if (call >> number)
        return number == SYS_openat;
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("State:", 0) == 0)
            return line.find("S (sleeping)") != std::string::npos;
    }
    return false;
}

bool Ended(pid_t pid)
{
    siginfo_t info = {};
    return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

} // namespace

// Another program writing a description under its own lock, whichever kind
// it takes: its file is kept by every load and save meanwhile, and removed
// by the first after that program is gone.
TEST(DescriptionTemporary, AFileAnotherProgramHoldsLockedSurvivesLoadsAndSaves)
{
    struct Holder
    {
        const char* name;
        bool (*lock)(int fd);
    };
    const Holder holders[] = {
        { "flock", [](int fd) { return ::flock(fd, LOCK_EX) == 0; } },
        { "a record lock of the process", [](int fd) {
             struct flock lock = {};
             lock.l_type = F_WRLCK;
             lock.l_whence = SEEK_SET;
             return ::fcntl(fd, F_SETLK, &lock) == 0;
         } },
        { "a read lock on two bytes", [](int fd) {
             struct flock lock = {};
             lock.l_type = F_RDLCK;
             lock.l_whence = SEEK_SET;
             lock.l_start = 2;
             lock.l_len = 2;
             return ::fcntl(fd, F_SETLK, &lock) == 0;
         } },
        { "a record lock of the open file", [](int fd) {
             struct flock lock = {};
             lock.l_type = F_WRLCK;
             lock.l_whence = SEEK_SET;
             return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
         } },
    };
    for (const Holder& holder : holders) {
        SCOPED_TRACE(holder.name);
        TempFolder dir;
        const std::string held = dir / ".vex-description-Held12";
        OtherProgram writer([&](int ready) {
            const int fd = ::open(held.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
            const int told = Tell(ready, fd >= 0 && ::write(fd, "<?xml", 5) == 5 && holder.lock(fd));
            for (;;)
                ::pause();
            return told;
        });
        ASSERT_EQ(writer.Ready(), 'y');
        for (const bool forSave : { false, true }) {
            ASSERT_TRUE(LoadOrSaveRecovers(dir.Path(), forSave));
            EXPECT_TRUE(PathExists(held)) << (forSave ? "a save" : "a load");
        }
        ::kill(writer.Pid(), SIGKILL);
        writer.Wait();
        ASSERT_TRUE(LoadOrSaveRecovers(dir.Path(), false));
        EXPECT_FALSE(PathExists(held)) << "left by a writer that is gone";
    }
}

// A pipe under a temporary's name, with another program waiting to write
// into it: the clean-up never opens it, which would let the writer go on
// into a pipe with no reader. The writer waits on, and a reader that comes
// later gets everything it writes.
TEST(DescriptionTemporary, APipeWithAWriterWaitingOnItIsNeverOpened)
{
    TempFolder dir;
    const std::string pipe = dir / ".vex-description-Pipe34";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // More than a pipe holds: with no reader it cannot be written whole.
    constexpr size_t kBytes = 1 << 20;
    OtherProgram writer([&](int ready) {
        std::signal(SIGPIPE, SIG_DFL);
        if (Tell(ready, true) != 0)
            return 1;
        const int fd = ::openat(AT_FDCWD, pipe.c_str(), O_WRONLY);
        const std::vector<char> bytes(kBytes, 'x');
        size_t done = 0;
        while (fd >= 0 && done < kBytes) {
            const ssize_t n = ::write(fd, bytes.data() + done, kBytes - done);
            if (n <= 0)
                return 2;
            done += static_cast<size_t>(n);
        }
        return done == kBytes ? 0 : 3;
    });
    ASSERT_EQ(writer.Ready(), 'y');
    while (!SleepsInOpen(writer.Pid()))
        ASSERT_FALSE(Ended(writer.Pid())) << "the writer ended before it waited on the pipe";

    for (const bool forSave : { false, true }) {
        ASSERT_TRUE(LoadOrSaveRecovers(dir.Path(), forSave));
        // Let go, it would be running, or asleep in its write, or gone.
        EXPECT_TRUE(SleepsInOpen(writer.Pid())) << (forSave ? "a save" : "a load") << " let the writer go";
    }
    struct stat info;
    ASSERT_EQ(::lstat(pipe.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the pipe stays";

    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_EQ(::fcntl(reader, F_SETFL, 0), 0);
    size_t received = 0;
    std::vector<char> buffer(64 * 1024);
    for (ssize_t n; (n = ::read(reader, buffer.data(), buffer.size())) > 0;)
        received += static_cast<size_t>(n);
    ::close(reader);
    EXPECT_EQ(writer.Wait(), 0) << "128 + 13: the writer was let go into a broken pipe";
    EXPECT_EQ(received, kBytes);
}
