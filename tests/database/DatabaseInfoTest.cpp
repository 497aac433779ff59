/*
 * Checks how a DatabaseInfo reads, cleans, writes and deletes the XML description that sits in a
 * database folder and bears the folder's name. The fixture makes a temporary folder "My Edit" and
 * points an entry at it; the tests then put files there by hand and read them, or let the entry
 * write and read its file back with a second entry. Reading and writing share one size limit, and
 * reading also refuses deeply nested elements. A refused read leaves the entry as it was, and a
 * refused write leaves the file as it was. Many tests run a table of named cases, and the name is
 * printed when one fails.
 */
#include "database/DatabaseInfo.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <wx/dir.h>

#include <functional>

#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A missing or unreadable file gives an empty string, so comparing with a text that is not empty
// also proves that the file is there.
std::string ReadText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The temporary stream closes at the end of the statement, so the text is on disk before the next
// call. It writes the string's full length, zero bytes included, which the UTF-16 cases need. A
// failure to open goes unreported.
void WriteText(const std::string& path, const std::string& text)
{
    std::ofstream(path) << text;
}

// Zero times gives an empty string. The space is reserved up front because some cases repeat a tag
// 140,000 times.
std::string Repeated(const std::string& text, size_t times)
{
    std::string repeated;
    repeated.reserve(text.size() * times);
    for (size_t i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

// The text in UTF-16, little-endian after a byte order mark or big-endian
// without one, as the parser tells them apart.
std::string Utf16(const std::string& utf8, bool littleEndian)
{
    const wxString text = wxString::FromUTF8(utf8);
    // Neither converter writes a byte order mark, so the little-endian mark is put in front by
    // hand below.
    const wxCharBuffer units = littleEndian ? text.mb_str(wxMBConvUTF16LE()) : text.mb_str(wxMBConvUTF16BE());
    // The length is passed explicitly because UTF-16 holds zero bytes: "<" is 3C 00 in
    // little-endian, and a string built from the pointer alone would end after one byte.
    return (littleEndian ? std::string("\xFF\xFE") : std::string())
        + std::string(units.data(), units.length());
}

// A database folder "My Edit" in a temporary folder.
class DatabaseInfoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = m_root.MakeFolder("My Edit");
        // The trailing slash marks the path as a folder, so "My Edit" is its last folder and not a
        // file name.
        m_info.SetFolder(wxString::FromUTF8(m_folder) + wxS("/"));
    }
    // Spelled out by hand instead of asked of m_info, so that the naming test has something
    // independent to compare with.
    std::string DescriptionPath() const { return m_folder + "/My Edit.xml"; }
    // Puts a UTF-8 declaration before the body and writes it as it stands, broken or not. The
    // method of the same name on DatabaseInfo writes the entry's own fields instead.
    void WriteDescription(const std::string& body)
    {
        WriteText(DescriptionPath(), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + body);
    }

    TempFolder m_root;
    std::string m_folder;
    DatabaseInfo m_info { false, false };
};
}

TEST_F(DatabaseInfoTest, TheDescriptionFileIsNamedAfterItsFolder)
{
    EXPECT_EQ(m_info.GetFolderName(), wxS("My Edit"));
    EXPECT_EQ(m_info.GetDescriptionFilePath(), wxString::FromUTF8(DescriptionPath()));
}

