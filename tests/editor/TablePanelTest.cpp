/*
 * Checks a table control that lays out rows of cells in a scrolled grid and has buttons to add and
 * delete rows. Helpers wrap given properties in XRC text, load the table and fill it; the tests
 * then examine its sizer, its child windows and the events that arrive at the parent panel.
 * Loading alone makes no grid: ResetRows starts one, AddRow opens a row, the cell calls fill it
 * and Relayout comes last. Row boxes and cells carry an int as client object, by which a test can
 * tell which row an event or a control belongs to.
 */
#include "editor/base/EditorEvents.h"
#include "editor/base/TemplateClientData.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/controls/RecordPicker.h"
#include "editor/controls/TablePanel.h"
#include "gui/ControlFixture.h"
#include "gui/GuiTestHelpers.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include <vector>

namespace {
// The properties go into the XML as they are, so callers pass finished elements; an empty string
// gives a table with no properties set.
wxString TableResource(const wxString& name, const wxString& properties)
{
    return wxS(R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxPanel" name=")")
        + name + wxS(R"(">
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem">
        <option>1</option>
        <flag>wxEXPAND</flag>
        <object class="TablePanel" name="Table">)")
        + properties + wxS(R"(</object>
      </object>
    </object>
  </object>
</resource>)");
}

using RowData = TemplateClientData<int>;

class TablePanelTest : public ControlFixture
{
protected:
    // Returns null when the text or the panel fails to load, or when "Table" is not a TablePanel.
    // The table's parent is the freshly loaded panel, so destroying that parent removes the whole
    // layout.
    TablePanel* LoadTable(const wxString& properties)
    {
        // Each layout under a name of its own: the first resource of a
        // name is the one loaded.
        const wxString name = wxString::Format(wxS("TableTestPanel%d"), ++m_layouts);
        if (!LoadResourceText(TableResource(name, properties)))
            return nullptr;
        wxPanel* panel = wxXmlResource::Get()->LoadPanel(m_panel, name);
        if (panel == nullptr)
            return nullptr;
        m_panel->GetSizer()->Add(panel, 1, wxEXPAND);
        m_panel->Layout();
        return dynamic_cast<TablePanel*>(panel->FindWindow(XRCID("Table")));
    }

    // Rows numbered from 0, each with a spin cell and a drop-down cell.
    static void FillRows(TablePanel* table, int rows)
    {
        // Has to come before any row is added, because without a grid the table makes no rows or
        // cells.
        table->ResetRows();
        for (int row = 0; row < rows; ++row) {
            // A window deletes the client object it is given, so the box and each cell need an
            // object of their own; a shared one would be deleted more than once.
            table->AddRow(new RowData(row));
            table->AddSpinCell(0, 10, row, new RowData(row), XRCID("Amount"), 60, false);
            table->AddComboCell(new RowData(row), XRCID("Source"), -1, true);
        }
        table->Relayout();
    }

    static wxCheckBox* RowBox(TablePanel* table, int row)
    {
        // The row index is part of the box's name, so row 2 has "Selected2". The result is null
        // when there is no such row.
        return dynamic_cast<wxCheckBox*>(table->FindWindow(XRCID(wxString::Format(wxS("Selected%i"), row))));
    }

    static int HeaderTexts(TablePanel* table)
    {
        int count = 0;
        // Looks at direct children of the scrolled window only, so texts nested inside a cell
        // control would not be counted.
        for (wxWindow* child : table->GetScrolledWindow()->GetChildren())
            if (dynamic_cast<wxStaticText*>(child) != nullptr)
                ++count;
        return count;
    }

    int m_layouts = 0;
};
}

