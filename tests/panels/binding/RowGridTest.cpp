/*
 * Runs a RowGrid, which shows the items of a record as rows of editing cells, in both of its
 * hosts: a TablePanel and a scrolled window with separate buttons. MakeGrid joins a host, the
 * columns and the callbacks that list, add and remove items; the grid is attached to a loaded
 * panel, shown a Holder and driven by events such as a user causes. Cells are found by column name
 * and by the item pointer in their client object, so a test knows whose cell it has. The
 * Database's modified flag is shared and is cleared before a step that checks it.
 */
#include "panels/PanelTestSupport.h"

#include "core/ShortDate.h"
#include "core/Vocabulary.h"
#include "database/Database.h"
#include "editor/base/EditorEvents.h"
#include "editor/base/TemplateClientData.h"
#include "editor/controls/RecordPicker.h"
#include "editor/controls/TablePanel.h"
#include "filters/Filter.h"
#include "filters/TeamTypeRule.h"
#include "gui/GuiTestHelpers.h"
#include "panels/binding/Fields.h"
#include "panels/binding/RowGrid.h"
#include "panels/binding/ScrolledGridHost.h"
#include "panels/binding/TablePanelGridHost.h"
#include "world/LanguageTable.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/scrolwin.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// A small item of a record, with a field of every cell kind.
struct Part
{
    int count = 1;
    // The default is the lowest value of the column's range, -1 to 99.
    int optional = -1;
    ShortDate day;
    bool flag = false;
    Language* language = nullptr;
    // Holds the value of a kSizes entry, 1 or 2, so a new part's 0 matches no entry.
    uint8_t size = 0;
    // Holds a position in kKinds and not the value of an entry.
    uint8_t kind = 0;
};

struct Holder
{
    // Each part has its own allocation, so a Part pointer kept by a cell or a test stays good
    // while the vector grows or other parts are erased.
    std::vector<std::unique_ptr<Part>> parts;
    // The number of rules that the language column puts into its picker's filter.
    int filterWanted = 0;
};

constexpr vex::VocabularyEntry kSizeEntries[] = { { 1, "Small" }, { 2, "Large" } };
const vex::Vocabulary kSizes(kSizeEntries);
// The three values are equal on purpose of the index choice: only the position can tell the
// entries apart, so a lookup by value would not work here.
constexpr vex::VocabularyEntry kKindEntries[] = { { 0, "First" }, { 0, "Second" }, { 0, "Third" } };
const vex::Vocabulary kKinds(kKindEntries);

// One panel carries both hosts, so the same resource serves either. "AddPart" and "DeletePart"
// belong to the scrolled window only; the TablePanel has buttons of its own inside "Parts".
const char* const kResource = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxPanel" name="HolderPanel">
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem"><option>1</option><flag>wxEXPAND</flag><object class="TablePanel" name="Parts"/></object>
      <object class="sizeritem"><option>1</option><flag>wxEXPAND</flag>
        <object class="wxScrolledWindow" name="PartsScroll"/></object>
      <object class="sizeritem"><object class="wxButton" name="AddPart"><label>Add</label></object></object>
      <object class="sizeritem"><object class="wxButton" name="DeletePart"><label>Delete</label></object></object>
    </object>
  </object>
</resource>)";

using Grid = RowGrid<Holder, Part>;

// The hosts a grid can live in.
enum class Host { kTablePanel, kScrolledWindow };

// The last name is a pattern for the row boxes: row 2 gets "PartSelected2". In a TablePanel the
// same box is called "Selected2".
std::unique_ptr<GridHost> MakeHost(Host host)
{
    if (host == Host::kTablePanel)
        return std::make_unique<TablePanelGridHost>("Parts");
    return std::make_unique<ScrolledGridHost>("PartsScroll", "AddPart", "DeletePart", "PartSelected%i");
}

Grid::Operations PartOperations()
{
    Grid::Operations operations;
    // The pointers are lent, in the order of the vector, so row i shows parts[i].
    operations.items = [](Holder& holder) {
        std::vector<Part*> items;
        for (auto& part : holder.parts)
            items.push_back(part.get());
        return items;
    };
    // The new part goes last and its pointer is returned, while the holder keeps ownership.
    operations.add = [](Holder& holder) {
        holder.parts.push_back(std::make_unique<Part>());
        return holder.parts.back().get();
    };
    // Expects a part that the holder has. Erasing it destroys the Part, so the pointer must not be
    // used afterwards.
    operations.remove = [](Holder& holder, Part* part) {
        holder.parts.erase(std::find_if(holder.parts.begin(), holder.parts.end(), [&](auto& p) { return p.get() == part; }));
    };
    return operations;
}