TEST_F(DatabaseInfoTest, ReadsWhatTheFileSays)
{
    // In the placeholder case the version comes after the name and description that use it, so the
    // reader can fill it in only once all the strings are read.
    const struct
    {
        const char* name;
        std::string body;
        // Falls back to the folder's name, "My Edit", when the file gives no name.
        const char* expectedName;
        // Bracketed notes are cut out. In "a] b [c] d [e" the first "[" pairs with the "]" after
        // it, so "[c]" goes and leaves two blanks; the earlier "]" and the unclosed "[e" stay.
        const char* author;
        // A return element becomes a line break, and the blanks and line ends that indent the XML
        // around it are dropped. "one<return/>" gives just "one", since a break at the end is
        // trimmed.
        const char* description;
        const char* version;
    } cases[] = {
        { "no children", "<properties/>", "My Edit", "", "", "" },
        { "values",
            "<properties><string id=\"name\" value=\"League\"/><string id=\"author\" value=\"Ann\"/>"
            "<string id=\"version\" value=\"2\"/></properties>",
            "League", "Ann", "", "2" },
        { "a name as text with blanks around",
            "<properties><string id=\"name\">  League  </string></properties>", "League", "", "", "" },
        { "a name as a value with blanks around",
            "<properties><string id=\"name\" value=\"  League \"/></properties>", "League", "", "", "" },
        { "an empty value attribute wins over the text",
            "<properties><string id=\"author\" value=\"\">Ann</string></properties>", "My Edit", "", "", "" },
        { "lines", "<properties><string id=\"description\">one<return/>two</string></properties>", "My Edit",
            "", "one\ntwo", "" },
        { "indented lines",
            "<properties><string id=\"description\">\n  one\n  <return/>\n  two\n </string></properties>",
            "My Edit", "", "one\ntwo", "" },
        { "a trailing line break is trimmed",
            "<properties><string id=\"description\">one<return/></string></properties>", "My Edit", "", "one",
            "" },
        { "the version marker and placeholder",
            "<properties><string id=\"name\" value=\"Update ###version_number###\"/><string "
            "id=\"description\">"
            "For [%string#1 - version, eg. 7.0.1] only</string><string id=\"version\" "
            "value=\"7.0.3\"/></properties>",
            "Update 7.0.3", "", "For 7.0.3 only", "7.0.3" },
        { "a bracketed note leaves the blanks around it",
            "<properties><string id=\"author\" value=\"Ann [the translator's note] Lee\"/></properties>",
            "My Edit", "Ann  Lee", "", "" },
        { "a closing bracket before the first opening one stays",
            "<properties><string id=\"author\" value=\"a] b [c] d [e\"/></properties>", "My Edit",
            "a] b  d [e", "", "" },
        { "other elements and ids are skipped, a later id replaces",
            "<properties><other id=\"name\" value=\"X\"/><string value=\"Y\"/><string id=\"\" value=\"Z\"/>"
            "<string id=\"required_version\" value=\"9\"/><string id=\"name\" value=\"A\"/>"
            "<string id=\"name\" value=\"B\"/></properties>",
            "B", "", "", "" },
    };
    for (const auto& test : cases) {
        WriteDescription(test.body);
        // A new entry for each case, so that no field set by an earlier file can pass for one read
        // from this file.
        DatabaseInfo info(false, false);
        info.SetFolder(m_info.GetFolder());
        // True means that the file is a readable description, not that it sets anything: an empty
        // properties element succeeds too.
        ASSERT_TRUE(info.ReadDescription()) << test.name;
        EXPECT_EQ(info.GetName(), wxString::FromUTF8(test.expectedName)) << test.name;
        EXPECT_EQ(info.GetAuthor(), wxString::FromUTF8(test.author)) << test.name;
        EXPECT_EQ(info.GetDescription(), wxString::FromUTF8(test.description)) << test.name;
        EXPECT_EQ(info.GetVersion(), wxString::FromUTF8(test.version)) << test.name;
    }
}

