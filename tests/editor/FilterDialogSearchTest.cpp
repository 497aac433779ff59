/*
 * Drives the search section of the main window through its Filter button and compares the rows
 * listed with a search run directly on the data classes. The fixture opens the window over a built
 * database; its helpers start a search, play the user in the modal filter dialog and collect the
 * listed records. Other tests check which dialog class opens for a section, that closing the
 * window empties the dialog cache, and that the largest layout fits a small screen.
 */
#include "core/DatabaseRecord.h"
#include "core/FourCC.h"
#include "database/Database.h"
#include "editor/FilterTestSupport.h"
#include "editor/filterdialogs/ClubFilterDialog.h"
#include "editor/filterdialogs/FilterDialogCache.h"
#include "editor/filterdialogs/InjuryFilterDialog.h"
#include "editor/filterdialogs/NationFilterDialog.h"
#include "editor/filterdialogs/PersonFilterDialog.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/SectionPanel.h"
#include "editor/search/DBRecordListCtrl.h"
#include "editor/search/SearchFilterEditor.h"
#include "editor/search/SearchPanel.h"
#include "editor/search/SearchRecordPanel.h"
#include "filters/MinMaxFilterRule.h"
#include "filters/PersonFilter.h"
#include "filters/SearchRecord.h"
#include "gui/EditorDataFixture.h"
#include "gui/ExpectDialog.h"
#include "gui/GuiTestHelpers.h"
#include "gui/SearchSectionWindow.h"
#include "people/PersonTable.h"
#include "support/BuiltFolder.h"

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/notebook.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <set>
#include <typeindex>

namespace {

constexpr uint32_t kPeople = vex::FourCC("srcp");

// The main window over a built database in its search section, with the
// filter dialogs as the search panels' filter editor (as at start-up).
class FilterDialogSearchTest : public BuiltFolderSuite<400, 2901, EditorDataFixture>
{
protected:
    void SetUp() override
    {
        EditorDataFixture::SetUp();
        ASSERT_TRUE(LoadResources());
        // The Filter button is meant to reach the dialogs through the registered editor, so the
        // tests would prove nothing about the cache if another one were registered.
        ASSERT_EQ(SearchFilterEditor::Get(), &FilterDialogCache::Get());
        m_frame = OpenSearchSectionOver(s_folder->Path());
        ASSERT_NE(m_frame, nullptr);
    }
    void TearDown() override
    {
        // The dialogs are destroyed first, while the window and the database they were used with
        // are still there.
        FilterDialogCache::Get().DestroyAll();
        CloseSearchSection();
        EditorDataFixture::TearDown();
    }

    // Gives null when the current panel is not a search panel. The helpers below use the result
    // unchecked, so a search section must be showing when they are called.
    SearchPanel* Search() const
    {
        auto* panel = dynamic_cast<SearchRecordPanel*>(m_frame->GetSectionPanel()->GetCurrentPanel());
        return panel != nullptr ? panel->GetSearchPanel() : nullptr;
    }
    void ShowSection(uint32_t section) { m_frame->ShowRecord(&SearchRecord::Get(), section); }

    void SearchEverything()
    {
        wxTextCtrl* box = Search()->GetSearchBox();
        // ChangeValue sends no text event, so the search is started by the Enter event alone. An
        // empty box puts no limit on the name.
        box->ChangeValue(wxString());
        SendCommand(box, wxEVT_TEXT_ENTER);
        FlushEvents();
    }

    // Presses the section's Filter button; play acts as the user.
    void Filter(std::function<int(FilterDialog&)> play)
    {
        wxWindow* button = Search()->FindWindow(XRCID("Filter"));
        ASSERT_NE(button, nullptr);
        wxTEST_DIALOG(SendCommand(button, wxEVT_BUTTON), ExpectDialog<FilterDialog>(std::move(play)));
        FlushEvents();
    }

    // Row n of the list stands for result n of its search data. A set is returned because the
    // tests compare which records are listed, not their order.
    std::set<DatabaseRecord*> Listed() const
    {
        std::set<DatabaseRecord*> rows;
        DBRecordListCtrl* list = Search()->GetResultList();
        const DBRecordArray& results = list->GetSearchData()->GetResults();
        for (long row = 0; row < list->GetItemCount(); ++row)
            rows.insert(results.GetAt(static_cast<size_t>(row)));
        return rows;
    }

