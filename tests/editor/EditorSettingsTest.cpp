/*
 * Checks how the preferences are read when an EditorSettings is constructed, changed in memory,
 * and written by Save, Close or the destructor. The tests go through the real file in the
 * configuration folder, often writing it by hand first and reading it back with a second object.
 * Much of the suite is about damage: unreadable content gives the defaults and a reason, and a
 * later save replaces the file. Since an open object also writes when it is destroyed, the scope
 * of each object is part of what a test does.
 */
#include "editor/base/EditorSettings.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// In UTF-8, for the standard streams and the POSIX calls below, which take narrow paths.
std::string PreferencesPath()
{
    return EditorSettings::GetPreferencesFile().utf8_string();
}

// Gives an empty string when the file cannot be opened, so a comparison with the expected text
// fails instead of the read.
std::string ReadPreferences()
{
    std::ifstream in(PreferencesPath());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the whole content. The folder must exist already, since a stream creates none and the
// failure to open would go unnoticed here.
void WritePreferences(const std::string& text)
{
    std::ofstream(PreferencesPath()) << text;
}

// Each test starts without a preferences file and leaves none behind.
class EditorSettingsTest : public ::testing::Test
{
protected:
    // Removes the whole folder that holds the file, not just the file, so XDG_CONFIG_HOME must
    // point to a scratch place when this suite runs. Tests that write the file by hand therefore
    // make the folder first, while Save has to create it itself.
    void SetUp() override
    {
        RemoveFolderTree(wxFileName(EditorSettings::GetPreferencesFile()).GetPath().utf8_string());
    }
    void TearDown() override { SetUp(); }
};
}

TEST_F(EditorSettingsTest, TheFileIsInTheXdgConfigFolder)
{
    wxString configHome;
    ASSERT_TRUE(wxGetEnv(wxS("XDG_CONFIG_HOME"), &configHome));
    EXPECT_EQ(EditorSettings::GetPreferencesFile(), configHome + wxS("/CorvelleLtd.conf"));
}

TEST_F(EditorSettingsTest, AFirstRunHasTheDefaultsAndSavingWritesThemAll)
{
    EditorSettings settings;
    EXPECT_EQ(settings.GetLanguage(), 0);
    EXPECT_TRUE(settings.GetLoadAllLanguages());
    EXPECT_FALSE(settings.GetLoadPlayingHistories());
    EXPECT_FALSE(settings.GetLoadNonPlayingHistories());
    const wxString documents = wxStandardPaths::Get().GetDocumentsDir();
    EXPECT_EQ(settings.GetUserDataFolder(), documents + wxS("/Corvelle/Talvane 2008/"));
    EXPECT_EQ(settings.GetUserDataFolder(), EditorSettings::GetDefaultUserDataFolder());
    EXPECT_FALSE(wxDirExists(settings.GetUserDataFolder())) << "the default folder is not created";
    EXPECT_FALSE(wxFileExists(EditorSettings::GetPreferencesFile())) << "reading writes nothing";

    ASSERT_TRUE(settings.Save());
    // The file form escapes the spaces of names.
    EXPECT_EQ(ReadPreferences(),
        "[Vex\\ 2008\\ Data\\ Editor]\n"
        "Language=0\n"
        "Load\\ All\\ Languages=1\n"
        "Load\\ Playing\\ Histories=0\n"
        "Load\\ Non\\ Playing\\ Histories=0\n"
        "User\\ Data\\ Folder="
            + settings.GetUserDataFolder().utf8_string() + "\n");
}

TEST_F(EditorSettingsTest, EveryValueRoundTrips)
{
    {
        // The values set here differ from the defaults, so one that is lost on the way shows up as
        // its default. The folder has spaces and letters outside ASCII to try the encoding as
        // well.
        EditorSettings settings;
        settings.SetLanguage(121);
        settings.SetLoadAllLanguages(false);
        settings.SetLoadPlayingHistories(true);
        settings.SetLoadNonPlayingHistories(true);
        settings.SetUserDataFolder(wxS("/data/my databases/\u00e6\u00f8\u00e5/"));
        ASSERT_TRUE(settings.Save());
    }
    EditorSettings read;
    EXPECT_EQ(read.GetLanguage(), 121);
    EXPECT_FALSE(read.GetLoadAllLanguages());
    EXPECT_TRUE(read.GetLoadPlayingHistories());
    EXPECT_TRUE(read.GetLoadNonPlayingHistories());
    EXPECT_EQ(read.GetUserDataFolder(), wxS("/data/my databases/\u00e6\u00f8\u00e5/"));
}