// Each case must be refused as a whole: ReadDescription returns false and the name set beforehand
// is still there.
TEST_F(DatabaseInfoTest, WhatIsNoDescriptionLeavesTheEntryAlone)
{
    const struct
    {
        const char* name;
        // Puts the case's file, or something else, at the description path.
        std::function<void()> make;
    } cases[] = {
        { "no file", [] {} },
        { "a folder in its place", [this] { mkdir(DescriptionPath().c_str(), 0755); } },
        { "not XML", [this] { WriteText(DescriptionPath(), "name=League"); } },
        { "cut short", [this] { WriteDescription("<properties><string id=\"name\" value=\"Le"); } },
        { "another root",
            [this] { WriteDescription("<database><string id=\"name\" value=\"X\"/></database>"); } },
        { "larger than any description",
            [this] {
                WriteDescription("<properties><string id=\"description\">" + std::string(2 << 20, 'x')
                    + "</string></properties>");
            } },
        { "a little larger than the largest description",
            [this] {
                // The 65,536 letters and the markup around them go just past the limit, while the
                // test of accepted files reads 57,000 bytes of description text whole.
                WriteDescription("<properties><string id=\"description\">" + std::string(64 << 10, 'x')
                    + "</string></properties>");
            } },
        // Parsed, its tree would be freed one call per level: 140,000
        // levels in 980,091 bytes ended the program.
        { "140,000 levels",
            [this] {
                WriteDescription(
                    "<properties>" + Repeated("<a>", 140000) + Repeated("</a>", 140000) + "</properties>");
            } },
        // Each of these would be read but for its depth.
        { "5,000 levels within the size",
            [this] {
                // The tags come to 5,000 times seven bytes, 35,000 in all, which is well within
                // the size, so depth alone is the reason to refuse.
                WriteDescription(
                    "<properties>" + Repeated("<a>", 5000) + Repeated("</a>", 5000) + "</properties>");
            } },
        { "levels behind quoted markup",
            [this] {
                // The "/>" and ">" inside the quotes do not end the tag. A depth count that took
                // the quoted "/>" for the end of an empty element would see no nesting here.
                WriteDescription("<properties>" + Repeated("<a b=\"/>\" c='>'>", 2000)
                    + Repeated("</a>", 2000) + "</properties>");
            } },
        { "levels after markup that builds no element",
            [this] {
                // The depth count has to come out of each construct at the right place. If the
                // lone apostrophe in the comment opened a quote, for example, the 2,000 real
                // levels behind it would be hidden.
                WriteDescription("<!DOCTYPE p [<!ENTITY e \"<p>\"><!-- ' -->]><properties><!-- <x> -->"
                                 "<![CDATA[<x>]]><?x <x>?>"
                    + Repeated("<a>", 2000) + Repeated("</a>", 2000) + "</properties>");
            } },
        { "5,000 levels in UTF-16",
            [this] {
                // Written directly, as the helper would put a UTF-8 declaration in front. A search
                // for the bytes of "<a>" finds nothing here, because a zero byte follows each
                // letter.
                WriteText(DescriptionPath(),
                    Utf16("<properties>" + Repeated("<a>", 5000) + Repeated("</a>", 5000) + "</properties>",
                        true));
            } },
        { "5,000 levels in UTF-16 without a byte order mark",
            [this] {
                // The file begins with 00 3C, a big-endian "<", and that is what gives the byte
                // order away when there is no mark.
                WriteText(DescriptionPath(),
                    Utf16("<properties>" + Repeated("<a>", 5000) + Repeated("</a>", 5000) + "</properties>",
                        false));
            } },
    };
    for (const auto& test : cases) {
        // Clears what the case before left. The folder made by the second case would otherwise
        // keep the later files from being written, and they would be refused for the wrong reason.
        RemoveFolderTree(DescriptionPath());
        test.make();
        // Set again for each case, as the entry is shared. A reader that stored values as it went
        // would show here, for example as "X" from the file with another root.
        m_info.SetName(wxS("kept"));
        EXPECT_FALSE(m_info.ReadDescription()) << test.name;
        EXPECT_EQ(m_info.GetName(), wxS("kept")) << test.name;
    }
}

