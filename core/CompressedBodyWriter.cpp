#include "core/CompressedBodyWriter.h"

#include "core/BodyDeflater.h"

CompressedBodyWriter::CompressedBodyWriter(wxOutputStream& fileStream, bool clientMode)
    : m_file(fileStream)
    , m_deflater(new BodyDeflater(fileStream))
    , m_stream(new BufferedDataOutputStream(*m_deflater))
{
    m_stream->SetClientMode(clientMode);
}

CompressedBodyWriter::~CompressedBodyWriter()
{
    Finish();
}

bool CompressedBodyWriter::Finish()
{
    if (m_finished)
        return m_ok;
    m_finished = true;
    m_ok = m_stream->Flush();
    m_stream.reset();
    // Finish writes the end of the compressed data once the worker has
    // written everything before it.
    m_ok = m_deflater->Finish() && m_ok;
    m_deflater.reset();
    m_ok = m_file.IsOk() && m_ok;
    return m_ok;
}
