/*
 * Checks two kinds of record whose texts live in separate entries per language. The record bodies
 * and the language entries are read and written on their own, and a language section then joins
 * entries to records by unique ID. Names and searches go through the language selected in the
 * shared Database, so the test that changes the selection has to put the old one back.
 */
#include "core/FourCC.h"
#include "core/LanguageSection.h"
#include "core/PropertyValue.h"
#include "database/Database.h"
#include "people/PlayerType.h"
#include "people/PlayerTypeLang.h"
#include "people/PlayerTypeTable.h"
#include "people/StageName.h"
#include "people/StageNameLang.h"
#include "people/StageNameTable.h"
#include "world/Language.h"

#include "support/ByteBuilder.h"
#include "support/MemoryDataInput.h"
#include "support/StreamHelpers.h"

#include <gtest/gtest.h>

#include <wx/intl.h>

namespace {

std::vector<uint8_t> Written(Streamable& object)
{
    return WriteBytes([&](BufferedDataOutputStream& out) { return object.Write(out); });
}

} // namespace

TEST(PlayerType, BodyIsTheValueAndTheTrailer)
{
    // One byte for the value, then two 32-bit numbers that must survive the round trip although
    // only the value is read through a getter here.
    const auto bytes = ByteBuilder().U8(3).I32(0).I32(12).Get();
    PlayerType type;
    ASSERT_TRUE(ReadsExactly(bytes, [&](BufferedDataInputStream& in) { return type.Read(in); }));
    EXPECT_EQ(type.GetValue(), 3);
    EXPECT_EQ(Written(type), bytes);
    EXPECT_TRUE(EveryTruncationFails(bytes, [](BufferedDataInputStream& in) {
        PlayerType fresh;
        return fresh.Read(in);
    }));
    wxString name;
    // Without a language entry there is no name to give, so GetName reports false.
    EXPECT_FALSE(type.GetName(name));
    EXPECT_EQ(type.GetRecordType(), 0);
}

TEST(PlayerTypeLang, ValueAndTexts)
{
    // A signed value, a one-byte count of texts, then the texts. The -1 shows that the value keeps
    // its sign, unlike the U8 value in the record body.
    const auto bytes = ByteBuilder().I8(-1).U8(2).Str(u"a").Str(u"bc").Get();
    // The language is not part of the entry's body, so reading and writing work with a null one.
    PlayerTypeLang entry(nullptr);
    ASSERT_TRUE(ReadsExactly(bytes, [&](BufferedDataInputStream& in) { return entry.Read(in); }));
    EXPECT_EQ(entry.GetValue(), -1);
    ASSERT_EQ(entry.GetTexts().GetCount(), 2u);
    EXPECT_EQ(entry.GetTexts().Item(1), "bc");
    EXPECT_EQ(Written(entry), bytes);
}

TEST(PlayerTypeTable, LanguageSectionDropsUnknownRecordsAndFillsMissingEntries)
{
    // Languages are told apart by address: two default ones are enough to show that an entry
    // belongs to one and not to the other.
    Language language;
    Language other;
    PlayerTypeTable table;
    for (int32_t id : {5, 6}) {
        auto* type = new PlayerType;
        type->SetUniqueID(id);
        table.AddRecord(type);
    }
    // Entries for ID 9 (no such record) and ID 6; record 5 gets none.
    const auto section = ByteBuilder()
                             .I32(2)
                             .I32(9).I8(4).U8(1).Str(u"gone")
                             .I32(6).I8(7).U8(1).Str(u"kept")
                             .Get();
    // The entry for ID 9 has no record to go to, but its body must still be consumed, or the entry
    // for ID 6 would be read from the wrong place.
    ASSERT_TRUE(ReadsExactly(section, [&](BufferedDataInputStream& in) {
        return vex::ReadLanguageSection(table, in, &language);
    }));
    // Reading does not create an entry for a record the section leaves out; the gap is filled only
    // on writing.
    EXPECT_EQ(table.FindByID(5)->GetLanguageCount(), 0u);
    ASSERT_NE(table.FindByID(6)->FindLanguageEntry(&language), nullptr);
    EXPECT_EQ(table.FindByID(6)->FindLanguageEntry(&language)->GetValue(), 7);
    EXPECT_EQ(table.FindByID(6)->FindLanguageEntry(&other), nullptr);

    const auto written = WriteBytes(
        [&](BufferedDataOutputStream& out) { return vex::WriteLanguageSection(table, out, &language); });
    // The section is written with one entry per record in the table, in table order. Record 5 has
    // none, so it gets value 0 and no texts, and the count is 2 again although ID 9 is gone.
    EXPECT_EQ(written, ByteBuilder().I32(2).I32(5).I8(0).U8(0).I32(6).I8(7).U8(1).Str(u"kept").Get());
}

