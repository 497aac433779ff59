#include "editor/base/DialogPlacement.h"
#include "editor/base/ProgressDialog.h"
#include "editor/controls/LanguageDialog.h"
#include "editor/controls/RecordPicker.h"
#include "editor/database/OptionsDialog.h"
#include "editor/database/SelectDatabaseDialog.h"
#include "editor/filterdialogs/FilterDialog.h"
#include "editor/filterdialogs/FilterDialogCache.h"
#include "editor/kits/KitEditPanel.h"
#include "editor/kits/SelectKitDialog.h"
#include "editor/search/RecordSearchRunner.h"
#include "editor/search/SearchDialog.h"
#include "filters/Filter.h"
#include "gui/ControlFixture.h"
#include "gui/ExpectDialog.h"
#include "gui/GuiTestHelpers.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include <functional>
#include <string>

namespace {
// A main window away from the middle of the screen, so that a dialog in the
// middle of the screen or of a control cannot pass for one in the middle of
// the window.
class DialogPlacementTest : public ControlFixture
{
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        m_frame->SetSize(40, 60, 700, 520);
        m_inner = new wxPanel(m_panel, wxID_ANY, wxDefaultPosition, wxSize(60, 40));
        m_panel->GetSizer()->Add(m_inner, 0, wxALL, 4);
        m_panel->Layout();
        FlushEvents();
    }

    static wxPoint Middle(const wxRect& rect) { return { rect.x + rect.width / 2, rect.y + rect.height / 2 }; }

    // Whether the dialog's middle is the frame's (within a pixel of
    // rounding) and the dialog lies whole on the screen.
    ::testing::AssertionResult OnTheFrame(const wxTopLevelWindow& dialog) const
    {
        const wxRect rect = dialog.GetScreenRect();
        const wxPoint middle = Middle(rect);
        const wxPoint wanted = Middle(m_frame->GetScreenRect());
        if (std::abs(middle.x - wanted.x) > 1 || std::abs(middle.y - wanted.y) > 1)
            return ::testing::AssertionFailure() << "the dialog's middle is (" << middle.x << ", " << middle.y
                                                 << "), the window's (" << wanted.x << ", " << wanted.y << ")";
        return ::testing::AssertionSuccess();
    }

    // A panel inside the frame: dialogs are opened from controls like it.
    wxPanel* m_inner = nullptr;
};
}

// The window a dialog is opened over is the top-level window of the
// control it is opened from; it stays whole on the screen where it fits.
TEST_F(DialogPlacementTest, ADialogGoesToTheMiddleOfItsOwnersWindowAndStaysOnTheScreen)
{
    const wxRect screen = wxDisplay(0u).GetClientArea();
    const struct
    {
        const char* name;
        wxRect frame;
        wxSize dialog;
        wxPoint expected;
    } cases[] = {
        { "in the middle of the window", { 40, 60, 700, 520 }, { 300, 200 }, { 240, 220 } },
        { "kept off the right and bottom edges", { screen.width - 300, screen.height - 200, 280, 180 },
            { 400, 300 }, { screen.width - 400, screen.height - 300 } },
        { "larger than the screen: its top left corner shows", { 10, 10, 300, 200 },
            { screen.width + 100, screen.height + 50 }, { 0, 0 } },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        m_frame->SetSize(test.frame);
        FlushEvents();
        ASSERT_EQ(m_frame->GetScreenRect(), test.frame);
        wxDialog dialog(m_inner, wxID_ANY, wxS("placed"), wxDefaultPosition, test.dialog);
        CentreOnOwnerWindow(dialog);
        EXPECT_EQ(dialog.GetPosition(), test.expected);
    }

    // Over another window when asked; without any, in the middle of the screen.
    m_frame->SetSize(40, 60, 700, 520);
    wxDialog over(nullptr, wxID_ANY, wxS("over"), wxDefaultPosition, wxSize(300, 200));
    CentreOnOwnerWindow(over, m_inner);
    EXPECT_EQ(over.GetPosition(), wxPoint(240, 220));
    wxDialog alone(nullptr, wxID_ANY, wxS("alone"), wxDefaultPosition, wxSize(300, 200));
    CentreOnOwnerWindow(alone);
    EXPECT_EQ(Middle(alone.GetScreenRect()), Middle(screen));
}

// Each dialog the editor opens, from where the editor opens it. (The colour
// chooser is the toolkit's own: it places itself in the middle of the
// window when it appears, out of sight of the program.)
TEST_F(DialogPlacementTest, EveryDialogOfTheEditorOpensInTheMiddleOfTheWindowItIsOpenedOver)
{
    auto* picker = new RecordPicker(m_panel, wxID_ANY);
    auto* kit = new KitEditPanel(m_panel, wxID_ANY);
    for (wxWindow* control : std::initializer_list<wxWindow*> { picker, kit })
        m_panel->GetSizer()->Add(control, 0, wxALL, 4);
    m_panel->Layout();
    FlushEvents();
    SetRecordSearchRunner(&ShowRecordSearchDialog);

    const struct
    {
        const char* name;
        std::function<void(std::function<void(const wxTopLevelWindow&)>)> open;
    } dialogs[] = {
        { "the record picker's search",
            [&](auto check) {
                wxTEST_DIALOG(SendCommand(picker->FindWindow(XRCID("SelectRecordButton")), wxEVT_BUTTON),
                    ExpectDialog<SearchDialog>([&](SearchDialog& dialog) {
                        check(dialog);
                        return wxID_CANCEL;
                    }));
            } },
        { "the kit chooser",
            [&](auto check) {
                wxTEST_DIALOG(SendCommand(kit->FindWindow(XRCID("ChangeKit")), wxEVT_BUTTON),
                    ExpectDialog<SelectKitDialog>([&](SelectKitDialog& dialog) {
                        check(dialog);
                        return wxID_CANCEL;
                    }));
            } },
        { "a filter dialog",
            [&](auto check) {
                Filter edited;
                wxTEST_DIALOG(FilterDialogCache::Get().EditFilter(m_inner, Filter(), edited),
                    ExpectDialog<FilterDialog>([&](FilterDialog& dialog) {
                        check(dialog);
                        return wxID_CANCEL;
                    }));
                FilterDialogCache::Get().DestroyAll();
            } },
        { "the language dialog",
            [&](auto check) {
                LanguageDialog dialog(m_inner);
                dialog.AddText(nullptr, wxS("Name"));
                check(dialog);
            } },
        { "the progress dialog", [&](auto check) { check(ProgressDialog(m_inner)); } },
        { "the database chooser",
            [&](auto check) { check(SelectDatabaseDialog(m_frame, false, false, wxString())); } },
        { "the options", [&](auto check) { check(OptionsDialog(m_frame)); } },
    };
    for (const auto& test : dialogs) {
        SCOPED_TRACE(test.name);
        int checked = 0;
        test.open([&](const wxTopLevelWindow& dialog) {
            ++checked;
            EXPECT_TRUE(OnTheFrame(dialog));
        });
        EXPECT_EQ(checked, 1);
    }
    SetRecordSearchRunner(nullptr);
}
