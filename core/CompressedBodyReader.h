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

    // Called once the last value was read. The format lets a body hold more
    // bytes after its last value: they are read and dropped so that the
    // checksum at the end of the compressed data is verified. True when it
    // was, so a body cut short or damaged after its last value is noticed.
    // A rest longer than kMaxDrainedBytes is not inflated to its end (it
    // could be made to take minutes) and is accepted unread.
    bool EndedCleanly();

    static constexpr size_t kMaxDrainedBytes = 64u << 20;

    // The inflater, to learn after a failed read whether the compressed data
    // was damaged.
    const BodyInflater& Inflater() const { return *m_inflater; }

private:
    std::unique_ptr<BodyInflater> m_inflater;
    std::unique_ptr<BufferedDataInputStream> m_stream;
};

#endif
