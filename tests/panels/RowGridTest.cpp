/*
 * Tests RowGrid with a small holder of parts in place of a real record. The grid is described by
 * columns and operations made of lambdas, attached to a table loaded from an inline resource, and
 * then driven by the events its cells and table would send. The checks look at the parts, the row
 * count and the database's modified flag.
 */
#include "panels/PanelTestSupport.h"

#include "core/Database.h"
#include "editor/controls/DBRecordClientData.h"
#include "editor/app/EditorEvents.h"
#include "editor/controls/TemplateClientData.h"
#include "gui/GuiTestHelpers.h"
#include "panels/RowGrid.h"
#include "world/LanguageTable.h"

#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <memory>

namespace {

// A small item of a record: a count and a linked language.
struct Part
{
    int count = 1;
    DatabaseRecord* language = nullptr;
};

struct Holder
{
    // Held by pointer so that a part keeps its address while the vector grows; the cells identify
    // their item by that address.
    std::vector<std::unique_ptr<Part>> parts;
};

// The object name "Parts" must match the name MakeGrid gives the grid, and "HolderPanel" the one
// the test loads.
const char* const kResource = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxPanel" name="HolderPanel">
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem"><option>1</option><flag>wxEXPAND</flag><object class="TablePanel" name="Parts"/></object>
    </object>
  </object>
</resource>)";

using Grid = RowGrid<Holder, Part>;

Grid MakeGrid()
{
    Grid::Column count { "PartCount", "Count", Grid::Column::kSpin };
    count.width = 60;
    count.maximum = 50;
    count.getNumber = [](const Part& part) { return part.count; };
    count.setNumber = [](Part& part, int value) { part.count = value; };
    Grid::Column language { "PartLanguage", "Language", Grid::Column::kRecord };
    language.table = [](const Database& db) { return db.GetLanguageTable(); };
    language.getRecord = [](const Part& part) { return part.language; };
    language.setRecord = [](Part& part, DatabaseRecord* record) { part.language = record; };
    Grid::Operations operations;
    operations.items = [](Holder& holder) {
        std::vector<Part*> items;
        for (auto& part : holder.parts)
            items.push_back(part.get());
        return items;
    };
    operations.add = [](Holder& holder) {
        holder.parts.push_back(std::make_unique<Part>());
        return holder.parts.back().get();
    };
    operations.remove = [](Holder& holder, Part* part) {
        // The part must belong to the holder, since erase needs an element to remove. It is
        // destroyed here, so pointers to it are dead afterwards.
        holder.parts.erase(std::find_if(holder.parts.begin(), holder.parts.end(), [&](auto& p) { return p.get() == part; }));
    };
    return Grid("Parts", { count, language }, operations);
}

// The cell of a column in a row: its window whose client object names the item.
wxWindow* Cell(wxWindow* panel, const char* column, const Part* part)
{
    std::vector<wxWindow*> stack { panel };
    while (!stack.empty()) {
        wxWindow* window = stack.back();
        stack.pop_back();
        const Part* const* item = TemplateClientData<Part*>::Find(window->GetClientObject());
        // Cells of one column share their id across the rows, so the item pointer is what tells
        // the rows apart.
        if (window->GetId() == wxXmlResource::GetXRCID(column) && item != nullptr && *item == part)
            return window;
        for (wxWindow* child : window->GetChildren())
            stack.push_back(child);
    }
    return nullptr;
}

class RowGridTest : public RecordPanelFixture
{
};

} // namespace

// A row per item; a cell's change reaches its row's item and marks the
// database; "Add" adds an item and a row; a deleted row's item leaves the
// record and the rebuilt grid.
TEST_F(RowGridTest, RowsEditAddAndDeleteTheirItems)
{
    ASSERT_TRUE(LoadResourceText(wxString::FromUTF8(kResource)));
    wxPanel* panel = wxXmlResource::Get()->LoadPanel(m_panel, wxS("HolderPanel"));
    ASSERT_NE(panel, nullptr);
    m_panel->GetSizer()->Add(panel, 1, wxEXPAND);
    Grid grid = MakeGrid();
    grid.Attach(panel);
    ASSERT_NE(grid.GetTable(), nullptr);

    Holder holder;
    for (int i = 0; i < 3; ++i) {
        holder.parts.push_back(std::make_unique<Part>());
        // The counts become 10, 11 and 12, so each part can be recognised by its number later.
        holder.parts.back()->count = 10 + i;
    }
    grid.Show(&holder);
    EXPECT_EQ(grid.GetTable()->GetRowCount(), 3);
    Database* db = Database::Get();

    db->SetModified(false);
    // 33 lies within the column's maximum of 50. The neighbour's count is checked below to show
    // that only the addressed row changed.
    EXPECT_TRUE(SendControlEvent(Cell(panel, "PartCount", holder.parts[1].get()), EditorSpinChanged, 33));
    EXPECT_EQ(holder.parts[1]->count, 33);
    EXPECT_EQ(holder.parts[0]->count, 10);
    EXPECT_TRUE(db->IsModified());

    DatabaseRecord* language = RecordsOf(db->GetLanguageTable()).at(0);
    DBRecordClientData picked;
    // The picked record travels in the event's client object, as the number does for a spin.
    picked.SetRecord(language);
    EXPECT_TRUE(SendControlEvent(Cell(panel, "PartLanguage", holder.parts[2].get()), RecordPanelChanged, 0, &picked));
    EXPECT_EQ(holder.parts[2]->language, language);

    // Cleared again so that the flag checked below comes from the added row, not from the edits
    // above.
    db->SetModified(false);
    EXPECT_TRUE(SendControlEvent(grid.GetTable(), TableRowAdd));
    EXPECT_EQ(holder.parts.size(), 4u);
    EXPECT_EQ(grid.GetTable()->GetRowCount(), 4);
    EXPECT_TRUE(db->IsModified());

    TemplateClientData<Part*> first(holder.parts[0].get());
    EXPECT_TRUE(SendControlEvent(grid.GetTable(), TableRowDelete, 0, &first));
    // Deletion takes two events: one naming the item of the deleted row, then one saying the
    // deletions are finished. The row count is checked after the second.
    EXPECT_TRUE(SendControlEvent(grid.GetTable(), TableRowsDeleted));
    ASSERT_EQ(holder.parts.size(), 3u);
    // The part with 10 is gone, so the one set to 33 has moved to the front; four parts less one
    // leaves three.
    EXPECT_EQ(holder.parts[0]->count, 33);
    EXPECT_EQ(grid.GetTable()->GetRowCount(), 3);
    panel->Destroy();
}
