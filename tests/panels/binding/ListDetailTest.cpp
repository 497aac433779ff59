#include "panels/PanelTestSupport.h"

#include "core/DatabaseRecord.h"
#include "core/FourCC.h"
#include "core/Propertied.h"
#include "core/PropertyValue.h"
#include "database/Database.h"
#include "editor/base/EditorEvents.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/search/DBRecordListCtrl.h"
#include "editor/search/PropertiedClientData.h"
#include "editor/search/PropertiedListCtrl.h"
#include "gui/GuiTestHelpers.h"
#include "panels/binding/Fields.h"
#include "panels/binding/ListDetail.h"
#include "world/Stadium.h"
#include "world/StadiumChange.h"
#include "world/StadiumTable.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <memory>

namespace {

// An entry of a list: a year, shown in the list's one column, and a mark.
class Line : public Propertied
{
public:
    bool Read(BufferedDataInputStream&) override { return true; }
    bool Write(BufferedDataOutputStream&) override { return true; }
    bool GetProperty(uint32_t id, PropertyValue& value) const override
    {
        if (id != vex::FourCC("year"))
            return false;
        value = PropertyValue::FromInt(year);
        return true;
    }
    int year = 2000;
    bool marked = false;
    DatabaseRecord* about = nullptr; // the record an activated line shows
};

// A record of lines that counts its years from a year of its own: its lines
// show and take their years counted from it, in the details and in the
// list, whose rows work their year out for the shelf as context.
class Shelf : public Propertied
{
public:
    bool Read(BufferedDataInputStream&) override { return true; }
    bool Write(BufferedDataOutputStream&) override { return true; }
    bool GetProperty(uint32_t, PropertyValue&) const override { return false; }
    std::vector<std::unique_ptr<Line>> lines;
    int firstYear = 1900;
};

class ShelfLine : public Line
{
public:
    bool GetProperty(uint32_t id, PropertyValue& value) const override
    {
        const auto* shelf = dynamic_cast<const Shelf*>(GetPropertyContext());
        if (id != vex::FourCC("year") || shelf == nullptr)
            return false;
        value = PropertyValue::FromInt(year - shelf->firstYear);
        return true;
    }
};

// A record of lines. It lists them by year when asked to.
struct Book
{
    std::vector<std::unique_ptr<Line>> lines;
    bool byYear = false;
};

// The list, its buttons, and the detail controls in two sizers: the year
// with its label, and the mark.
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
      <object class="sizeritem">
        <object class="wxBoxSizer">
          <orient>wxHORIZONTAL</orient>
          <object class="sizeritem"><object class="wxStaticText" name="MarkedLabel"><label>Marked</label></object></object>
          <object class="sizeritem"><object class="wxCheckBox" name="Marked"><label></label></object></object>
        </object>
      </object>
    </object>
  </object>
  <object class="wxPanel" name="ChangesPanel">
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem">
        <object class="DBRecordListCtrl" name="List">
          <Headers>Date</Headers><Properties>date</Properties><ColumnWidths>80</ColumnWidths>
        </object>
      </object>
      <object class="sizeritem"><object class="wxButton" name="Add"><label>Add</label></object></object>
      <object class="sizeritem"><object class="wxButton" name="Delete"><label>Delete</label></object></object>
      <object class="sizeritem">
        <object class="wxSpinCtrl" name="Capacity" subclass="EditorSpinCtrl"><min>0</min><max>100000</max></object>
      </object>
    </object>
  </object>
</resource>)";

FieldTable<Line> LineFields()
{
    return {
        Fields<Line>::Spin(
            "Year", [](const Line& line) { return line.year; },
            [](Line& line, int year) { line.year = year; }),
        Fields<Line>::Check(
            "Marked", [](const Line& line) { return line.marked; },
            [](Line& line, bool marked) { line.marked = marked; }),
    };
}

ListDetail<Book, Line>::Operations BookOperations()
{
    ListDetail<Book, Line>::Operations operations;
    operations.list = [](Book& book, PropertiedArray& entries) {
        std::vector<Line*> lines;
        for (auto& line : book.lines)
            lines.push_back(line.get());
        if (book.byYear)
            std::stable_sort(lines.begin(), lines.end(), [](Line* a, Line* b) { return a->year < b->year; });
        for (Line* line : lines)
            entries.Add(line);
    };
    operations.add = [](Book& book) {
        book.lines.push_back(std::make_unique<Line>());
        return book.lines.back().get();
    };
    operations.remove = [](Book& book, Line* line) {
        book.lines.erase(
            std::find_if(book.lines.begin(), book.lines.end(), [&](auto& l) { return l.get() == line; }));
    };
    return operations;
}

