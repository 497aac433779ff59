/*
 * Checks that a parallel loop runs each index exactly once, reports progress on the calling thread
 * alone, and lets an exception out only after its worker threads have stopped. The first test
 * counts runs per index over a table of sizes and grains. The other two throw from the work and
 * from the progress object, using an atomic counter of work in flight to see whether a thread is
 * still busy when the exception arrives.
 */
#include "core/ParallelFor.h"

#include "support/ChildProcess.h"
#include "support/CountingProgress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <new>
#include <thread>

namespace {

// Remembers whether any report came from a thread other than the one that
// made the progress object.
class ThreadCheckingProgress : public CountingProgress
{
public:
    void SetPartValue(int32_t value) override
    {
        if (std::this_thread::get_id() != owner)
            ++foreignReports;
        CountingProgress::SetPartValue(value);
    }

    // Taken when the object is built, so it must be built on the thread that calls ParallelFor.
    const std::thread::id owner = std::this_thread::get_id();
    int foreignReports = 0;
};

} // namespace

TEST(ParallelFor, RunsEveryIndexOnceAndReportsOnTheCallingThread)
{
    // Covers no work at all, counts just below, at and above the grain, a grain larger than the
    // count, a grain of 0 and many tiny pieces.
    const struct {
        size_t count;
        size_t grain;
    } cases[] = {{0, 4}, {1, 4}, {3, 4}, {4, 4}, {5, 4}, {9, 4}, {100, 1000}, {50, 0}, {4096, 1}, {100003, 64}};
    for (const auto& c : cases) {
        // The extra last slot collects indexes beyond the range: the work clamps i to count, so a
        // stray index shows up there instead of writing outside the array.
        std::unique_ptr<std::atomic<int>[]> runs(new std::atomic<int>[c.count + 1]);
        for (size_t i = 0; i <= c.count; ++i)
            runs[i] = 0;
        ThreadCheckingProgress progress;
        vex::ParallelFor(c.count, c.grain, [&](size_t i) { ++runs[std::min(i, c.count)]; }, &progress);

        // Summed first, so a broken run gives one failure and not up to 100003 of them.
        size_t once = 0;
        for (size_t i = 0; i < c.count; ++i)
            once += runs[i] == 1 ? 1 : 0;
        EXPECT_EQ(once, c.count) << c.count << " by " << c.grain;
        EXPECT_EQ(runs[c.count], 0) << c.count << " by " << c.grain;
        EXPECT_EQ(progress.foreignReports, 0) << c.count << " by " << c.grain;
        ASSERT_EQ(progress.partCounts.size(), 1u);
        EXPECT_EQ(progress.partCounts[0], static_cast<int32_t>(c.count));
        EXPECT_TRUE(std::is_sorted(progress.partValues.begin(), progress.partValues.end()));
        EXPECT_EQ(progress.partValue, static_cast<int32_t>(c.count)) << c.count << " by " << c.grain;
    }
}

TEST(ParallelFor, AnExceptionOfTheWorkReachesTheCallerOnceEveryThreadEnded)
{
    constexpr size_t kCount = 200000;
    std::atomic<int> running{0};
    bool caught = false;
    try {
        vex::ParallelFor(
            kCount, 16,
            [&](size_t i) {
                ++running;
                if (i == 777) {
                    // Taken back before the throw, since the line after it is never reached;
                    // otherwise the final check for 0 would fail even when the threads had ended.
                    --running;
                    throw std::bad_alloc();
                }
                --running;
            },
            nullptr);
    } catch (const std::bad_alloc&) {
        caught = true;
    }
    EXPECT_TRUE(caught);
    EXPECT_EQ(running.load(), 0);
}

// The progress object runs out of memory on the calling thread while the
// other threads still work: the exception reaches the caller once they have
// ended, as the work's own would, instead of ending the process.
TEST(ParallelFor, AnExceptionOfTheProgressReachesTheCallerOnceEveryThreadEnded)
{
    if (vex::UsableCoreCount() < 2)
        GTEST_SKIP() << "no other thread to end";
    // Runs in a child process because the failure looked for would end the whole process. The
    // child returns 0 for success, 1 if nothing was thrown and 2 if work was still running when
    // the exception arrived.
    const ChildResult child = RunInChild([](std::string&) {
        class FailingProgress : public CountingProgress
        {
        public:
            void SetPartValue(int32_t) override { throw std::bad_alloc(); }
        } progress;
        std::atomic<int> running{0};
        try {
            vex::ParallelFor(
                100000, 16,
                [&](size_t) {
                    ++running;
                    // Gives up the processor in the middle of an item, which makes it likelier
                    // that a thread left running is seen with the counter above 0.
                    std::this_thread::yield();
                    --running;
                },
                &progress);
        } catch (const std::bad_alloc&) {
            return running.load() == 0 ? 0 : 2;
        }
        return 1;
    });
    ASSERT_TRUE(child.exited) << "ended by signal " << child.signal;
    EXPECT_EQ(child.code, 0) << (child.code == 1 ? "nothing was thrown" : "threads still ran");
}
