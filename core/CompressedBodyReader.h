#ifndef VEX_CORE_COMPRESSEDBODYREADER_H
#define VEX_CORE_COMPRESSEDBODYREADER_H

#include "core/BufferedDataInputStream.h"

#include <cstdint>
#include <memory>

class BodyInflater;

// Reads a zlib-compressed body (or a gzip one; the first bytes tell them
// apart) that starts at the current position of a data stream, usually a
// VexDataInputFile just after its header. The body stream carries the
// source's data version and swap flag. The source must outlive the reader
// and is not read through otherwise while the reader lives: a worker thread
// inflates from it ahead of the body stream (BodyInflater) until the reader
// is destroyed.
class CompressedBodyReader
{
public:
    // Files from this data version on carry compressed bodies.
    static constexpr uint16_t kFirstCompressedVersion = 1141;
    static bool IsCompressed(uint16_t dataVersion) { return dataVersion >= kFirstCompressedVersion; }

    explicit CompressedBodyReader(BufferedDataInputStream& source);
    ~CompressedBodyReader();

    CompressedBodyReader(const CompressedBodyReader&) = delete;
    CompressedBodyReader& operator=(const CompressedBodyReader&) = delete;

    BufferedDataInputStream& Stream() { return *m_stream; }

    // Called once the last value was read. True when the body held nothing
    // more and the compressed data ended with its checksum verified: a body
    // cut short or damaged after its last value, or one going on past it
    // (a count that was lowered leaves its records behind as such bytes),
    // is noticed. What is left is not inflated to its end: one byte more is
    // enough to refuse the body.
    bool EndedCleanly();
    // After EndedCleanly answered false: whether that was for bytes left
    // after the last value rather than for damage.
    bool HasBytesLeft() const { return m_bytesLeft; }

    // After EndedCleanly answered true: whether the compressed data ends
    // where the source does (sourceLength, in the source's positions), with
    // no junk nor a second compressed stream after it, which a reader that
    // stops at the first stream's end would never see.
    bool EndsAt(wxFileOffset sourceLength) const;

    // The inflater, to learn after a failed read whether the compressed data
    // was damaged.
    const BodyInflater& Inflater() const { return *m_inflater; }

private:
    std::unique_ptr<BodyInflater> m_inflater;
    std::unique_ptr<BufferedDataInputStream> m_stream;
    bool m_bytesLeft = false;
};

#endif
