/*
 * Checks how links between a person and a language are read, attached and ordered. Links are
 * parsed from bytes that hold table indices, put in the database's table, and turned into pointers
 * by LinkUp, which also fills the list of an ActualPerson. The reading test works on the shared
 * Database, so the fixture clears it before and after. The ordering test builds its links on the
 * stack and never adds them to a table.
 */
#include "database/Database.h"
#include "people/ActualPerson.h"
#include "people/PersonLanguageArray.h"
#include "people/PersonLanguageLink.h"
#include "people/PersonLanguageTable.h"
#include "people/PersonTable.h"
#include "people/RetiredPerson.h"
#include "world/Language.h"
#include "world/LanguageTable.h"

#include "support/ByteBuilder.h"
#include "support/MemoryDataInput.h"
#include "support/StreamHelpers.h"

#include <gtest/gtest.h>

namespace {

class PersonLanguageLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Database& db = *Database::Get();
        // Database::Get() returns one shared instance, so records left by another test would shift
        // the indices used here.
        db.Clear();
        person = new ActualPerson(2);
        // Links name their person and language by table index, so the indices are set by hand: the
        // actual person is 0, the retired one 1, and the languages are 0 and 1.
        person->SetTableIndex(0);
        db.GetPersonTable()->AddRecord(person);
        retired = new RetiredPerson;
        retired->SetTableIndex(1);
        db.GetPersonTable()->AddRecord(retired);
        for (int i = 0; i < 2; ++i) {
            Language* language = new Language;
            language->SetTableIndex(i);
            db.GetLanguageTable()->AddRecord(language);
        }
    }
    void TearDown() override { Database::Get()->Clear(); }

    // Parses one nine-byte link (4 + 4 + 1) and hands it to the table. The result has no pointers
    // yet; the caller must run LinkUp first.
    PersonLanguageLink* ReadLink(int32_t personIndex, int32_t languageIndex, int8_t proficiency)
    {
        const auto bytes = ByteBuilder().I32(personIndex).I32(languageIndex).I8(proficiency).Get();
        PersonLanguageLink* link = new PersonLanguageLink;
        // An EXPECT because ASSERT macros return without a value and cannot be used in a function
        // that returns a pointer.
        EXPECT_TRUE(ReadsExactly(bytes, [&](BufferedDataInputStream& in) { return link->Read(in); }));
        Database::Get()->GetPersonLanguageTable()->Add(link);
        return link;
    }

    ActualPerson* person = nullptr;
    RetiredPerson* retired = nullptr;
};

TEST_F(PersonLanguageLinkTest, LinkUpAttachesToActualPersonsInTableOrder)
{
    PersonLanguageLink* first = ReadLink(0, 1, 7);
    PersonLanguageLink* toRetired = ReadLink(1, 0, 3);
    // Language 5 does not exist. The link must still join the person's list, with a null language.
    PersonLanguageLink* second = ReadLink(0, 5, -1);
    PersonLanguageLink* nobody = ReadLink(9, 0, 2);
    Database::Get()->GetPersonLanguageTable()->LinkUp(*Database::Get(), nullptr);

    ASSERT_EQ(2, person->GetLanguageCount());
    EXPECT_EQ(first, person->GetLanguageAt(0));
    EXPECT_EQ(second, person->GetLanguageAt(1));
    // An index one past the end gives null instead of reading beyond the list.
    EXPECT_EQ(nullptr, person->GetLanguageAt(2));
    // A retired person is resolved like any other; the link simply points at it.
    EXPECT_EQ(retired, toRetired->GetPerson());
    EXPECT_EQ(nullptr, second->GetLanguage());
    EXPECT_EQ(nullptr, nobody->GetPerson());
    EXPECT_EQ(7, first->GetProficiency());

    // The person's list does not own its links.
    EXPECT_FALSE(person->GetLanguages()->IsOwning());
    // A language that was not found is written as -1, so the 5 that was read is not kept.
    EXPECT_EQ(ByteBuilder().I32(0).I32(-1).I8(-1).Get(),
              WriteBytes([&](BufferedDataOutputStream& out) { return second->Write(out); }));
}

TEST_F(PersonLanguageLinkTest, SortOrderPersonLanguageThenProficiency)
{
    Database& db = *Database::Get();
    Language* english = db.GetLanguageTable()->GetAt(0);
    Language* danish = db.GetLanguageTable()->GetAt(1);
    // Returns links by value, so nothing here needs the table or an explicit delete.
    auto make = [](Person* p, Language* l, int proficiency) {
        PersonLanguageLink link(p);
        link.SetLanguage(l);
        link.SetProficiency(proficiency);
        return link;
    };
    PersonLanguageLink a = make(person, english, 2);
    PersonLanguageLink b = make(person, english, 9);
    PersonLanguageLink c = make(person, danish, 1);
    PersonLanguageLink d = make(retired, english, 1);
    PersonLanguageLink e = make(nullptr, english, 1);
    PersonLanguageLink f = make(person, nullptr, 1);
    // For the same person and language the higher proficiency comes first, so 9 precedes 2.
    EXPECT_LT(ComparePersonLanguageLinks(&b, &a), 0);
    EXPECT_LT(ComparePersonLanguageLinks(&a, &c), 0);
    EXPECT_LT(ComparePersonLanguageLinks(&c, &d), 0);
    // A missing person sorts last, and so does a missing language in the comparison of c and f
    // below.
    EXPECT_LT(ComparePersonLanguageLinks(&d, &e), 0);
    // The swapped arguments must flip the sign, as a sort relies on a consistent order.
    EXPECT_GT(ComparePersonLanguageLinks(&e, &d), 0);
    EXPECT_LT(ComparePersonLanguageLinks(&c, &f), 0);
    EXPECT_EQ(0, ComparePersonLanguageLinks(&a, &a));
}

} // namespace
