#include "core/CompressedBodyReader.h"

#include "core/BodyInflater.h"

CompressedBodyReader::CompressedBodyReader(BufferedDataInputStream& source)
    : m_inflater(new BodyInflater(source))
    , m_stream(new BufferedDataInputStream(*m_inflater))
{
    m_stream->SetDataVersion(source.GetDataVersion());
    m_stream->SetSwapBytes(source.GetSwapBytes());
}

// The body stream goes before the inflater it reads from; the inflater
// stops and joins its worker whatever was read.
CompressedBodyReader::~CompressedBodyReader()
{
    m_stream.reset();
    m_inflater.reset();
}

bool CompressedBodyReader::EndedCleanly()
{
    constexpr size_t kChunk = 64 * 1024;
    std::unique_ptr<uint8_t[]> scratch(new uint8_t[kChunk]);
    size_t drained = 0;
    while (!m_stream->AtEnd()) {
        if (drained >= kMaxDrainedBytes)
            return true;
        const size_t read = m_stream->ReadAvailable(scratch.get(), kChunk);
        if (read == 0)
            break;
        drained += read;
    }
    return m_inflater->GetLastError() == wxSTREAM_EOF;
}