// Shared by grids that put different ranges on it: up to 50, 1000 or 1000000.
Field<Part> CountField()
{
    return Fields<Part>::Spin("PartCount", &Part::count, [](Part& p, int v) { p.count = v; });
}

std::unique_ptr<Grid> MakeGrid(Host host)
{
    using F = Fields<Part>;
    // One column for each kind of cell. PartSize and PartKind look alike but differ in what they
    // store: the value of the chosen entry against its index.
    std::vector<Grid::Column> columns = {
        Grid::Column(CountField(), "Count").Range(0, 50),
        Grid::Column(F::SpinPanel("PartOptional", &Part::optional, [](Part& p, int v) { p.optional = v; }), "Optional")
            .Range(-1, 99)
            .Width(110),
        Grid::Column(F::Date("PartDay", &Part::day, [](Part& p, const ShortDate& d) { p.day = d; }), "Day").Width(95),
        Grid::Column(F::Check("PartFlag", &Part::flag, [](Part& p, bool v) { p.flag = v; }), "Flag"),
        Grid::Column(F::Picker("PartLanguage", &Database::GetLanguageTable, &Part::language,
                         [](Part& p, Language* language) { p.language = language; }),
            "Language")
            .FilterBy([](const Holder& holder) {
                // Worked out from the holder being shown: filterWanted 2 gives a filter with two
                // rules, and 0 gives an empty one.
                Filter filter;
                for (int i = 0; i < holder.filterWanted; ++i)
                    filter.AddRule(new TeamTypeRule(10, true));
                return filter;
            }),
        Grid::Column(F::Choice("PartSize", kSizes, &Part::size, [](Part& p, uint8_t v) { p.size = v; }), "Size"),
        Grid::Column(F::IndexChoice("PartKind", kKinds, &Part::kind, [](Part& p, int v) { p.kind = static_cast<uint8_t>(v); }),
            "Kind"),
    };
    return std::make_unique<Grid>(MakeHost(host), std::move(columns), PartOperations());
}

// The cell of a column in a row: the window whose client object names the item.
wxWindow* Cell(wxWindow* panel, const char* column, const Part* part)
{
    // Walks the window tree with a stack of its own, since the depth at which a host places its
    // cells differs.
    std::vector<wxWindow*> stack { panel };
    while (!stack.empty()) {
        wxWindow* window = stack.back();
        stack.pop_back();
        const Part* const* item = TemplateClientData<Part*>::Find(window->GetClientObject());
        // The cells of a column share one id in every row, so the item has to match as well.
        // Windows without such client data give a null item, which is tested before it is read.
        if (window->GetId() == wxXmlResource::GetXRCID(column) && item != nullptr && *item == part)
            return window;
        for (wxWindow* child : window->GetChildren())
            stack.push_back(child);
    }
    // Null also serves as an answer: a test uses it to show that a row is gone.
    return nullptr;
}

const Host kHosts[] = { Host::kTablePanel, Host::kScrolledWindow };

