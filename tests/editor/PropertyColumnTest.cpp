/*
 * Checks how column descriptions are read and then found again, from a single XML element up to
 * the catalogue of lists. A column reads one element, a column list reads its children, a typed
 * list adds the record type, and the catalogue loads a whole file, from which FindColumnList picks
 * a list by type. Lists can also be built from three parallel texts. The catalogue is one object
 * shared by the whole process, so the fixtures that load it reset it afterwards; otherwise one
 * test's lists would still be found in the next.
 */
#include "editor/search/PropertyColumn.h"
#include "core/FourCC.h"
#include "editor/search/ColumnListCatalogue.h"
#include "editor/search/ColumnTexts.h"
#include "editor/search/DBClassColumnList.h"
#include "editor/search/PropertyColumnList.h"
#include "gui/EditorDataFixture.h"
#include "gui/GuiTestHelpers.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <memory>
#include <string>
#include <unistd.h>

namespace {

// The root element of an XML text.
class XmlText
{
public:
    // The stream reads straight from the text's buffer, which has to last only until Load returns,
    // as the document builds its own nodes.
    explicit XmlText(const std::string& text)
    {
        wxMemoryInputStream stream(text.data(), text.size());
        m_loaded = m_document.Load(stream);
    }
    // Null when the text did not parse. The node belongs to the document, so it is valid only as
    // long as this object lives.
    const wxXmlNode* Root() const { return m_loaded ? m_document.GetRoot() : nullptr; }

private:
    wxXmlDocument m_document;
    bool m_loaded = false;
};

// When reads is false the last three values are not looked at; the test then expects the column to
// be as it was constructed.
struct ColumnCase
{
    const char* xml;
    bool reads;
    uint32_t property;
    int width;
    const char* header;
};

// A short property name is filled up with spaces ("ag" to "ag  ") and a long one cut to four
// letters ("clubs" to "club"). The width must be a whole number that fits, so "12px", an empty
// text and 99999999999 fail, while -1 is accepted. All three attributes must be present, though
// the property and the header may be empty. Unknown attributes are ignored, and the element's name
// is case-sensitive.
const ColumnCase kColumnCases[] = {
    { R"(<column property="nati" width="120" header="Nation"/>)", true, vex::FourCC("nati"), 120, "Nation" },
    { R"(<column property="ag" width="40" header="Age"/>)", true, vex::FourCC("ag  "), 40, "Age" },
    { R"(<column property="clubs" width="90" header="Club"/>)", true, vex::FourCC("club"), 90, "Club" },
    { R"(<column property="name" width="-1" header="Auto"/>)", true, vex::FourCC("name"), -1, "Auto" },
    { R"(<column property="name" width="80" header="Name" extra="1"/>)", true, vex::FourCC("name"), 80,
        "Name" },
    { R"(<column property="" width="10" header=""/>)", true, 0, 10, "" },
    { R"(<column property="name" width="12px" header="Name"/>)", false, 0, 0, "" },
    { R"(<column property="name" width="" header="Name"/>)", false, 0, 0, "" },
    { R"(<column property="name" width="99999999999" header="Name"/>)", false, 0, 0, "" },
    { R"(<column property="name" width="80"/>)", false, 0, 0, "" },
    { R"(<column width="80" header="Name"/>)", false, 0, 0, "" },
    { R"(<Column property="name" width="80" header="Name"/>)", false, 0, 0, "" },
};

TEST(PropertyColumnTest, ReadsAColumnElementOrLeavesTheColumnAlone)
{
    for (const ColumnCase& c : kColumnCases) {
        SCOPED_TRACE(c.xml);
        XmlText xml(c.xml);
        ASSERT_NE(xml.Root(), nullptr);
        // A new column for each case, so values left by one element cannot pass for the result of
        // the next.
        PropertyColumn column;
        EXPECT_EQ(column.ReadXml(xml.Root()), c.reads);
        if (c.reads) {
            EXPECT_EQ(column.GetProperty(), c.property);
            EXPECT_EQ(column.GetWidth(), c.width);
            EXPECT_EQ(column.GetHeader(), wxString::FromUTF8(c.header));
        } else {
            // A failed read may not leave some of the values behind, even where the property came
            // first and was well formed.
            EXPECT_EQ(column.GetProperty(), vex::kNullCode);
            EXPECT_EQ(column.GetWidth(), 0);
            EXPECT_TRUE(column.GetHeader().empty());
        }
    }
    EXPECT_FALSE(PropertyColumn().ReadXml(nullptr));
}

TEST(PropertyColumnTest, AColumnListReadsUntilItsFirstBadChild)
{
    XmlText good(R"(<column_list>
        <column property="name" width="150" header="Name"/>
        <column property="nati" width="100" header="Nation"/>
      </column_list>)");
    PropertyColumnList list;
    ASSERT_TRUE(list.ReadXml(good.Root()));
    ASSERT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(list.Item(1)->GetProperty(), vex::FourCC("nati"));
    // Index 2 is one past the end and gives null.
    EXPECT_EQ(list.Item(2), nullptr);
    EXPECT_EQ(list.GetTotalWidth(), 250);

    // The second child is no column element, so reading stops there. The club column before it
    // stays in the list, and the third child is not reached although it is well formed.
    XmlText bad(R"(<column_list>
        <column property="club" width="90" header="Club"/>
        <row property="age " width="40" header="Age"/>
        <column property="plpo" width="60" header="Position"/>
      </column_list>)");
    PropertyColumnList partial;
    EXPECT_FALSE(partial.ReadXml(bad.Root()));
    ASSERT_EQ(partial.GetCount(), 1u);
    EXPECT_EQ(partial.Item(0)->GetProperty(), vex::FourCC("club"));

    // A list without children is valid: it reads successfully and has a count and a total width of
    // zero.
    XmlText empty("<column_list/>");
    PropertyColumnList none;
    EXPECT_TRUE(none.ReadXml(empty.Root()));
    EXPECT_EQ(none.GetCount(), 0u);
    EXPECT_EQ(none.GetTotalWidth(), 0);
    // A node from inside the list is not a column_list element itself and is refused.
    EXPECT_FALSE(none.ReadXml(good.Root()->GetChildren()));
}

TEST(PropertyColumnTest, CopiesAreDeepAndTheTotalWidthStaysInRange)
{
    PropertyColumnList list;
    // Two widths of 2,000,000,000 add up to 4,000,000,000, beyond the 2,147,483,647 a 32-bit int
    // can hold. The total must stop at the maximum and not wrap to a negative width.
    list.Add(new PropertyColumn(vex::FourCC("name"), 2000000000, wxS("Name")));
    list.Add(new PropertyColumn(vex::FourCC("nati"), 2000000000, wxS("Nation")));
    EXPECT_EQ(list.GetTotalWidth(), INT_MAX);

    PropertyColumnList copy(list);
    copy.Item(0)->SetHeader(wxS("Changed"));
    EXPECT_EQ(list.Item(0)->GetHeader(), wxS("Name"));
    PropertyColumnList assigned;
    // The target already holds a column, so a count of 2 after the assignment shows that the old
    // content is replaced and not added to.
    assigned.Add(new PropertyColumn);
    assigned = copy;
    ASSERT_EQ(assigned.GetCount(), 2u);
    EXPECT_EQ(assigned.Item(0)->GetHeader(), wxS("Changed"));
    // Assigning a list to itself must not free its columns before they are copied.
    assigned = assigned;
    EXPECT_EQ(assigned.GetCount(), 2u);
}

// A record type of 0 stands for a kind name that must be refused.
struct KindCase
{
    const char* type;
    int32_t recordType;
};

TEST(PropertyColumnTest, AListTakesItsRecordTypeFromTheKindNameAsWritten)
{
    // The names must match exactly, so "people" is refused where "People" is 3. The numbers follow
    // the list except for 7, which no name here gives.
    const KindCase cases[] = { { "People", 3 }, { "Club", 4 }, { "Team", 5 }, { "Nation", 6 },
        { "Continent", 8 }, { "City", 9 }, { "Competition", 10 }, { "Stadium", 11 }, { "Weather", 12 },
        { "Injury", 13 }, { "MediaSource", 14 }, { "Language", 15 }, { "Award", 16 }, { "StageName", 17 },
        { "Region", 18 }, { "people", 0 }, { "LocalRegion", 0 }, { "", 0 } };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.type);
        XmlText xml(std::string(R"(<column_list type=")") + c.type
            + R"("><column property="name" width="100" header="Name"/></column_list>)");
        DBClassColumnList list;
        EXPECT_EQ(list.ReadXml(xml.Root()), c.recordType != 0);
        EXPECT_EQ(list.GetRecordType(), c.recordType);
    }
    // The column is good, but without a type attribute the list as a whole fails.
    XmlText untyped(R"(<column_list><column property="name" width="100" header="Name"/></column_list>)");
    EXPECT_FALSE(DBClassColumnList().ReadXml(untyped.Root()));
}

