#ifndef VEX_CORE_BLOCKCOMPRESSOR_H
#define VEX_CORE_BLOCKCOMPRESSOR_H

#include <zlib.h>

#include <cstddef>

class DeflateBlock;

// Deflates DeflateBlocks one after another at zlib's default level, raw
// (no zlib header or checksum: the body's writer adds those once). A block
// other than the last ends on a byte boundary with an empty stored block
// (a sync flush), so the pieces of consecutive blocks joined in order are
// one valid deflate stream. One compressor per thread; zlib's state is made
// once and reset for each block.
class BlockCompressor
{
public:
    BlockCompressor();
    ~BlockCompressor();

    BlockCompressor(const BlockCompressor&) = delete;
    BlockCompressor& operator=(const BlockCompressor&) = delete;

    // False when zlib could not be set up (out of memory).
    bool IsReady() const { return m_ready; }

    // The output room a block of blockCapacity bytes may need at worst.
    static size_t GetOutputCapacity(size_t blockCapacity);

    // Deflates the block's bytes, primed with its dictionary, into its
    // output and stores their checksum there, first making the output room
    // unless the block has it already. False when zlib fails.
    bool Deflate(DeflateBlock& block, bool last);

private:
    z_stream m_zlib{};
    bool m_ready = false;
};

#endif
