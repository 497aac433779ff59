/*
 * Tests ListDetail on a small model, a Book that owns Lines, with real controls built from a
 * resource held in the code. The operations tell the editor how to list, add and remove lines, and
 * the field table joins the Year control to a line's year. Each test loads the panel, attaches the
 * editor, shows a book and only then sends control events, checking the book, the controls and the
 * database's modified flag after them.
 */
#include "panels/PanelTestSupport.h"

#include "core/Database.h"
#include "core/FourCC.h"
#include "core/Propertied.h"
#include "core/PropertyValue.h"
#include "editor/app/EditorEvents.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/search/PropertiedClientData.h"
#include "editor/search/PropertiedListCtrl.h"
#include "gui/GuiTestHelpers.h"
#include "panels/Fields.h"
#include "panels/ListDetail.h"
#include "world/CityTable.h"

#include <wx/button.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <memory>

namespace {

// An entry of a list: a year, shown in the list's one column.
class Line : public Propertied
{
public:
    // Lines are never streamed in these tests, so reading and writing just report success.
    bool Read(BufferedDataInputStream&) override { return true; }
    bool Write(BufferedDataOutputStream&) override { return true; }
    bool GetProperty(uint32_t id, PropertyValue& value) const override
    {
        // Answers only for the property the list's single column names in the resource; for any
        // other id the value is left untouched.
        if (id != vex::FourCC("year"))
            return false;
        value = PropertyValue::FromInt(year);
        return true;
    }
    // The default is what a newly added line shows, and the first test expects to see 2000 in the
    // spin control.
    int year = 2000;
    DatabaseRecord* about = nullptr; // the record an activated line shows
};

// A record of lines.
struct Book
{
    // Held by pointer so that a Line keeps its address when the vector grows or closes a gap; the
    // list and the editor are given raw pointers to them.
    std::vector<std::unique_ptr<Line>> lines;
};

// The names here must match what the tests look up and the "Year" of the field table. The subclass
// attribute makes the loader create an EditorSpinCtrl in place of a plain wxSpinCtrl, and the
// range of 1900 to 2100 takes in every year the tests use.
const char* const kResource = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxPanel" name="BookPanel">
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem">
        <object class="PropertiedListCtrl" name="List">
          <Headers>Year</Headers><Properties>year</Properties><ColumnWidths>80</ColumnWidths>
          <size>200,120</size>
        </object>
      </object>
      <object class="sizeritem"><object class="wxButton" name="Add"><label>Add</label></object></object>
      <object class="sizeritem"><object class="wxButton" name="Delete"><label>Delete</label></object></object>
      <object class="sizeritem">
        <object class="wxBoxSizer">
          <orient>wxHORIZONTAL</orient>
          <object class="sizeritem"><object class="wxStaticText" name="YearLabel"><label>Year</label></object></object>
          <object class="sizeritem">
            <object class="wxSpinCtrl" name="Year" subclass="EditorSpinCtrl"><min>1900</min><max>2100</max></object>
          </object>
        </object>
      </object>
    </object>
  </object>
</resource>)";

// Built on the first call and kept until the program ends, so every editor in these tests can
// share the one table.
const FieldTable<Line>& LineFields()
{
    static const FieldTable<Line> table = {
        Fields<Line>::Spin("Year", [](const Line& line) { return line.year; }, [](Line& line, int year) { line.year = year; }),
    };
    return table;
}

// The counter is kept by pointer inside showNeutral, so it must outlive the operations and any
// editor that uses them.
ListDetail<Book, Line>::Operations BookOperations(int* neutralShown)
{
    ListDetail<Book, Line>::Operations operations;
    operations.list = [](Book& book, PropertiedArray& entries) {
        for (auto& line : book.lines)
            entries.Add(line.get());
    };
    operations.add = [](Book& book) {
        // The book keeps ownership and only a raw pointer is returned, which is how the editor
        // learns which line to make current.
        book.lines.push_back(std::make_unique<Line>());
        return book.lines.back().get();
    };
    operations.remove = [](Book& book, Line* line) {
        // The line must belong to the book, as erase needs an element to remove. Erasing also
        // destroys the line, so no pointer to it may be used afterwards.
        book.lines.erase(std::find_if(book.lines.begin(), book.lines.end(), [&](auto& l) { return l.get() == line; }));
    };
    operations.showNeutral = [neutralShown] { ++*neutralShown; };
    return operations;
}

