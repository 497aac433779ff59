#include "core/ParallelFor.h"

#include "core/DatabaseProgress.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <mutex>
#include <new>
#include <sched.h>
#include <system_error>
#include <thread>
#include <vector>

namespace vex {

unsigned UsableCoreCount()
{
    static const unsigned count = [] {
        cpu_set_t cores;
        CPU_ZERO(&cores);
        int n = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 0;
        if (n <= 0)
            n = static_cast<int>(std::thread::hardware_concurrency());
        return static_cast<unsigned>(std::max(n, 1));
    }();
    return count;
}

namespace {

// What the threads of one ParallelFor share.
class SharedRuns
{
public:
    SharedRuns(size_t count, size_t grain, const std::function<void(size_t)>& work)
        : m_count(count), m_grain(std::max<size_t>(grain, 1)), m_work(work)
    {
    }

    size_t GetRunCount() const { return (m_count + m_grain - 1) / m_grain; }

    // Takes runs until none is left or one failed; after each run the
    // calling thread reports how many indices are done. Whatever throws,
    // the work or the progress object (memory running out while it draws),
    // stops every thread's runs and is kept for the caller: an exception
    // must not leave the caller while other threads still run.
    void Take(DatabaseProgress* progress)
    {
        try {
            while (!m_stop.load(std::memory_order_relaxed)) {
                const size_t first = m_next.fetch_add(m_grain, std::memory_order_relaxed);
                if (first >= m_count)
                    return;
                const size_t last = std::min(m_count, first + m_grain);
                for (size_t i = first; i < last; ++i)
                    m_work(i);
                const size_t done = m_done.fetch_add(last - first, std::memory_order_relaxed) + (last - first);
                if (progress != nullptr)
                    progress->SetPartValue(static_cast<int32_t>(done));
            }
        } catch (...) {
            std::lock_guard<std::mutex> lock(m_failureMutex);
            if (!m_failure)
                m_failure = std::current_exception();
            m_stop.store(true, std::memory_order_relaxed);
        }
    }

    // Passes an exception of the work on, once every thread has ended.
    void RethrowFailure() const
    {
        if (m_failure)
            std::rethrow_exception(m_failure);
    }

private:
    const size_t m_count;
    const size_t m_grain;
    const std::function<void(size_t)>& m_work;
    std::atomic<size_t> m_next{0};
    std::atomic<size_t> m_done{0};
    std::atomic<bool> m_stop{false};
    std::mutex m_failureMutex;
    std::exception_ptr m_failure;
};

} // namespace

void ParallelFor(size_t count, size_t grain, const std::function<void(size_t)>& work, DatabaseProgress* progress)
{
    if (progress != nullptr)
        progress->BeginPart(static_cast<int32_t>(std::min<size_t>(count, INT32_MAX)));
    SharedRuns runs(count, grain, work);
    const size_t helpers = std::min<size_t>(UsableCoreCount() - 1, runs.GetRunCount() > 0 ? runs.GetRunCount() - 1 : 0);
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    for (size_t i = 0; i < helpers; ++i) {
        try {
            threads.emplace_back([&runs] { runs.Take(nullptr); });
        } catch (const std::system_error&) {
            break;
        } catch (const std::bad_alloc&) {
            break;
        }
    }
    runs.Take(progress);
    for (std::thread& thread : threads)
        thread.join();
    runs.RethrowFailure();
    if (progress != nullptr)
        progress->SetPartValue(static_cast<int32_t>(std::min<size_t>(count, INT32_MAX)));
}

} // namespace vex
