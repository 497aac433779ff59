/*
 * Two containers of pointers are checked for what they own and how they search. The language array
 * deletes its entries, both on request and when it goes out of scope, which a count of living
 * entries proves. The property array merely lists objects that live on the stack here, so it may
 * hold one twice, and removing or clearing leaves the objects alone.
 */
#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseLanguageArray.h"
#include "core/LangDBRecord.h"
#include "core/Propertied.h"
#include "core/PropertiedArray.h"
#include "core/PropertyValue.h"
#include "world/Language.h"

#include <gtest/gtest.h>

namespace {

class NameLang : public LangDBRecord
{
public:
    explicit NameLang(Language* language) : LangDBRecord(language) { ++s_alive; }
    ~NameLang() override { --s_alive; }
    bool Read(BufferedDataInputStream& s) override { return s.ReadString(name); }
    bool Write(BufferedDataOutputStream& s) override { return s.WriteString(name); }

    wxString name;
    // Raised by the constructor and lowered by the destructor, so zero after a test means every
    // entry made was deleted.
    static int s_alive;
};
int NameLang::s_alive = 0;

class Row : public Propertied
{
public:
    bool GetProperty(uint32_t, PropertyValue&) const override { return false; }
    bool Read(BufferedDataInputStream&) override { return false; }
    bool Write(BufferedDataOutputStream&) override { return false; }
};

} // namespace

TEST(DatabaseLanguageArray, FindsTheFirstEntryOfALanguage)
{
    Language english;
    Language danish;
    Language korean;
    {
        DatabaseLanguageArray<NameLang> entries;
        EXPECT_EQ(entries.FindForLanguage(&english), nullptr);
        NameLang* first = new NameLang(&english);
        NameLang* second = new NameLang(&danish);
        NameLang* again = new NameLang(&english);
        entries.Add(first);
        entries.Add(second);
        entries.Add(again);
        EXPECT_EQ(entries.GetCount(), 3u);
        EXPECT_EQ(entries.FindForLanguage(&english), first);
        EXPECT_EQ(entries.FindForLanguage(&danish), second);
        EXPECT_EQ(entries.FindForLanguage(&korean), nullptr);
        EXPECT_EQ(entries.GetAt(2), again);
        EXPECT_EQ(entries.GetAt(3), nullptr);
        EXPECT_EQ(second->GetLanguage(), &danish);

        entries.DeleteAll();
        EXPECT_EQ(NameLang::s_alive, 0);
        EXPECT_EQ(entries.GetCount(), 0u);
        // Left in the array on purpose: the array's destructor must delete it, as the count after
        // the block shows.
        entries.Add(new NameLang(&korean));
    }
    EXPECT_EQ(NameLang::s_alive, 0);
}

TEST(PropertiedArray, PointersOnly)
{
    Row a;
    Row b;
    PropertiedArray rows;
    rows.Add(&a);
    rows.Add(&b);
    rows.Add(&a);
    EXPECT_EQ(rows.GetCount(), 3u);
    EXPECT_EQ(rows.Index(&b), 1);
    EXPECT_EQ(rows.Item(-1), nullptr);
    EXPECT_EQ(rows.Item(3), nullptr);
    // Takes out the first match and closes the gap: a, b, a becomes b, a.
    rows.Remove(&a);
    ASSERT_EQ(rows.GetCount(), 2u);
    EXPECT_EQ(rows.Item(0), &b);
    EXPECT_EQ(rows.Item(1), &a);

    PropertiedArray copy(rows);
    copy.Append(rows);
    EXPECT_EQ(copy.GetCount(), 4u);
    // Appending an array to itself must stop at the count it began with, so 4 grows to 8 and the
    // last element is still a.
    copy.Append(copy);
    EXPECT_EQ(copy.GetCount(), 8u);
    EXPECT_EQ(copy.Item(7), &a);

    copy.Assign(copy);
    EXPECT_EQ(copy.GetCount(), 8u);
    // Assigning an array to itself must not clear it before copying.
    copy = copy;
    EXPECT_EQ(copy.GetCount(), 8u);
    copy.Assign(rows);
    EXPECT_EQ(copy.GetCount(), 2u);
    copy.Clear();
    EXPECT_EQ(copy.GetCount(), 0u);
    EXPECT_EQ(rows.GetCount(), 2u);
}