class ListDetailTest : public RecordPanelFixture
{
protected:
    void SetUp() override
    {
        RecordPanelFixture::SetUp();
        ASSERT_TRUE(LoadResourceText(wxString::FromUTF8(kResource)));
    }
    wxPanel* LoadPanel(const char* name)
    {
        wxPanel* panel = wxXmlResource::Get()->LoadPanel(m_panel, name);
        if (panel != nullptr)
            m_panel->GetSizer()->Add(panel, 1, wxEXPAND);
        return panel;
    }
    template <class T = wxWindow> static T* Find(wxWindow* panel, const char* name)
    {
        return dynamic_cast<T*>(panel->FindWindow(wxXmlResource::GetXRCID(name)));
    }
    static void Select(PropertiedListCtrl* list, Propertied* line)
    {
        PropertiedClientData data(line);
        SendControlEvent(list, PropertiedListSelected, 0, &data);
    }
};

} // namespace

// Adding makes a new entry current, shown in the detail controls; a detail
// change reaches the entry and its row; deleting leaves nothing current,
// disables "Delete" and the detail row, and shows the neutral values: no
// number in the year, until a row is selected again. Each change marks the
// database modified.
TEST_F(ListDetailTest, AddEditAndDeleteAnEntry)
{
    wxPanel* panel = LoadPanel("BookPanel");
    ASSERT_NE(panel, nullptr);
    ListDetail<Book, Line> editor(LineFields(), BookOperations());
    editor.Attach(panel);
    auto* list = Find<PropertiedListCtrl>(panel, "List");
    wxWindow* add = Find(panel, "Add");
    wxWindow* remove = Find(panel, "Delete");
    auto* year = Find<EditorSpinCtrl>(panel, "Year");
    wxWindow* yearLabel = Find(panel, "YearLabel");

    Book book;
    book.lines.push_back(std::make_unique<Line>());
    book.lines[0]->year = 1999;
    editor.Show(&book);
    EXPECT_EQ(list->GetItemCount(), 1);
    EXPECT_EQ(editor.GetCurrentEntry(), nullptr);
    EXPECT_FALSE(remove->IsThisEnabled());
    EXPECT_FALSE(year->IsThisEnabled());
    EXPECT_FALSE(yearLabel->IsThisEnabled());
    EXPECT_EQ(year->GetTextValue(), wxString()) << "no number: none is held";

    Database* db = Database::Get();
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
    EXPECT_EQ(list->GetItemText(1, 0), wxS("2004"));

    Select(list, book.lines[0].get());
    EXPECT_EQ(year->GetValue(), 1999);

    db->SetModified(false);
    EXPECT_TRUE(SendCommand(remove, wxEVT_BUTTON));
    ASSERT_EQ(book.lines.size(), 1u);
    EXPECT_EQ(book.lines[0]->year, 2004);
    EXPECT_TRUE(db->IsModified());
    EXPECT_EQ(editor.GetCurrentEntry(), nullptr);
    EXPECT_EQ(list->GetItemCount(), 1);
    EXPECT_FALSE(remove->IsThisEnabled());
    EXPECT_FALSE(year->IsThisEnabled());
    EXPECT_EQ(year->GetTextValue(), wxString());
    // A row shows its year again, also the year the spin held last.
    for (Line* selected : { book.lines[0].get(), static_cast<Line*>(nullptr), book.lines[0].get() }) {
        Select(list, selected);
        EXPECT_EQ(year->GetTextValue(), selected != nullptr ? wxS("2004") : wxString());
    }
    panel->Destroy();
}

