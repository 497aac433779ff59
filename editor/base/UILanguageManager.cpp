/*
 * Keeps the list of interface languages on offer and the single wxLocale that puts one in force.
 * Load fills the list and registers the folder where SetLanguage's catalogue is later looked up,
 * so it runs before SetLanguage. Numbers from the preferences go through ToToolkitLanguage into
 * the locale, and FromToolkitLanguage brings the locale's own answer back to a stored number.
 */
#include "editor/base/UILanguageManager.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

namespace {
const wxChar kLanguagesFolder[] = wxS("languages");
const wxChar kCatalogueName[] = wxS("data editor");
const wxChar kCatalogueExtension[] = wxS("mo");

const int kEnglishGameLanguage = 8;

struct OptionalLanguage
{
    const wxChar* name;
    int language;
    int gameLanguage;
    // Names the subfolder of the languages folder that holds the catalogue.
    const wxChar* code;
};

const OptionalLanguage kOptionalLanguages[] = {
    { wxS("Danish"), kLanguageDanish, 32, wxS("da") },
    { wxS("Korean"), kLanguageKorean, 17, wxS("ko") },
};
}

UILanguageManager::UILanguageManager() = default;

// Defined here, where wx/intl.h makes wxLocale complete: the header only declares it, and
// unique_ptr cannot delete an incomplete type.
UILanguageManager::~UILanguageManager() = default;

UILanguageManager& UILanguageManager::Get()
{
    static UILanguageManager manager;
    return manager;
}

void UILanguageManager::Load(const wxString& dataFolder)
{
    // Frees the old entries, so pointers handed out by GetAt or FindLanguage do not outlive a
    // second Load.
    m_languages.clear();
    m_languages.push_back(
        std::make_unique<UILanguage>(wxS("English"), kLanguageEnglish, kEnglishGameLanguage));
    wxFileName languagesFolder = wxFileName::DirName(dataFolder);
    languagesFolder.AppendDir(kLanguagesFolder);
    for (const OptionalLanguage& optional : kOptionalLanguages) {
        // For Danish this tests dataFolder/languages/da/data editor.mo.
        wxFileName catalogue(languagesFolder.GetPath(), kCatalogueName, kCatalogueExtension);
        catalogue.AppendDir(optional.code);
        if (catalogue.FileExists())
            m_languages.push_back(
                std::make_unique<UILanguage>(optional.name, optional.language, optional.gameLanguage));
    }
    wxLocale::AddCatalogLookupPathPrefix(languagesFolder.GetFullPath());
}

const UILanguage* UILanguageManager::GetAt(size_t index) const
{
    return index < m_languages.size() ? m_languages[index].get() : nullptr;
}

const UILanguage* UILanguageManager::FindLanguage(int language) const
{
    for (const auto& entry : m_languages)
        if (entry->GetLanguage() == language)
            return entry.get();
    return nullptr;
}

int UILanguageManager::GetCurrentLanguage() const
{
    // No locale counts as English, so SetLanguage(56) on a fresh manager returns early and creates
    // none.
    if (!m_locale)
        return kLanguageEnglish;
    return FromToolkitLanguage(m_locale->GetLanguage());
}

int UILanguageManager::GetGameLanguageNumber() const
{
    const UILanguage* current = FindLanguage(GetCurrentLanguage());
    // The lookup fails when, say, the system default resolves to Danish but no Danish catalogue
    // was found; the result is then 8, not 32.
    return current ? current->GetGameLanguageNumber() : kEnglishGameLanguage;
}

void UILanguageManager::SetLanguage(int language)
{
    // 0 never equals the current language, which is 53, 56 or 121, so asking for the system
    // default builds a new locale each time.
    if (language == GetCurrentLanguage())
        return;
    if (language != kLanguageSystemDefault && !FindLanguage(language))
        return;
    // A wxLocale restores its predecessor when destroyed, so the old one goes before the new one
    // is initialised.
    m_locale.reset();
    m_locale = std::make_unique<wxLocale>();
    {
        // Without the system's locale for the language, only dates and
        // numbers keep their C form: the catalogue is still used.
        wxLogNull quiet;
        // No flags: the toolkit's own catalogue is not wanted.
        m_locale->Init(ToToolkitLanguage(language), 0);
    }
    m_locale->AddCatalog(kCatalogueName);
}

void UILanguageManager::Release()
{
    m_locale.reset();
}

int UILanguageManager::ToToolkitLanguage(int language)
{
    switch (language) {
    case kLanguageSystemDefault:
        return wxLANGUAGE_DEFAULT;
    case kLanguageDanish:
        return wxLANGUAGE_DANISH;
    case kLanguageEnglish:
        return wxLANGUAGE_ENGLISH;
    case kLanguageKorean:
        return wxLANGUAGE_KOREAN;
    default:
        return wxLANGUAGE_UNKNOWN;
    }
}

int UILanguageManager::FromToolkitLanguage(int toolkitLanguage)
{
    const wxString name = wxLocale::GetLanguageCanonicalName(toolkitLanguage);
    // Matching the canonical name accepts regional forms such as da_DK; the underscore keeps
    // longer codes such as kok from passing as Korean.
    if (name == wxS("da") || name.StartsWith(wxS("da_")))
        return kLanguageDanish;
    if (name == wxS("ko") || name.StartsWith(wxS("ko_")))
        return kLanguageKorean;
    return kLanguageEnglish;
}
