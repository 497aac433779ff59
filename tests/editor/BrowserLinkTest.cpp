/*
 * Checks which addresses may go to the web browser and that those arrive there unchanged.
 * FakeBrowser stands in for the system's opener and turns a started browser into a log file, which
 * the tests read back. The tests go from the address check alone, through OpenInBrowser, to a link
 * clicked in an EditorHtml page.
 */
#include "editor/base/BrowserLink.h"
#include "editor/help/EditorHtml.h"
#include "gui/GuiTestHelpers.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <sys/stat.h>

namespace {
// Puts a fake xdg-open first on PATH that writes each argument it was given
// on a line of its own, then a line "end".
class FakeBrowser
{
public:
    // The old PATH is kept for the destructor to restore, so the object has to live until the test
    // has read its log.
    FakeBrowser()
    {
        wxGetEnv(wxS("PATH"), &m_path);
        const std::string bin = m_folder.MakeFolder("bin");
        const std::string script = bin + "/xdg-open";
        // The script writes to a temporary name and renames it at the end. The log therefore
        // appears complete, and Arguments, which waits only for the file to exist, cannot read
        // half of it.
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << Log()
                              << ".tmp\"\necho end >> \"" << Log() << ".tmp\"\nmv \"" << Log() << ".tmp\" \""
                              << Log() << "\"\n";
        ::chmod(script.c_str(), 0755);
        // The old PATH stays behind the fake's folder because the script itself needs mv from it.
        wxSetEnv(wxS("PATH"), wxString::FromUTF8(bin) + wxS(":") + m_path);
    }
    ~FakeBrowser() { wxSetEnv(wxS("PATH"), m_path); }

    std::string Log() const { return m_folder / "arguments"; }

    // The lines written by the fake, waiting for it to end; empty when it
    // was never started.
    std::string Arguments(bool expectStarted) const
    {
        // Gives up after 500 rounds. When no start is expected it reads at once, and a log that
        // does not exist yields an empty string.
        for (int i = 0; expectStarted && i < 500 && !PathExists(Log()); ++i) {
            FlushEvents();
        }
        std::ifstream in(Log());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string Folder() const { return m_folder.Path(); }

private:
    TempFolder m_folder;
    wxString m_path;
};
}

TEST(BrowserLinkTest, OnlyAbsoluteWebAddressesAreBrowsable)
{
    // The scheme is matched without regard to case, a host is required, and a space or control
    // character refuses the whole address. A web address behind "-e " is refused too, as a program
    // could take it for an option.
    const struct
    {
        const char* address;
        bool browsable;
    } cases[] = {
        { "https://forum.quillhaven.example/", true },
        { "http://forum.quillhaven.example/topic?id=3&x=$(id)", true },
        { "HTTPS://Forum.Example/Path", true },
        { "file:///etc/passwd", false },
        { "javascript:alert(1)", false },
        { "mailto:someone@example.org", false },
        { "ftp://files.example/", false },
        { "forum.quillhaven.example", false },
        { "/usr/bin/xterm", false },
        { "-e https://x.example/", false },
        { "http://", false },
        { "https:///no-host", false },
        { "https://x.example/a b", false },
        { "https://x.example/\nsecond", false },
        { "https://x.example/\t", false },
        { "", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsBrowsableLink(wxString::FromUTF8(c.address)), c.browsable) << c.address;
}

TEST(BrowserLinkTest, AWebAddressReachesTheBrowserAsOneUntouchedArgument)
{
    FakeBrowser browser;
    const std::string marker = browser.Folder() + "/shell-ran";
    // ${IFS} expands to white space in a shell, so the address holds no literal space and passes
    // the check, yet a shell that evaluated it would create the marker file.
    const std::string address
        = "https://x.example/a?q=1&r=$(touch${IFS}" + marker + ");`touch${IFS}" + marker + "`|x";
    EXPECT_TRUE(OpenInBrowser(wxString::FromUTF8(address)));
    // One line before "end" means one argument; an address split in two would give two lines.
    EXPECT_EQ(browser.Arguments(true), address + "\nend\n");
    EXPECT_FALSE(PathExists(marker));
}

TEST(BrowserLinkTest, OtherAddressesNeverStartTheBrowser)
{
    FakeBrowser browser;
    wxLogNull quiet;
    for (const char* address : { "file:///etc/passwd", "--help", "javascript:x", "https://x.example/a b" })
        EXPECT_FALSE(OpenInBrowser(wxString::FromUTF8(address))) << address;
    EXPECT_EQ(browser.Arguments(false), "");
}

TEST(BrowserLinkTest, AClickedLinkOpensInTheBrowserAndThePageStays)
{
    FakeBrowser browser;
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("help"));
    auto* view = new EditorHtml;
    ASSERT_TRUE(view->Create(frame, wxID_ANY));
    view->SetPage(wxS("<html><body><p>Visit <a href=\"https://forum.quillhaven.example/\">the forum</a></p>"
                      "</body></html>"));
    const wxString before = view->ToText();

    view->OnLinkClicked(wxHtmlLinkInfo(wxS("https://forum.quillhaven.example/")));
    EXPECT_EQ(browser.Arguments(true), "https://forum.quillhaven.example/\nend\n");
    EXPECT_EQ(view->ToText(), before);
    // The page was set from a string, so an opened page would appear here only if the click had
    // loaded one.
    EXPECT_TRUE(view->GetOpenedPage().empty());
    DestroyTopLevelWindows();
}
