/*
 * Checks the stadium record: its body across data versions, its flags, names, properties and
 * sections, and its list of capacity changes. Bodies come from StadiumBytes, which lays out fields
 * as a given version does, and are read and written back in the newest form. Capacity changes are
 * held in the shared database's change table while the stadium keeps its own list of them, so
 * those tests clear the table first and compare both counts. The last tests cover clean-up of
 * references in the stadium table and the use of a stadium's name in a message.
 */
#include "world/Stadium.h"
#include "world/StadiumTable.h"

#include "WorldTestSupport.h"
#include "core/DBRecordArray.h"
#include "core/DBSectionArray.h"
#include "core/StringPlaceholder.h"
#include "database/Database.h"
#include "support/ByteBuilder.h"
#include "world/City.h"
#include "world/Club.h"
#include "world/Nation.h"
#include "world/StadiumChange.h"
#include "world/StadiumChangeTable.h"

#include <gtest/gtest.h>

namespace {

// A stadium body as a file of the given version holds it, the flags in the
// place that version keeps them.
std::vector<uint8_t> StadiumBytes(uint16_t version, uint8_t flags)
{
    // Gives 48 bytes for 1034, 52 from 1035, 60 from 1104 and 61 from 1106, the same sizes
    // RecordSizeTest expects.
    ByteBuilder bytes;
    bytes.U32(40000).U32(38000).U32(50000);
    // This condition and the one for 1061 below exclude each other, so the flags are written
    // exactly once. They sit at offset 12 up to 1060, at 34 in 1061 and at 43 in the newest form.
    if (version <= 1060)
        bytes.U8(flags);
    bytes.I32(2).U8(7).U32(39000).U16(105).U16(68).U8(2).U8(3).U8(1);
    if (version >= 1035)
        bytes.I16(120).U16(1998);
    bytes.U8(1).U8(4);
    if (version >= 1104)
        bytes.I16(-1).I16(2).I16(3).I16(4);
    if (version >= 1106)
        bytes.I8(-5);
    if (version >= 1061)
        bytes.U8(flags);
    return bytes.U8(9).I32(3).I32(-1).I32(11).I32(500).Get();
}

} // namespace

TEST(Stadium, FlagsMoveFromEarlyToLateAtVersion1061)
{
    // 0x83 sets bit 0 (covered), bit 1 (undersoil heating) and bit 7, which has no getter here but
    // must survive the read.
    const std::vector<uint8_t> newest = StadiumBytes(1143, 0x83);
    for (uint16_t version : {1060, 1061, 1143}) {
        Stadium stadium;
        ASSERT_TRUE(ReadsExactly(StadiumBytes(version, 0x83), [&](BufferedDataInputStream& in) {
            return stadium.Read(in);
        }, version)) << version;
        EXPECT_TRUE(stadium.IsCovered()) << version;
        EXPECT_TRUE(stadium.HasUndersoilHeating()) << version;
        EXPECT_EQ(stadium.GetFlags(), 0x83) << version;
        // Fields a version lacks keep their defaults and are written.
        const std::vector<uint8_t> written = BodyOf(stadium);
        EXPECT_EQ(written.size(), 61u);
        // Only the newest version can be compared byte for byte. The older bodies lack the four
        // 16-bit values and the signed byte, so the stadium writes its defaults there instead of
        // the fixture's values.
        if (version == 1143) {
            EXPECT_EQ(written, newest);
        }
    }
}

TEST(Stadium, OldVersionsWriteTheNewestForm)
{
    Stadium stadium;
    ASSERT_TRUE(ReadsExactly(StadiumBytes(1034, 1), [&](BufferedDataInputStream& in) { return stadium.Read(in); },
        1034));
    // The build date is stored from 1035 on, so a 1034 body leaves it null.
    EXPECT_TRUE(stadium.GetBuildDate().IsNull());
    EXPECT_EQ(stadium.GetCapacity(), 40000u);
    EXPECT_TRUE(stadium.IsExtinct());
    EXPECT_TRUE(FreshReadsExactly<Stadium>(BodyOf(stadium), 1143));
    // Both layouts are tried, one with the flags early and one with them late.
    EXPECT_TRUE(FreshRefusesTruncations<Stadium>(StadiumBytes(1060, 1), 1060));
    EXPECT_TRUE(FreshRefusesTruncations<Stadium>(StadiumBytes(1143, 1)));
}

TEST(Stadium, ClientFormIsFlagsExtraByteCityNearbyAndBase)
{
    Stadium stadium;
    ASSERT_TRUE(ReadsExactly(StadiumBytes(1143, 2), [&](BufferedDataInputStream& in) { return stadium.Read(in); }));
    // 18 bytes in all: the flags, the byte 9 and the last four 32-bit values. Capacities, pitch
    // data and dates are left out.
    EXPECT_EQ(BodyOf(stadium, true), ByteBuilder().U8(2).U8(9).I32(3).I32(-1).I32(11).I32(500).Get());
}

