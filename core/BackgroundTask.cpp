#include "core/BackgroundTask.h"

#include "core/ParallelFor.h"

#include <new>
#include <system_error>
#include <utility>

namespace vex {

BackgroundTask::BackgroundTask(std::function<void()> work)
    : m_work(std::move(work))
{
    if (UsableCoreCount() < 2)
        return;
    try {
        m_thread = std::thread([this] {
            try {
                m_work();
            } catch (...) {
                m_failure = std::current_exception();
            }
        });
    } catch (const std::system_error&) {
    } catch (const std::bad_alloc&) {
    }
}

BackgroundTask::~BackgroundTask()
{
    if (m_thread.joinable())
        m_thread.join();
}

void BackgroundTask::Wait()
{
    if (m_thread.joinable()) {
        m_thread.join();
        m_work = nullptr;
    } else if (m_work) {
        std::function<void()> work;
        work.swap(m_work);
        work();
    }
    if (m_failure) {
        std::exception_ptr failure;
        std::swap(failure, m_failure);
        std::rethrow_exception(failure);
    }
}

} // namespace vex
