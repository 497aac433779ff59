#ifndef VEX_TESTS_SUPPORT_CHILDPROCESS_H
#define VEX_TESTS_SUPPORT_CHILDPROCESS_H

#include <cstddef>
#include <functional>
#include <string>

// Runs work in a child process (fork), so that a test can kill it on the
// way or limit its memory without touching the test binary itself. The
// child ends with what work answers, without running any destructor or
// gtest teardown of the parent's; text work puts in its message comes back
// to the parent.
struct ChildResult
{
    bool exited = false; // ended by returning from work (or exit), not by a signal
    int code = -1; // its exit code
    int signal = 0; // the signal that ended it
    std::string message;
};

// The exit code of a child whose work let an exception out.
constexpr int kEscapedException = 126;

// addressSpaceLimit: bytes of address space the child may use (setrlimit
// RLIMIT_AS), 0 for no limit.
ChildResult RunInChild(const std::function<int(std::string& message)>& work, size_t addressSpaceLimit = 0);

// True in a build with AddressSanitizer or ThreadSanitizer, whose shadow
// memory cannot live under an address-space limit.
bool IsSanitized();

#endif
