#include "core/CompressedBodyReader.h"

#include <wx/zstream.h>

// Presents the rest of a data stream, starting with the bytes it already
// buffered, as a plain input stream for the decompressor.
class CompressedBodyReader::SourceAdapter : public wxInputStream
{
public:
    explicit SourceAdapter(BufferedDataInputStream& source)
        : m_source(source)
    {
    }

protected:
    size_t OnSysRead(void* buffer, size_t size) override
    {
        const size_t got = m_source.ReadAvailable(buffer, size);
        if (got == 0)
            m_lasterror = wxSTREAM_EOF;
        return got;
    }

private:
    BufferedDataInputStream& m_source;
};

CompressedBodyReader::CompressedBodyReader(BufferedDataInputStream& source)
    : m_adapter(new SourceAdapter(source))
    , m_zlib(new wxZlibInputStream(*m_adapter, wxZLIB_AUTO))
    , m_stream(new BufferedDataInputStream(*m_zlib))
{
    m_stream->SetDataVersion(source.GetDataVersion());
    m_stream->SetSwapBytes(source.GetSwapBytes());
}

// The body stream goes before the decompressor it reads from.
CompressedBodyReader::~CompressedBodyReader()
{
    m_stream.reset();
    m_zlib.reset();
}

bool CompressedBodyReader::EndedCleanly()
{
    return m_stream->AtEnd() && m_zlib->GetLastError() == wxSTREAM_EOF;
}