    MainFrame* m_frame = nullptr;
};

TEST_F(FilterDialogSearchTest, AnAttributeRangeNarrowsThePeopleToThoseTheDataLibraryFilterFinds)
{
    SearchEverything();
    const std::set<DatabaseRecord*> everyone = Listed();
    // The unfiltered search must list the whole table, or the narrowing checked below would have
    // no sound starting point.
    ASSERT_EQ(everyone.size(), Database::Get()->GetPersonTable()->GetCount());

    Filter([](FilterDialog& dialog) {
        EXPECT_EQ(std::type_index(typeid(dialog)), std::type_index(typeid(PersonFilterDialog)));
        Named<wxSpinCtrl>(dialog, "FinishingMin")->SetValue(15);
        return PressOk(dialog);
    });

    ::Filter filter = PersonFilter();
    // The expected result is built without any dialog: the same minimum of 15 is set on the rule
    // found by its label, and the search runs on the data classes alone.
    for (unsigned int i = 0; i < filter.GetRuleCount(); ++i) {
        wxString label;
        if (filter.GetRule(i)->GetLabel(label) && label == wxS("Finishing"))
            dynamic_cast<MinMaxFilterRule*>(filter.GetRule(i))->SetMin(15);
    }
    SearchData expected;
    expected.SetTable(Database::Get()->GetPersonTable());
    expected.SetSearchFilter(filter);
    expected.Search(nullptr);
    std::set<DatabaseRecord*> wanted;
    for (size_t i = 0; i < expected.GetResults().GetCount(); ++i)
        wanted.insert(expected.GetResults().GetAt(i));
    // These two bounds give the comparison its worth. If nobody or everybody met the minimum, a
    // filter that was ignored or that dropped everything could still match.
    ASSERT_GT(wanted.size(), 0u);
    ASSERT_LT(wanted.size(), everyone.size());
    EXPECT_EQ(Listed(), wanted) << "OK runs the search again with the edited filter";

    // Cancel keeps the results, whatever was changed in the dialog, and
    // the next use shows the filter the search holds.
    Filter([](FilterDialog& dialog) {
        EXPECT_EQ(Named<wxSpinCtrl>(dialog, "FinishingMin")->GetValue(), 15);
        Named<wxSpinCtrl>(dialog, "FinishingMin")->SetValue(1);
        PressButton(dialog, "Reset");
        return wxID_CANCEL;
    });
    // The minimum of 1 and the reset touched the dialog's own copy of the filter, which Cancel
    // throws away, so the next opening shows 15 again.
    EXPECT_EQ(Listed(), wanted);
    Filter([](FilterDialog& dialog) {
        EXPECT_EQ(Named<wxSpinCtrl>(dialog, "FinishingMin")->GetValue(), 15);
        return wxID_CANCEL;
    });
}

TEST_F(FilterDialogSearchTest, TheFilterButtonOpensTheDialogOfTheKindSearched)
{
    const struct
    {
        uint32_t section;
        // The comparison is by exact type, so the last case fails if a specialised dialog opens
        // where the plain FilterDialog is expected.
        std::type_index dialog;
    } cases[] = {
        {vex::FourCC("srcp"), typeid(PersonFilterDialog)},
        {vex::FourCC("srcc"), typeid(ClubFilterDialog)},
        {vex::FourCC("srcn"), typeid(NationFilterDialog)},
        {vex::FourCC("srci"), typeid(InjuryFilterDialog)},
        {vex::FourCC("srcw"), typeid(FilterDialog)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        ShowSection(c.section);
        // Counts the runs of the lambda, since the type check inside it would be silently skipped
        // if no dialog opened.
        int shown = 0;
        Filter([&](FilterDialog& dialog) {
            ++shown;
            EXPECT_EQ(std::type_index(typeid(dialog)), c.dialog);
            return wxID_CANCEL;
        });
        EXPECT_EQ(shown, 1);
    }
    // Each of the five sections searches another kind, and a cancelled dialog stays cached, so
    // there is one for each case.
    EXPECT_EQ(FilterDialogCache::Get().GetCount(), 5u);

    // Closing the main window destroys them with it.
    m_frame->Close(true);
    EXPECT_EQ(FilterDialogCache::Get().GetCount(), 0u);
}

TEST_F(FilterDialogSearchTest, ThePersonFilterDialogFitsA1280By800Screen)
{
    // The dialog is taken straight from the cache and shown without a modal loop, so the test can
    // turn its pages itself.
    FilterDialog* dialog = FilterDialogCache::Get().GetDialog(PersonFilter());
    ASSERT_NE(dialog, nullptr);
    wxNotebook* pages = Named<wxNotebook>(*dialog, "Pages");
    ASSERT_NE(pages, nullptr);
    dialog->Show();
    for (size_t page = 0; page < pages->GetPageCount(); ++page) {
        pages->SetSelection(page);
        TakeScreenshotIfAsked(wxString::Format("person-filter-%zu", page));
    }
    // Room is left for a window manager's title bar and a desktop panel.
    const wxSize size = dialog->GetSize();
    EXPECT_LE(size.x, 1280);
    // 740 leaves 60 of the 800 pixels of height free.
    EXPECT_LE(size.y, 740);
    dialog->Hide();
}

} // namespace