class ListDetailTest : public RecordPanelFixture
{
};

} // namespace

// Adding makes a new entry current, shown in the detail controls; a detail
// change reaches the entry and its row; deleting leaves nothing current,
// disables "Delete" and the detail row, and shows the neutral values. Each
// change marks the database modified.
TEST_F(ListDetailTest, AddEditAndDeleteAnEntry)
{
    ASSERT_TRUE(LoadResourceText(wxString::FromUTF8(kResource)));
    wxPanel* panel = wxXmlResource::Get()->LoadPanel(m_panel, wxS("BookPanel"));
    ASSERT_NE(panel, nullptr);
    m_panel->GetSizer()->Add(panel, 1, wxEXPAND);
    int neutralShown = 0;
    ListDetail<Book, Line> editor(LineFields(), BookOperations(&neutralShown));
    editor.Attach(panel);
    auto* list = dynamic_cast<PropertiedListCtrl*>(panel->FindWindow(wxXmlResource::GetXRCID("List")));
    wxWindow* add = panel->FindWindow(wxXmlResource::GetXRCID("Add"));
    wxWindow* remove = panel->FindWindow(wxXmlResource::GetXRCID("Delete"));
    auto* year = dynamic_cast<EditorSpinCtrl*>(panel->FindWindow(wxXmlResource::GetXRCID("Year")));
    wxWindow* yearLabel = panel->FindWindow(wxXmlResource::GetXRCID("YearLabel"));

    Book book;
    book.lines.push_back(std::make_unique<Line>());
    book.lines[0]->year = 1999;
    // Showing a book lists its lines but makes none of them current, so the detail row starts
    // disabled and the neutral work runs once.
    editor.Show(&book);
    EXPECT_EQ(list->GetItemCount(), 1);
    EXPECT_EQ(editor.GetCurrentEntry(), nullptr);
    EXPECT_FALSE(remove->IsThisEnabled());
    EXPECT_FALSE(year->IsThisEnabled());
    EXPECT_FALSE(yearLabel->IsThisEnabled());
    EXPECT_EQ(neutralShown, 1);

    Database* db = Database::Get();
    // Cleared before each step, so that the flag tells what that step alone did.
    db->SetModified(false);
    EXPECT_TRUE(SendCommand(add, wxEVT_BUTTON));
    ASSERT_EQ(book.lines.size(), 2u);
    EXPECT_TRUE(db->IsModified());
    EXPECT_EQ(editor.GetCurrentEntry(), book.lines[1].get());
    EXPECT_EQ(list->GetSelectedObject(), book.lines[1].get());
    EXPECT_TRUE(remove->IsThisEnabled());
    EXPECT_TRUE(yearLabel->IsThisEnabled());
    EXPECT_EQ(year->GetValue(), 2000);

    db->SetModified(false);
    EXPECT_TRUE(SendControlEvent(year, EditorSpinChanged, 2004));
    EXPECT_EQ(book.lines[1]->year, 2004);
    EXPECT_TRUE(db->IsModified());
    // Row 1 is the added line; its text must follow the new year without the book being shown
    // again.
    EXPECT_EQ(list->GetItemText(1, 0), wxS("2004"));

    // Makes the first line current, so that the deletion below removes the 1999 line and not the
    // one just added.
    PropertiedClientData first(book.lines[0].get());
    EXPECT_TRUE(SendControlEvent(list, PropertiedListSelected, 0, &first));
    EXPECT_EQ(year->GetValue(), 1999);

    db->SetModified(false);
    EXPECT_TRUE(SendCommand(remove, wxEVT_BUTTON));
    ASSERT_EQ(book.lines.size(), 1u);
    // The line of 2004 has moved from index 1 to index 0, which shows that the selected line was
    // the one removed.
    EXPECT_EQ(book.lines[0]->year, 2004);
    EXPECT_TRUE(db->IsModified());
    EXPECT_EQ(editor.GetCurrentEntry(), nullptr);
    EXPECT_EQ(list->GetItemCount(), 1);
    EXPECT_FALSE(remove->IsThisEnabled());
    EXPECT_FALSE(year->IsThisEnabled());
    // One call came from showing the book and one from the deletion; adding and selecting lines
    // must cause none.
    EXPECT_EQ(neutralShown, 2);
    panel->Destroy();
}

