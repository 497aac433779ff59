#ifndef VEX_CORE_BODYDEFLATER_H
#define VEX_CORE_BODYDEFLATER_H

#include <wx/stream.h>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class BlockCompressor;
class DeflateBlock;

// Compresses what is written to it in the zlib format at zlib's default
// level and passes the result to a file stream, deflating on every core.
//
// The body is cut into blocks of kBlockSize bytes, each deflated on its own
// by a pool of worker threads, primed with the last 32 KiB of the block
// before it (what one deflate over the whole body would still see), and
// ended on a byte boundary; the pieces are written in order between one
// zlib header and the adler32 of the whole body combined from the blocks'.
// The result is one valid zlib stream, within a fraction of a percent of one
// deflate's size, and depends on the bytes alone: however the writes were
// cut and the threads ran, the same body gives the same file.
//
// Memory stays bounded: at most kBlocksPerThread blocks per worker (and two
// more) are filled, queued, deflating or waiting to be written at once; the
// writer waits for a block to be written when all are taken.
//
// The file stream is written by whichever worker completes the next block
// in order (never two at once), until Finish. A failure of the file stream
// or of zlib makes the writes after it answer short and Finish answer
// false. The workers never log and never allocate from the heap (an
// exception on a worker would end the process): blocks and their output
// room are made on the writer's thread, which also writes from destructors,
// so memory that runs out there fails the body too, never throws; the
// writer learns it from RanOutOfMemory.
class BodyDeflater : public wxOutputStream
{
public:
    explicit BodyDeflater(wxOutputStream& file);
    // Finishes when Finish was not called; the result is then lost.
    ~BodyDeflater() override;

    BodyDeflater(const BodyDeflater&) = delete;
    BodyDeflater& operator=(const BodyDeflater&) = delete;

    // Hands the last block over, waits until every block was written and
    // the checksum after them, and answers whether every byte reached the
    // file stream. Nothing may be written after.
    bool Finish();
    // After Finish: the body failed because memory ran out (for a block, a
    // compressor or zlib's state), not because of the file stream.
    bool RanOutOfMemory() const { return m_outOfMemory; }

    static constexpr size_t kBlockSize = 512 * 1024;
    static constexpr size_t kBlocksPerThread = 2;

    // The worker threads a body may use: one per core the process may run
    // on.
    static unsigned GetThreadCount();

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override;

private:
    struct Slot;

    Slot* AcquireSlot();
    void Publish(Slot* slot, bool last);
    void StartWorker();
    void RunWorker();
    Slot* TakeNextQueued();
    void DeflateTaken(Slot& slot, BlockCompressor* compressor, std::unique_lock<std::mutex>& lock);
    void WriteCompleted(std::unique_lock<std::mutex>& lock);
    bool WriteSlot(const Slot& slot);
    bool WriteBytes(const uint8_t* data, size_t size);

    wxOutputStream& m_file;
    const unsigned m_threadCount;
    const size_t m_slotCount;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Guarded by the mutex: the slots' states and the counts below.
    std::vector<std::unique_ptr<Slot>> m_slots;
    uint64_t m_published = 0; // blocks handed over, numbered from 0
    uint64_t m_taken = 0;     // blocks a worker took to deflate
    uint64_t m_written = 0;   // blocks written out (or dropped after a failure)
    bool m_writing = false;   // a thread is writing; it writes every block ready in order
    bool m_failed = false;
    bool m_outOfMemory = false;
    bool m_closing = false;

    // The thread that writes (m_writing) owns the running checksum.
    uint32_t m_checksum = 1;

    // The writer's side.
    Slot* m_current = nullptr;
    std::vector<std::thread> m_workers;
    bool m_noMoreThreads = false;
    std::unique_ptr<BlockCompressor> m_ownCompressor; // when no thread could start
    bool m_finished = false;
    bool m_result = false;
};

#endif