class ColumnCatalogueTest : public ::testing::Test
{
protected:
    void TearDown() override { ColumnListCatalogue::Get().Reset(); }

    // Goes through a real file because Load takes a path. The name is the same each time, so a
    // test can load several texts one after the other.
    bool LoadText(const std::string& text)
    {
        const std::string path = m_folder / "EditorColumns.xml";
        WriteFileBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
        return ColumnListCatalogue::Get().Load(wxString::FromUTF8(path));
    }

    TempFolder m_folder;
};

TEST_F(ColumnCatalogueTest, ABadListIsLeftOutAloneAndTheFirstOfAKindIsFound)
{
    ASSERT_TRUE(LoadText(R"(<?xml version="1.0" encoding="UTF-8"?>
<editor_columns>
  <column_list type="People">
    <column property="name" width="200" header="Name"/>
    <column property="nati" width="100" header="Nation"/>
  </column_list>
  <column_list type="Club">
    <column property="name" width="200" header="Name"/>
    <column property="repu" width="wide" header="Reputation"/>
  </column_list>
  <column_list type="people">
    <column property="name" width="200" header="Name"/>
  </column_list>
  <column_list type="People">
    <column property="club" width="150" header="Club"/>
  </column_list>
  <column_list type="City">
    <column property="name" width="180" header="Name"/>
  </column_list>
</editor_columns>)"));
    ColumnListCatalogue& catalogue = ColumnListCatalogue::Get();
    // Of the five lists three are left: both People lists and City. Club goes because of the width
    // "wide", and "people" because its kind is unknown.
    EXPECT_EQ(catalogue.GetCount(), 3u);
    const DBClassColumnList* people = FindColumnList(3);
    ASSERT_NE(people, nullptr);
    // Two columns and 200 + 100 = 300 pixels identify the first People list; the second has one
    // column of 150.
    EXPECT_EQ(people->GetCount(), 2u);
    EXPECT_EQ(people->GetTotalWidth(), 300);
    // Club's first column is fine, yet the list is dropped whole, so no half-read list can be
    // found.
    EXPECT_EQ(FindColumnList(4), nullptr);
    ASSERT_NE(FindColumnList(9), nullptr);
    EXPECT_EQ(FindColumnList(9)->Item(0)->GetHeader(), wxS("Name"));
}

TEST_F(ColumnCatalogueTest, AMissingDamagedOrForeignFileGivesNoLists)
{
    // In turn an empty file, XML that breaks off before its end, and well-formed XML with the
    // wrong root element.
    const std::string files[] = {
        "",
        "<editor_columns><column_list type=\"People\">",
        R"(<columns><column_list type="People"><column property="name" width="1" header="N"/></column_list></columns>)",
    };
    for (const std::string& text : files) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(LoadText(text));
        EXPECT_EQ(ColumnListCatalogue::Get().GetCount(), 0u);
        EXPECT_EQ(FindColumnList(3), nullptr);
    }
    EXPECT_FALSE(ColumnListCatalogue::Get().Load(wxString::FromUTF8(m_folder / "absent.xml")));
    EXPECT_EQ(ColumnListCatalogue::Get().GetCount(), 0u);
}