class RowGridTest : public RecordPanelFixture
{
protected:
    wxPanel* Load()
    {
        EXPECT_TRUE(LoadResourceText(wxString::FromUTF8(kResource)));
        wxPanel* panel = wxXmlResource::Get()->LoadPanel(m_panel, wxS("HolderPanel"));
        // The panel joins the sizer and is laid out at once, so the grid attached next finds a
        // host that already has a size.
        m_panel->GetSizer()->Add(panel, 1, wxEXPAND);
        m_panel->Layout();
        return panel;
    }
    // Counts start at 10 so that a cell's number tells its row: row 1 shows 11 and row 299 shows
    // 309. Parts added later by the grid have the default 1 instead.
    static Holder MakeHolder(int count)
    {
        Holder holder;
        for (int i = 0; i < count; ++i) {
            holder.parts.push_back(std::make_unique<Part>());
            holder.parts.back()->count = 10 + i;
        }
        return holder;
    }
    // Runs the check on either host with a panel loaded, a grid of every
    // cell kind attached to it and a holder of two parts, not shown yet;
    // the panel goes after.
    template <class Check> void OnEitherHost(Check check)
    {
        for (Host host : kHosts) {
            SCOPED_TRACE(host == Host::kTablePanel ? "table panel" : "scrolled window");
            wxPanel* panel = Load();
            auto grid = MakeGrid(host);
            grid->Attach(panel, nullptr);
            Holder holder = MakeHolder(2);
            check(host, panel, *grid, holder);
            // A child window is deleted at once by Destroy, so the cells go while the parts they
            // point to still exist; the holder and then the grid follow at the end of the pass.
            panel->Destroy();
        }
    }
    // Ticks the row's box and presses the host's Delete.
    static void DeleteRows(Host host, wxWindow* panel, std::initializer_list<int> rows)
    {
        // Every box is ticked before Delete is pressed, so the row numbers refer to the rows as
        // they stand before any removal. SetValue sends no event, so the ticks have to be read
        // when the button is pressed.
        for (int row : rows) {
            const wxString name = wxString::Format(host == Host::kTablePanel ? "Selected%d" : "PartSelected%d", row);
            auto* box = dynamic_cast<wxCheckBox*>(panel->FindWindow(wxXmlResource::GetXRCID(name)));
            ASSERT_NE(box, nullptr) << name;
            box->SetValue(true);
        }
        EXPECT_TRUE(SendCommand(Button(host, panel, false), wxEVT_BUTTON));
    }
    // The search for a TablePanel's button starts at the TablePanel itself. The buttons of the
    // scrolled window are its siblings, so there it starts at the whole panel.
    static wxWindow* Button(Host host, wxWindow* panel, bool add)
    {
        wxWindow* owner = host == Host::kTablePanel ? panel->FindWindow(wxXmlResource::GetXRCID("Parts")) : panel;
        const char* name = host == Host::kTablePanel ? (add ? "Add" : "Delete") : (add ? "AddPart" : "DeletePart");
        return owner->FindWindow(wxXmlResource::GetXRCID(name));
    }
};

} // namespace

// Every kind of cell shows its row's item and writes a user's change into
// that item only, marking the database; on either host.
TEST_F(RowGridTest, EveryCellKindShowsAndWritesItsOwnItem)
{
    const char* const columns[] = { "PartCount", "PartOptional", "PartDay", "PartFlag", "PartLanguage", "PartSize",
        "PartKind" };
    OnEitherHost([&](Host, wxPanel* panel, Grid& grid, Holder& holder) {
        // Both cells come to show item 1 in different ways: size 2 is the value of the second
        // entry, at index 1, while kind 1 is the index itself.
        holder.parts[1]->size = 2;
        holder.parts[1]->kind = 1;
        grid.Show(&holder);
        EXPECT_EQ(grid.GetHost().GetRowCount(), 2);
        EXPECT_EQ(ShownValue(Cell(panel, "PartCount", holder.parts[1].get())), wxS("11"));
        EXPECT_EQ(ShownValue(Cell(panel, "PartSize", holder.parts[1].get())), wxS("item 1"));
        EXPECT_EQ(ShownValue(Cell(panel, "PartKind", holder.parts[1].get())), wxS("item 1"));
        for (const char* column : columns) {
            SCOPED_TRACE(column);
            // Copies are taken anew for each column, so a change made through an earlier column
            // cannot pass for one made through this cell.
            const Part before0 = *holder.parts[0];
            const Part before1 = *holder.parts[1];
            Database::Get()->SetModified(false);
            ASSERT_TRUE(ChangeAsUser(Cell(panel, column, holder.parts[1].get())));
            const Part& after = *holder.parts[1];
            // The new value is up to ChangeAsUser, so the test asks only whether some field
            // differs.
            EXPECT_TRUE(after.count != before1.count || after.optional != before1.optional || after.day != before1.day
                || after.flag != before1.flag || after.language != before1.language || after.size != before1.size
                || after.kind != before1.kind);
            EXPECT_EQ(holder.parts[0]->count, before0.count);
            EXPECT_EQ(holder.parts[0]->language, before0.language);
            EXPECT_TRUE(Database::Get()->IsModified());
        }
    });
}

