/*
 * Ties a descriptor to one owner: copying is deleted, since two copies would close the same number
 * twice, and a negative value means nothing to close.
 */
#ifndef VEX_CORE_UNIQUEFD_H
#define VEX_CORE_UNIQUEFD_H

#include <unistd.h>

// An open file or folder descriptor that closes itself.
class UniqueFd
{
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd)
        : m_fd(fd)
    {
    }
    ~UniqueFd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int Get() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

#endif
