#include "panels/MainWindowFixture.h"

#include "database/Database.h"
#include "editor/base/DialogPlacement.h"
#include "editor/base/ProgressDialog.h"
#include "editor/base/ScreenRoom.h"
#include "editor/controls/LanguageDialog.h"
#include "editor/database/OptionsDialog.h"
#include "editor/database/SelectDatabaseDialog.h"
#include "editor/filterdialogs/FilterDialog.h"
#include "editor/filterdialogs/FilterDialogCache.h"
#include "editor/kits/SelectKitDialog.h"
#include "editor/search/SearchDialog.h"
#include "filters/AwardFilter.h"
#include "filters/CityFilter.h"
#include "filters/ClubFilter.h"
#include "filters/CompetitionFilter.h"
#include "filters/InjuryFilter.h"
#include "filters/LanguageFilter.h"
#include "filters/MediaSourceFilter.h"
#include "filters/NationFilter.h"
#include "filters/PersonFilter.h"
#include "filters/SearchData.h"
#include "filters/StadiumFilter.h"
#include "gui/GuiTestHelpers.h"
#include "gui/WindowOnScreen.h"
#include "people/PersonTable.h"
#include "world/LanguageTable.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/scrolwin.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Every dialog of the editor on a small screen, 1024 by 700, over the main
// window. The suite runs on a display of that size (CTest's
// editor.narrow_screen, and editor.narrow_screen_wm under a window
// manager) and is skipped on another.
class DialogSizeNarrowScreenTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        const wxRect screen = wxDisplay(0u).GetGeometry();
        m_onNarrowScreen = screen.GetSize() == wxSize(1024, 700);
        if (!m_onNarrowScreen)
            GTEST_SKIP() << "runs on a screen of 1024 by 700 (ctest -R editor.narrow_screen), not "
                         << screen.width << " by " << screen.height;
        MainWindowFixture::SetUp();
        OpenMainWindow();
    }
    void TearDown() override
    {
        if (!m_onNarrowScreen)
            return;
        FilterDialogCache::Get().DestroyAll();
        MainWindowFixture::TearDown();
    }

    bool m_onNarrowScreen = false;
};

wxPoint Middle(const wxRect& rect)
{
    return wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
}

void CollectButtons(wxWindow* window, std::vector<wxButton*>& buttons)
{
    for (wxWindow* child : window->GetChildren()) {
        if (auto* button = dynamic_cast<wxButton*>(child); button != nullptr && button->IsShown())
            buttons.push_back(button);
        else if (!child->IsTopLevel())
            CollectButtons(child, buttons);
    }
}

// A window inside a scrolled part of the dialog is brought into view by
// scrolling; only the buttons outside one must be in view at once.
bool InScrolledPart(const wxWindow* window, const wxWindow* dialog)
{
    for (const wxWindow* up = window->GetParent(); up != nullptr && up != dialog; up = up->GetParent())
        if (dynamic_cast<const wxScrolledWindow*>(up) != nullptr)
            return true;
    return false;
}

struct DialogCase
{
    const char* name;
    // Makes the dialog over the main window, placed as the editor places it.
    std::function<wxDialog*(MainFrame&)> make;
    // The dialog is kept by the editor (the filter dialogs' cache).
    bool kept = false;
    // Shown beside a running job, not modal, and with no button: the
    // progress dialog.
    bool beside = false;
};

template <class KindFilter> DialogCase FilterCase(const char* name)
{
    return { name,
        [](MainFrame& main) -> wxDialog* {
            FilterDialog* dialog = FilterDialogCache::Get().GetDialog(KindFilter());
            if (dialog != nullptr)
                CentreOnOwnerWindow(*dialog, &main);
            return dialog;
        },
        true };
}

std::vector<DialogCase> Dialogs()
{
    return {
        FilterCase<PersonFilter>("the person filter"),
        FilterCase<ClubFilter>("the club filter"),
        FilterCase<NationFilter>("the nation filter"),
        FilterCase<CityFilter>("the city filter"),
        FilterCase<CompetitionFilter>("the competition filter"),
        FilterCase<StadiumFilter>("the stadium filter"),
        FilterCase<InjuryFilter>("the injury filter"),
        FilterCase<MediaSourceFilter>("the media source filter"),
        FilterCase<LanguageFilter>("the language filter"),
        FilterCase<AwardFilter>("the award filter"),
        FilterCase<Filter>("the plain filter"),
        { "the search of people, the widest",
            [](MainFrame& main) -> wxDialog* {
                auto* dialog = new SearchDialog(&main);
                SearchData search;
                search.SetTable(Database::Get()->GetPersonTable());
                dialog->SetSearchData(search);
                return dialog;
            } },
        { "the text in every language",
            [](MainFrame& main) -> wxDialog* {
                auto* dialog = new LanguageDialog(&main);
                const LanguageTable* languages = Database::Get()->GetLanguageTable();
                for (int32_t i = 0; i < static_cast<int32_t>(languages->GetCount()); ++i)
                    dialog->AddText(languages->GetAt(i), wxS("Name"));
                return dialog;
            } },
        { "the kit chooser",
            [](MainFrame& main) -> wxDialog* {
                return new SelectKitDialog(&main, 1, *wxWHITE, *wxBLACK, *wxRED);
            } },
        { "the progress dialog", [](MainFrame& main) -> wxDialog* { return new ProgressDialog(&main); },
            false, true },
        { "the database chooser",
            [](MainFrame& main) -> wxDialog* {
                return new SelectDatabaseDialog(&main, false, false, wxString());
            } },
        { "the options", [](MainFrame& main) -> wxDialog* { return new OptionsDialog(&main); } },
    };
}

