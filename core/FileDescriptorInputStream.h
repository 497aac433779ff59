#ifndef VEX_CORE_FILEDESCRIPTORINPUTSTREAM_H
#define VEX_CORE_FILEDESCRIPTORINPUTSTREAM_H

#include <wx/stream.h>

// An input stream over an open file descriptor that reports a failed read
// or seek through its last error only, never through wxLog: a compressed
// body's worker thread reads through it, and a log call from that thread
// would escape the loading thread's wxLogNull.
class FileDescriptorInputStream : public wxInputStream
{
public:
    // Takes ownership of the descriptor.
    explicit FileDescriptorInputStream(int fd);
    ~FileDescriptorInputStream() override;

    FileDescriptorInputStream(const FileDescriptorInputStream&) = delete;
    FileDescriptorInputStream& operator=(const FileDescriptorInputStream&) = delete;

    bool IsOk() const override { return m_fd >= 0 && wxInputStream::IsOk(); }
    bool IsSeekable() const override { return m_fd >= 0; }
    wxFileOffset GetLength() const override;

protected:
    size_t OnSysRead(void* buffer, size_t size) override;
    wxFileOffset OnSysSeek(wxFileOffset pos, wxSeekMode mode) override;
    wxFileOffset OnSysTell() const override;

private:
    int m_fd;
};

#endif
