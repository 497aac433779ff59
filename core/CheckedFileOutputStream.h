#ifndef VEX_CORE_CHECKEDFILEOUTPUTSTREAM_H
#define VEX_CORE_CHECKEDFILEOUTPUTSTREAM_H

#include <wx/stream.h>

// An output stream over an open file descriptor whose every write, the
// final sync to the disk and the close report failure. Saving trusts a file
// only when Close answered true: a short write, a full disk or an I/O error
// found at sync or close all show there.
class CheckedFileOutputStream : public wxOutputStream
{
public:
    // Takes ownership of the descriptor.
    explicit CheckedFileOutputStream(int fd);
    // Closes without looking at the result; savers call Close first.
    ~CheckedFileOutputStream() override;

    CheckedFileOutputStream(const CheckedFileOutputStream&) = delete;
    CheckedFileOutputStream& operator=(const CheckedFileOutputStream&) = delete;

    // Syncs the file to the disk and closes it. False when any operation
    // on the file failed, now or earlier.
    bool Close() override;
    bool IsOk() const override { return m_fd >= 0 && !m_failed && wxOutputStream::IsOk(); }
    wxFileOffset GetLength() const override;
    // The system's error number of the first operation that failed (EIO for
    // one a test made fail); 0 while none has.
    int GetErrorNumber() const { return m_errno; }

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override;
    wxFileOffset OnSysSeek(wxFileOffset pos, wxSeekMode mode) override;
    wxFileOffset OnSysTell() const override;

private:
    void Failed(int error);

    int m_fd;
    bool m_failed = false;
    int m_errno = 0;
};

#endif
