#ifndef VEX_CORE_BODYDEFLATER_H
#define VEX_CORE_BODYDEFLATER_H

#include "core/BlockRing.h"

#include <wx/stream.h>
#include <zlib.h>

#include <cstdint>
#include <memory>
#include <thread>

// Compresses what is written to it in the zlib format at zlib's default
// level and passes the result to a file stream. A worker thread deflates
// and writes behind the writer through a small ring of blocks, so that a
// save costs about the larger of serializing and deflating rather than
// their sum; the bytes are those of one deflate over the whole input.
//
// The file stream is written by the worker only, until Finish. A failure
// of the file stream stops the worker; the writes after it answer short,
// and Finish answers false. The worker never logs.
class BodyDeflater : public wxOutputStream
{
public:
    explicit BodyDeflater(wxOutputStream& file);
    // Finishes when Finish was not called; the result is then lost.
    ~BodyDeflater() override;

    BodyDeflater(const BodyDeflater&) = delete;
    BodyDeflater& operator=(const BodyDeflater&) = delete;

    // Hands the last block over, waits for the worker to write the end of
    // the compressed data and answers whether every byte reached the file
    // stream. Nothing may be written after.
    bool Finish();

    static constexpr size_t kBlockCount = 3;
    static constexpr size_t kBlockSize = 1024 * 1024;

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override;

private:
    void Run();
    bool ConsumeNextBlock();
    bool Deflate(const uint8_t* data, size_t size, int flush);
    bool WriteOut();
    void PublishBlock();

    wxOutputStream& m_file;
    BlockRing m_ring;

    // The worker's side (the writer's when no thread could be started).
    z_stream m_zlib{};
    bool m_zlibReady = false;
    std::unique_ptr<uint8_t[]> m_output;
    size_t m_outputUsed = 0;
    bool m_ok = true;

    // The writer's side.
    uint8_t* m_block = nullptr;
    size_t m_blockUsed = 0;
    bool m_finished = false;
    bool m_result = false;

    std::thread m_worker;
};

#endif