// The shipped file gives every kind a list of its own, each opening with
// the name.
TEST_F(ColumnCatalogueTest, TheEditorDataFileListsEveryKind)
{
    ASSERT_TRUE(ColumnListCatalogue::Get().Load(SourceResourcesFolder() + wxS("EditorColumns.xml")));
    for (int32_t type : { 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18 }) {
        SCOPED_TRACE(type);
        const DBClassColumnList* list = FindColumnList(type);
        ASSERT_NE(list, nullptr);
        // Checked before the first column is used, because asking an empty list for it would give
        // null.
        ASSERT_GT(list->GetCount(), 0u);
        EXPECT_EQ(list->Item(0)->GetProperty(), vex::FourCC("name"));
        EXPECT_LE(list->GetTotalWidth(), 675) << "the search dialog would not fit a small screen";
    }
    // Fifteen types were each found above, so a total of fifteen leaves no room for a second list
    // of any kind.
    EXPECT_EQ(ColumnListCatalogue::Get().GetCount(), 15u);
}

struct TextsCase
{
    const char* headers;
    const char* properties;
    const char* widths;
    // The expected result, held as real columns so that property, width and header are compared
    // one to one.
    std::vector<PropertyColumn> columns;
};

TEST(ColumnTextsTest, HeadersPropertiesAndWidthsPairInOrder)
{
    // Headers are split at bars, the other two texts at commas. A width that is no usable number
    // is dropped before pairing and takes no column with it: "100,x,80" leaves 100 and 80,
    // "-5,30,40" leaves 30 and 40. The shortest of the three then sets the count, so
    // "99999999999,7" leaves a single width and a single column. An empty header between two bars
    // keeps its place.
    const TextsCase cases[] = {
        { "Name|Nation", "name,nati", "100,x,80",
            { { vex::FourCC("name"), 100, wxS("Name") }, { vex::FourCC("nati"), 80, wxS("Nation") } } },
        { "A|B", "name,nati", "x,100,80",
            { { vex::FourCC("name"), 100, wxS("A") }, { vex::FourCC("nati"), 80, wxS("B") } } },
        { "A|B|C", "name,nati", "10,20",
            { { vex::FourCC("name"), 10, wxS("A") }, { vex::FourCC("nati"), 20, wxS("B") } } },
        { "A", "name,nati", "10,20", { { vex::FourCC("name"), 10, wxS("A") } } },
        { "A|B", "ag,clubs", "-5,30,40",
            { { vex::FourCC("ag  "), 30, wxS("A") }, { vex::FourCC("club"), 40, wxS("B") } } },
        { "A|B", "name,nati", "99999999999,7", { { vex::FourCC("name"), 7, wxS("A") } } },
        { "A||C", "name,nati,club", "1,2,3",
            { { vex::FourCC("name"), 1, wxS("A") }, { vex::FourCC("nati"), 2, wxS("") },
                { vex::FourCC("club"), 3, wxS("C") } } },
        { "", "", "", {} },
        { "A", "name", "", {} },
    };
    for (const TextsCase& c : cases) {
        SCOPED_TRACE(std::string(c.headers) + " / " + c.properties + " / " + c.widths);
        const PropertyColumnList list = ColumnsFromTexts(c.headers, c.properties, c.widths);
        // Stops the test on a wrong count, since the loop below indexes the expected columns by
        // the list's own count.
        ASSERT_EQ(list.GetCount(), c.columns.size());
        for (unsigned int i = 0; i < list.GetCount(); ++i) {
            EXPECT_EQ(list.Item(i)->GetProperty(), c.columns[i].GetProperty()) << i;
            EXPECT_EQ(list.Item(i)->GetWidth(), c.columns[i].GetWidth()) << i;
            EXPECT_EQ(list.Item(i)->GetHeader(), c.columns[i].GetHeader()) << i;
        }
    }
}

} // namespace

