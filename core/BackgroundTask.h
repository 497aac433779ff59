#ifndef VEX_CORE_BACKGROUNDTASK_H
#define VEX_CORE_BACKGROUNDTASK_H

#include <exception>
#include <functional>
#include <thread>

namespace vex {

// One piece of work run on a thread of its own while the caller goes on
// with other work. When no thread can start (or only one core is usable)
// the work waits and runs on the caller's thread at Wait, so the result is
// the same either way. An exception thrown by the work (memory running
// out) reaches the caller at Wait, as if the work had run there.
class BackgroundTask
{
public:
    explicit BackgroundTask(std::function<void()> work);
    // Waits for a started thread to end; an exception of its work is
    // dropped. Work that has no thread and was not waited for never runs.
    ~BackgroundTask();

    BackgroundTask(const BackgroundTask&) = delete;
    BackgroundTask& operator=(const BackgroundTask&) = delete;

    // Whether the work runs on a thread of its own.
    bool IsSeparate() const { return m_thread.joinable(); }

    // Ends when the work has ended; throws what the work threw. Once only.
    void Wait();

private:
    std::function<void()> m_work;
    std::thread m_thread;
    std::exception_ptr m_failure;
};

} // namespace vex

#endif