// Markup that builds no element does not count towards the depth, and a
// description as large as texts typed here make it is read whole.
TEST_F(DatabaseInfoTest, ReadsEveryDescriptionWithinItsLimits)
{
    // Each line has 29 characters and a return element of 9, so the text takes 57,000 bytes in the
    // file.
    const std::string longText = Repeated("A line of a long description.<return/>", 1500);
    const struct
    {
        const char* name;
        // The whole file, with no declaration added, so that a case can begin with a document type
        // or be in UTF-16. The second case holds 200 unclosed tags in an entity, a comment, an
        // instruction and a CDATA section, none of which may count as levels.
        std::string file;
        std::string expectedName;
        // Counted in characters after reading, with one for each line break and the last break
        // trimmed. 1,500 lines of 30 less one make 44,999, and 40 times "x" and a break less one
        // make 79.
        size_t descriptionLength;
    } cases[] = {
        { "thousands of siblings",
            "<properties>" + Repeated("<string id=\"x\"/>", 3000)
                + "<string id=\"name\" value=\"Wide\"/></properties>",
            "Wide", 0 },
        { "deep markup in no element",
            "<!DOCTYPE properties [<!ENTITY e \"" + Repeated("<a>", 50)
                + "\"><!-- \" -->]><properties>"
                  "<!--"
                + Repeated("<a>", 50) + "--><?x " + Repeated("<a>", 50)
                + "?>"
                  "<string id=\"name\" value=\""
                + Repeated("&gt;/&gt;", 50)
                + "\"/>"
                  "<string id=\"author\" b='"
                + Repeated(">", 50) + "'><![CDATA[" + Repeated("<a>", 50)
                + "]]></string>"
                  "</properties>",
            Repeated(">/>", 50), 0 },
        { "a long description",
            "<properties><string id=\"name\" value=\"Long\"/><string id=\"description\">" + longText
                + "</string></properties>",
            "Long", 1500 * 30 - 1 },
        { "UTF-16 with a line per element",
            Utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?><properties><string id=\"name\" "
                  "value=\"\xC3\x9Cn\xC3\xAF\"/><string id=\"description\">"
                    + Repeated("x<return/>", 40) + "</string></properties>",
                true),
            "\xC3\x9Cn\xC3\xAF", 79 },
    };
    for (const auto& test : cases) {
        WriteText(DescriptionPath(), test.file);
        DatabaseInfo info(false, false);
        info.SetFolder(m_info.GetFolder());
        ASSERT_TRUE(info.ReadDescription()) << test.name;
        EXPECT_EQ(info.GetName(), wxString::FromUTF8(test.expectedName)) << test.name;
        EXPECT_EQ(info.GetDescription().length(), test.descriptionLength) << test.name;
    }
}

// Compares the file byte for byte, then reads it back. The name keeps its colon and question mark,
// since the file is named after the folder and not after this name.
TEST_F(DatabaseInfoTest, WritesTheFileTheGameReads)
{
    m_info.SetName(wxS("My DB: v2?"));
    m_info.SetAuthor(wxS("Ann & \"Lee\""));
    m_info.SetDescription(wxS("one\ntwo\r\nthree"));
    m_info.SetVersion(wxS("1.1"));
    ASSERT_TRUE(m_info.WriteDescription());
    // Each line break is written as a new line, two blanks and a return element. "\r" and "\n"
    // each count as a break, so "\r\n" gives two return elements with nothing between them.
    EXPECT_EQ(ReadText(DescriptionPath()),
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<properties version=\"1.0\">\n"
        " <string id=\"name\" value=\"My DB: v2?\"/>\n"
        " <string id=\"author\" value=\"Ann &amp; &quot;Lee&quot;\"/>\n"
        " <string id=\"description\">one\n"
        "  <return/>two\n"
        "  <return/>\n"
        "  <return/>three</string>\n"
        " <string id=\"version\" value=\"1.1\"/>\n"
        " <string id=\"required_version\" value=\"8.0.2\"/>\n"
        "</properties>\n");

    DatabaseInfo read(false, false);
    read.SetFolder(m_info.GetFolder());
    ASSERT_TRUE(read.ReadDescription());
    EXPECT_EQ(read.GetName(), m_info.GetName());
    EXPECT_EQ(read.GetAuthor(), m_info.GetAuthor());
    // The indentation is gone again, but "\r\n" has become two "\n", so such a text does not come
    // back unchanged.
    EXPECT_EQ(read.GetDescription(), wxS("one\ntwo\n\nthree"));
    EXPECT_EQ(read.GetVersion(), wxS("1.1"));
}

