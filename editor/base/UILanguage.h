#ifndef VEX_EDITOR_UILANGUAGE_H
#define VEX_EDITOR_UILANGUAGE_H

#include <wx/string.h>

// Interface language numbers as the preferences keep them. They are an
// older toolkit's numbering, where they named these languages; the toolkit
// in use numbers its languages differently, so they are mapped explicitly
// (UILanguageManager::ToToolkitLanguage) and never handed to it as they are.
enum StoredLanguage {
    kLanguageSystemDefault = 0,
    kLanguageDanish = 53,
    kLanguageEnglish = 56,
    kLanguageKorean = 121,
};

// One interface language on offer: its name (shown untranslated), its
// stored language number and the unique ID of the game's language record
// whose names go with it.
class UILanguage
{
public:
    UILanguage(const wxString& name, int language, int gameLanguage)
        : m_name(name)
        , m_language(language)
        , m_gameLanguage(gameLanguage)
    {
    }

    const wxString& GetName() const { return m_name; }
    int GetLanguage() const { return m_language; }
    int GetGameLanguageNumber() const { return m_gameLanguage; }

private:
    wxString m_name;
    int m_language;
    int m_gameLanguage;
};

#endif
