/*
 * Stacks a buffered stream on a deflater over the file stream and takes both down once, in that
 * order, whether Finish or the destructor asks first.
 */
#include "core/CompressedBodyWriter.h"

#include "core/BodyDeflater.h"

#include <new>

CompressedBodyWriter::CompressedBodyWriter(wxOutputStream& fileStream, bool clientMode)
    : m_file(fileStream)
    , m_deflater(new BodyDeflater(fileStream))
    , m_stream(new BufferedDataOutputStream(*m_deflater))
{
    m_stream->SetClientMode(clientMode);
}

CompressedBodyWriter::~CompressedBodyWriter()
{
    Complete();
}

bool CompressedBodyWriter::Finish()
{
    // Noted before Complete sets m_finished: only the call that did the work may throw, and later
    // ones just repeat m_ok.
    const bool first = !m_finished;
    Complete();
    if (first && m_outOfMemory)
        throw std::bad_alloc();
    return m_ok;
}

bool CompressedBodyWriter::Complete()
{
    if (m_finished)
        return m_ok;
    m_finished = true;
    m_ok = m_stream->Flush();
    m_stream.reset();
    // Finish writes the end of the compressed data once the worker has
    // written everything before it.
    m_ok = m_deflater->Finish() && m_ok;
    m_outOfMemory = m_deflater->RanOutOfMemory();
    m_deflater.reset();
    m_ok = m_file.IsOk() && m_ok;
    return m_ok;
}
