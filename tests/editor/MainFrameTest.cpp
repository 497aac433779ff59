#include "core/EditorRecord.h"
#include "database/Database.h"
#include "editor/frame/DBRecordListBox.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/RecordPanelCache.h"
#include "editor/frame/SectionPanel.h"
#include "editor/frame/SectionsTreeCtrl.h"
#include "editor/help/EditorPanel.h"
#include "gui/EditorDataFixture.h"
#include "gui/GuiTestHelpers.h"
#include "gui/MainFrameProbe.h"

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/html/htmlwin.h>
#include <wx/menu.h>
#include <wx/splitter.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

namespace {
class MainFrameTest : public EditorDataFixture
{
protected:
    void SetUp() override
    {
        EditorDataFixture::SetUp();
        ASSERT_TRUE(LoadResources());
        Database::Destroy();
        RecordPanelCache::Get().Clear();
        EditorRecord::Get(wxS("Vex 2008 Data Editor"))->SetCurrentSection(vex::kNullCode);
        m_frame = new MainFrame;
        m_frame->Show();
    }
    void TearDown() override
    {
        DestroyTopLevelWindows();
        EditorDataFixture::TearDown();
    }

    MainFrame* m_frame = nullptr;
};

wxString TreeChildren(const SectionsTreeCtrl& tree)
{
    wxString texts = tree.GetItemText(tree.GetRootItem()) + wxS(":");
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree.GetFirstChild(tree.GetRootItem(), cookie); child.IsOk();
         child = tree.GetNextChild(tree.GetRootItem(), cookie))
        texts += wxS(" ") + tree.GetItemText(child);
    return texts;
}
}

TEST_F(MainFrameTest, StartedWithoutADatabaseItShowsTheAboutPageOfTheEditor)
{
    EXPECT_EQ(m_frame->GetTitle(), wxS("Vex 2008 Data Editor v8.0.2 - Vex 2008 Data Editor - About"));
    EXPECT_EQ(TreeChildren(*m_frame->GetSectionsTree()),
        wxS("Vex 2008 Data Editor: About Disclaimer Legal Notices Help"));
    EXPECT_EQ(SelectedSection(*m_frame), wxS("About"));
    EXPECT_NE(dynamic_cast<EditorPanel*>(m_frame->GetSectionPanel()->GetCurrentPanel()), nullptr);
    EXPECT_EQ(m_frame->GetCurrentRecord(), EditorRecord::Get(wxS("Vex 2008 Data Editor")));
    // The editor's pages are never a recent item.
    EXPECT_TRUE(RecentItemLines(*m_frame).empty());
    // At least its old size, within the screen (the size the roomiest
    // section needs: tests/panels/DefaultWindowSizeTest.cpp).
    EXPECT_GE(m_frame->GetSize().x, 900);
    EXPECT_GE(m_frame->GetSize().y, 650);
    EXPECT_TRUE(wxDisplay(0u).GetClientArea().Contains(m_frame->GetRect()));
    EXPECT_TRUE(m_frame->GetIcon().IsOk());
    EXPECT_EQ(m_frame->GetMenuBar()->FindItem(XRCID("AboutMenuItem"))->GetItemLabel(),
        wxS("&About Vex 2008 Data Editor"));
    TakeScreenshotIfAsked(wxS("about-page"));
}

TEST_F(MainFrameTest, HelpAboutAndTheTreeShowTheEditorsPages)
{
    SendMenuCommand(*m_frame, "HelpMenuItem");
    EXPECT_EQ(m_frame->GetTitle(), wxS("Vex 2008 Data Editor v8.0.2 - Vex 2008 Data Editor - Help"));
    EXPECT_EQ(SelectedSection(*m_frame), wxS("Help"));

    // Choosing an item in the tree shows it and rebuilds the tree around it.
    SectionsTreeCtrl* tree = m_frame->GetSectionsTree();
    wxTreeItemIdValue walk;
    wxTreeItemId item = tree->GetFirstChild(tree->GetRootItem(), walk);
    item = tree->GetNextChild(tree->GetRootItem(), walk);
    ASSERT_EQ(tree->GetItemText(item), wxS("Disclaimer"));
    tree->SelectItem(item);
    FlushEvents();
    EXPECT_EQ(m_frame->GetTitle(), wxS("Vex 2008 Data Editor v8.0.2 - Vex 2008 Data Editor - Disclaimer"));
    EXPECT_EQ(SelectedSection(*m_frame), wxS("Disclaimer"));

    tree->SelectItem(tree->GetRootItem());
    FlushEvents();
    EXPECT_EQ(m_frame->GetTitle(), wxS("Vex 2008 Data Editor v8.0.2 - Vex 2008 Data Editor - About"));
    SendMenuCommand(*m_frame, "HelpMenuItem");
    SendMenuCommand(*m_frame, "AboutMenuItem");
    EXPECT_EQ(SelectedSection(*m_frame), wxS("About"));
    EXPECT_TRUE(RecentItemLines(*m_frame).empty());
}

