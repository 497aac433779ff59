#include "editor/base/EditorSettings.h"

#include "editor/base/EditorIdentity.h"

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

namespace {
const wxChar kLanguageKey[] = wxS("Language");
const wxChar kLoadAllLanguagesKey[] = wxS("Load All Languages");
const wxChar kLoadPlayingHistoriesKey[] = wxS("Load Playing Histories");
const wxChar kLoadNonPlayingHistoriesKey[] = wxS("Load Non Playing Histories");
const wxChar kUserDataFolderKey[] = wxS("User Data Folder");

const int kConfigStyle = wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_GLOBAL_FILE;

// Preferences follow the desktop's conventions: $XDG_CONFIG_HOME (or
// ~/.config) rather than a dot file in the home folder.
void UseDesktopFileLayout()
{
    wxStandardPaths::Get().SetFileLayout(wxStandardPaths::FileLayout_XDG);
}

wxString Key(const wxChar* name)
{
    return GetApplicationName() + wxS("/") + name;
}
}

EditorSettings::EditorSettings()
{
    UseDesktopFileLayout();
    m_config = std::make_unique<wxFileConfig>(
        GetConfigApplicationName(), wxString(), wxString(), wxString(), kConfigStyle);
    // A value of the wrong type takes the default without a message.
    wxLogNull quiet;
    long language = 0;
    if (m_config->Read(Key(kLanguageKey), &language, 0L) && language >= INT32_MIN && language <= INT32_MAX)
        m_language = static_cast<int32_t>(language);
    m_config->Read(Key(kLoadAllLanguagesKey), &m_loadAllLanguages, true);
    m_config->Read(Key(kLoadPlayingHistoriesKey), &m_loadPlayingHistories, false);
    m_config->Read(Key(kLoadNonPlayingHistoriesKey), &m_loadNonPlayingHistories, false);
    m_config->Read(Key(kUserDataFolderKey), &m_userDataFolder, GetDefaultUserDataFolder());
}

EditorSettings::~EditorSettings()
{
    Close();
}

EditorSettings& EditorSettings::Get()
{
    static EditorSettings settings;
    return settings;
}

bool EditorSettings::Save()
{
    if (!m_config)
        return false;
    bool written = m_config->Write(Key(kLanguageKey), static_cast<long>(m_language));
    written = m_config->Write(Key(kLoadAllLanguagesKey), m_loadAllLanguages) && written;
    written = m_config->Write(Key(kLoadPlayingHistoriesKey), m_loadPlayingHistories) && written;
    written = m_config->Write(Key(kLoadNonPlayingHistoriesKey), m_loadNonPlayingHistories) && written;
    written = m_config->Write(Key(kUserDataFolderKey), m_userDataFolder) && written;
    // The configuration folder may not exist yet on a fresh account.
    wxFileName::Mkdir(wxFileName(GetPreferencesFile()).GetPath(), 0700, wxPATH_MKDIR_FULL);
    wxLogNull quiet;
    return m_config->Flush() && written;
}

void EditorSettings::Close()
{
    if (!m_config)
        return;
    Save();
    m_config.reset();
}

wxString EditorSettings::GetDefaultUserDataFolder()
{
    wxFileName folder = wxFileName::DirName(wxStandardPaths::Get().GetDocumentsDir());
    folder.AppendDir(GetMakerName());
    folder.AppendDir(GetGameName());
    return folder.GetFullPath();
}

wxString EditorSettings::GetPreferencesFile()
{
    UseDesktopFileLayout();
    return wxFileConfig::GetLocalFileName(GetConfigApplicationName(), kConfigStyle);
}