namespace {

class ColumnCatalogueDataFolderTest : public EditorDataFixture
{
protected:
    void TearDown() override
    {
        // Empties the shared catalogue before the base fixture takes down its data folder, so no
        // list from that folder is found later.
        ColumnListCatalogue::Get().Reset();
        EditorDataFixture::TearDown();
    }
};

TEST_F(ColumnCatalogueDataFolderTest, TheListsComeFromTheEditorDataFolderFoundAtStartUp)
{
    // The folder links the source's files: the link goes, not the file.
    ASSERT_EQ(::unlink((DataFolder() + wxS("EditorColumns.xml")).utf8_str()), 0);
    // With the link gone this creates a file of its own; writing through the link would have
    // changed the source's file.
    AddFile("EditorColumns.xml", R"(<editor_columns>
  <column_list type="Club"><column property="repu" width="70" header="Rep"/></column_list>
</editor_columns>)");
    // Forgets whatever was loaded earlier, so the lists found below must come from LoadResources.
    ColumnListCatalogue::Get().Reset();
    ASSERT_TRUE(LoadResources());
    const DBClassColumnList* clubs = FindColumnList(4);
    ASSERT_NE(clubs, nullptr);
    ASSERT_EQ(clubs->GetCount(), 1u);
    EXPECT_EQ(clubs->Item(0)->GetHeader(), wxS("Rep"));
    // The shipped file has a list for this type and the replacement does not, so null shows that
    // the folder's file was the one read.
    EXPECT_EQ(FindColumnList(3), nullptr);
}

} // namespace
