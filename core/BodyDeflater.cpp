#include "core/BodyDeflater.h"

#include "core/BlockCompressor.h"
#include "core/DeflateBlock.h"
#include "core/ParallelFor.h"

#include <zlib.h>

#include <algorithm>
#include <new>
#include <system_error>

namespace {

// The zlib header of a 32 KiB window at the default level, as one deflate
// writes it.
constexpr uint8_t kZlibHeader[] = {0x78, 0x9C};

} // namespace

struct BodyDeflater::Slot
{
    enum class State { Free, Filling, Queued, Deflating, Done };

    // The output room is made here, so that a worker never allocates.
    explicit Slot(size_t capacity) : block(capacity)
    {
        block.ReserveOutput(BlockCompressor::GetOutputCapacity(capacity));
    }

    DeflateBlock block;
    State state = State::Free;
    uint64_t number = 0;
    bool last = false;
    bool deflated = false;
};

unsigned BodyDeflater::GetThreadCount()
{
    return vex::UsableCoreCount();
}

BodyDeflater::BodyDeflater(wxOutputStream& file)
    : m_file(file)
    , m_threadCount(GetThreadCount())
    , m_slotCount(kBlocksPerThread * m_threadCount + 2)
{
    m_slots.reserve(m_slotCount);
    m_workers.reserve(m_threadCount);
}

BodyDeflater::~BodyDeflater()
{
    Finish();
}

// A block for the writer to fill, waiting while every block is taken; null
// after a failure.
BodyDeflater::Slot* BodyDeflater::AcquireSlot()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        if (m_failed)
            return nullptr;
        for (const std::unique_ptr<Slot>& slot : m_slots) {
            if (slot->state == Slot::State::Free) {
                slot->state = Slot::State::Filling;
                return slot.get();
            }
        }
        if (m_slots.size() < m_slotCount) {
            // The writer also comes here from destructors (the body stream
            // passing its last bytes on): no memory fails the body instead
            // of throwing.
            std::unique_ptr<Slot> slot;
            try {
                slot.reset(new Slot(kBlockSize));
            } catch (const std::bad_alloc&) {
                m_failed = true;
                m_outOfMemory = true;
                return nullptr;
            }
            slot->state = Slot::State::Filling;
            m_slots.push_back(std::move(slot)); // room reserved up front
            return m_slots.back().get();
        }
        m_changed.wait(lock);
    }
}

void BodyDeflater::Publish(Slot* slot, bool last)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        slot->number = m_published++;
        slot->last = last;
        slot->state = Slot::State::Queued;
    }
    m_changed.notify_all();
    if (m_workers.size() < m_threadCount && !m_noMoreThreads)
        StartWorker();
    if (!m_workers.empty())
        return;
    // Without a thread the writer deflates and writes each block itself as
    // it hands it over: slower, never wrong.
    if (!m_ownCompressor)
        m_ownCompressor.reset(new (std::nothrow) BlockCompressor);
    std::unique_lock<std::mutex> lock(m_mutex);
    if (Slot* taken = TakeNextQueued())
        DeflateTaken(*taken, m_ownCompressor.get(), lock);
}

void BodyDeflater::StartWorker()
{
    try {
        m_workers.emplace_back([this] { RunWorker(); });
    } catch (const std::system_error&) {
        m_noMoreThreads = true;
    } catch (const std::bad_alloc&) {
        m_noMoreThreads = true;
    }
}

void BodyDeflater::RunWorker()
{
    BlockCompressor compressor;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        if (Slot* slot = TakeNextQueued()) {
            DeflateTaken(*slot, &compressor, lock);
            continue;
        }
        if (m_closing)
            return;
        m_changed.wait(lock);
    }
}

// The block that comes next in order, marked as taken; null when it is not
// queued yet. Called with the lock held.
BodyDeflater::Slot* BodyDeflater::TakeNextQueued()
{
    for (const std::unique_ptr<Slot>& slot : m_slots) {
        if (slot->state == Slot::State::Queued && slot->number == m_taken) {
            slot->state = Slot::State::Deflating;
            ++m_taken;
            return slot.get();
        }
    }
    return nullptr;
}