// The writer keeps to what the reader takes: a description too large to be
// read back is not written, and the file it would have replaced stays.
TEST_F(DatabaseInfoTest, WritesNoDescriptionTooLargeToReadBack)
{
    m_info.SetName(wxS("Kept"));
    ASSERT_TRUE(m_info.WriteDescription());
    const std::string kept = ReadText(DescriptionPath());

    m_info.SetDescription(wxString::FromUTF8(Repeated("A line.\n", 2000)));
    // Each line takes 19 bytes in the file, 7 of text and 12 for its break, so 2,000 lines need
    // about 38,000 and fit.
    ASSERT_TRUE(m_info.WriteDescription());
    DatabaseInfo read(false, false);
    read.SetFolder(m_info.GetFolder());
    ASSERT_TRUE(read.ReadDescription());
    // The text ends in a line break, which the reader trims, so the expected text is trimmed as
    // well.
    EXPECT_EQ(read.GetDescription(), wxString::FromUTF8(Repeated("A line.\n", 2000)).Trim());

    // The accepted write above replaced the first file, so it is put back for the comparison at
    // the end.
    WriteText(DescriptionPath(), kept);
    m_info.SetDescription(wxString::FromUTF8(Repeated("A line.\n", 6000)));
    // The 48,000 characters would fit by themselves, but with their breaks written out they take
    // about 114,000 bytes. The limit must therefore be checked on the finished file and before the
    // old one is touched.
    EXPECT_FALSE(m_info.WriteDescription());
    EXPECT_EQ(ReadText(DescriptionPath()), kept);
}

// A line break pasted from elsewhere or a stray control character makes an
// XML file nobody can read: the entry keeps only what the file can hold.
TEST_F(DatabaseInfoTest, KeepsOnlyWhatTheFileCanHold)
{
    const wxString lone(static_cast<wchar_t>(0xD800));
    // In a one-line field each tab or line break character becomes a blank, so "\r\n" leaves two.
    // A description keeps them and turns a vertical tab or form feed into a line break. The "b"
    // after \x01 stands in a separate literal, as the escape would otherwise take it in as a hex
    // digit.
    const struct
    {
        const char* name;
        wxString typed;
        wxString line; // as a name, author or version
        wxString lines; // as a description
    } cases[] = {
        { "vertical tab and form feed", wxS("one\vtwo\fthree"), wxS("one two three"),
            wxS("one\ntwo\nthree") },
        { "line breaks and a tab", wxS("one\r\ntwo\tthree"), wxS("one  two three"),
            wxS("one\r\ntwo\tthree") },
        { "other control characters", wxString(wxS("a\x01")) + wxS("b\x1F\x7F"), wxS("ab\x7F"), wxS("ab\x7F") },
        { "non-characters and a lone surrogate",
            wxS("a") + wxString(wxUniChar(0xFFFE)) + wxUniChar(0xFFFF) + lone + wxS("b"), wxS("ab"),
            wxS("ab") },
        { "what XML holds stays", wxS("Ünïcødé \u2028 \U0001F600 <&>"), wxS("Ünïcødé \u2028 \U0001F600 <&>"),
            wxS("Ünïcødé \u2028 \U0001F600 <&>") },
    };
    for (const auto& test : cases) {
        m_info.SetName(test.typed);
        m_info.SetAuthor(test.typed);
        m_info.SetDescription(test.typed);
        m_info.SetVersion(test.typed);
        // Checked before writing: the setters do the cleaning, so the entry already shows what the
        // file will hold.
        EXPECT_EQ(m_info.GetName(), test.line) << test.name;
        EXPECT_EQ(m_info.GetAuthor(), test.line) << test.name;
        EXPECT_EQ(m_info.GetDescription(), test.lines) << test.name;
        EXPECT_EQ(m_info.GetVersion(), test.line) << test.name;
        ASSERT_TRUE(m_info.WriteDescription()) << test.name;
        DatabaseInfo read(false, false);
        read.SetFolder(m_info.GetFolder());
        ASSERT_TRUE(read.ReadDescription()) << test.name;
        // The reader trims names and versions at both ends. Trim changes its string in place,
        // hence the copy of the constant case.
        EXPECT_EQ(read.GetName(), wxString(test.line).Trim(true).Trim(false)) << test.name;
        EXPECT_EQ(read.GetVersion(), wxString(test.line).Trim(true).Trim(false)) << test.name;
    }
}

