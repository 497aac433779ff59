/*
 * Forks, runs the work in the child, and brings back its message through a pipe and its ending
 * through waitpid.
 */
#include "support/ChildProcess.h"

#include <cerrno>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

ChildResult RunInChild(const std::function<int(std::string& message)>& work, size_t addressSpaceLimit)
{
    ChildResult result;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return result;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return result;
    }
    if (pid == 0) {
        ::close(pipeFds[0]);
        if (addressSpaceLimit != 0) {
            const rlimit limit { addressSpaceLimit, addressSpaceLimit };
            if (::setrlimit(RLIMIT_AS, &limit) != 0)
                ::_exit(125);
        }
        std::string message;
        // Stays at this value if work throws, which is why the catch block can be empty.
        int code = kEscapedException;
        // An exception must not reach the parent's test code, copied into
        // the child.
        try {
            code = work(message);
        } catch (...) {
        }
        // A write may take only part of the message, so the loop goes on from the bytes already
        // sent.
        for (size_t done = 0; done < message.size();) {
            const ssize_t n = ::write(pipeFds[1], message.data() + done, message.size() - done);
            if (n <= 0)
                break;
            done += static_cast<size_t>(n);
        }
        ::_exit(code);
    }
    ::close(pipeFds[1]);
    char buffer[4096];
    // Reads to the end of the pipe before waiting: a child with a message larger than the pipe
    // holds would block in write and never exit. The end comes only once every write end is
    // closed, the parent's own included.
    for (;;) {
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        result.message.append(buffer, static_cast<size_t>(n));
    }
    ::close(pipeFds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    result.exited = WIFEXITED(status);
    // An exit status keeps only the low 8 bits, so work returning 256 shows up as 0.
    result.code = result.exited ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return result;
}

bool IsSanitized()
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}
