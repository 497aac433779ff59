/*
 * Checks the panel that shows the editor's own pages: which page a section code selects, and which
 * record the panel agrees to keep. The page is read back through the HTML window and the record's
 * name through the first notebook tab, both looked up by their XRC names.
 */
#include "editor/help/EditorPanel.h"
#include "core/EditorRecord.h"
#include "gui/EditorDataFixture.h"
#include "support/TestRecord.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/html/htmlwin.h>
#include <wx/notebook.h>
#include <wx/xrc/xmlres.h>

namespace {
class EditorPanelTest : public EditorDataFixture
{
protected:
    // The order matters: the base prepares the data folder, LoadResources reads it, and only then
    // can the panel find its XRC layout.
    void SetUp() override
    {
        EditorDataFixture::SetUp();
        ASSERT_TRUE(LoadResources());
        m_frame = new wxFrame(nullptr, wxID_ANY, wxS("pages"));
        m_panel = new EditorPanel(m_frame);
        m_help = dynamic_cast<wxHtmlWindow*>(m_panel->FindWindow(XRCID("Help")));
        m_notebook = dynamic_cast<wxNotebook*>(m_panel->FindWindow(XRCID("EditorPanelNotebook")));
        ASSERT_NE(m_help, nullptr);
        ASSERT_NE(m_notebook, nullptr);
    }
    void TearDown() override
    {
        // The panel and its controls are children of the frame and go with it, so the pointers are
        // not deleted one by one.
        m_frame->Destroy();
        EditorDataFixture::TearDown();
    }

    wxFrame* m_frame = nullptr;
    EditorPanel* m_panel = nullptr;
    wxHtmlWindow* m_help = nullptr;
    wxNotebook* m_notebook = nullptr;
};
}

TEST_F(EditorPanelTest, EachSectionShowsItsPageAndAnyOtherTheAboutPage)
{
    // The first four codes have a page of their own. The null code and "clbd" have none and fall
    // back to the About page; each follows a different page or a fallback, so "clbd" alone would
    // not show a page change.
    const struct
    {
        uint32_t section;
        const wchar_t* title;
    } cases[] = { { vex::FourCC("edta"), L"About the Editor" }, { vex::FourCC("edth"), L"Introduction" },
        { vex::FourCC("edtd"), L"Disclaimer" }, { vex::FourCC("edtl"), L"Corvelle Legal Notices" },
        { vex::kNullCode, L"About the Editor" }, { vex::FourCC("clbd"), L"About the Editor" } };
    for (const auto& test : cases) {
        m_panel->ShowPage(test.section);
        EXPECT_EQ(m_help->GetOpenedPageTitle().Strip(wxString::both), test.title) << std::hex << test.section;
    }
    EXPECT_EQ(m_panel->GetRecordType(), 2);
    EXPECT_EQ(m_panel->GetPanelId(), vex::kNullCode);
}

TEST_F(EditorPanelTest, OnlyTheEditorRecordIsKeptAndNamesTheFirstTab)
{
    EditorRecord* editor = EditorRecord::Get(wxS("Vex 2008 Data Editor"));
    m_panel->SetRecord(editor);
    EXPECT_EQ(m_panel->GetRecord(), editor);
    EXPECT_EQ(m_notebook->GetPageText(0), wxS("Vex 2008 Data Editor"));

    // This record has a name, so an unchanged tab shows that the name was refused and not merely
    // absent. It lives on the stack and dies before the panel does, so the panel must not keep a
    // pointer to it.
    TestRecord other;
    other.m_name = wxS("Tamsworth");
    other.m_hasName = true;
    m_panel->SetRecord(&other);
    EXPECT_EQ(m_panel->GetRecord(), nullptr);
    EXPECT_EQ(m_notebook->GetPageText(0), wxS("Vex 2008 Data Editor"));

    m_panel->SetRecord(editor);
    // Releasing the record that the panel holds must clear the pointer, so that none is left to a
    // record that is going away.
    m_panel->ReleaseRecord(editor);
    EXPECT_EQ(m_panel->GetRecord(), nullptr);
}