TEST(StageName, OldFieldsAreReadAndDropped)
{
    // Up to version 1041 the body starts with three texts, each followed by a byte, and ends with
    // the two numbers that are all a 1042 body holds. The differing text lengths, one of them
    // empty, make a wrongly skipped text show up as a misread.
    const auto old = ByteBuilder().Str(u"a").I8(1).Str(u"").I8(2).Str(u"ccc").I8(3).I32(4).I32(44).Get();
    StageName name;
    ASSERT_TRUE(ReadsExactly(old, [&](BufferedDataInputStream& in) { return name.Read(in); }, 1041));
    EXPECT_TRUE(EveryTruncationFails(old, [](BufferedDataInputStream& in) {
        StageName fresh;
        return fresh.Read(in);
    }, 1041));
    // The old texts are not carried over into the language entries; only 4 and 44 come back out.
    EXPECT_EQ(Written(name), ByteBuilder().I32(4).I32(44).Get());
    StageName current;
    EXPECT_TRUE(ReadsExactly(ByteBuilder().I32(4).I32(44).Get(),
                             [&](BufferedDataInputStream& in) { return current.Read(in); }, 1042));
}

TEST(StageNameLang, BodyKeepsTheValuesAfterEachName)
{
    // Each name has its own signed byte behind it. Only the short name is read by getter, so the
    // comparison of the written bytes is what proves that 5, -6 and 7 are kept.
    const auto bytes = ByteBuilder().Str(u"Liga").I8(5).Str(u"L").I8(-6).Str(u"Ligas").I8(7).Get();
    StageNameLang entry(nullptr);
    ASSERT_TRUE(ReadsExactly(bytes, [&](BufferedDataInputStream& in) { return entry.Read(in); }));
    EXPECT_EQ(entry.GetShortName(), "L");
    EXPECT_EQ(Written(entry), bytes);
    EXPECT_TRUE(EveryTruncationFails(bytes, [](BufferedDataInputStream& in) {
        StageNameLang fresh(nullptr);
        return fresh.Read(in);
    }));
}

TEST(StageName, NamesAndSearchFollowTheSelectedLanguage)
{
    Database& database = *Database::Get();
    // The selection belongs to the singleton and outlives this test, while both languages below
    // are locals. The saved one must be set again before they go out of scope, or the database
    // would keep a pointer to a dead object.
    Language* saved = database.GetSelectedLanguage();
    Language english;
    Language french;
    StageName name;
    StageNameLang* entry = name.AddLanguage(&french);
    entry->SetName(wxString::FromUTF8("Première Ligue"));
    entry->SetShortName("PL");
    entry->SetPluralName(wxString::FromUTF8("Premières"));

    database.SetSelectedLanguage(&english);
    wxString text;
    // The two ways to ask differ when the selected language has no entry: GetName returns false,
    // while the name property succeeds with the translated placeholder.
    EXPECT_FALSE(name.GetName(text));
    PropertyValue value;
    ASSERT_TRUE(name.GetProperty(vex::FourCC("name"), value));
    EXPECT_EQ(value.GetString(), _("No Name"));
    // The French entry would match, but a search looks only at the selected language.
    EXPECT_FALSE(name.MatchesName("premiere"));

    database.SetSelectedLanguage(&french);
    ASSERT_TRUE(name.GetName(text));
    EXPECT_EQ(text, wxString::FromUTF8("Première Ligue"));
    // Case and accents are ignored, and a part of a name is enough. The cases reach the three
    // names: "pl" needs the short name, "premieres" the plural, "ligue" the end of the full name.
    // With " 1" added, no name contains the text.
    for (const char* search : {"premiere", "pl", "premieres", "ligue"})
        EXPECT_TRUE(name.MatchesName(search)) << search;
    EXPECT_FALSE(name.MatchesName("ligue 1"));

    EXPECT_EQ(name.GetLanguageCount(), 1u);
    EXPECT_EQ(name.GetLanguageAt(0), entry);
    // An index past the last entry gives null.
    EXPECT_EQ(name.GetLanguageAt(1), nullptr);
    database.SetSelectedLanguage(saved);
}

TEST(StageName, OneDetailsSection)
{
    StageName name;
    EXPECT_EQ(name.GetRecordType(), 17);
    EXPECT_EQ(name.GetDefaultSection(), vex::FourCC("stnd"));
    EXPECT_EQ(name.GetImageCode(), vex::FourCC("sndi"));
    wxString title;
    EXPECT_TRUE(name.GetSectionTitle(vex::FourCC("stnd"), title));
    EXPECT_EQ(title, _("Details"));
}