// An editor whose neutral values come from an entry: they are shown while
// nothing is current, and a change then reaches nothing. Activating the
// current line asks the main window to show the record it names; a line
// naming none, or no line current, sends nothing.
TEST_F(ListDetailTest, ANeutralEntryAndActivatingAnEntry)
{
    ASSERT_TRUE(LoadResourceText(wxString::FromUTF8(kResource)));
    wxPanel* panel = wxXmlResource::Get()->LoadPanel(m_panel, wxS("BookPanel"));
    ASSERT_NE(panel, nullptr);
    m_panel->GetSizer()->Add(panel, 1, wxEXPAND);
    int neutralShown = 0;
    ListDetail<Book, Line>::Operations operations = BookOperations(&neutralShown);
    // Each call makes a new entry and hands over its ownership, so the neutral line is never one
    // of the book's.
    operations.neutral = [] {
        auto neutral = std::make_unique<Line>();
        neutral->year = 1900;
        return neutral;
    };
    // May give null, as it does for a line that names no record; activating such a line must send
    // nothing.
    operations.recordOf = [](Line& line) { return line.about; };
    ListDetail<Book, Line> editor(LineFields(), operations);
    editor.Attach(panel);
    auto* list = dynamic_cast<PropertiedListCtrl*>(panel->FindWindow(wxXmlResource::GetXRCID("List")));
    auto* year = dynamic_cast<EditorSpinCtrl*>(panel->FindWindow(wxXmlResource::GetXRCID("Year")));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(year, nullptr);

    Book book;
    for (int i = 0; i < 2; ++i) {
        book.lines.push_back(std::make_unique<Line>());
        book.lines[i]->year = 2001 + i;
    }
    // Only the second line names a record, so the two lines cover both outcomes of an activation.
    // Which city it is does not matter.
    book.lines[1]->about = RecordsOf(Database::Get()->GetCityTable()).at(0);
    // Set up on the main frame before anything is shown, so that it counts requests from the whole
    // test.
    EventRecorder shown(m_frame, { RecordPanelShowRecord });
    editor.Show(&book);
    EXPECT_EQ(year->GetValue(), 1900);
    EXPECT_EQ(neutralShown, 0) << "the neutral entry stands in for the neutral work";
    Database* db = Database::Get();
    db->SetModified(false);
    // The spin control is showing the neutral 1900 here, so 1950 has no line to go to: the book
    // and the modified flag must both stay as they were.
    EXPECT_TRUE(SendControlEvent(year, EditorSpinChanged, 1950));
    EXPECT_FALSE(db->IsModified());
    EXPECT_EQ(book.lines[0]->year, 2001);
    EXPECT_TRUE(SendControlEvent(list, PropertiedListActivated));
    EXPECT_EQ(shown.Count(RecordPanelShowRecord), 0u) << "nothing is current";

    for (size_t i = 0; i < 2; ++i) {
        PropertiedClientData line(book.lines[i].get());
        EXPECT_TRUE(SendControlEvent(list, PropertiedListSelected, 0, &line));
        EXPECT_EQ(year->GetValue(), book.lines[i]->year);
        SendControlEvent(list, PropertiedListActivated, 0, &line);
    }
    ASSERT_EQ(shown.Count(RecordPanelShowRecord), 1u) << "only the line that names a record";
    EXPECT_EQ(shown.Events()[0].record, book.lines[1]->about);

    // The loop left the line of 2002 current, so that is the one deleted. The spin control goes
    // back to 1900, not to the year of the line that remains.
    EXPECT_TRUE(SendCommand(panel->FindWindow(wxXmlResource::GetXRCID("Delete")), wxEVT_BUTTON));
    EXPECT_EQ(year->GetValue(), 1900) << "deleting the current line shows the neutral values again";
    EXPECT_EQ(book.lines.size(), 1u);
    EXPECT_TRUE(db->IsModified());
    panel->Destroy();
}
