#include "core/DatabaseInputFile.h"

#include "core/FailureText.h"

#include <wx/intl.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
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
    const int fd = ::open(name.GetFullPath().fn_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        m_error = error == ENOENT
                      ? _("the file is missing")
                      : wxString::Format(_("the file cannot be opened (%s)"), vex::SystemErrorText(error));
        return false;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        m_error = _("it is not a regular file");
        ::close(fd);
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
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