// The form's variants over one record whose list is ordered by year:
// selecting never marks the database; a detail change redraws the row, or fills the list again in the record's new
// order with the entry still selected; the windows of every sizer the form
// names are enabled together, those of other sizers not.
TEST_F(ListDetailTest, TheFormDecidesRefillsAndSizers)
{
    struct Case
    {
        const char* name;
        ListDetailForm form;
        bool refills;
        bool markLabelFollowsYear;
    };
    const Case cases[] = {
        { "common form", ListDetailForm(), false, false },
        { "refill", ListDetailForm().RefillAfterChange(), true, false },
        { "two sizers", ListDetailForm().DetailSizers({ "Year", "Marked" }), false, true },
    };
    Database* db = Database::Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wxPanel* panel = LoadPanel("BookPanel");
        ASSERT_NE(panel, nullptr);
        ListDetail<Book, Line> editor(LineFields(), BookOperations(), c.form);
        editor.Attach(panel);
        auto* list = Find<PropertiedListCtrl>(panel, "List");
        wxWindow* markLabel = Find(panel, "MarkedLabel");
        Book book;
        book.byYear = true;
        for (int year : { 1990, 1995, 2000 }) {
            book.lines.push_back(std::make_unique<Line>());
            book.lines.back()->year = year;
        }
        Line* first = book.lines[0].get();
        editor.Show(&book);
        EXPECT_FALSE(Find(panel, "YearLabel")->IsThisEnabled());
        EXPECT_EQ(markLabel->IsThisEnabled(), !c.markLabelFollowsYear);

        db->SetModified(false);
        Select(list, first);
        EXPECT_EQ(editor.GetCurrentEntry(), first);
        EXPECT_FALSE(db->IsModified());
        EXPECT_TRUE(Find(panel, "YearLabel")->IsThisEnabled());
        EXPECT_TRUE(markLabel->IsThisEnabled());

        list->SelectObject(first);
        EXPECT_TRUE(SendControlEvent(Find(panel, "Year"), EditorSpinChanged, 2005));
        EXPECT_EQ(first->year, 2005);
        EXPECT_EQ(list->GetObject(2) == first, c.refills) << "the changed entry's row";
        EXPECT_EQ(list->GetSelectedObject(), first);
        EXPECT_EQ(editor.GetCurrentEntry(), first);
        panel->Destroy();
    }
}

// A list of records sorted by a property over a search of the part's own:
// a detail change sorts it again with the entry kept selected. The search
// goes with the part: whichever of the part and the list control is
// destroyed first, the control never shows a search that is gone.
TEST_F(ListDetailTest, ASortedRecordListLetsGoOfItsSearch)
{
    ListDetail<Stadium, StadiumChange>::Operations operations;
    operations.list = [](Stadium& stadium, PropertiedArray& entries) {
        DBRecordArray changes;
        stadium.GetChanges(changes);
        for (size_t i = 0; i < changes.GetCount(); ++i)
            entries.Add(changes.GetAt(i));
    };
    const auto form = ListDetailForm().SortedBy("capa").RefillAfterChange();
    const FieldTable<StadiumChange> details = { Fields<StadiumChange>::Spin(
        "Capacity", &StadiumChange::GetCapacity, &StadiumChange::SetCapacity) };
    ASSERT_FALSE(RecordsOf(Database::Get()->GetStadiumTable()).empty());
    auto& stadium = dynamic_cast<Stadium&>(*RecordsOf(Database::Get()->GetStadiumTable()).front());
    const size_t changesBefore = stadium.GetChangeCount();
    StadiumChange& high = *stadium.AddChange();
    StadiumChange& low = *stadium.AddChange();
    low.SetCapacity(100);
    high.SetCapacity(200);

    wxPanel* panel = LoadPanel("ChangesPanel");
    ASSERT_NE(panel, nullptr);
    auto* list = Find<DBRecordListCtrl>(panel, "List");
    {
        ListDetail<Stadium, StadiumChange> editor(details, operations, form);
        editor.Attach(panel);
        editor.Show(&stadium);
        ASSERT_EQ(list->GetItemCount(), static_cast<int>(changesBefore) + 2);
        EXPECT_LT(list->FindObjectRow(&low), list->FindObjectRow(&high));
        list->SelectRecord(&low);
        ASSERT_EQ(editor.GetCurrentEntry(), &low);
        EXPECT_TRUE(SendControlEvent(Find(panel, "Capacity"), EditorSpinChanged, 300));
        EXPECT_GT(list->FindObjectRow(&low), list->FindObjectRow(&high));
        EXPECT_EQ(list->GetSelectedRecord(), &low);
        EXPECT_EQ(editor.GetCurrentEntry(), &low);
        ASSERT_NE(list->GetSearchData(), nullptr);
    }
    EXPECT_EQ(list->GetSearchData(), nullptr);
    EXPECT_EQ(list->GetObjectCount(), 0);
    panel->Destroy();

    panel = LoadPanel("ChangesPanel");
    ASSERT_NE(panel, nullptr);
    auto editor = std::make_unique<ListDetail<Stadium, StadiumChange>>(details, operations, form);
    editor->Attach(panel);
    editor->Show(&stadium);
    panel->Destroy();
    editor.reset();
    stadium.DeleteChange(&low);
    stadium.DeleteChange(&high);
}

