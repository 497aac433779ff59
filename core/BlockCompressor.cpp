#include "core/BlockCompressor.h"

#include "core/DeflateBlock.h"

namespace {

// A raw stream with zlib's largest window, and its default memory level.
constexpr int kRawWindowBits = -15;
constexpr int kMemoryLevel = 8;
// Room past zlib's bound for the sync flush's empty stored block.
constexpr size_t kFlushRoom = 64;

} // namespace

BlockCompressor::BlockCompressor()
{
    m_ready = deflateInit2(&m_zlib, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawWindowBits, kMemoryLevel,
                           Z_DEFAULT_STRATEGY) == Z_OK;
}

BlockCompressor::~BlockCompressor()
{
    if (m_ready)
        deflateEnd(&m_zlib);
}

size_t BlockCompressor::GetOutputCapacity(size_t blockCapacity)
{
    return compressBound(static_cast<uLong>(blockCapacity)) + kFlushRoom;
}

bool BlockCompressor::Deflate(DeflateBlock& block, bool last)
{
    if (!m_ready || deflateReset(&m_zlib) != Z_OK)
        return false;
    if (block.GetDictionarySize() > 0 &&
        deflateSetDictionary(&m_zlib, block.GetDictionary(), static_cast<uInt>(block.GetDictionarySize())) != Z_OK)
        return false;
    block.ReserveOutput(GetOutputCapacity(block.GetCapacity()));

    const int flush = last ? Z_FINISH : Z_SYNC_FLUSH;
    m_zlib.next_in = const_cast<Bytef*>(block.GetData());
    m_zlib.avail_in = static_cast<uInt>(block.GetSize());
    m_zlib.next_out = block.GetOutput();
    m_zlib.avail_out = static_cast<uInt>(block.GetOutputCapacity());
    const int result = deflate(&m_zlib, flush);
    // The output has room for the worst case, so one call does it all: the
    // last block ends the stream, any other is flushed with output to spare.
    const bool complete = last ? result == Z_STREAM_END : result == Z_OK && m_zlib.avail_out > 0;
    if (!complete || m_zlib.avail_in != 0)
        return false;
    const uint32_t checksum =
        static_cast<uint32_t>(adler32(adler32(0, nullptr, 0), block.GetData(), static_cast<uInt>(block.GetSize())));
    block.SetOutput(block.GetOutputCapacity() - m_zlib.avail_out, checksum);
    return true;
}
