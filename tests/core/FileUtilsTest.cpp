/*
 * Tests the file services on real folders: permissions, names made fit for a folder, making
 * folders, finding the user's folders and copying. Each test that touches files works in its own
 * TempFolder and reads the outcome back through modes, bytes or a folder snapshot. Modes depend on
 * the umask of the process, so tests that compare them first hold an Umask. Where failures must
 * stay silent, a LogCounter is put in place just before them.
 */
#include "core/FileUtils.h"

#include "support/ChildProcess.h"
#include "support/FolderSnapshot.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

// The permission bits of path itself, as lstat does not follow a link. A path that cannot be
// examined gives 0, which matches none of the modes expected here.
unsigned ModeOf(const std::string& path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// DirName takes the whole path as a folder; a plain wxFileName would take the last part for a file
// name.
wxFileName Folder(const std::string& path)
{
    return wxFileName::DirName(wxString::FromUTF8(path));
}

// Counts what the toolkit's log is told while it lives: the file services
// answer false and tell nothing.
class LogCounter : public wxLog
{
public:
    // SetActiveTarget returns the target it replaces. The destructor must put that one back, since
    // this object lives on the stack and the log would otherwise keep a pointer to it.
    LogCounter()
        : m_previous(wxLog::SetActiveTarget(this))
    {
    }
    ~LogCounter() override { wxLog::SetActiveTarget(m_previous); }

    int messages = 0;

protected:
    void DoLogRecord(wxLogLevel, const wxString&, const wxLogRecordInfo&) override { ++messages; }

private:
    wxLog* m_previous;
};

// Sets the umask for one test so that requested modes show unchanged.
class Umask
{
public:
    // umask sets the new mask and returns the old one in the same call. It holds for the whole
    // process, so the destructor restores it for later tests.
    explicit Umask(mode_t mask) : m_saved(::umask(mask)) {}
    ~Umask() { ::umask(m_saved); }

private:
    mode_t m_saved;
};

} // namespace

TEST(FileUtils, ReadOnlyAndMakeWritable)
{
    Umask mask(0);
    TempFolder temp;
    const std::string file = temp / "people_db.dat";
    ASSERT_TRUE(WriteFileBytes(file, {1, 2, 3}));

    EXPECT_FALSE(IsFileReadOnly(wxString::FromUTF8(temp / "missing.dat"))) << "a missing file counts as writable";
    // A missing file is not read-only, yet making it writable still fails: there is nothing to
    // change.
    EXPECT_FALSE(MakeFileWritable(wxString::FromUTF8(temp / "missing.dat")));

    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    EXPECT_TRUE(IsFileReadOnly(wxString::FromUTF8(file)));
    EXPECT_TRUE(MakeFileWritable(wxString::FromUTF8(file)));
    EXPECT_EQ(ModeOf(file), 0644u);
    EXPECT_FALSE(IsFileReadOnly(wxString::FromUTF8(file)));

    ASSERT_EQ(::chmod(file.c_str(), 0500), 0);
    EXPECT_TRUE(MakeFileWritable(wxString::FromUTF8(file)));
    EXPECT_EQ(ModeOf(file), 0700u) << "only the owner-write bit is added";
}

TEST(FileUtils, ReplaceInvalidFileNameChars)
{
    // Each refused character becomes one underscore, so nine of them give nine and the length
    // never changes. Letters outside ASCII stay as they are.
    const std::vector<std::pair<wxString, wxString>> cases = {
        {"My DB: 2008/09 rev?*", "My DB_ 2008_09 rev__"},
        {":/\\\"*?<>|", "_________"},
        {L"K\u00F8benhavn 2008", L"K\u00F8benhavn 2008"},
        {"", ""},
    };
    for (const auto& c : cases) {
        wxString text = c.first;
        ReplaceInvalidFileNameChars(text);
        EXPECT_EQ(text, c.second);
        EXPECT_EQ(text.length(), c.first.length());
    }
}