// Activating the current line asks the main window to show the record it
// names; with no line current, or a line naming none, nothing is sent.
TEST_F(ListDetailTest, ActivatingAnEntryShowsTheRecordItNames)
{
    wxPanel* panel = LoadPanel("BookPanel");
    ASSERT_NE(panel, nullptr);
    ListDetail<Book, Line>::Operations operations = BookOperations();
    operations.recordOf = [](Line& line) { return line.about; };
    ListDetail<Book, Line> editor(LineFields(), operations);
    editor.Attach(panel);
    auto* list = Find<PropertiedListCtrl>(panel, "List");
    ASSERT_NE(list, nullptr);
    Book book;
    for (int i = 0; i < 2; ++i)
        book.lines.push_back(std::make_unique<Line>());
    book.lines[1]->about = RecordsOf(Database::Get()->GetStadiumTable()).at(0);
    EventRecorder shown(m_frame, { ShowRecordRequested });
    editor.Show(&book);
    EXPECT_TRUE(SendControlEvent(list, PropertiedListActivated));
    for (const auto& line : book.lines) {
        Select(list, line.get());
        EXPECT_TRUE(SendControlEvent(list, PropertiedListActivated));
    }
    ASSERT_EQ(shown.Count(ShowRecordRequested), 1u);
    EXPECT_EQ(shown.Events()[0].record, book.lines[1]->about);
    panel->Destroy();
}

// Details that see the entry from the record: the detail controls and the
// list's rows show the line's year counted from the shelf's own, and a
// change is counted back. A form that leaves the selection keeps it where
// it was after Add: the new line is listed, not made current.
TEST_F(ListDetailTest, DetailsSeeTheEntryFromTheRecord)
{
    using Seen = SeenFrom<Shelf, Line>;
    wxPanel* panel = LoadPanel("BookPanel");
    ASSERT_NE(panel, nullptr);
    ListDetail<Shelf, Line, Seen>::Operations operations;
    operations.list = [](Shelf& shelf, PropertiedArray& entries) {
        for (auto& line : shelf.lines)
            entries.Add(line.get());
    };
    operations.add = [](Shelf& shelf) {
        shelf.lines.push_back(std::make_unique<ShelfLine>());
        return shelf.lines.back().get();
    };
    const FieldTable<Seen> details = { Fields<Seen>::Spin(
        "Year", [](const Seen& seen) { return seen.entry->year - seen.record->firstYear + 1900; },
        [](Seen& seen, int shown) { seen.entry->year = shown - 1900 + seen.record->firstYear; }) };
    ListDetail<Shelf, Line, Seen> editor(details, operations, ListDetailForm().AddLeavesSelection());
    editor.Attach(panel);
    auto* list = Find<PropertiedListCtrl>(panel, "List");
    auto* year = Find<EditorSpinCtrl>(panel, "Year");

    Shelf shelf;
    shelf.firstYear = 1950;
    shelf.lines.push_back(std::make_unique<ShelfLine>());
    shelf.lines[0]->year = 1960;
    editor.Show(&shelf);
    EXPECT_EQ(list->GetItemText(0, 0), wxS("10"));
    Select(list, shelf.lines[0].get());
    EXPECT_EQ(year->GetValue(), 1910);
    EXPECT_TRUE(SendControlEvent(year, EditorSpinChanged, 1920));
    EXPECT_EQ(shelf.lines[0]->year, 1970);

    EXPECT_TRUE(SendCommand(Find(panel, "Add"), wxEVT_BUTTON));
    ASSERT_EQ(shelf.lines.size(), 2u);
    EXPECT_EQ(list->GetItemCount(), 2);
    EXPECT_EQ(editor.GetCurrentEntry(), shelf.lines[0].get());
    EXPECT_EQ(list->GetSelectedObject(), shelf.lines[0].get());
    editor.Forget();
    panel->Destroy();
}
