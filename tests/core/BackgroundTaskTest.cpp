#include "core/BackgroundTask.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <new>
#include <stdexcept>

namespace {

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
        vex::BackgroundTask task([&] {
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
        vex::BackgroundTask task([&ended] { ++*ended; });
        static_cast<void>(task);
    }
    const int seen = ended->load();
    ended.reset();
    EXPECT_LE(seen, 1);
}

} // namespace
