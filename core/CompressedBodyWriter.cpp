#include "core/CompressedBodyWriter.h"

#include <wx/zstream.h>

CompressedBodyWriter::CompressedBodyWriter(wxOutputStream& fileStream, bool clientMode)
    : m_file(fileStream)
    , m_zlib(new wxZlibOutputStream(fileStream, wxZ_DEFAULT_COMPRESSION, wxZLIB_ZLIB))
    , m_stream(new BufferedDataOutputStream(*m_zlib))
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
    // Close writes the end of the compressed data.
    m_ok = m_zlib->Close() && m_ok;
    m_zlib.reset();
    m_ok = m_file.IsOk() && m_ok;
    return m_ok;
}