TEST(Stadium, NewStadiumDefaults)
{
    Stadium stadium;
    // CreateNew fills in the defaults checked below. It adds no language entries, so a new stadium
    // starts without a name.
    ASSERT_TRUE(stadium.CreateNew());
    EXPECT_EQ(stadium.GetDecay(), 5);
    EXPECT_EQ(stadium.GetPitchType(), 1);
    EXPECT_EQ(stadium.GetState(), 1);
    EXPECT_FALSE(stadium.IsExtinct());
    EXPECT_TRUE(stadium.GetBuildDate().IsNull());
    EXPECT_EQ(stadium.GetLanguageCount(), 0u);
    EXPECT_EQ(stadium.GetRecordType(), 11);
    EXPECT_EQ(stadium.GetDeleteRule(), 2);
}

TEST(Stadium, FlagSettersKeepTheOtherBits)
{
    Stadium stadium;
    // Starts with the upper four bits set and both known flags clear. Covered gives 0xF1,
    // undersoil heating then 0xF3, and clearing covered leaves 0xF2.
    ASSERT_TRUE(ReadsExactly(StadiumBytes(1143, 0xF0), [&](BufferedDataInputStream& in) { return stadium.Read(in); }));
    stadium.SetCovered(true);
    EXPECT_EQ(stadium.GetFlags(), 0xF1);
    stadium.SetUndersoilHeating(true);
    stadium.SetCovered(false);
    EXPECT_EQ(stadium.GetFlags(), 0xF2);
    PropertyValue value;
    ASSERT_TRUE(stadium.GetProperty(vex::FourCC("hush"), value));
    EXPECT_TRUE(value.GetBool());
    ASSERT_TRUE(stadium.GetProperty(vex::FourCC("iscv"), value));
    EXPECT_FALSE(value.GetBool());
}

TEST(Stadium, NamesComeFromTheCurrentLanguage)
{
    Language english;
    Language danish;
    Stadium stadium;
    stadium.AddLanguage(&english)->SetName(wxString::FromUTF8("Estádio Nacional"));
    wxString name;
    {
        // The inner block ends this scope before the English one begins, so the two never overlap.
        CurrentLanguageScope scope(&danish);
        EXPECT_FALSE(stadium.GetName(name));
        EXPECT_FALSE(stadium.MatchesName("nacional"));
        PropertyValue value;
        // GetName fails without an entry in the current language, but the property still succeeds
        // and supplies a text to show.
        ASSERT_TRUE(stadium.GetProperty(vex::FourCC("name"), value));
        EXPECT_EQ(value.GetString(), "No Name");
    }
    CurrentLanguageScope scope(&english);
    ASSERT_TRUE(stadium.GetName(name));
    EXPECT_EQ(name, wxString::FromUTF8("Estádio Nacional"));
    // Matching ignores accents as well as case: "estadio" finds "Estádio".
    EXPECT_TRUE(stadium.MatchesName("estadio"));
    EXPECT_FALSE(stadium.MatchesName("arena"));
    EXPECT_EQ(stadium.FindLanguageEntry(&english), stadium.GetLanguageAt(0));
    EXPECT_EQ(stadium.FindLanguageEntry(&danish), nullptr);
    EXPECT_EQ(stadium.GetLanguageAt(1), nullptr);
}

TEST(Stadium, NationIsTheCitysOrNone)
{
    Stadium stadium;
    PropertyValue value;
    ASSERT_TRUE(stadium.GetProperty(vex::FourCC("nati"), value));
    // With no city the property still succeeds and is of record type, holding null, so callers
    // must check the pointer and not just the result.
    EXPECT_TRUE(value.IsRecord());
    EXPECT_EQ(value.GetRecord(), nullptr);

    Nation nation;
    City city;
    city.SetNation(&nation);
    stadium.SetCity(&city);
    // The stadium stores no nation of its own here; the answer is reached through its city.
    ASSERT_TRUE(stadium.GetProperty(vex::FourCC("nati"), value));
    EXPECT_EQ(value.GetRecord(), &nation);
    ASSERT_TRUE(stadium.GetProperty(vex::FourCC("city"), value));
    EXPECT_EQ(value.GetRecord(), &city);
}

TEST(Stadium, Sections)
{
    Stadium stadium;
    DBSectionArray sections(&stadium);
    ASSERT_TRUE(stadium.GetSections(sections));
    // The order is checked too, as the sections are read by position.
    ASSERT_EQ(sections.GetCount(), 2u);
    EXPECT_EQ(sections.GetAt(0)->GetCode(), vex::FourCC("stdd"));
    EXPECT_EQ(sections.GetAt(1)->GetCode(), vex::FourCC("stdc"));
    EXPECT_EQ(sections.GetAt(1)->GetImageCode(), vex::FourCC("stic"));
    EXPECT_EQ(stadium.GetImageCode(), vex::FourCC("stdi"));
}

