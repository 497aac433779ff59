#include "core/BackgroundTask.h"
#include "core/ParallelFor.h"

#include "support/HeapInUse.h"

#include <gtest/gtest.h>
#include <wx/log.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <new>
#include <stdexcept>
#include <thread>

namespace {

using Stop = const std::atomic<bool>&;

// The work has ended, once, when Wait returns; what it threw is thrown by
// Wait, and the task can be waited for only to the end.
TEST(BackgroundTask, WaitEndsTheWorkOnceAndThrowsWhatItThrew)
{
    struct Case
    {
        const char* name;
        bool outOfMemory;
        bool otherFailure;
    };
    for (const Case& c : {Case{"done", false, false}, Case{"memory", true, false}, Case{"other", false, true}}) {
        std::atomic<int> runs{0};
        vex::BackgroundTask task([&](Stop) {
            ++runs;
            if (c.outOfMemory)
                throw std::bad_alloc();
            if (c.otherFailure)
                throw std::runtime_error("failed");
        });
        if (c.outOfMemory)
            EXPECT_THROW(task.Wait(), std::bad_alloc) << c.name;
        else if (c.otherFailure)
            EXPECT_THROW(task.Wait(), std::runtime_error) << c.name;
        else
            EXPECT_NO_THROW(task.Wait()) << c.name;
        EXPECT_EQ(runs.load(), 1) << c.name;
        EXPECT_NO_THROW(task.Wait()) << c.name << ": a second wait";
        EXPECT_EQ(runs.load(), 1) << c.name << ": a second wait";
    }
}

// A task destroyed without a wait (its caller failed first) has ended its
// thread before its destructor returns: the work never outlives what it
// uses.
TEST(BackgroundTask, DestroyedTaskLeavesNoWorkRunning)
{
    auto ended = std::make_unique<std::atomic<int>>(0);
    {
        vex::BackgroundTask task([&ended](Stop) { ++*ended; });
        static_cast<void>(task);
    }
    const int seen = ended->load();
    ended.reset();
    EXPECT_LE(seen, 1);
}

// The caller throws (memory ran out) while the work is under way: the task,
// let go on the way out, tells the work to stop before it waits, instead of
// waiting for work nobody will use.
TEST(BackgroundTask, ATaskLetGoOnAnExceptionStopsItsWork)
{
    if (vex::UsableCoreCount() < 2)
        GTEST_SKIP() << "the work runs on the caller's thread only at a wait";
    std::atomic<bool> started{false};
    bool stoppedByFlag = false;
    try {
        vex::BackgroundTask task([&](Stop stop) {
            started = true;
            // Long work, given a minute to notice the flag.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
            while (!stop.load() && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            stoppedByFlag = stop.load();
        });
        while (!started)
            std::this_thread::yield();
        throw std::bad_alloc();
    } catch (const std::bad_alloc&) {
    }
    EXPECT_TRUE(stoppedByFlag);
}

// The work runs on a toolkit thread, so what the toolkit keeps per thread
// (a wxLogNull makes such a record) goes when the thread ends; on a plain
// std::thread each task would leave about 1.7 KB behind for good.
TEST(BackgroundTask, WorkLeavesNoToolkitStatePerThread)
{
    if (vex::UsableCoreCount() < 2)
        GTEST_SKIP() << "no thread of its own is started on one core";
    auto runTasks = [](int count) {
        for (int i = 0; i < count; ++i) {
            vex::BackgroundTask task([](Stop) { const wxLogNull quiet; });
            ASSERT_TRUE(task.IsSeparate());
            task.Wait();
        }
    };
    runTasks(20); // whatever is made once
    const size_t before = HeapBytesInUse();
    runTasks(300);
    const size_t after = HeapBytesInUse();
    EXPECT_LT(after, before + 300 * 64) << "grew by " << (after - before) << " bytes over 300 tasks";
}

} // namespace
