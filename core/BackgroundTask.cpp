/*
 * Runs a callable on a joinable wxThread, or keeps it for the caller's thread when fewer than two
 * cores are usable or the thread cannot be created. A null m_thread marks the second case, and
 * Wait branches on it. An exception from the thread travels through m_failure, which Wait reads
 * only after joining.
 */
#include "core/BackgroundTask.h"

#include "core/ParallelFor.h"

#include <wx/thread.h>

#include <new>
#include <utility>

namespace vex {

class BackgroundTask::Thread : public wxThread
{
public:
    explicit Thread(BackgroundTask& task)
        : wxThread(wxTHREAD_JOINABLE), m_task(task)
    {
    }

protected:
    ExitCode Entry() override
    {
        m_task.Run();
        return nullptr;
    }

private:
    BackgroundTask& m_task;
};

BackgroundTask::BackgroundTask(Work work)
    : m_work(std::move(work))
{
    if (UsableCoreCount() < 2)
        return;
    try {
        m_thread.reset(new Thread(*this));
    } catch (const std::bad_alloc&) {
        return;
    }
    if (m_thread->Create() != wxTHREAD_NO_ERROR) {
        m_thread.reset();
        return;
    }
    m_thread->Run();
}

BackgroundTask::~BackgroundTask()
{
    m_stop.store(true, std::memory_order_relaxed);
    if (m_thread != nullptr)
        m_thread->Wait(wxTHREAD_WAIT_BLOCK);
}

void BackgroundTask::Run()
{
    try {
        m_work(m_stop);
    } catch (...) {
        m_failure = std::current_exception();
    }
}

void BackgroundTask::Wait()
{
    if (m_thread != nullptr) {
        m_thread->Wait(wxTHREAD_WAIT_BLOCK);
        m_thread.reset();
        m_work = nullptr;
    } else if (m_work) {
        Work work;
        // Emptying m_work before the call means that work which throws is not run again by another
        // Wait.
        work.swap(m_work);
        work(m_stop);
    }
    if (m_failure) {
        std::exception_ptr failure;
        std::swap(failure, m_failure);
        std::rethrow_exception(failure);
    }
}

} // namespace vex