TEST_F(EditorSettingsTest, OnlyTheEditorsGroupCountsAndBadValuesTakeTheDefaults)
{
    wxFileName::Mkdir(wxFileName(EditorSettings::GetPreferencesFile()).GetPath(), 0700, wxPATH_MKDIR_FULL);
    // The first key stands before any group and the next two in a foreign one, so none of them
    // counts: Load All Languages stays true and Language is not 53. In the editor's own group
    // "Danish" is no number and gives 0, "maybe" gives false and 7 gives true. Names with
    // unescaped spaces are accepted on reading.
    WritePreferences("Load Playing Histories=1\n"
                     "[Other Editor]\n"
                     "Load All Languages=0\n"
                     "Language=53\n"
                     "[Vex 2008 Data Editor]\n"
                     "Language=Danish\n"
                     "Load Playing Histories=maybe\n"
                     "Load Non Playing Histories=7\n");
    EditorSettings settings;
    EXPECT_EQ(settings.GetLanguage(), 0);
    EXPECT_TRUE(settings.GetLoadAllLanguages());
    EXPECT_FALSE(settings.GetLoadPlayingHistories());
    EXPECT_TRUE(settings.GetLoadNonPlayingHistories()) << "any non-zero number is true";
    EXPECT_EQ(settings.GetUserDataFolder(), EditorSettings::GetDefaultUserDataFolder());
}

TEST_F(EditorSettingsTest, CloseWritesOnceAndLeavesTheValuesReadable)
{
    // Held by a pointer so that the test can destroy it at a chosen point and look at the file
    // afterwards.
    auto settings = std::make_unique<EditorSettings>();
    settings->SetLoadPlayingHistories(true);
    settings->Close();
    EXPECT_TRUE(wxFileExists(EditorSettings::GetPreferencesFile()));
    EXPECT_TRUE(settings->GetLoadPlayingHistories());
    EXPECT_FALSE(settings->Save()) << "nothing is written after Close";

    // With the file removed, a write by the destructor would show as a new file.
    ASSERT_TRUE(wxRemoveFile(EditorSettings::GetPreferencesFile()));
    settings.reset();
    EXPECT_FALSE(wxFileExists(EditorSettings::GetPreferencesFile()))
        << "destroying a closed object writes nothing";
    EXPECT_TRUE(EditorSettings().GetLoadAllLanguages());
}

TEST_F(EditorSettingsTest, DestroyingAnOpenObjectWritesThePreferences)
{
    {
        EditorSettings settings;
        settings.SetLanguage(53);
    }
    EXPECT_EQ(EditorSettings().GetLanguage(), 53);
}

