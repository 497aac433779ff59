/*
 * Checks that the two list controls can be built from XRC and by class name. The first test writes
 * a resource to a temporary folder, loads it with the editor's handlers added, and compares the
 * columns, styles, size and drop target of three lists with what their nodes ask for.
 * ExpectColumns compares both the list's own column records and the widths in the native control.
 * The second test needs no window, as it only asks the wxWidgets class registry.
 */
#include "core/FourCC.h"
#include "editor/search/DBRecordListCtrl.h"
#include "app/EditorXmlHandlers.h"
#include "editor/search/PropertiedListCtrl.h"
#include "gui/GuiTestHelpers.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/xrc/xmlres.h>

#include <string>

namespace {

// The texts of Results do not match in length on purpose of the checks below: three headers, two
// properties and four widths. The two properties decide the number of columns, so Club and 70 go
// unused. The x yields no width, and the first column gets 120, the second 90.
const char kLists[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxPanel" name="Lists">
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem">
        <object class="DBRecordListCtrl" name="Results">
          <Headers>Name|Nation|Club</Headers>
          <Properties>name,nati</Properties>
          <ColumnWidths>x,120,90,70</ColumnWidths>
          <size>400,150</size>
        </object>
      </object>
      <object class="sizeritem">
        <object class="PropertiedListCtrl" name="History">
          <Headers>Year|Club</Headers>
          <Properties>year,club</Properties>
          <ColumnWidths>60,140</ColumnWidths>
          <AllowDrag>1</AllowDrag>
          <size>400,150</size>
        </object>
      </object>
      <object class="sizeritem">
        <object class="PropertiedListCtrl" name="Plain">
          <size>400,100</size>
        </object>
      </object>
    </object>
  </object>
</resource>
)";

struct ExpectedColumn
{
    uint32_t property;
    int width;
    const wchar_t* header;
};

void ExpectColumns(const BasePropertiedListCtrl* list, std::initializer_list<ExpectedColumn> expected)
{
    const PropertyColumnList& columns = list->GetColumns();
    // Guards the indexing below. A failure leaves only this function, so the calling test goes on
    // with its other lists.
    ASSERT_EQ(columns.GetCount(), expected.size());
    unsigned int i = 0;
    for (const ExpectedColumn& column : expected) {
        EXPECT_EQ(columns.Item(i)->GetProperty(), column.property) << i;
        EXPECT_EQ(columns.Item(i)->GetWidth(), column.width) << i;
        EXPECT_EQ(columns.Item(i)->GetHeader(), column.header) << i;
        // The stored width can be right while the control was never told, so the control is asked
        // as well.
        EXPECT_EQ(list->GetColumnWidth(static_cast<int>(i)), column.width) << i;
        ++i;
    }
}

TEST(ListXrcTest, TheHandlersBuildBothListsWithTheColumnsOfTheirTexts)
{
    TempFolder folder;
    const std::string path = folder / "Lists.xrc";
    // The last byte of the array is the string's terminating zero, which does not belong in the
    // XML file.
    ASSERT_TRUE(WriteFileBytes(path, std::vector<uint8_t>(kLists, kLists + sizeof(kLists) - 1)));
    // A resource of its own keeps these handlers and this file out of the global one. Giving a
    // flag here replaces the default flags, so wxXRC_USE_LOCALE is off too.
    wxXmlResource resource(wxXRC_NO_SUBCLASSING);
    resource.InitAllHandlers();
    // Must come before LoadPanel, which looks for a handler for each node and could not make the
    // two list classes without these.
    AddEditorXmlHandlers(resource);
    ASSERT_TRUE(resource.Load(wxString::FromUTF8(path)));

    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("Lists"), wxDefaultPosition, wxSize(450, 450));
    wxPanel* panel = resource.LoadPanel(frame, wxS("Lists"));
    ASSERT_NE(panel, nullptr);
    frame->Show();
    FlushEvents();

    auto* results
        = dynamic_cast<DBRecordListCtrl*>(panel->FindWindow(wxXmlResource::GetXRCID(wxS("Results"))));
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->IsKindOf(wxCLASSINFO(wxListCtrl)));
    EXPECT_TRUE(results->HasFlag(wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL));
    // The node has no AllowDrag, so no drop target is expected; History sets it to 1 and must have
    // one.
    EXPECT_EQ(results->GetDropTarget(), nullptr);
    EXPECT_EQ(results->GetSize(), wxSize(400, 150));
    ExpectColumns(results, { { vex::FourCC("name"), 120, L"Name" }, { vex::FourCC("nati"), 90, L"Nation" } });

    auto* history
        = dynamic_cast<PropertiedListCtrl*>(panel->FindWindow(wxXmlResource::GetXRCID(wxS("History"))));
    ASSERT_NE(history, nullptr);
    EXPECT_NE(history->GetDropTarget(), nullptr);
    ExpectColumns(history, { { vex::FourCC("year"), 60, L"Year" }, { vex::FourCC("club"), 140, L"Club" } });

    auto* plain = dynamic_cast<PropertiedListCtrl*>(panel->FindWindow(wxXmlResource::GetXRCID(wxS("Plain"))));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetDropTarget(), nullptr);
    // A list whose node names no columns keeps no column records, yet the control still has one
    // column, with the header hidden.
    EXPECT_EQ(plain->GetColumns().GetCount(), 0u);
    EXPECT_EQ(plain->GetColumnCount(), 1);
    EXPECT_TRUE(plain->HasFlag(wxLC_NO_HEADER));

    TakeScreenshotIfAsked(wxS("lists-from-xrc"));
    // Destroy puts off deleting a top-level window, so the events are flushed once more to let it
    // go before the test ends.
    frame->Destroy();
    FlushEvents();
}

// Both list classes can be made by name, as a resource's subclass attribute does.
TEST(ListXrcTest, TheListClassesAreKnownByName)
{
    for (const wxChar* name : { wxS("DBRecordListCtrl"), wxS("PropertiedListCtrl"),
             wxS("DBRecordListCtrlXmlHandler"), wxS("PropertiedListCtrlXmlHandler") }) {
        const wxClassInfo* info = wxClassInfo::FindClass(name);
        ASSERT_NE(info, nullptr) << name;
        // A class is dynamic when it can be created without arguments, which creation by name
        // needs; being registered is not enough.
        EXPECT_TRUE(info->IsDynamic()) << name;
    }
    EXPECT_TRUE(wxClassInfo::FindClass(wxS("DBRecordListCtrl"))->IsKindOf(wxCLASSINFO(wxListCtrl)));
}

} // namespace
