/*
 * Checks the help view at three points: pages written by the program and set as text, pages loaded
 * by a location relative to the data folder, and creation of the view from an XRC file. The last
 * two need LoadResources to run after their files are added, while the first works on generated
 * HTML alone.
 */
#include "core/FourCC.h"
#include "editor/base/UILanguage.h"
#include "editor/help/EditorHtml.h"
#include "editor/help/HelpPages.h"
#include "gui/EditorDataFixture.h"
#include "gui/GuiTestHelpers.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/xrc/xmlres.h>

namespace {
class EditorHtmlTest : public EditorDataFixture
{
protected:
    // The view is default constructed and then created in a second step, the same order in which
    // XRC builds it. The frame is its parent and deletes it, so callers must not.
    EditorHtml* ShowView()
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("Help"), wxDefaultPosition, wxSize(800, 600));
        auto* view = new EditorHtml;
        EXPECT_TRUE(view->Create(frame, wxID_ANY));
        frame->Show();
        return view;
    }
};
}

TEST_F(EditorHtmlTest, TheAboutPageShowsItsHeadingParagraphsAndForumLink)
{
    EditorHtml* view = ShowView();
    ASSERT_TRUE(view->SetPage(WriteEditorPage(vex::FourCC("edta"), kLanguageEnglish)));
    // The writer puts the title on a line of its own.
    EXPECT_EQ(view->GetOpenedPageTitle().Strip(wxString::both), wxS("About the Editor"));
    // The leading white space goes first, because StartsWith would otherwise fail on the line
    // breaks that come before the heading.
    const wxString text = view->ToText().Strip(wxString::leading);
    EXPECT_TRUE(text.StartsWith(wxS("About the Editor"))) << text;
    EXPECT_TRUE(
        text.Contains(wxS("Vex 2008 Data Editor is a powerful editing tool for the Talvane 2008 database.")))
        << text;
    EXPECT_TRUE(text.Contains(GetEditingForumAddress())) << text;
    EXPECT_FALSE(text.Contains(wxS("<"))) << "every tag was understood";
    TakeScreenshotIfAsked(wxS("help-about"));

    // The page is requested in Korean, yet its title is expected in English.
    ASSERT_TRUE(view->SetPage(WriteEditorPage(vex::FourCC("edtl"), kLanguageKorean)));
    EXPECT_EQ(view->GetOpenedPageTitle().Strip(wxString::both), wxS("Corvelle Legal Notices"));
    TakeScreenshotIfAsked(wxS("help-legal-korean"));
}

TEST_F(EditorHtmlTest, PageLocationsAreRelativeToTheEditorDataFolder)
{
    AddFile("welcome.htm",
        "<html><head><title>Welcome</title></head><body><p>From the data folder</p></body></html>");
    ASSERT_TRUE(LoadResources());
    EditorHtml* view = ShowView();
    EXPECT_TRUE(view->LoadPage(wxS("welcome.htm")));
    // The opened page is reported with its full path, which shows that the relative name was
    // resolved against the data folder and not the current one.
    EXPECT_EQ(view->GetOpenedPage(), DataFolder() + wxS("welcome.htm"));
    EXPECT_TRUE(view->ToText().Contains(wxS("From the data folder")));
}

TEST_F(EditorHtmlTest, AnXrcHtmlWindowOfSubclassEditorHtmlIsOne)
{
    // XRC creates a subclass by its name through the wxWidgets class information, so EditorHtml
    // must stay registered there under this exact name and keep a default constructor.
    AddFile("HelpPanel.xrc",
        "<?xml version=\"1.0\"?>\n<resource version=\"2.5.3.0\">\n"
        "<object class=\"wxPanel\" name=\"HelpPanel\">\n"
        "  <object class=\"wxHtmlWindow\" name=\"Help\" subclass=\"EditorHtml\"/>\n"
        "</object>\n</resource>\n");
    ASSERT_TRUE(LoadResources());
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("Help"));
    wxPanel* panel = wxXmlResource::Get()->LoadPanel(frame, wxS("HelpPanel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(XRCCTRL(*panel, "Help", EditorHtml), nullptr);
}
