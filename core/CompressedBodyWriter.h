#ifndef VEX_CORE_COMPRESSEDBODYWRITER_H
#define VEX_CORE_COMPRESSEDBODYWRITER_H

#include "core/BufferedDataOutputStream.h"

#include <memory>

class BodyDeflater;

// Writes a body compressed in the zlib format at zlib's default level
// straight to a file stream, after the header has been written through a
// VexDataOutputFile over the same file stream and flushed. A worker thread
// deflates and writes behind the body stream (BodyDeflater): the file
// stream must not be used otherwise until Finish.
class CompressedBodyWriter
{
public:
    explicit CompressedBodyWriter(wxOutputStream& fileStream, bool clientMode = false);
    // Completes the compressed data when Finish was not called; the result
    // is then lost, so savers call Finish.
    ~CompressedBodyWriter();

    CompressedBodyWriter(const CompressedBodyWriter&) = delete;
    CompressedBodyWriter& operator=(const CompressedBodyWriter&) = delete;

    BufferedDataOutputStream& Stream() { return *m_stream; }

    // Passes every buffered byte on and completes the compressed data. True
    // only when everything reached the file stream. Stream() is gone after.
    // When the deflater ran out of memory, the first call throws
    // std::bad_alloc, as the heap does, so that the save tells it as such.
    bool Finish();

private:
    // Finish without the throw, for the destructor.
    bool Complete();

    wxOutputStream& m_file;
    std::unique_ptr<BodyDeflater> m_deflater;
    std::unique_ptr<BufferedDataOutputStream> m_stream;
    bool m_finished = false;
    bool m_ok = true;
    bool m_outOfMemory = false;
};

#endif
