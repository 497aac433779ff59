/*
 * Holds the process-wide counters and armed step numbers, and raises the signals Step asks for.
 */
#include "core/FileFaultInjector.h"

#include <csignal>
#include <cstdlib>

std::atomic<long> FileFaultInjector::s_count{0};
std::atomic<long> FileFaultInjector::s_steps{0};
std::atomic<long> FileFaultInjector::s_failAt{0};
std::atomic<long> FileFaultInjector::s_killAt{0};
std::atomic<long> FileFaultInjector::s_stopAt{0};

void FileFaultInjector::KillNow()
{
    std::raise(SIGKILL);
    // KillNow is declared noreturn, so it must not return even if raise fails.
    std::abort();
}

void FileFaultInjector::StopNow()
{
    std::raise(SIGSTOP);
}