TEST(FileUtils, DatabaseFolderName)
{
    // Invalid characters turn into underscores, leading dots go, and so do trailing dots and
    // spaces, but a leading space stays: ". a ." becomes " a". An underscore put in for a
    // character counts as part of the name, so "?." leaves "_" and is accepted.
    const std::vector<std::pair<wxString, wxString>> accepted = {
        {"My DB: 2008/09 rev?*", "My DB_ 2008_09 rev__"},
        {"/", "_"},
        {"..db", "db"},
        {". a .", " a"},
        {"...hidden", "hidden"},
        {"trailing. . ", "trailing"},
        {" leading space", " leading space"},
        {"in.the..middle", "in.the..middle"},
        {"?.", "_"},
        {L"\u00C6r\u00F8 update", L"\u00C6r\u00F8 update"},
        {wxString('x', kMaxFolderNameBytes), wxString('x', kMaxFolderNameBytes)},
        // Cut to the limit by the trailing dots it drops.
        {wxString('x', kMaxFolderNameBytes) + "..", wxString('x', kMaxFolderNameBytes)},
    };
    for (const auto& c : accepted) {
        wxString folder;
        EXPECT_TRUE(DatabaseFolderName(c.first, folder)) << c.first;
        EXPECT_EQ(folder, c.second);
    }
    // Three kinds of name are refused: those with nothing left once dots and spaces are dropped,
    // those holding a control character, including 0x7F and 0x85, and those still too long after
    // the trimming.
    const std::vector<wxString> refused = {
        "", ".", "..", "...", " ", "  ", " . ", ". .", "a\tb", "line\nbreak", "bell\a", wxString("nul") + wxUniChar(0),
        "del\x7F", wxString("c1") + wxUniChar(0x85), ". ..", " . . ",
        wxString('x', kMaxFolderNameBytes + 1),
        // Two bytes a letter in UTF-8: 126 of them are 252 bytes.
        wxString(wxUniChar(0xE6), 126),
    };
    for (const auto& name : refused) {
        // Starts filled so that the check below proves a refusal empties the result and does not
        // just leave it alone.
        wxString folder = "stale";
        EXPECT_FALSE(DatabaseFolderName(name, folder)) << name;
        EXPECT_TRUE(folder.empty());
    }
}

TEST(FileUtils, MakeFolderMakesParentsWithMode0755)
{
    // With no umask, the 0755 seen below must come from MakeFolder itself and not from bits the
    // mask took away.
    Umask mask(0);
    TempFolder temp;
    const std::string deep = temp / "db/My DB/edt";
    EXPECT_TRUE(MakeFolder(wxString::FromUTF8(deep)));
    EXPECT_EQ(ModeOf(temp / "db"), 0755u);
    EXPECT_EQ(ModeOf(deep), 0755u);
    EXPECT_TRUE(MakeFolder(wxString::FromUTF8(deep))) << "an existing folder is fine";
    EXPECT_FALSE(MakeFolder(wxString()));
    ASSERT_TRUE(WriteFileBytes(temp / "file", {1}));
    LogCounter log;
    EXPECT_FALSE(MakeFolder(wxString::FromUTF8(temp / "file/edt"))) << "a file stands on the way";
    EXPECT_EQ(log.messages, 0);
}

TEST(FileUtils, SpecialFoldersExistOrAreEmpty)
{
    // What these folders are depends on the machine, so only the promise is checked: an answer
    // that is not empty names an existing folder.
    for (const wxString& folder : {GetDocumentsFolder(), GetSharedUserDataFolder()})
        EXPECT_TRUE(folder.empty() || wxDirExists(folder)) << folder;

    TempFolder temp;
    const std::string docs = temp.MakeFolder("Papers");
    const std::string userDirs = "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n";
    ASSERT_TRUE(WriteFileBytes(temp.MakeFolder("config") + "/user-dirs.dirs",
        std::vector<uint8_t>(userDirs.begin(), userDirs.end())));
    // Copied into a wxString because wxGetenv answers a pointer into the environment, which
    // changes below. Both variables belong to the whole process, so they are put back before the
    // test ends.
    const wxString savedHome = wxGetenv("HOME");
    wxString savedXdg;
    // An unset variable and an empty one are different states, so the flag decides between setting
    // it again and unsetting it.
    const bool hadXdg = wxGetEnv("XDG_CONFIG_HOME", &savedXdg);
    wxSetEnv("HOME", wxString::FromUTF8(temp.Path()));
    wxSetEnv("XDG_CONFIG_HOME", wxString::FromUTF8(temp / "config"));
    EXPECT_EQ(GetDocumentsFolder(), wxString::FromUTF8(docs));
    wxSetEnv("HOME", savedHome);
    if (hadXdg)
        wxSetEnv("XDG_CONFIG_HOME", savedXdg);
    else
        wxUnsetEnv("XDG_CONFIG_HOME");
}

