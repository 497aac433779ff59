/*
 * Switches the process to a named locale and back again. The constructor saves the current state,
 * builds the locale if the C library cannot set it, and then switches through the toolkit. The
 * destructor undoes this in all cases, even when the switch failed.
 */
#include "support/ScopedLocale.h"

#include "support/TempFolder.h"

#include <wx/uilocale.h>

#include <clocale>
#include <cstdlib>
#include <memory>

namespace {

// Where the locales built for this process live.
const TempFolder& BuiltLocales()
{
    // Made on first use and kept until the process exits, so later scopes find the locales already
    // built.
    static const std::unique_ptr<TempFolder> folder = std::make_unique<TempFolder>();
    return *folder;
}

// Builds "ll_CC.UTF-8" from the system's sources for ll_CC; false when it
// cannot be built (no sources or no localedef).
bool BuildLocale(const std::string& name)
{
    const std::string target = BuiltLocales() / name;
    if (PathExists(target))
        return true;
    // "en_GB.UTF-8" gives the source name "en_GB".
    const std::string source = name.substr(0, name.find('.'));
    const std::string command
        = "localedef -i '" + source + "' -f UTF-8 '" + target + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0 && PathExists(target);
}

// Tries the locale by setting it, then puts the old one back. The old name is copied first because
// a later setlocale may overwrite the returned text.
bool CanUse(const std::string& name)
{
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    const bool known = std::setlocale(LC_ALL, name.c_str()) != nullptr;
    std::setlocale(LC_ALL, saved.c_str());
    return known;
}

} // namespace

ScopedLocale::ScopedLocale(const std::string& name)
    : m_savedLocale(std::setlocale(LC_ALL, nullptr))
    , m_savedToolkitLocale(wxUILocale::GetCurrent().GetName())
{
    const char* locPath = std::getenv("LOCPATH");
    // Remembers unset apart from empty, so the destructor knows whether to set the variable or
    // remove it.
    m_hadLocPath = locPath != nullptr;
    if (m_hadLocPath)
        m_savedLocPath = locPath;
    if (name != "C" && !CanUse(name)) {
        // Returning here leaves m_active false and the locale as it was.
        if (!BuildLocale(name))
            return;
        ::setenv("LOCPATH", BuiltLocales().Path().c_str(), 1);
    }
    m_active = wxUILocale::UseLocaleName(wxString::FromUTF8(name.c_str()));
}

ScopedLocale::~ScopedLocale()
{
    wxUILocale::UseLocaleName(m_savedToolkitLocale.empty() ? wxString(wxS("C")) : m_savedToolkitLocale);
    std::setlocale(LC_ALL, m_savedLocale.c_str());
    if (m_hadLocPath)
        ::setenv("LOCPATH", m_savedLocPath.c_str(), 1);
    else
        ::unsetenv("LOCPATH");
}