TEST(Stadium, CapacityChangesLiveInTheChangeTable)
{
    StadiumChangeTable* table = Database::Get()->GetStadiumChangeTable();
    // The table is shared between tests, and the counts below hold only if it starts empty.
    table->Clear();
    Stadium stadium;
    // AddChange does two things: it puts the new change in the shared table and in the stadium's
    // own list.
    StadiumChange* first = stadium.AddChange();
    StadiumChange* second = stadium.AddChange();
    EXPECT_EQ(first->GetKind(), StadiumChange::kCapacityChange);
    EXPECT_EQ(first->GetCurrentStadium(), &stadium);
    EXPECT_NE(first->GetUniqueID(), second->GetUniqueID());
    EXPECT_EQ(table->GetCount(), 2u);
    EXPECT_EQ(table->FindByID(second->GetUniqueID()), second);

    DBRecordArray changes;
    // A record put in beforehand shows that GetChanges replaces the array's contents: the count is
    // 2, not 3.
    changes.Add(&stadium);
    stadium.GetChanges(changes);
    ASSERT_EQ(changes.GetCount(), 2u);
    EXPECT_EQ(changes.GetAt(0), first);

    // A change the stadium does not list is left alone.
    StadiumChange* foreign = new StadiumChange(&stadium);
    table->AddRecord(foreign);
    stadium.DeleteChange(foreign);
    EXPECT_EQ(table->GetCount(), 3u);

    stadium.DeleteChange(first);
    EXPECT_EQ(stadium.GetChangeCount(), 1u);
    EXPECT_EQ(table->GetCount(), 2u);
    // Deletes only what the stadium lists. The table goes from 2 to 1, and the unlisted change is
    // the one left.
    stadium.DeleteAllChanges();
    EXPECT_EQ(stadium.GetChangeCount(), 0u);
    EXPECT_EQ(table->GetCount(), 1u);
    // The remaining change still points to the local stadium, so it is removed before that goes
    // out of scope.
    table->Clear();
}

TEST(Stadium, DeleteAllChangesMissesNoneOfManyAttached)
{
    // More changes than a byte counts: the list rebuilt at link-up keeps
    // them all, so deleting them all leaves none behind.
    StadiumChangeTable* table = Database::Get()->GetStadiumChangeTable();
    table->Clear();
    Stadium stadium;
    for (int i = 0; i < 300; ++i) {
        StadiumChange* change = new StadiumChange(&stadium);
        table->AddRecord(change);
        // Unlike AddChange, AttachChange only extends the stadium's list, so the change is added
        // to the table separately.
        stadium.AttachChange(change);
    }
    ASSERT_EQ(stadium.GetChangeCount(), 300u);
    DBRecordArray changes;
    stadium.GetChanges(changes);
    // Position 256 is the first that would wrap round to 0 in a byte, so a narrow index would
    // return the wrong change here.
    EXPECT_EQ(changes.GetAt(256), table->GetAt(256));
    stadium.DeleteAllChanges();
    EXPECT_EQ(table->GetCount(), 0u);
}

TEST(StadiumTable, CleanUpsClearEveryReference)
{
    StadiumTable table;
    Club club;
    City city;
    Stadium* first = new Stadium;
    Stadium* second = new Stadium;
    for (Stadium* stadium : {first, second}) {
        ASSERT_TRUE(stadium->CreateNew());
        stadium->SetOwner(&club);
        stadium->SetCity(&city);
        table.AddRecord(stadium);
    }
    first->SetNearbyStadium(second);
    // The second stadium is its own neighbour, so the clean-up must also clear a reference held by
    // the very record being removed.
    second->SetNearbyStadium(second);

    table.RemoveClub(&club);
    table.RemoveCity(&city);
    // Only clears references to the stadium. The record stays in the table, which is why second
    // can still be used in the loop below.
    table.RemoveStadium(second);
    for (Stadium* stadium : {first, second}) {
        EXPECT_EQ(stadium->GetOwnerClub(), nullptr);
        EXPECT_EQ(stadium->GetCity(), nullptr);
        EXPECT_EQ(stadium->GetNearbyStadium(), nullptr);
    }
}

TEST(Stadium, NameFromTheDataFillsAMessageInOnePass)
{
    // A name that itself looks like a placeholder is inserted as it is and
    // never expanded again, however many placeholders the message has.
    Language language;
    Stadium stadium;
    stadium.AddLanguage(&language)->SetName("[%string#1 - trap]");
    CurrentLanguageScope scope(&language);
    wxString name;
    ASSERT_TRUE(stadium.GetName(name));
    wxString message = "Delete [%string#1 - stadium] and [%string#1 - again]?";
    // Placeholders are matched by their number, 1; the words after the dash differ and play no
    // part. The inserted name carries the same number, so scanning the result again would find it
    // once more.
    EXPECT_TRUE(ReplaceStringPlaceholder(message, name, 1));
    EXPECT_EQ(message, "Delete [%string#1 - trap] and [%string#1 - trap]?");
}
