#ifndef VEX_BENCH_MEDIAN_H
#define VEX_BENCH_MEDIAN_H

#include <algorithm>
#include <chrono>
#include <vector>

// Every timed figure of the benchmark is the median of this many runs in
// the one process: a single run moves with whatever else the machine does.
constexpr int kTimedRuns = 5;

// Runs prepare (untimed) and then run (timed) kTimedRuns times and answers
// the median seconds of run; -1 when a run answered false.
template <class Prepare, class Run> double MedianSeconds(Prepare prepare, Run run)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> seconds;
    for (int i = 0; i < kTimedRuns; ++i) {
        prepare();
        const Clock::time_point start = Clock::now();
        const bool ok = run();
        seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        if (!ok)
            return -1;
    }
    std::nth_element(seconds.begin(), seconds.begin() + kTimedRuns / 2, seconds.end());
    return seconds[kTimedRuns / 2];
}

template <class Run> double MedianSeconds(Run run)
{
    return MedianSeconds([] {}, run);
}

#endif
