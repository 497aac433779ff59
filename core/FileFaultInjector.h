#ifndef VEX_CORE_FILEFAULTINJECTOR_H
#define VEX_CORE_FILEFAULTINJECTOR_H

#include <atomic>

// Counts the file operations of a save (writes, syncs, closes, renames) and
// can make one of them fail, so that tests can prove that a failure at any
// point leaves the user's folder as it was. It can also end the process
// (SIGKILL) at any step, those operations and the clean-up steps after a
// commit alike, so that tests can prove that a save killed at any moment
// leaves a folder the next load opens wholly old or wholly new, or stop it
// (SIGSTOP) at a step, so that a test can look at what another program sees
// while a writer is caught half way. Production code only counts; nothing
// fails, stops or is killed unless a test arms it. The counts are atomic: a compressed body is written from a worker.
class FileFaultInjector
{
public:
    // The operation with this number (counted from 1 after Reset) fails;
    // 0 disarms.
    static void FailOperation(long number) { s_failAt = number; }
    // The process kills itself at the step with this number (operations and
    // clean-up steps together, counted from 1 after Reset); 0 disarms.
    static void KillAtStep(long number) { s_killAt = number; }
    // The process stops itself (SIGSTOP) at the step with this number, and
    // goes on when it is continued (SIGCONT); 0 disarms.
    static void StopAtStep(long number) { s_stopAt = number; }
    static void Reset()
    {
        s_count = 0;
        s_steps = 0;
        s_failAt = 0;
        s_killAt = 0;
        s_stopAt = 0;
    }
    static long GetCount() { return s_count; }
    static long GetSteps() { return s_steps; }

    // Counts one operation (and step) and answers whether it is the one to
    // fail.
    static bool ShouldFail()
    {
        Step();
        return ++s_count == s_failAt;
    }
    // Counts one step that cannot fail.
    static void Step()
    {
        const long step = ++s_steps;
        if (step == s_killAt)
            KillNow();
        if (step == s_stopAt)
            StopNow();
    }

private:
    [[noreturn]] static void KillNow();
    static void StopNow();

    static std::atomic<long> s_count;
    static std::atomic<long> s_steps;
    static std::atomic<long> s_failAt;
    static std::atomic<long> s_killAt;
    static std::atomic<long> s_stopAt;
};

#endif