TEST_F(TablePanelTest, ResourcePropertiesGiveColumnsGrowableColumnsAndHeaders)
{
    // An empty header in the middle or at the front is kept, but one after a trailing bar is
    // dropped, so "|Amount|" gives two. The header row appears only when there are as many headers
    // as columns: two for three columns give none. In the growable list, words and numbers that
    // match no column are left out. A column count of 258 comes out as 2, its remainder after 256.
    const struct
    {
        const char* properties;
        int columns;
        std::vector<int> growable;
        std::vector<const char*> headers;
        bool headerRow;
    } cases[] = {
        { "", 0, {}, {}, true },
        { "<ColumnCount>3</ColumnCount><Headers>Team|Amount</Headers>", 3, {}, { "Team", "Amount" }, false },
        { "<ColumnCount>3</ColumnCount><Headers>Team||Months</Headers><GrowableColumns>1,word,2</"
          "GrowableColumns>",
            3, { 1, 2 }, { "Team", "", "Months" }, true },
        { "<ColumnCount>2</ColumnCount><Headers>|Amount|</Headers>", 2, {}, { "", "Amount" }, true },
        { "<ColumnCount>258</ColumnCount><GrowableColumns> 0 ,300,-1</GrowableColumns>", 2, { 0 }, {},
            false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.properties);
        TablePanel* table = LoadTable(wxString::FromUTF8(c.properties));
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->GetColumnCount(), c.columns);
        EXPECT_EQ(std::vector<int>(table->GetGrowableColumns().begin(), table->GetGrowableColumns().end()),
            c.growable);
        std::vector<wxString> headers(c.headers.begin(), c.headers.end());
        EXPECT_EQ(std::vector<wxString>(table->GetHeaders().begin(), table->GetHeaders().end()), headers);

        // Nothing shows before the owner starts the grid.
        EXPECT_EQ(table->GetScrolledWindow()->GetSizer(), nullptr);
        EXPECT_TRUE(table->GetScrolledWindow()->GetChildren().empty());

        table->ResetRows();
        auto* grid = dynamic_cast<wxFlexGridSizer*>(table->GetScrolledWindow()->GetSizer());
        ASSERT_NE(grid, nullptr);
        // Three table columns make seven grid columns. Table column g sits at grid column 2 * g +
        // 2, so columns 0, 1 and 2 are at 2, 4 and 6, the last being the grid's final column.
        EXPECT_EQ(grid->GetCols(), 2 * c.columns + 1);
        for (int g : c.growable)
            EXPECT_TRUE(grid->IsColGrowable(2 * g + 2)) << g;
        // One text more than there are columns: three headers make four texts, and a table without
        // columns still has one.
        EXPECT_EQ(HeaderTexts(table), c.headerRow ? c.columns + 1 : 0);
        // Removes this layout from m_panel before the next case loads its own, so they do not pile
        // up and share the space.
        table->GetParent()->Destroy();
    }
}

TEST_F(TablePanelTest, AddAndDeleteReportInRowOrder)
{
    TablePanel* table = LoadTable(wxS("<ColumnCount>2</ColumnCount>"));
    ASSERT_NE(table, nullptr);
    EventRecorder recorder(m_panel, { TableRowAdd, TableRowDelete, TableRowsDeleted });
    wxWindow* add = table->FindWindow(XRCID("Add"));
    wxWindow* remove = table->FindWindow(XRCID("Delete"));
    ASSERT_NE(add, nullptr);
    ASSERT_NE(remove, nullptr);

    SendCommand(add, wxEVT_BUTTON);
    ASSERT_EQ(recorder.Events().size(), 1u) << "Add reports even before the grid exists";
    EXPECT_EQ(recorder.Events()[0].type, TableRowAdd);
    EXPECT_EQ(recorder.Events()[0].object, table);
    EXPECT_EQ(recorder.Events()[0].id, table->GetId());

    FillRows(table, 4);
    recorder.Clear();
    // With no box ticked, Delete still sends the closing TableRowsDeleted, with no TableRowDelete
    // before it.
    SendCommand(remove, wxEVT_BUTTON);
    ASSERT_EQ(recorder.Events().size(), 1u);
    EXPECT_EQ(recorder.Events()[0].type, TableRowsDeleted);

    recorder.Clear();
    // Ticked in the order 2, 0 so that reports in ticking order would fail the checks below, which
    // expect row 0 first.
    RowBox(table, 2)->SetValue(true);
    RowBox(table, 0)->SetValue(true);
    SendCommand(remove, wxEVT_BUTTON);
    ASSERT_EQ(recorder.Events().size(), 3u);
    const wxEventType types[] = { TableRowDelete, TableRowDelete, TableRowsDeleted };
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(recorder.Events()[i].type, types[i]) << i;
    // The boxes can still be looked up after the click: the button reports the ticked rows and
    // leaves them in the table.
    EXPECT_EQ(recorder.Events()[0].client, RowBox(table, 0)->GetClientObject());
    EXPECT_EQ(recorder.Events()[1].client, RowBox(table, 2)->GetClientObject());
    const int* row = RowData::Find(recorder.Events()[1].client);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(*row, 2);
}

