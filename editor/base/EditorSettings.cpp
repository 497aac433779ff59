#include "editor/base/EditorSettings.h"

#include "core/EditorIdentity.h"
#include "core/FailureText.h"
#include "core/OpenForReading.h"
#include "core/UniqueFd.h"

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/stdpaths.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
const wxChar kLanguageKey[] = wxS("Language");
const wxChar kLoadAllLanguagesKey[] = wxS("Load All Languages");
const wxChar kLoadPlayingHistoriesKey[] = wxS("Load Playing Histories");
const wxChar kLoadNonPlayingHistoriesKey[] = wxS("Load Non Playing Histories");
const wxChar kUserDataFolderKey[] = wxS("User Data Folder");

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

// Notes whether the configuration's parser logged an error, showing nothing.
class ParserErrors : public wxLog
{
public:
    // Logging is turned on for the parser even inside a wxLogNull.
    ParserErrors()
        : m_previous(wxLog::SetActiveTarget(this))
        , m_wasEnabled(wxLog::EnableLogging(true))
    {
    }
    ~ParserErrors() override
    {
        wxLog::EnableLogging(m_wasEnabled);
        wxLog::SetActiveTarget(m_previous);
    }

    ParserErrors(const ParserErrors&) = delete;
    ParserErrors& operator=(const ParserErrors&) = delete;

    bool Any() const { return m_any; }

protected:
    void DoLogRecord(wxLogLevel level, const wxString&, const wxLogRecordInfo&) override
    {
        m_any = m_any || level <= wxLOG_Error;
    }

private:
    wxLog* m_previous;
    bool m_wasEnabled;
    bool m_any = false;
};

// The preferences file's bytes, when it is a regular file of at most
// kMaxPreferencesBytes; empty and no failure when there is none. A pipe or
// a device in its place is not waited for, and a huge file is not read.
std::vector<char> ReadPreferencesBytes(const wxString& path, wxString& failure)
{
    std::vector<char> bytes;
    bool notRegular = false;
    UniqueFd file(vex::OpenForReading(path.fn_str(), notRegular));
    if (!file.IsOpen()) {
        if (notRegular)
            failure = _("it is not a regular file");
        else if (errno != ENOENT)
            failure = vex::SystemErrorText(errno);
        return bytes;
    }
    struct stat info;
    if (::fstat(file.Get(), &info) != 0) {
        failure = vex::SystemErrorText(errno);
        return bytes;
    }
    if (info.st_size > EditorSettings::kMaxPreferencesBytes) {
        failure = wxString::Format(_("it is larger than a preferences file can be (%lld bytes)"),
            static_cast<long long>(info.st_size));
        return bytes;
    }
    // One byte more than the limit shows a file that grew meanwhile.
    bytes.resize(static_cast<size_t>(EditorSettings::kMaxPreferencesBytes) + 1);
    size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t count = ::read(file.Get(), bytes.data() + got, bytes.size() - got);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            failure = vex::SystemErrorText(errno);
            return std::vector<char>();
        }
        if (count == 0)
            break;
        got += static_cast<size_t>(count);
    }
    if (got > static_cast<size_t>(EditorSettings::kMaxPreferencesBytes)) {
        failure = _("it is larger than a preferences file can be");
        return std::vector<char>();
    }
    bytes.resize(got);
    return bytes;
}

// Writes bytes to a new file beside path, readable and writable by its
// owner only, and renames it over path. Whatever fails, no temporary file
// is left behind; answers why it failed, empty when it did not.
wxString ReplacePreferencesFile(const wxString& path, const std::vector<char>& bytes)
{
    const wxFileName name(path);
    const wxCharBuffer target = path.fn_str();
    const wxCharBuffer stem = wxFileName(name.GetPath(), name.GetName()).GetFullPath().fn_str();
    if (target.data() == nullptr || stem.data() == nullptr)
        return vex::SystemErrorText(EILSEQ);
    std::string temporary = std::string(stem.data()) + "XXXXXX";
    UniqueFd file(::mkstemp(temporary.data()));
    if (!file.IsOpen())
        return vex::SystemErrorText(errno);
    // mkstemp makes it 0600 already; said again, since the file replaced
    // may have had any mode, and one its owner cannot read would be
    // unreadable at the next start.
    int error = ::fchmod(file.Get(), S_IRUSR | S_IWUSR) == 0 ? 0 : errno;
    for (size_t done = 0; error == 0 && done < bytes.size();) {
        const ssize_t count = ::write(file.Get(), bytes.data() + done, bytes.size() - done);
        if (count > 0)
            done += static_cast<size_t>(count);
        else if (count == 0 || errno != EINTR)
            error = count == 0 ? EIO : errno;
    }
    if (error == 0 && ::fsync(file.Get()) != 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), target.data()) != 0)
        error = errno;
    if (error == 0)
        return wxString();
    ::unlink(temporary.c_str());
    return vex::SystemErrorText(error);
}
}

EditorSettings::EditorSettings()
{
    UseDesktopFileLayout();
    const std::vector<char> bytes = ReadPreferencesBytes(GetPreferencesFile(), m_readFailure);
    // The configuration's parser takes a NUL byte for the end of the text
    // and would read half a file as a whole one.
    if (m_readFailure.empty() && std::find(bytes.begin(), bytes.end(), '\0') != bytes.end())
        m_readFailure = _("it is not a valid preferences file");
    if (m_readFailure.empty()) {
        wxMemoryInputStream text(bytes.empty() ? "" : bytes.data(), bytes.size());
        ParserErrors errors;
        m_config = std::make_unique<wxFileConfig>(text);
        if (errors.Any())
            m_readFailure = _("it is not a valid preferences file");
    }
    // A file that could not be read counts for nothing, not half: the
    // defaults, and the next save writes it anew.
    if (!m_readFailure.empty()) {
        wxMemoryInputStream nothing("", 0);
        m_config = std::make_unique<wxFileConfig>(nothing);
    }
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
    m_writeFailure.clear();
    if (!m_config)
        return false;
    bool written = m_config->Write(Key(kLanguageKey), static_cast<long>(m_language));
    written = m_config->Write(Key(kLoadAllLanguagesKey), m_loadAllLanguages) && written;
    written = m_config->Write(Key(kLoadPlayingHistoriesKey), m_loadPlayingHistories) && written;
    written = m_config->Write(Key(kLoadNonPlayingHistoriesKey), m_loadNonPlayingHistories) && written;
    written = m_config->Write(Key(kUserDataFolderKey), m_userDataFolder) && written;
    if (!written)
        return false;
    wxMemoryOutputStream text;
    if (!m_config->Save(text)) {
        m_writeFailure = vex::SystemErrorText(EIO);
        return false;
    }
    // The configuration folder may not exist yet on a fresh account.
    const wxString path = GetPreferencesFile();
    wxLogNull quiet;
    wxFileName::Mkdir(wxFileName(path).GetPath(), 0700, wxPATH_MKDIR_FULL);
    // Through a temporary file renamed over it: a failed write leaves the
    // old file whole.
    std::vector<char> bytes(static_cast<size_t>(text.GetLength()));
    text.CopyTo(bytes.data(), bytes.size());
    m_writeFailure = ReplacePreferencesFile(path, bytes);
    return m_writeFailure.empty();
}

wxString EditorSettings::TakeReadFailure()
{
    wxString failure;
    failure.swap(m_readFailure);
    return failure;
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
    return wxFileConfig::GetLocalFileName(GetConfigApplicationName(), wxCONFIG_USE_LOCAL_FILE);
}