// The editor's pages wrap to the width of their view: none of them scrolls
// sideways, in the window's first size or the screen's.
TEST_F(MainFrameTest, TheEditorsPagesNeverScrollSideways)
{
    EditorRecord* editor = EditorRecord::Get(wxS("Vex 2008 Data Editor"));
    for (const wxSize size : { wxSize(900, 650), wxSize(1280, 800) }) {
        m_frame->SetSize(size);
        FlushEvents();
        for (const uint32_t section :
            { vex::FourCC("edta"), vex::FourCC("edtd"), vex::FourCC("edtl"), vex::FourCC("edth") }) {
            m_frame->ShowRecord(editor, section);
            FlushEvents();
            auto* page = dynamic_cast<wxHtmlWindow*>(m_frame->FindWindow(XRCID("Help")));
            ASSERT_NE(page, nullptr);
            EXPECT_LE(page->GetScrollRange(wxHORIZONTAL), page->GetScrollThumb(wxHORIZONTAL))
                << std::hex << section << std::dec << " at " << size.x << "x" << size.y;
        }
    }
}

// The recent items below the sections tree keep their height whatever the
// order of sizes the window is given (a window manager may show it at a
// few pixels before its size): a taller window gives the room to the tree.
// Once the user drags the sash, the height the user chose is kept.
TEST_F(MainFrameTest, TheRecentItemsKeepTheirHeightWhateverSizesComeFirst)
{
    FlushEvents();
    const wxWindow* recent = m_frame->GetRecentItems();
    const wxWindow* pane = recent->GetParent();
    const int kept = pane->GetSize().y;
    EXPECT_GE(recent->GetClientSize().y, 8 * recent->GetCharHeight());
    const wxSize first = m_frame->GetSize();
    const wxSize sizes[] = { wxSize(4, 26), first, wxSize(40, 50), first + wxSize(0, 80), first };
    for (const wxSize size : sizes) {
        m_frame->SetSize(size);
        FlushEvents();
    }
    EXPECT_EQ(pane->GetSize().y, kept);

    auto* splitter = dynamic_cast<wxSplitterWindow*>(m_frame->FindWindow(XRCID("SectionSplitter")));
    ASSERT_NE(splitter, nullptr);
    const wxPoint sash = splitter->ClientToScreen(
        wxPoint(splitter->GetClientSize().x / 2, splitter->GetSashPosition() + splitter->GetSashSize() / 2));
    wxUIActionSimulator mouse;
    EXPECT_TRUE(mouse.MouseDragDrop(sash.x, sash.y, sash.x, sash.y - 60));
    for (int look = 0; look < 20000 && pane->GetSize().y == kept; ++look) {
        wxYield();
        wxMilliSleep(1);
    }
    FlushEvents();
    const int dragged = pane->GetSize().y;
    EXPECT_GT(dragged, kept);
    for (const wxSize size : sizes) {
        m_frame->SetSize(size);
        FlushEvents();
    }
    EXPECT_EQ(pane->GetSize().y, dragged);
}

TEST_F(MainFrameTest, ExitClosesTheWindowWhenNothingIsToBeSaved)
{
    wxWeakRef<MainFrame> frame(m_frame);
    SendMenuCommand(*m_frame, "ExitMenuItem");
    FlushEvents();
    EXPECT_FALSE(frame);
}

// Real key presses on the tree: each moves the choice, the window shows it
// and rebuilds the tree around it while the toolkit's key handler is still
// on the stack above (a rebuild inside that handler left it on a deleted
// item). Keys pressed in a burst end where the last one leads.
TEST_F(MainFrameTest, TheArrowKeysHomeAndEndWalkTheSectionsTree)
{
    SectionsTreeCtrl* tree = m_frame->GetSectionsTree();
    tree->SetFocus();
    FlushEvents();
    ASSERT_EQ(wxWindow::FindFocus(), tree);
    const struct
    {
        int key;
        const char* shown;
    } steps[] = {
        { WXK_DOWN, "Disclaimer" },
        { WXK_DOWN, "Legal Notices" },
        { WXK_DOWN, "Help" },
        { WXK_DOWN, "Help" },
        { WXK_UP, "Legal Notices" },
        // The root stands for the editor's default page.
        { WXK_HOME, "About" },
        { WXK_END, "Help" },
        { WXK_UP, "Legal Notices" },
        { WXK_UP, "Disclaimer" },
        { WXK_UP, "About" },
        { WXK_UP, "About" },
    };
    wxUIActionSimulator keyboard;
    for (int round = 0; round < 2; ++round) {
        for (const auto& step : steps) {
            keyboard.Char(step.key);
            FlushEvents();
            ASSERT_EQ(SelectedSection(*m_frame).utf8_string(), step.shown)
                << "round " << round << ", key " << step.key;
            EXPECT_TRUE(m_frame->GetTitle().EndsWith(wxS(" - ") + wxString::FromUTF8(step.shown)))
                << m_frame->GetTitle();
        }
    }
    for (int key : { WXK_DOWN, WXK_DOWN, WXK_DOWN, WXK_UP, WXK_END, WXK_UP, WXK_UP })
        keyboard.Char(key);
    FlushEvents();
    EXPECT_EQ(SelectedSection(*m_frame), wxS("Disclaimer"));
    EXPECT_EQ(m_frame->GetTitle(), wxS("Vex 2008 Data Editor v8.0.2 - Vex 2008 Data Editor - Disclaimer"));
    EXPECT_EQ(wxWindow::FindFocus(), tree);
}
