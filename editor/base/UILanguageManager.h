#ifndef VEX_EDITOR_UILANGUAGEMANAGER_H
#define VEX_EDITOR_UILANGUAGEMANAGER_H

#include "editor/base/UILanguage.h"

#include <wx/string.h>

#include <memory>
#include <vector>

class wxLocale;

// The interface languages on offer and the locale in force. English is
// always offered; Danish and Korean when the "editor data" folder holds
// their "data editor" catalogue (languages/da, languages/ko).
class UILanguageManager
{
public:
    UILanguageManager();
    ~UILanguageManager();

    UILanguageManager(const UILanguageManager&) = delete;
    UILanguageManager& operator=(const UILanguageManager&) = delete;

    static UILanguageManager& Get();

    // Rebuilds the list from the catalogues in dataFolder and lets the
    // toolkit find them there.
    void Load(const wxString& dataFolder);

    size_t GetCount() const { return m_languages.size(); }
    const UILanguage* GetAt(size_t index) const;
    const UILanguage* FindLanguage(int language) const;

    // The stored number of the language in force: Danish or Korean while
    // such a locale is active, English otherwise.
    int GetCurrentLanguage() const;
    // The game language of the language in force; 8 (English) when it is
    // not on offer.
    int GetGameLanguageNumber() const;

    // Switches to a stored language number (0 for the system's language):
    // nothing when it is in force already or, not 0, is not on offer.
    void SetLanguage(int language);

    // Drops the locale in force; English is in force again.
    void Release();

    // The toolkit's language for a stored number (wxLANGUAGE_UNKNOWN for a
    // number that names none of the editor's languages), and back.
    static int ToToolkitLanguage(int language);
    static int FromToolkitLanguage(int toolkitLanguage);

private:
    std::vector<std::unique_ptr<UILanguage>> m_languages;
    std::unique_ptr<wxLocale> m_locale;
};

#endif
