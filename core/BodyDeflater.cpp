#include "core/BodyDeflater.h"

#include <algorithm>
#include <cstring>
#include <system_error>

namespace {

constexpr size_t kOutputSize = 256 * 1024;
// zlib's largest window with the zlib header, and its default memory level.
constexpr int kWindowBits = 15;
constexpr int kMemoryLevel = 8;

} // namespace

BodyDeflater::BodyDeflater(wxOutputStream& file)
    : m_file(file)
    , m_ring(kBlockCount, kBlockSize)
    , m_output(new uint8_t[kOutputSize])
{
    m_zlibReady = deflateInit2(&m_zlib, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kWindowBits, kMemoryLevel,
                               Z_DEFAULT_STRATEGY) == Z_OK;
    if (!m_zlibReady) {
        m_ok = false;
        m_ring.Stop();
        return;
    }
    // Without a thread the writer deflates each block itself as it hands
    // it over: slower, never wrong.
    try {
        m_worker = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
    }
}

BodyDeflater::~BodyDeflater()
{
    Finish();
}

void BodyDeflater::Run()
{
    while (ConsumeNextBlock()) {
    }
}

// Deflates one block, or completes the compressed data once the writer
// closed; false when there is nothing more to do. After a failure the ring
// is stopped, so the writer learns of it at its next block.
bool BodyDeflater::ConsumeNextBlock()
{
    const uint8_t* data = nullptr;
    size_t size = 0;
    if (!m_ring.WaitForFull(data, size)) {
        if (m_ok)
            m_ok = Deflate(nullptr, 0, Z_FINISH) && WriteOut();
        return false;
    }
    m_ok = Deflate(data, size, Z_NO_FLUSH);
    if (!m_ok)
        m_ring.Stop();
    m_ring.Release();
    return m_ok;
}

bool BodyDeflater::Deflate(const uint8_t* data, size_t size, int flush)
{
    m_zlib.next_in = const_cast<Bytef*>(data);
    m_zlib.avail_in = static_cast<uInt>(size);
    for (;;) {
        m_zlib.next_out = m_output.get() + m_outputUsed;
        m_zlib.avail_out = static_cast<uInt>(kOutputSize - m_outputUsed);
        const int result = deflate(&m_zlib, flush);
        m_outputUsed = kOutputSize - m_zlib.avail_out;
        if (result == Z_STREAM_END)
            return true;
        if (result != Z_OK && result != Z_BUF_ERROR)
            return false;
        if (m_outputUsed == kOutputSize) {
            if (!WriteOut())
                return false;
        } else if (flush == Z_NO_FLUSH && m_zlib.avail_in == 0) {
            return true;
        }
    }
}

bool BodyDeflater::WriteOut()
{
    if (m_outputUsed == 0)
        return m_file.IsOk();
    m_file.Write(m_output.get(), m_outputUsed);
    const bool written = m_file.LastWrite() == m_outputUsed && m_file.IsOk();
    m_outputUsed = 0;
    return written;
}

void BodyDeflater::PublishBlock()
{
    m_ring.Publish(m_blockUsed);
    m_block = nullptr;
    m_blockUsed = 0;
    if (!m_worker.joinable())
        ConsumeNextBlock();
}

size_t BodyDeflater::OnSysWrite(const void* buffer, size_t size)
{
    const auto* in = static_cast<const uint8_t*>(buffer);
    size_t done = 0;
    while (done < size && !m_finished) {
        if (m_block == nullptr) {
            m_block = m_ring.WaitForEmpty();
            if (m_block == nullptr)
                break;
        }
        const size_t chunk = std::min(size - done, m_ring.GetBlockSize() - m_blockUsed);
        std::memcpy(m_block + m_blockUsed, in + done, chunk);
        m_blockUsed += chunk;
        done += chunk;
        if (m_blockUsed == m_ring.GetBlockSize())
            PublishBlock();
    }
    if (done < size)
        m_lasterror = wxSTREAM_WRITE_ERROR;
    return done;
}

bool BodyDeflater::Finish()
{
    if (m_finished)
        return m_result;
    if (m_block != nullptr && m_blockUsed > 0)
        PublishBlock();
    m_finished = true;
    m_ring.CloseProducer();
    if (m_worker.joinable())
        m_worker.join();
    else if (m_zlibReady && m_ok)
        ConsumeNextBlock();
    // What the worker left is visible after the join.
    if (m_zlibReady)
        deflateEnd(&m_zlib);
    m_zlibReady = false;
    m_result = m_ok && IsOk();
    return m_result;
}
