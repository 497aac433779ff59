/*
 * Checks how section lists hold their entries and what the editor's record reports about itself. A
 * list is itself a kind of section, so lists nest, and a counter bumped in a destructor shows that
 * deleting the outer list reaches the inner entries. The record tests go through
 * EditorRecord::Get, which hands back one shared object and renames it on each call, so a test
 * that reads the name must set it first.
 */
#include "core/DBSectionArray.h"
#include "core/EditorRecord.h"
#include "core/FourCCText.h"

#include <gtest/gtest.h>

namespace {

// Counts its own deletions.
class CountedSection : public DatabaseRecordSection
{
public:
    explicit CountedSection(int& deleted) : m_deleted(deleted) {}
    ~CountedSection() override { ++m_deleted; }

private:
    // Refers to the test's own counter, so the counter must be declared before the list that owns
    // the section and so be destroyed after it.
    int& m_deleted;
};

} // namespace

TEST(Sections, DefaultsAndLookup)
{
    DatabaseRecordSection plain;
    EXPECT_TRUE(plain.GetTitle().empty());
    EXPECT_EQ(plain.GetCode(), vex::kNullCode);
    EXPECT_EQ(plain.GetImageCode(), vex::kNullCode);
    EXPECT_FALSE(plain.IsGroup());

    DBSectionArray sections(nullptr);
    EXPECT_TRUE(sections.IsGroup());
    EXPECT_EQ(sections.GetCode(), vex::kNullCode);
    sections.Add(new DatabaseRecordSection("One", vex::FourCC("one "), vex::FourCC("img1")));
    ASSERT_EQ(sections.GetCount(), 1u);
    EXPECT_EQ(sections.GetAt(0)->GetTitle(), "One");
    // With one entry, index 1 is just past the end and gives null.
    EXPECT_EQ(sections.GetAt(1), nullptr);
    // A null entry is ignored, so the count stays at 1.
    sections.Add(nullptr);
    EXPECT_EQ(sections.GetCount(), 1u);
}

TEST(Sections, DeletingAListDeletesNestedEntries)
{
    int deleted = 0;
    {
        DBSectionArray sections(nullptr);
        sections.Add(new CountedSection(deleted));
        auto* group = new DBSectionArray(nullptr);
        group->Add(new CountedSection(deleted));
        group->Add(new CountedSection(deleted));
        sections.Add(group);
    }
    // One direct entry and two in the group make 3; the group itself is not counted.
    EXPECT_EQ(deleted, 3);

    deleted = 0;
    DBSectionArray sections(nullptr);
    sections.Add(new CountedSection(deleted));
    sections.DeleteAll();
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(sections.GetCount(), 0u);
}

TEST(EditorRecord, OneRecordWhoseNameIsTheLastText)
{
    EditorRecord* first = EditorRecord::Get("First");
    EditorRecord* second = EditorRecord::Get("Vex 2008 Data Editor");
    EXPECT_EQ(first, second);
    wxString name;
    EXPECT_TRUE(second->GetName(name));
    EXPECT_EQ(name, "Vex 2008 Data Editor");
    EXPECT_EQ(second->GetRecordType(), 2);
    EXPECT_FALSE(second->CanBookmark());
    EXPECT_EQ(second->GetDefaultSection(), vex::FourCC("edta"));
    EXPECT_EQ(second->GetImageCode(), vex::FourCC("eddi"));
}

TEST(EditorRecord, Sections)
{
    DBSectionArray sections(nullptr);
    ASSERT_TRUE(EditorRecord::Get("Editor")->GetSections(sections));
    struct Expected
    {
        const char* title;
        const char* code;
        const char* image;
    };
    const Expected expected[] = {
        {"About", "edta", "edia"},
        {"Disclaimer", "edtd", "edid"},
        {"Legal Notices", "edtl", "edil"},
        {"Help", "edth", "edih"},
    };
    // Asserted, not expected, because the loop dereferences GetAt, which gives null past the end.
    ASSERT_EQ(sections.GetCount(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const DatabaseRecordSection* section = sections.GetAt(i);
        EXPECT_EQ(section->GetTitle(), expected[i].title);
        EXPECT_EQ(section->GetCode(), FourCharCodeFromString(expected[i].code));
        EXPECT_EQ(section->GetImageCode(), FourCharCodeFromString(expected[i].image));
    }
    wxString title;
    EXPECT_TRUE(EditorRecord::Get("Editor")->GetSectionTitle(vex::FourCC("edth"), title));
    EXPECT_EQ(title, "Help");
}
