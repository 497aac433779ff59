#ifndef VEX_EDITOR_LANGUAGEIDCLIENTDATA_H
#define VEX_EDITOR_LANGUAGEIDCLIENTDATA_H

#include <wx/clntdata.h>

// The language number (as the preferences keep it) behind an item of the
// options dialog's language list.
class LanguageIDClientData : public wxClientData
{
public:
    explicit LanguageIDClientData(int language)
        : m_language(language)
    {
    }

    int GetLanguage() const { return m_language; }

private:
    int m_language;
};

#endif