// Add adds an item and its row; ticking rows 0 and 2 of three and pressing
// Delete removes those items, and the former row 1 is row 0; on either
// host. The grid lists its host's controls.
TEST_F(RowGridTest, AddAndDeleteTickedRows)
{
    OnEitherHost([&](Host host, wxPanel* panel, Grid& grid, Holder& holder) {
        grid.Show(&holder);

        Database::Get()->SetModified(false);
        EXPECT_TRUE(SendCommand(Button(host, panel, true), wxEVT_BUTTON));
        ASSERT_EQ(holder.parts.size(), 3u);
        EXPECT_EQ(grid.GetHost().GetRowCount(), 3);
        EXPECT_TRUE(Database::Get()->IsModified());

        // The part is remembered by address, which does not change when its neighbours are erased.
        Part* middle = holder.parts[1].get();
        // Of parts A, B and C only B stays. Once A is removed C moves to place 1, so going on by
        // the old number 2 would miss it.
        DeleteRows(host, panel, { 0, 2 });
        ASSERT_EQ(holder.parts.size(), 1u);
        EXPECT_EQ(holder.parts[0].get(), middle);
        EXPECT_EQ(grid.GetHost().GetRowCount(), 1);
        const char* box = host == Host::kTablePanel ? "Selected0" : "PartSelected0";
        auto* first = dynamic_cast<wxCheckBox*>(panel->FindWindow(wxXmlResource::GetXRCID(box)));
        ASSERT_NE(first, nullptr);
        // Row 0's box must now name the middle part, and it must be clear although the box of the
        // former row 0 was ticked.
        EXPECT_EQ(*TemplateClientData<Part*>::Find(first->GetClientObject()), middle);
        EXPECT_FALSE(first->IsChecked());

        std::vector<BoundControl> controls;
        grid.AppendBoundControls(controls);
        // A TablePanel counts as a single control with its buttons inside. The scrolled host lists
        // three, the window first and its two buttons as well.
        ASSERT_EQ(controls.size(), host == Host::kTablePanel ? 1u : 3u);
        EXPECT_STREQ(controls[0].name, host == Host::kTablePanel ? "Parts" : "PartsScroll");
    });
}

// Rows are counted and named with a full-width index: the 300th item has
// its row. The lines between rows and cells are painted, not controls of
// their own: the window holds the headers, and a box and a cell per row.
TEST_F(RowGridTest, RowsBeyond255AreShown)
{
    for (Host host : kHosts) {
        SCOPED_TRACE(host == Host::kTablePanel ? "table panel" : "scrolled window");
        wxPanel* panel = Load();
        // The range reaches 1000 because the last count is 309, which the usual limit of 50 would
        // not let the spin show.
        Grid grid(MakeHost(host), { Grid::Column(CountField(), "Count").Range(0, 1000) }, PartOperations());
        grid.Attach(panel, nullptr);
        // An index kept in eight bits would turn 299 into 43, so the last row would be mixed up
        // with an earlier one.
        Holder holder = MakeHolder(300);
        grid.Show(&holder);
        EXPECT_EQ(grid.GetHost().GetRowCount(), 300);
        EXPECT_EQ(ShownValue(Cell(panel, "PartCount", holder.parts[299].get())), wxS("309"));
        const bool table = host == Host::kTablePanel;
        EXPECT_NE(panel->FindWindow(wxXmlResource::GetXRCID(table ? "Selected299" : "PartSelected299")), nullptr);
        wxWindow* window = panel->FindWindow(wxXmlResource::GetXRCID(table ? "Parts" : "PartsScroll"));
        // In a TablePanel the rows are children of an inner scrolled window and not of the panel
        // itself.
        if (table)
            window = dynamic_cast<TablePanel*>(window)->GetScrolledWindow();
        // Two headers, for the boxes and for Count, plus a box and a cell in each of 300 rows make
        // 602. A line made as a control would raise the number.
        EXPECT_EQ(window->GetChildren().GetCount(), 2u + 2 * 300);
        panel->Destroy();
    }
}

