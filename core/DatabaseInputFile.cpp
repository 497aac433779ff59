#include "core/DatabaseInputFile.h"

#include "core/FailureText.h"
#include "core/OpenForReading.h"

#include <wx/intl.h>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

bool DatabaseInputFile::Open(const wxFileName& folder, const wxString& fileName)
{
    m_file.reset();
    m_stream.reset();
    // Texts are translated only when something went wrong: a file may be
    // opened on a helper thread, which translates nothing it need not.
    m_error.clear();
    auto cannotOpen = [this] {
        m_error = _("the file cannot be opened");
        return false;
    };
    const wxFileName name(folder.GetPath(), fileName);
    if (!name.IsOk())
        return cannotOpen();

    // Opened without blocking so that a pipe planted under the name cannot
    // hold the load; only a regular file is read.
    bool notRegular = false;
    const int fd = vex::OpenForReading(name.GetFullPath().fn_str(), notRegular);
    if (fd < 0) {
        const int error = errno;
        if (notRegular)
            m_error = _("it is not a regular file");
        else if (error == ENOENT)
            m_error = _("the file is missing");
        else
            m_error = wxString::Format(_("the file cannot be opened (%s)"), vex::SystemErrorText(error));
        return false;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        return cannotOpen();
    }

    m_stream.reset(new FileDescriptorInputStream(fd));
    if (!m_stream->IsOk())
        return cannotOpen();
    // A small file gets a buffer of its own size rather than the default.
    const size_t fileSize = static_cast<size_t>(info.st_size);
    m_file.reset(new VexDataInputFile(*m_stream, std::min(fileSize + 1, BufferedDataInputStream::kDefaultBufferSize)));
    m_bodyLength = static_cast<wxFileOffset>(info.st_size) - VexDataInputFile::kHeaderSize;
    if (!m_file->IsValid() || m_file->GetFileTag() != VexDataInputFile::kFileTag) {
        m_error = _("it is not a database file (its header is missing or wrong)");
        return false;
    }
    return true;
}