// A file that cannot be read whole counts for nothing: every preference
// takes its default, the reason is kept to be told once, and the next save
// writes the file anew. A huge file is not read at all (this one is sparse:
// reading it would take seconds and hundreds of megabytes).
TEST_F(EditorSettingsTest, AFileThatCannotBeReadGivesTheDefaultsAndIsWrittenAnew)
{
    const std::string path = PreferencesPath();
    // The lambdas put one kind of broken file in place each. A null reason stands for the system's
    // own message, which is looked up when the case runs.
    const struct
    {
        const char* what;
        std::function<void()> make;
        const char* reason;
    } cases[] = {
        { "no configuration", [] { WritePreferences("[Vex 2008 Data Editor]\nLanguage=53\n[broken\n"); },
            "it is not a valid preferences file" },
        { "a key without a value", [] { WritePreferences("[Vex 2008 Data Editor]\nLanguage=53\nLanguage\n"); },
            "it is not a valid preferences file" },
        { "huge",
            [&path] {
                WritePreferences("[Vex 2008 Data Editor]\nLanguage=53\n");
                // 100 << 20 is 104857600, the number of bytes quoted in the expected reason. An
                // ASSERT in a lambda leaves only that lambda, so a failed setup is recorded but
                // the case still goes on.
                ASSERT_EQ(truncate(path.c_str(), 100 << 20), 0);
            },
            "it is larger than a preferences file can be (104857600 bytes)" },
        { "a pipe", [&path] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, "it is not a regular file" },
        // The parser would stop at the NUL and take the rest for missing.
        { "a NUL byte",
            [&path] {
                // The NUL is appended as a character to a std::string, which keeps its length.
                // Inside a plain literal it would end the text, and the part after it would never
                // be written.
                std::ofstream(path) << std::string("[Vex 2008 Data Editor]\nLanguage=53\n") + '\0'
                        + "\nLoad All Languages=0\n";
            },
            "it is not a valid preferences file" },
        // Not missing, and not opened for another reason than its absence.
        { "a loop of links",
            [&path] {
                // Each link names the other, so opening either one fails with ELOOP. The file is
                // neither missing nor readable.
                ASSERT_EQ(symlink((path + ".2").c_str(), path.c_str()), 0);
                ASSERT_EQ(symlink(path.c_str(), (path + ".2").c_str()), 0);
            },
            nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears away what the previous case left, pipes and links included, before the next one
        // is made.
        SetUp();
        wxFileName::Mkdir(wxFileName(EditorSettings::GetPreferencesFile()).GetPath(), 0700, wxPATH_MKDIR_FULL);
        c.make();
        EditorSettings settings;
        EXPECT_EQ(settings.GetLanguage(), 0);
        const wxString reason = c.reason != nullptr ? wxString::FromUTF8(c.reason) : wxSysErrorMsgStr(ELOOP);
        EXPECT_EQ(settings.TakeReadFailure(), reason);
        EXPECT_EQ(settings.TakeReadFailure(), wxString()) << "told once";
        settings.SetLoadPlayingHistories(true);
        // The save must put a new file in place of the old one instead of writing into it: opening
        // a pipe for writing waits for a reader, and the looping links cannot be opened at all.
        ASSERT_TRUE(settings.Save());
        // A second object reads from disk, so the flag it reports comes from the saved file and
        // not from memory.
        EditorSettings read;
        EXPECT_EQ(read.TakeReadFailure(), wxString());
        EXPECT_TRUE(read.GetLoadPlayingHistories());
    }
    // A file of the largest size taken is read.
    SetUp();
    wxFileName::Mkdir(wxFileName(EditorSettings::GetPreferencesFile()).GetPath(), 0700, wxPATH_MKDIR_FULL);
    std::string large = "[Vex 2008 Data Editor]\nLanguage=53\n";
    // Padding to one byte below the limit and adding the newline gives exactly
    // kMaxPreferencesBytes. The padding starts on a line of its own with '#', which makes it a
    // comment and leaves Language=53 intact.
    large.resize(EditorSettings::kMaxPreferencesBytes - 1, '#');
    WritePreferences(large + "\n");
    EditorSettings settings;
    EXPECT_EQ(settings.TakeReadFailure(), wxString());
    EXPECT_EQ(settings.GetLanguage(), 53);
}

// A file its owner cannot read is written anew readable and writable by its
// owner only, so that the next start reads it. Root reads it anyway: there
// only the mode of the file written is looked at.
TEST_F(EditorSettingsTest, AFileTheOwnerCannotReadIsWrittenAnewReadable)
{
    const std::string path = PreferencesPath();
    wxFileName::Mkdir(wxFileName(EditorSettings::GetPreferencesFile()).GetPath(), 0700, wxPATH_MKDIR_FULL);
    WritePreferences("[Vex 2008 Data Editor]\nLanguage=53\n");
    ASSERT_EQ(chmod(path.c_str(), 0), 0);
    EditorSettings settings;
    // Root passes the permission check, so for root no read failure can be expected.
    if (geteuid() != 0) {
        EXPECT_EQ(settings.TakeReadFailure(), wxSysErrorMsgStr(EACCES));
    }
    ASSERT_TRUE(settings.Save());
    struct stat info;
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    // The mask keeps the set-id and sticky bits as well, so the mode must be exactly 0600. The
    // mode 0 of the old file is not carried over.
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EditorSettings read;
    EXPECT_EQ(read.TakeReadFailure(), wxString());
}

// A directory where the file should be: the save says why it failed, every
// time, and leaves no temporary file beside it.
TEST_F(EditorSettingsTest, AFileThatCannotBeWrittenSaysWhyAndLeavesNothingBehind)
{
    const wxString path = EditorSettings::GetPreferencesFile();
    const wxString folder = wxFileName(path).GetPath();
    // Makes a directory at the path of the file itself, not only its parent folder.
    ASSERT_TRUE(wxFileName::Mkdir(path, 0700, wxPATH_MKDIR_FULL));
    EditorSettings settings;
    EXPECT_EQ(settings.TakeReadFailure(), wxS("it is not a regular file"));
    // Repeated because a failed save must neither close the object nor clear its reason; each
    // attempt fails in the same way, with EISDIR for the directory in the way.
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_FALSE(settings.Save()) << attempt;
        EXPECT_EQ(settings.GetWriteFailure(), wxSysErrorMsgStr(EISDIR)) << attempt;
    }
    wxArrayString left;
    // Hidden files are included, since a temporary file may well have a dotted name. The directory
    // at the path is not a file and does not count.
    wxDir::GetAllFiles(folder, &left, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    EXPECT_EQ(left.GetCount(), 0u) << (left.empty() ? wxString() : left[0]);

    // Once the obstacle is gone the same object saves successfully, and the success clears the
    // earlier reason.
    ASSERT_TRUE(wxFileName::Rmdir(path));
    EXPECT_TRUE(settings.Save());
    EXPECT_EQ(settings.GetWriteFailure(), wxString());
}
