#ifndef VEX_EDITOR_EDITORSETTINGS_H
#define VEX_EDITOR_EDITORSETTINGS_H

#include <wx/string.h>

#include <cstdint>
#include <memory>

class wxFileConfig;

// The user's preferences: interface language, the three load options and
// the user data folder. Read from the preferences file on construction
// (a missing or unreadable key takes its default), written by Save.
// The file lies in the user's XDG configuration folder. A file that cannot
// be read whole (not a configuration, a NUL byte in it, larger than
// kMaxPreferencesBytes, not a regular file, not readable) gives every
// preference its default, and the reason stays for the start-up to tell
// the user; the next save writes it anew.
class EditorSettings
{
public:
    EditorSettings();
    // Saves and closes the file when Close has not.
    ~EditorSettings();

    EditorSettings(const EditorSettings&) = delete;
    EditorSettings& operator=(const EditorSettings&) = delete;

    // The one settings object, read on the first call.
    static EditorSettings& Get();

    // A language number as stored: 0 (the system's language), 53 (Danish),
    // 56 (English) or 121 (Korean).
    int32_t GetLanguage() const { return m_language; }
    void SetLanguage(int32_t language) { m_language = language; }
    bool GetLoadAllLanguages() const { return m_loadAllLanguages; }
    void SetLoadAllLanguages(bool load) { m_loadAllLanguages = load; }
    bool GetLoadPlayingHistories() const { return m_loadPlayingHistories; }
    void SetLoadPlayingHistories(bool load) { m_loadPlayingHistories = load; }
    bool GetLoadNonPlayingHistories() const { return m_loadNonPlayingHistories; }
    void SetLoadNonPlayingHistories(bool load) { m_loadNonPlayingHistories = load; }
    const wxString& GetUserDataFolder() const { return m_userDataFolder; }
    void SetUserDataFolder(const wxString& folder) { m_userDataFolder = folder; }

    // A preferences file is a few lines: anything larger is not read.
    static constexpr long long kMaxPreferencesBytes = 1024 * 1024;

    // Why the preferences file could not be read, once: empty after the
    // first call, and when it was read or there was none.
    wxString TakeReadFailure();

    // Writes all five keys to the file, through a temporary file (owner
    // read and write only) renamed over it; false when it could not be
    // written, or after Close. A failed write leaves the old file whole and
    // no temporary file behind.
    bool Save();
    // Why the last Save could not write the file; empty after one that did.
    const wxString& GetWriteFailure() const { return m_writeFailure; }
    // Saves, then lets the file go; the values stay readable. The
    // application calls it at exit, before the toolkit cleans up.
    void Close();

    // The documents folder, then "Corvelle" and "Talvane 2008", ending with
    // a separator. Not created here.
    static wxString GetDefaultUserDataFolder();
    // The per-user preferences file.
    static wxString GetPreferencesFile();

private:
    int32_t m_language = 0;
    bool m_loadAllLanguages = true;
    bool m_loadPlayingHistories = false;
    bool m_loadNonPlayingHistories = false;
    wxString m_userDataFolder;
    wxString m_readFailure;
    wxString m_writeFailure;
    std::unique_ptr<wxFileConfig> m_config;
};

#endif