TEST_F(TablePanelTest, CellsCarryTheirIdsClientObjectsAndValuesWithoutReporting)
{
    TablePanel* table = LoadTable(wxS("<ColumnCount>3</ColumnCount><Headers>Who|How many|Where</Headers>"));
    ASSERT_NE(table, nullptr);
    // Starts before the cells are made, so an event sent while a cell receives its first value
    // would be caught too.
    EventRecorder recorder(m_panel, { EditorSpinChanged, RecordPickerChanged, wxEVT_COMBOBOX });

    // Before the grid exists nothing is made.
    EXPECT_EQ(table->AddSpinCell(0, 10, 5, new RowData(9), XRCID("Amount"), 60, false), nullptr);
    table->AddRow(new RowData(9));
    EXPECT_EQ(table->GetRowCount(), 0);

    table->ResetRows();
    // The number 7 is deliberately different from the row's index: this is row 0, its box is
    // "Selected0", and only the client objects say 7.
    table->AddRow(new RowData(7));
    RecordPicker* picker = table->AddRecordCell(nullptr, nullptr, new RowData(7), XRCID("Who"), 150, true);
    // The value 30 lies above the given maximum of 20. Only the upper bound moves to make room for
    // it, so the range becomes -20..30.
    EditorSpinCtrl* spin = table->AddSpinCell(-20, 20, 30, new RowData(7), XRCID("Amount"), 60, false);
    wxComboBox* combo = table->AddComboCell(new RowData(7), XRCID("Where"), 140, false);
    table->Relayout();
    ASSERT_NE(picker, nullptr);
    ASSERT_NE(spin, nullptr);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(table->GetRowCount(), 1);

    EXPECT_EQ(picker->GetId(), XRCID("Who"));
    EXPECT_EQ(spin->GetId(), XRCID("Amount"));
    EXPECT_EQ(combo->GetId(), XRCID("Where"));
    // The row's box is checked along with the cells; its client object is the one passed to
    // AddRow.
    for (wxWindow* cell : { static_cast<wxWindow*>(picker), static_cast<wxWindow*>(spin),
             static_cast<wxWindow*>(combo), static_cast<wxWindow*>(RowBox(table, 0)) }) {
        const int* row = RowData::Find(cell->GetClientObject());
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(*row, 7);
    }
    EXPECT_EQ(picker->GetRecord(), nullptr);
    EXPECT_EQ(spin->GetMin(), -20);
    EXPECT_EQ(spin->GetMax(), 30) << "a value outside the range is shown as given, the range widened to it";
    EXPECT_EQ(spin->GetValue(), 30);
    EXPECT_EQ(combo->GetMinSize().x, 140);
    EXPECT_EQ(combo->GetMaxSize().x, 140);
    EXPECT_EQ(spin->GetMinSize().x, spin->GetMaxSize().x) << "a fixed width, at least what the arrows need";
    EXPECT_GE(spin->GetMinSize().x, 60);
    EXPECT_EQ(picker->GetMaxSize().x, 150);
    EXPECT_TRUE(combo->HasFlag(wxCB_READONLY));
    EXPECT_EQ(HeaderTexts(table), 4);

    // Entering and leaving the spin cell without typing must send nothing, even with a value that
    // had to widen the range.
    spin->SetFocus();
    FlushEvents();
    table->FindWindow(XRCID("Add"))->SetFocus();
    FlushEvents();
    EXPECT_EQ(recorder.Events().size(), 0u);

    TakeScreenshotIfAsked(wxS("table-panel"));

    // A new grid drops the old rows with their controls.
    table->ResetRows();
    // The lookups follow the reset directly, with no events processed in between, so the old
    // controls must be gone at once and their names free for new rows.
    EXPECT_EQ(table->GetRowCount(), 0);
    EXPECT_EQ(RowBox(table, 0), nullptr);
    EXPECT_EQ(table->FindWindow(XRCID("Amount")), nullptr);
}