TEST_F(DatabaseInfoTest, ReplacesTheFileWholeOrNotAtAll)
{
    WriteText(DescriptionPath(), "old");
    // A link in the file's place is replaced, and what it points at is
    // left alone.
    const std::string elsewhere = m_root / "elsewhere.xml";
    WriteText(elsewhere, "not mine");
    // The old file has to go first, because symlink fails when the path exists.
    ASSERT_EQ(unlink(DescriptionPath().c_str()), 0);
    ASSERT_EQ(symlink(elsewhere.c_str(), DescriptionPath().c_str()), 0);
    ASSERT_TRUE(m_info.WriteDescription());
    // Opening the path for writing would have followed the link and overwritten this file.
    EXPECT_EQ(ReadText(elsewhere), "not mine");
    struct stat status;
    // lstat looks at the entry itself. stat would follow a link and report a regular file even if
    // the link were still there.
    ASSERT_EQ(lstat(DescriptionPath().c_str(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    // The mode is checked because a file made with mkstemp, for one, starts as 0600 and could not
    // be read by other users.
    EXPECT_EQ(status.st_mode & 0777, 0644u);

    // A folder that went away: the write fails, and leaves nothing behind.
    DatabaseInfo gone(false, false);
    gone.SetFolder(wxString::FromUTF8(m_root / "gone") + wxS("/"));
    EXPECT_FALSE(gone.WriteDescription());
    // The failed write must not create the missing folder either.
    EXPECT_FALSE(PathExists(m_root / "gone"));

    // No temporary file stays beside the description.
    wxArrayString files;
    // Hidden files are listed too, so a leftover whose name starts with a dot would be counted.
    // The link's target lies in the folder above and does not count.
    wxDir::GetAllFiles(wxString::FromUTF8(m_folder), &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    EXPECT_EQ(files.size(), 1u);
}

// Calls DeleteFiles three times on one folder with different things in it, to show that a file it
// does not know keeps itself and its folder in place.
TEST_F(DatabaseInfoTest, DeletesOnlyTheDatabaseFilesAndItsEmptyFolder)
{
    // The ten data files and the description, which are the names that DeleteFiles may remove.
    const char* known[] = { "client_db.dat", "lang_db.dat", "non_pl_hist_dt.dat", "non_pl_hist_id.dat",
        "non_pl_hist_index.dat", "people_db.dat", "pl_hist_dt.dat", "pl_hist_id.dat", "pl_hist_index.dat",
        "server_db.dat", "My Edit.xml" };
    for (const char* name : known)
        WriteText(m_folder + "/" + name, "x");
    WriteText(m_folder + "/notes.txt", "mine");
    m_info.DeleteFiles();
    for (const char* name : known)
        EXPECT_FALSE(PathExists(m_folder + "/" + name)) << name;
    // The note survives, and the folder with it.
    EXPECT_EQ(ReadText(m_folder + "/notes.txt"), "mine");

    // The game's subfolders go when empty; the folder then goes too.
    mkdir((m_folder + "/edt").c_str(), 0755);
    WriteText(m_folder + "/edt/kept.edt", "mine");
    // None of the known files is left by now, so this call also shows that missing files do no
    // harm. The subfolder stays because it holds a file.
    m_info.DeleteFiles();
    EXPECT_TRUE(PathExists(m_folder + "/edt/kept.edt"));
    unlink((m_folder + "/notes.txt").c_str());
    unlink((m_folder + "/edt/kept.edt").c_str());
    mkdir((m_folder + "/lnc").c_str(), 0755);
    WriteText(m_folder + "/server_db.dat", "x");
    // With both foreign files gone, the empty edt and lnc subfolders and the one data file can go,
    // and then nothing keeps the folder itself.
    m_info.DeleteFiles();
    EXPECT_FALSE(PathExists(m_folder));
}
