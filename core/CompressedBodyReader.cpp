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
    m_bytesLeft = !m_stream->AtEnd();
    return !m_bytesLeft && m_inflater->GetLastError() == wxSTREAM_EOF;
}

bool CompressedBodyReader::EndsAt(wxFileOffset sourceLength) const
{
    return m_inflater->GetCompressedEnd() == sourceLength;
}
