// A value typed into a record panel and left at once for another tab of
// its notebook, or for the Add of a grid, which builds the rows anew: the
// value still reaches the record it was typed for. Real input, as in
// TypedValueLeftTest.cpp.
#include "panels/TypedValueLeft.h"

#include "core/RecordTypes.h"
#include "panels/RecordWalk.h"
#include "people/ActualPerson.h"

#include <wx/notebook.h>

namespace {

// A point of the notebook's tab of the page, found by asking the notebook.
wxPoint TabOf(const wxNotebook* notebook, int page)
{
    for (int y = 4; y < 60; y += 4)
        for (int x = 4; x < notebook->GetClientSize().x; x += 8)
            if (notebook->HitTest(wxPoint(x, y)) == page)
                return wxPoint(x + 8, y + 4);
    return wxDefaultPosition;
}

} // namespace

// A tab of the notebook the control sits in.
TEST_F(TypedValueLeftTest, AValueLeftForAnotherTabIsTheRecords)
{
    DatabaseRecord* club = Database::Get()->GetTableOfType(vex::RecordType::kClub)->GetRecord(0);
    ASSERT_TRUE(HasPanel(vex::RecordType::kClub, vex::Section::kClubFinances));
    m_frame->ShowRecord(club, vex::Section::kClubFinances);
    FlushEvents();
    const wxString before = ::Shown(Shown<wxWindow>("Balance"));
    const wxString typed = before == wxS("12345") ? wxS("54321") : wxS("12345");
    InputScript script;
    TypeAndLeave(script, wxS("Balance"), Named("Balance"), [] { return true; }, [typed] { return typed; }, [this] {
        auto* notebook = Shown<wxNotebook>("FinanceGrids");
        RealInput::Click(notebook, TabOf(notebook, 1));
    });
    script.Then(wxS("the second page"), [this] { return Shown<wxNotebook>("FinanceGrids")->GetSelection() == 1; },
        [] {});
    ASSERT_TRUE(script.Run());
    m_frame->ShowRecord(&SearchRecord::Get(), vex::kNullCode);
    m_frame->ShowRecord(club, vex::Section::kClubFinances);
    FlushEvents();
    EXPECT_EQ(::Shown(Shown<wxWindow>("Balance")), typed);
}

namespace {

// A grid of rows of cells, and the button that adds a row to it.
struct Grid
{
    const char* name;
    std::function<DatabaseRecord*()> record;
    uint32_t section;
    const char* grid; // the table, or the scrolled window of the rows
    const char* add; // found in the grid, or else in the panel
    const char* notebook; // the notebook whose page shows the grid, if any
    int page;
};

DatabaseRecord* FirstOfKind(int kind)
{
    BaseDatabaseTable* table = Database::Get()->GetTableOfType(kind);
    return table != nullptr && table->GetCount() > 0 ? table->GetRecord(0) : nullptr;
}

DatabaseRecord* FirstPlayer()
{
    BaseDatabaseTable* people = Database::Get()->GetTableOfType(vex::RecordType::kPerson);
    for (uint32_t i = 0; people != nullptr && i < people->GetCount(); ++i) {
        auto* person = dynamic_cast<ActualPerson*>(people->GetRecord(static_cast<int32_t>(i)));
        if (person != nullptr && person->IsPlayer(true) && person->GetPlayer() != nullptr)
            return person;
    }
    return nullptr;
}

// The first number the user can type into.
EditorSpinCtrl* FirstSpinIn(wxWindow* window)
{
    for (wxWindow* child : window != nullptr ? window->GetChildren() : wxWindowList()) {
        if (auto* spin = dynamic_cast<EditorSpinCtrl*>(child); spin != nullptr && spin->IsThisEnabled())
            return spin;
        if (EditorSpinCtrl* inner = FirstSpinIn(child))
            return inner;
    }
    return nullptr;
}

bool AnySpinShows(wxWindow* window, const wxString& text)
{
    for (wxWindow* child : window != nullptr ? window->GetChildren() : wxWindowList()) {
        auto* spin = dynamic_cast<EditorSpinCtrl*>(child);
        if ((spin != nullptr && wxString::Format("%d", spin->GetValue()) == text) || AnySpinShows(child, text))
            return true;
    }
    return false;
}

int SpinsIn(wxWindow* window)
{
    int count = 0;
    for (wxWindow* child : window != nullptr ? window->GetChildren() : wxWindowList())
        count += (dynamic_cast<EditorSpinCtrl*>(child) != nullptr ? 1 : 0) + SpinsIn(child);
    return count;
}

} // namespace

// A number typed into the first row of a grid and left for the
// grid's Add, which builds the rows anew (and may sort them): the number is
// in the grid.
TEST_F(TypedValueLeftTest, AValueLeftForTheGridsAddIsTheFirstRows)
{
    using namespace vex;
    const Grid grids[] = {
        { "debts", [] { return FirstOfKind(RecordType::kClub); }, Section::kClubFinances, "Debts", "Add",
            nullptr, 0 },
        { "competition history", [] { return FirstOfKind(RecordType::kCompetition); },
            Section::kCompetitionHistory, "History", "Add", nullptr, 0 },
        { "injuries", FirstPlayer, Section::kPersonPlayerData, "InjuriesScrolledWindow", "AddInjury",
            "PlayerDataNotebook", 3 },
    };
    for (const Grid& grid : grids) {
        SCOPED_TRACE(grid.name);
        ASSERT_TRUE(HasPanel(grid.record()->GetRecordType(), grid.section));
        DatabaseRecord* record = grid.record();
        ASSERT_NE(record, nullptr);
        const auto show = [&] {
            m_frame->ShowRecord(&SearchRecord::Get(), vex::kNullCode);
            m_frame->ShowRecord(record, grid.section);
            if (grid.notebook != nullptr)
                Shown<wxNotebook>(grid.notebook)->SetSelection(static_cast<size_t>(grid.page));
            FlushEvents();
        };
        const auto addButton = [this, grid]() -> wxWindow* {
            wxWindow* inGrid = Shown<wxWindow>(grid.grid)->FindWindow(XRCID(grid.add));
            return inGrid != nullptr ? inGrid : Shown<wxWindow>(grid.add);
        };
        const auto firstCell = [this, grid] { return static_cast<wxWindow*>(FirstSpinIn(Shown<wxWindow>(grid.grid))); };
        const auto cells = [this, grid] { return SpinsIn(Shown<wxWindow>(grid.grid)); };
        show();
        if (firstCell() == nullptr) {
            ASSERT_TRUE(SendCommand(addButton(), wxEVT_BUTTON));
            show();
        }
        ASSERT_NE(firstCell(), nullptr) << "a row with a number";
        const int before = cells();
        // A number next to the one shown lies in the cell's range.
        const long shown = wxAtol(::Shown(firstCell()));
        const wxString typed = wxString::Format("%ld", shown > 0 ? shown - 1 : shown + 1);
        InputScript script;
        TypeAndLeave(script, wxString(grid.name), firstCell, [] { return true; }, [typed] { return typed; },
            [addButton] { RealInput::Click(addButton()); });
        script.Then(wxS("a row added"), [cells, before] { return cells() > before; }, [] {});
        ASSERT_TRUE(script.Run());
        show();
        EXPECT_TRUE(AnySpinShows(Shown<wxWindow>(grid.grid), typed)) << typed;
    }
}