// The dialog on screen fits the work area, frame included, with every
// button outside its scrolled part in view, in the middle of the main
// window as far as the work area allows.
void LookAt(wxDialog& dialog, const wxRect& main, const wxRect& workArea, bool withButtons)
{
    ASSERT_TRUE(WaitUntilOnScreen(dialog));
    // Placed again once its frame is known: looked at where that put it.
    EXPECT_TRUE(WaitUntilPlaced(dialog)) << "not shown where the editor put it";
    TakeScreenshotIfAsked(wxS("dialog-") + dialog.GetTitle());
    const wxRect framed = FramedOnScreen(dialog);
    const wxRect inside = InsideOnScreen(dialog);
    EXPECT_TRUE(workArea.Contains(framed)) << framed.x << "," << framed.y << " " << framed.width << "x"
                                           << framed.height << " goes past the work area";
    // A body that scrolls opens at its top (a filter's pages' tabs), its
    // first control, which has the keyboard, in view below them.
    if (const auto* body = dynamic_cast<const wxScrolledWindow*>(dialog.FindWindow(wxS("FilterBody")))) {
        EXPECT_EQ(body->GetViewStart(), wxPoint(0, 0)) << "the rules open scrolled away from their top";
    }
    std::vector<wxButton*> buttons;
    CollectButtons(&dialog, buttons);
    EXPECT_EQ(!buttons.empty(), withButtons);
    for (const wxButton* button : buttons) {
        if (InScrolledPart(button, &dialog))
            continue;
        const wxRect rect = button->GetScreenRect();
        EXPECT_TRUE(inside.Contains(rect) && workArea.Contains(rect))
            << "the button \"" << button->GetLabel() << "\" at " << rect.x << "," << rect.y
            << " is out of view";
    }
    wxPoint middle = Middle(main);
    middle.x
        = std::max(workArea.x + framed.width / 2, std::min(middle.x, workArea.GetRight() - framed.width / 2));
    middle.y = std::max(
        workArea.y + framed.height / 2, std::min(middle.y, workArea.GetBottom() - framed.height / 2));
    // Halving an odd size rounds, and the frame's own border (the X
    // border of the manager's frame) is not counted by the toolkit.
    constexpr int kRounding = 2;
    const wxPoint off = Middle(framed) - middle;
    EXPECT_TRUE(std::abs(off.x) <= kRounding && std::abs(off.y) <= kRounding)
        << "the middle at " << Middle(framed).x << "," << Middle(framed).y << ", not at " << middle.x << ","
        << middle.y << " in the main window";
}

} // namespace

// Each dialog, shown over the main window (under a window manager, in its
// frame), fits the screen's work area, frame included, with every button
// outside its scrolled part in view, and sits in the middle of the main
// window as far as the work area allows.
TEST_F(DialogSizeNarrowScreenTest, EveryDialogFitsTheScreenWithItsButtonsInView)
{
    const wxRect workArea = wxDisplay(0u).GetClientArea();
    const wxRect main = FramedOnScreen(*m_main);
    ASSERT_FALSE(main.IsEmpty());
    for (const DialogCase& test : Dialogs()) {
        SCOPED_TRACE(test.name);
        wxDialog* dialog = test.make(*m_main);
        ASSERT_NE(dialog, nullptr);
        // Shown as the editor shows it: modal over the main window, looked
        // at from inside its loop, or beside the work it follows.
        RealDialogs shown;
        if (test.beside) {
            dialog->Show();
            LookAt(*dialog, main, workArea, false);
            dialog->Hide();
        } else {
            bool looked = false;
            dialog->CallAfter([&] {
                looked = true;
                LookAt(*dialog, main, workArea, true);
                dialog->EndModal(wxID_CANCEL);
            });
            dialog->ShowModal();
            EXPECT_TRUE(looked);
        }
        if (!test.kept)
            dialog->Destroy();
        FlushEvents();
    }
}
