#ifndef VEX_TESTS_SUPPORT_SCOPEDLOCALE_H
#define VEX_TESTS_SUPPORT_SCOPEDLOCALE_H

#include <wx/string.h>

#include <string>

// Runs a block under a named locale, for the C library (LC_ALL) and the
// toolkit (wxUILocale, whose short date pattern the date picker takes when
// it is made) alike, and puts the previous ones back. A locale the system
// lacks is built with localedef, once per process, into a folder that
// LOCPATH names while the block runs.
class ScopedLocale
{
public:
    // name: "C" or a glibc locale name such as "en_GB.UTF-8".
    explicit ScopedLocale(const std::string& name);
    ~ScopedLocale();

    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

    // False when the locale could be neither found nor built: skip then.
    bool IsActive() const { return m_active; }

private:
    std::string m_savedLocale;
    wxString m_savedToolkitLocale;
    bool m_hadLocPath = false;
    std::string m_savedLocPath;
    bool m_active = false;
};

#endif