// Deflates a taken block without the lock, then writes whatever is ready.
// After a failure the block is only dropped.
void BodyDeflater::DeflateTaken(Slot& slot, BlockCompressor* compressor, std::unique_lock<std::mutex>& lock)
{
    // A compressor without zlib's state is one memory ran out for.
    if (compressor == nullptr || !compressor->IsReady()) {
        m_failed = true;
        m_outOfMemory = true;
    }
    const bool failed = m_failed;
    lock.unlock();
    slot.deflated = !failed && compressor->Deflate(slot.block, slot.last);
    lock.lock();
    slot.state = Slot::State::Done;
    WriteCompleted(lock);
}

// Writes the deflated blocks that are next in order, one thread at a time:
// a thread that finds another writing leaves its block to that one, which
// looks again before it stops. Called with the lock held; writes without.
void BodyDeflater::WriteCompleted(std::unique_lock<std::mutex>& lock)
{
    if (m_writing)
        return;
    m_writing = true;
    for (;;) {
        Slot* next = nullptr;
        for (const std::unique_ptr<Slot>& slot : m_slots) {
            if (slot->state == Slot::State::Done && slot->number == m_written) {
                next = slot.get();
                break;
            }
        }
        if (next == nullptr)
            break;
        const bool failed = m_failed;
        lock.unlock();
        const bool written = !failed && next->deflated && WriteSlot(*next);
        lock.lock();
        if (!written)
            m_failed = true;
        next->state = Slot::State::Free;
        ++m_written;
        m_changed.notify_all();
    }
    m_writing = false;
}

bool BodyDeflater::WriteSlot(const Slot& slot)
{
    const DeflateBlock& block = slot.block;
    if (slot.number == 0 && !WriteBytes(kZlibHeader, sizeof kZlibHeader))
        return false;
    m_checksum = static_cast<uint32_t>(
        adler32_combine(m_checksum, block.GetChecksum(), static_cast<z_off_t>(block.GetSize())));
    if (!WriteBytes(block.GetOutput(), block.GetOutputSize()))
        return false;
    if (!slot.last)
        return true;
    const uint8_t trailer[] = {static_cast<uint8_t>(m_checksum >> 24), static_cast<uint8_t>(m_checksum >> 16),
                               static_cast<uint8_t>(m_checksum >> 8), static_cast<uint8_t>(m_checksum)};
    return WriteBytes(trailer, sizeof trailer);
}

bool BodyDeflater::WriteBytes(const uint8_t* data, size_t size)
{
    if (size == 0)
        return m_file.IsOk();
    m_file.Write(data, size);
    return m_file.LastWrite() == size && m_file.IsOk();
}

size_t BodyDeflater::OnSysWrite(const void* buffer, size_t size)
{
    const auto* in = static_cast<const uint8_t*>(buffer);
    size_t done = 0;
    while (done < size && !m_finished) {
        // A full block is handed over only when more bytes come, so that
        // Finish hands the last one over as the last.
        if (m_current == nullptr || m_current->block.IsFull()) {
            Slot* next = AcquireSlot();
            if (next == nullptr)
                break;
            next->block.StartAfter(m_current != nullptr ? &m_current->block : nullptr);
            if (m_current != nullptr)
                Publish(m_current, false);
            m_current = next;
        }
        done += m_current->block.Append(in + done, size - done);
    }
    if (done < size)
        m_lasterror = wxSTREAM_WRITE_ERROR;
    return done;
}

bool BodyDeflater::Finish()
{
    if (m_finished)
        return m_result;
    m_finished = true;
    // An empty body is one empty last block.
    if (m_current == nullptr) {
        m_current = AcquireSlot();
        if (m_current != nullptr)
            m_current->block.StartAfter(nullptr);
    }
    if (m_current != nullptr)
        Publish(m_current, true);
    m_current = nullptr;
    bool ok;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_written == m_published; });
        ok = !m_failed && m_published > 0;
        m_closing = true;
    }
    m_changed.notify_all();
    for (std::thread& worker : m_workers)
        worker.join();
    m_workers.clear();
    m_slots.clear();
    m_result = ok && IsOk();
    return m_result;
}