TEST(FileUtils, CopyFileMakeWritable)
{
    Umask mask(0);
    TempFolder temp;
    const std::string source = temp.MakeFolder("source");
    const std::string target = temp.MakeFolder("target");
    ASSERT_TRUE(WriteFileBytes(source + "/lang_db.dat", {9, 8, 7}));
    ASSERT_EQ(::chmod((source + "/lang_db.dat").c_str(), 0444), 0);
    ASSERT_TRUE(WriteFileBytes(target + "/lang_db.dat", {1}));

    EXPECT_TRUE(CopyFileMakeWritable(Folder(source), Folder(target), "lang_db.dat", false));
    EXPECT_EQ(ReadFileBytes(target + "/lang_db.dat"), (std::vector<uint8_t>{9, 8, 7}));
    EXPECT_EQ(ModeOf(target + "/lang_db.dat"), 0444u) << "the source's permissions come along";

    // The copy above left the target with mode 0444, so this call also has to replace a read-only
    // file. Adding the owner-write bit then gives 0644.
    EXPECT_TRUE(CopyFileMakeWritable(Folder(source), Folder(target), "lang_db.dat", true));
    EXPECT_EQ(ModeOf(target + "/lang_db.dat"), 0644u);

    LogCounter log;
    EXPECT_FALSE(CopyFileMakeWritable(Folder(source), Folder(target), "missing.dat", true));
    EXPECT_FALSE(CopyFileMakeWritable(Folder(source), Folder(temp / "nowhere"), "lang_db.dat", true));
    // A pipe is no file to copy: refused at once, not waited on.
    ASSERT_EQ(::mkfifo((source + "/pl_hist_dt.dat").c_str(), 0644), 0);
    // Opening a pipe with no writer would block, so the call runs in a child with an alarm. If it
    // hangs, SIGALRM ends the child after ten seconds and exited is false, while the test program
    // goes on. Code 0 means the copy was refused.
    const ChildResult child = RunInChild([&](std::string&) {
        ::alarm(10);
        return CopyFileMakeWritable(Folder(source), Folder(target), "pl_hist_dt.dat", true) ? 1 : 0;
    });
    EXPECT_TRUE(child.exited && child.code == 0) << "signal " << child.signal;
    EXPECT_EQ(log.messages, 0);
}

TEST(FileUtils, CopyFolderFilesCopiesRegularFilesOnly)
{
    Umask mask(0);
    TempFolder temp;
    const std::string source = temp.MakeFolder("source/edt");
    temp.MakeFolder("source/edt/sub");
    const std::string outside = temp.MakeFolder("outside");
    const std::string target = temp.MakeFolder("target");
    ASSERT_TRUE(WriteFileBytes(source + "/top.edt", {1}));
    ASSERT_TRUE(WriteFileBytes(source + "/sub/a.edt", {2}));
    ASSERT_TRUE(WriteFileBytes(source + "/notes.txt", {3}));
    ASSERT_TRUE(WriteFileBytes(source + "/.hidden.edt", {4}));
    ASSERT_TRUE(WriteFileBytes(outside + "/secret.edt", {5}));
    ASSERT_EQ(::chmod((source + "/top.edt").c_str(), 0444), 0);
    // The links and the pipe carry names that fit the pattern or lead to one that does, so only
    // their type can keep them out of the target.
    ASSERT_EQ(::symlink((outside + "/secret.edt").c_str(), (source + "/link.edt").c_str()), 0);
    ASSERT_EQ(::symlink(outside.c_str(), (source + "/linkdir").c_str()), 0);
    ASSERT_EQ(::mkfifo((source + "/pipe.edt").c_str(), 0644), 0);

    EXPECT_TRUE(CopyFolderFiles(Folder(source), Folder(target), "*.xyz", true));
    EXPECT_TRUE(TakeSnapshot(target).empty()) << "nothing matched, nothing copied";

    EXPECT_TRUE(CopyFolderFiles(Folder(source), Folder(target), "*.edt", false));
    // Of all the entries only top.edt qualifies: notes.txt does not fit the pattern, .hidden.edt
    // is passed over, and a.edt lies in a subfolder. Its mode goes from 0444 to 0644, so copies
    // are made writable here without being asked.
    FolderSnapshot expected;
    expected["top.edt"] = FolderEntry{'f', 0644, {1}};
    EXPECT_TRUE(SameSnapshot(expected, TakeSnapshot(target)));

    EXPECT_TRUE(CopyFolderFiles(Folder(source), Folder(target), "*.edt", true));
    // With subfolders included, sub/a.edt lands directly in the target and no sub folder is made
    // there. Its mode is 0666 because it was created with no umask. secret.edt stays out, so the
    // linked folder was not entered.
    expected["a.edt"] = FolderEntry{'f', 0666, {2}};
    EXPECT_TRUE(SameSnapshot(expected, TakeSnapshot(target)));

    EXPECT_TRUE(CopyFolderFiles(Folder(temp / "source/lnc"), Folder(target), "*.lnc", true))
        << "a missing source folder holds nothing to copy";
    LogCounter log;
    // Unlike a missing source, a missing target is a failure: the folder is not created for the
    // copy.
    EXPECT_FALSE(CopyFolderFiles(Folder(source), Folder(temp / "nowhere"), "*.edt", true));
    EXPECT_EQ(log.messages, 0);
}
