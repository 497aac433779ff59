#include "core/BodyInflater.h"

#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <system_error>

namespace {

constexpr size_t kInputSize = 128 * 1024;
// zlib's largest window, plus 32: a zlib or a gzip header, told apart by
// their first bytes.
constexpr int kAutoHeaderWindowBits = 15 + 32;

} // namespace

BodyInflater::BodyInflater(BufferedDataInputStream& source)
    : m_source(source)
    , m_ring(kBlockCount, kBlockSize)
    , m_input(new uint8_t[kInputSize])
{
    // zlib's set-up fails only for want of memory.
    m_zlibReady = inflateInit2(&m_zlib, kAutoHeaderWindowBits) == Z_OK;
    if (!m_zlibReady) {
        m_state = State::Failed;
        m_outOfMemory = true;
        m_ring.CloseProducer();
        return;
    }
    // Without a thread the reader inflates each block itself when it needs
    // it: slower, never wrong.
    try {
        m_worker = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
    } catch (const std::bad_alloc&) {
    }
}

std::string BodyInflater::GetDamage() const
{
    if (m_failure != nullptr)
        return m_failure;
    if (m_zlibResult != Z_OK)
        return "zlib error " + std::to_string(m_zlibResult);
    return std::string();
}

BodyInflater::~BodyInflater()
{
    m_ring.Stop();
    if (m_worker.joinable())
        m_worker.join();
    if (m_zlibReady)
        inflateEnd(&m_zlib);
}

void BodyInflater::Run()
{
    while (FillNextBlock()) {
    }
}

// Fills and publishes one block; false once the body ended, failed or the
// reader stopped, the ring then closed.
bool BodyInflater::FillNextBlock()
{
    uint8_t* block = m_ring.WaitForEmpty();
    if (block == nullptr) {
        // The reader stopped (and looks at nothing more), or there was no
        // memory for the block.
        m_state = State::Failed;
        m_outOfMemory = true;
        m_ring.CloseProducer();
        return false;
    }
    const size_t size = Inflate(block, m_ring.GetBlockSize());
    if (size > 0)
        m_ring.Publish(size);
    if (m_state != State::Running) {
        m_ring.CloseProducer();
        return false;
    }
    return true;
}

size_t BodyInflater::Inflate(uint8_t* out, size_t capacity)
{
    m_zlib.next_out = out;
    m_zlib.avail_out = static_cast<uInt>(capacity);
    while (m_zlib.avail_out > 0) {
        if (m_zlib.avail_in == 0) {
            const size_t got = m_source.ReadAvailable(m_input.get(), kInputSize);
            if (got == 0) {
                m_state = State::Failed;
                m_failure = nullptr;
                break;
            }
            m_zlib.next_in = m_input.get();
            m_zlib.avail_in = static_cast<uInt>(got);
        }
        const int result = inflate(&m_zlib, Z_NO_FLUSH);
        if (result == Z_STREAM_END) {
            // What the source gave beyond the stream is still unread input.
            const wxFileOffset read = m_source.TellI();
            m_compressedEnd = read == wxInvalidOffset ? wxInvalidOffset : read - m_zlib.avail_in;
            m_state = State::Ended;
            break;
        }
        if (result != Z_OK) {
            m_state = State::Failed;
            m_outOfMemory = result == Z_MEM_ERROR;
            m_failure = m_zlib.msg;
            m_zlibResult = result;
            break;
        }
    }
    return capacity - m_zlib.avail_out;
}

// Moves the reader to the next full block; false at the end of the data,
// which it then reports as the worker left it.
bool BodyInflater::NextBlock()
{
    if (m_block != nullptr) {
        m_block = nullptr;
        m_ring.Release();
    }
    if (!m_worker.joinable() && !m_ring.IsReadyForConsumer())
        FillNextBlock();
    if (m_ring.WaitForFull(m_block, m_blockSize)) {
        m_blockPos = 0;
        return true;
    }
    // The producer closed: what it left in m_state happened before.
    m_block = nullptr;
    m_done = true;
    if (m_state == State::Ended) {
        m_lasterror = wxSTREAM_EOF;
    } else {
        m_lasterror = wxSTREAM_READ_ERROR;
        if (m_outOfMemory)
            throw std::bad_alloc();
        const std::string damage = GetDamage();
        if (damage.empty())
            wxLogError(_("Can't read inflate stream: unexpected EOF in underlying stream."));
        else
            wxLogError(_("Can't read from inflate stream: %s"), wxString(damage.c_str(), wxConvUTF8));
    }
    return false;
}

size_t BodyInflater::OnSysRead(void* buffer, size_t size)
{
    auto* out = static_cast<uint8_t*>(buffer);
    size_t done = 0;
    while (done < size && !m_done) {
        if ((m_block == nullptr || m_blockPos == m_blockSize) && !NextBlock())
            break;
        const size_t chunk = std::min(size - done, m_blockSize - m_blockPos);
        std::memcpy(out + done, m_block + m_blockPos, chunk);
        m_blockPos += chunk;
        done += chunk;
    }
    return done;
}
