#ifndef VEX_CORE_BODYINFLATER_H
#define VEX_CORE_BODYINFLATER_H

#include "core/BlockRing.h"
#include "core/BufferedDataInputStream.h"

#include <wx/stream.h>
#include <zlib.h>

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

// The plain bytes of a zlib or gzip body that starts at the current position
// of a data stream. A worker thread reads the source and inflates ahead of
// the reader into a small ring of blocks, so that a load costs about the
// larger of inflating and parsing rather than their sum.
//
// A read answers the bytes inflated before any damage first, then nothing:
// the last error is wxSTREAM_EOF when the compressed data ended with its
// checksum verified, wxSTREAM_READ_ERROR when it was damaged or cut short.
// The worker never logs (a log call from it would escape the reading
// thread's wxLogNull) and never allocates from the heap on the way (an
// exception there would end the process): the reading thread logs the
// failure when it reaches it, and memory that ran out (for a block, or for
// zlib) is thrown there as std::bad_alloc, as the heap would have thrown
// it. The source is read by the worker only, until destruction, which stops
// and joins the worker in any state.
class BodyInflater : public wxInputStream
{
public:
    explicit BodyInflater(BufferedDataInputStream& source);
    ~BodyInflater() override;

    BodyInflater(const BodyInflater&) = delete;
    BodyInflater& operator=(const BodyInflater&) = delete;

    static constexpr size_t kBlockCount = 3;
    static constexpr size_t kBlockSize = 1024 * 1024;

    // Once a read reached the end of what could be inflated: true when the
    // compressed data was damaged or cut short rather than whole, with
    // zlib's words for the damage (empty when the input simply ran out).
    bool IsDamaged() const { return m_done && m_lasterror == wxSTREAM_READ_ERROR; }
    std::string GetDamage() const;
    // Once a read reached the end of a whole compressed stream: the source's
    // position (its TellI) just after the stream's last byte, so the caller
    // can tell whether anything follows it. wxInvalidOffset before.
    wxFileOffset GetCompressedEnd() const { return m_done ? m_compressedEnd : wxInvalidOffset; }

protected:
    size_t OnSysRead(void* buffer, size_t size) override;

private:
    enum class State { Running, Ended, Failed };

    void Run();
    bool FillNextBlock();
    size_t Inflate(uint8_t* out, size_t capacity);
    bool NextBlock();

    BufferedDataInputStream& m_source;
    BlockRing m_ring;

    // The producer's side: the worker's, or the reader's when no thread
    // could be started.
    z_stream m_zlib{};
    bool m_zlibReady = false;
    std::unique_ptr<uint8_t[]> m_input;
    State m_state = State::Running;
    // What failed, set without allocating: zlib's own words (static text)
    // or its result code, or memory that ran out.
    const char* m_failure = nullptr;
    int m_zlibResult = Z_OK;
    bool m_outOfMemory = false;
    wxFileOffset m_compressedEnd = wxInvalidOffset;

    // The reader's side.
    const uint8_t* m_block = nullptr;
    size_t m_blockSize = 0;
    size_t m_blockPos = 0;
    bool m_done = false;

    std::thread m_worker;
};

#endif
