#ifndef VEX_CORE_DATABASEINPUTFILE_H
#define VEX_CORE_DATABASEINPUTFILE_H

#include "core/FileDescriptorInputStream.h"
#include "core/VexDataInputFile.h"

#include <wx/filename.h>

#include <memory>

// One database file of a folder opened for reading: a regular file (never a
// device or a pipe, which could block the load), whose header is valid and
// carries the database file tag. The caller tests the data version. Reads
// never log (a compressed body is read on a worker thread).
class DatabaseInputFile
{
public:
    DatabaseInputFile() = default;
    DatabaseInputFile(const DatabaseInputFile&) = delete;
    DatabaseInputFile& operator=(const DatabaseInputFile&) = delete;

    bool Open(const wxFileName& folder, const wxString& fileName);
    // Why Open failed, in words for the user ("the file is missing").
    const wxString& GetError() const { return m_error; }

    VexDataInputFile& File() { return *m_file; }
    uint16_t GetDataVersion() const { return m_file->GetDataVersion(); }
    // The number of bytes after the header.
    wxFileOffset GetBodyLength() const { return m_bodyLength; }

private:
    std::unique_ptr<FileDescriptorInputStream> m_stream;
    std::unique_ptr<VexDataInputFile> m_file;
    wxFileOffset m_bodyLength = 0;
    wxString m_error;
};

#endif
