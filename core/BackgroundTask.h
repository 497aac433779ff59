#ifndef VEX_CORE_BACKGROUNDTASK_H
#define VEX_CORE_BACKGROUNDTASK_H

#include <atomic>
#include <exception>
#include <functional>
#include <memory>

namespace vex {

// One piece of work run on a thread of its own while the caller goes on
// with other work. When no thread can start (or only one core is usable)
// the work waits and runs on the caller's thread at Wait, so the result is
// the same either way. An exception thrown by the work (memory running
// out) reaches the caller at Wait, as if the work had run there.
//
// The thread is one of the toolkit's (wxThread): whatever toolkit state the
// work leaves on it (a wxLogNull, a translation) is freed when it ends,
// which the toolkit does for its own threads only. The toolkit must be
// initialised, as it is in every program of the project.
class BackgroundTask
{
public:
    // The work is handed a flag that turns true once its result is no
    // longer wanted; long work looks at it now and then and returns.
    using Work = std::function<void(const std::atomic<bool>& stop)>;

    explicit BackgroundTask(Work work);
    // Raises the stop flag, then waits for a started thread to end; an
    // exception of its work is dropped. So a caller that fails (or throws)
    // before Wait does not wait for work nobody needs. Work that has no
    // thread and was not waited for never runs.
    ~BackgroundTask();

    BackgroundTask(const BackgroundTask&) = delete;
    BackgroundTask& operator=(const BackgroundTask&) = delete;

    // Whether the work runs on a thread of its own.
    bool IsSeparate() const { return m_thread != nullptr; }

    // Ends when the work has ended; throws what the work threw. Once only.
    void Wait();

private:
    class Thread;

    void Run();

    Work m_work;
    std::atomic<bool> m_stop{false};
    std::unique_ptr<Thread> m_thread;
    std::exception_ptr m_failure;
};

} // namespace vex

#endif