// In both hosts a free column stretches over the width to spare, while a
// free check box keeps its size and a fixed width too narrow for a spin
// cell's number and arrows is widened to them.
TEST_F(RowGridTest, FreeColumnsStretchAndFixedOnesStayReadable)
{
    wxPanel* panel = Load();
    for (Host host : { Host::kTablePanel, Host::kScrolledWindow }) {
        using F = Fields<Part>;
        // A width of 10 cannot hold a seven-digit number, so the Count column has to grow past
        // what was asked. The other two columns give no width and are free.
        Grid grid(MakeHost(host),
            { Grid::Column(CountField(), "Count").Range(0, 1000000).Width(10),
                Grid::Column(F::Check("PartFlag", &Part::flag, [](Part& p, bool v) { p.flag = v; }), "Flag"),
                Grid::Column(F::Choice("PartSize", kSizes, &Part::size, [](Part& p, uint8_t v) { p.size = v; }), "Size") },
            PartOperations());
        grid.Attach(panel, nullptr);
        Holder holder = MakeHolder(1);
        grid.Show(&holder);
        // The frame is resized first and the layout then goes from the outer panel to the inner
        // one, as each takes its room from its parent. Sizes are read only after the pending
        // events have run.
        m_frame->SetSize(900, 640);
        m_panel->Layout();
        panel->Layout();
        FlushEvents();
        wxWindow* count = Cell(panel, "PartCount", holder.parts[0].get());
        wxWindow* flag = Cell(panel, "PartFlag", holder.parts[0].get());
        wxWindow* size = Cell(panel, "PartSize", holder.parts[0].get());
        ASSERT_TRUE(count != nullptr && flag != nullptr && size != nullptr);
        EXPECT_GE(count->GetSize().x, count->GetBestSize().x) << static_cast<int>(host);
        // Neither column has a fixed width, yet the check box stays under 60 pixels while the
        // choice takes more than 400 of a frame 900 wide.
        EXPECT_LT(flag->GetSize().x, 60) << static_cast<int>(host);
        EXPECT_GT(size->GetSize().x, 400) << static_cast<int>(host);
    }
    panel->Destroy();
}

// A value outside a choice cell's list shows no selection, whether the
// items carry their values or their index is the value; a picker cell
// gets the filter worked out from the record.
TEST_F(RowGridTest, OutOfListChoicesAreUnselectedAndPickersTakeTheRecordsFilter)
{
    wxPanel* panel = Load();
    auto grid = MakeGrid(Host::kTablePanel);
    grid->Attach(panel, nullptr);
    Holder holder = MakeHolder(1);
    // kSizes has only 1 and 2, so 9 matches no entry; kKinds has the indexes 0 to 2, so 3 is the
    // first one past its end.
    holder.parts[0]->size = 9;
    holder.parts[0]->kind = 3;
    holder.filterWanted = 2;
    grid->Show(&holder);
    // -1 is the index wxWidgets gives for no selection.
    EXPECT_EQ(ShownValue(Cell(panel, "PartSize", holder.parts[0].get())), wxS("item -1"));
    EXPECT_EQ(ShownValue(Cell(panel, "PartKind", holder.parts[0].get())), wxS("item -1"));
    auto* picker = dynamic_cast<RecordPicker*>(Cell(panel, "PartLanguage", holder.parts[0].get()));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->GetSearch().GetFixedFilter().GetRuleCount(), 2u);
    panel->Destroy();
}

// Without a record no row of the record shown before stays on screen, the
// grid is disabled, and Add acts on nothing.
TEST_F(RowGridTest, WithoutARecordNoRowsStayAndNothingActs)
{
    OnEitherHost([&](Host host, wxPanel* panel, Grid& grid, Holder& holder) {
        grid.Show(&holder);
        // Shows that the lookup finds the cell while the record is shown, so the null further down
        // means that the row went away.
        ASSERT_NE(Cell(panel, "PartCount", holder.parts[0].get()), nullptr);
        grid.Show(nullptr);
        // Pending events run first, so that a window whose removal was put off is not counted as a
        // row left behind.
        FlushEvents();
        EXPECT_FALSE(Button(host, panel, true)->IsEnabled());
        EXPECT_EQ(grid.GetHost().GetRowCount(), 0);
        EXPECT_EQ(Cell(panel, "PartCount", holder.parts[0].get()), nullptr);
        Database::Get()->SetModified(false);
        // The event reaches the handler although the button is disabled, so this asks whether the
        // grid itself refuses to add. The holder shown before must keep its two parts and their
        // counts.
        EXPECT_TRUE(SendCommand(Button(host, panel, true), wxEVT_BUTTON));
        EXPECT_EQ(holder.parts.size(), 2u);
        EXPECT_EQ(holder.parts[0]->count, 10);
        EXPECT_FALSE(Database::Get()->IsModified());
    });
}
