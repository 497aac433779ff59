/*
 * Pins down the byte layout of a nation in its stored versions and in the client form, then its
 * values and lists. NationBody builds a body for a given version, ReadNation reads it with that
 * version, and Written gives it back in the newest layout, so old input is compared with a body of
 * version 1143. Several tests patch or compare single bytes by offset; inserting or resizing a row
 * in NationBody shifts these offsets, here and in other tests that edit a written nation.
 */
#include "world/Nation.h"

#include "core/DBSectionArray.h"
#include "core/PropertiedArray.h"
#include "database/Database.h"
#include "support/ByteBuilder.h"
#include "support/StreamHelpers.h"
#include "world/City.h"
#include "world/CityTable.h"
#include "world/FutureRegenArray.h"
#include "world/Language.h"
#include "world/NationLanguageArray.h"
#include "world/NationTable.h"
#include "world/NationWorldclassPlayerArray.h"
#include "world/Stadium.h"
#include "world/StadiumTable.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A nation body as a data version stores it, every list empty, with
// markers in the carried values so that misplaced rows show. `fixed`
// replaces one fixed row's value: the row number and the bytes it gets.
struct Fixed
{
    // Row 0 does not occur in NationBody, so a default Fixed replaces nothing.
    int row = 0;
    std::vector<uint8_t> bytes;
};

// The replacement goes in as it is, without a length check. It must have the width the row has in
// the chosen version, or the rows after it move.
void Row(ByteBuilder& out, int row, const Fixed& fixed, const std::vector<uint8_t>& normal)
{
    out.Append(fixed.row == row ? fixed.bytes : normal);
}

// Low byte first: Le(1000, 2) gives E8 03. The width may be at most 8, as a shift by 64 or more is
// undefined.
std::vector<uint8_t> Le(uint64_t value, int width)
{
    std::vector<uint8_t> bytes;
    for (int i = 0; i < width; ++i)
        bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    return bytes;
}

std::vector<uint8_t> Float(float value)
{
    // Copying the bytes gets at the bit pattern without breaking the aliasing rules, and Le then
    // fixes the byte order: 1.0f becomes 00 00 80 3F.
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    return Le(bits, 4);
}

std::vector<uint8_t> Zeros(size_t count)
{
    return std::vector<uint8_t>(count, 0);
}

// The team container part of a nation without kits, teams or lists.
ByteBuilder& EmptyContainer(ByteBuilder& out)
{
    // This takes 42 bytes in the full form: 34 of numbers and 4 for each empty string.
    out.I8(1).U8(0).U8(0).Str(u"").Str(u"").U8(0).U8(0).U8(0).U16(0);
    for (int i = 0; i < 17; ++i)
        out.U8(0);
    return out.U8(0).I32(4).I32(1234);
}

std::vector<uint8_t> NationBody(uint16_t v, const Fixed& fixed = Fixed())
{
    ByteBuilder out;
    out.U16(0xAAAA).U32(0xBBBBBBBB).U32(0xCCCCCCCC);
    Row(out, 4, fixed, Zeros(4));
    if (v >= 1062)
        Row(out, 5, fixed, Zeros(56));
    // The row is absent before 1037, zero from 1037 to 1050 and 1000 from 1051 on, so the value
    // that is accepted depends on the version and not just on the row.
    if (v >= 1051)
        Row(out, 6, fixed, Le(1000, 2));
    else if (v >= 1037)
        Row(out, 6, fixed, Zeros(2));
    Row(out, 7, fixed, Zeros(8));
    Row(out, 9, fixed, Zeros(2));
    out.U16(1500).I32(3);
    Row(out, 12, fixed, {0xFF});
    Row(out, 13, fixed, Float(0.0f));
    Row(out, 14, fixed, Zeros(2));
    // Three name starts and then the three counts that go with them, in the order of the name
    // kinds: the common names start at -1 and the second names count 6.
    out.I32(10).I32(20).I32(-1).I32(5).I32(6).I32(0);
    Row(out, 21, fixed, Zeros(3));
    out.U8(0xDD);
    if (v >= 1101)
        Row(out, 25, fixed, Float(1.0f));
    // Four bytes from 1111, two from 1103 to 1110, nothing before that.
    if (v >= 1111)
        Row(out, 26, fixed, Zeros(4));
    else if (v >= 1103)
        Row(out, 26, fixed, Zeros(2));
    // The one row that newer versions drop instead of add: 1056 still has it, 1057 does not.
    if (v <= 1056)
        Row(out, 27, fixed, Zeros(1));
    if (v >= 1023)
        Row(out, 28, fixed, Zeros(1));
    Row(out, 29, fixed, Zeros(1));
    if (v >= 1106)
        out.U8(0); // qualification history
    out.U8(0);     // UEFA coefficients
    Row(out, 32, fixed, Zeros(2));
    Row(out, 33, fixed, Zeros(36));
    out.U16(0); // transfer information
    Row(out, 35, fixed, Zeros(2));
    out.U16(0).U16(0); // future regens
    Row(out, 38, fixed, Zeros(2));
    out.U16(0); // famous players
    if (v >= 1122)
        out.I8(-0x11);
    if (v >= 1125)
        out.I32(0x1111);
    // The rows client_db.dat carries.
    out.U16(180).I8(-0x0E).U8(1).U8(2).U8(3).I8(-4).U8(1).I8(5).I8(6).I32(-1).I32(-1).I32(-1);
    if (v >= 1106) {
        out.I8(0x71).I8(0x72);
        // The first six values are the same in both sizes; 1127 appends four more.
        const int block = v >= 1127 ? 10 : 6;
        for (int i = 0; i < block; ++i)
            out.I8(static_cast<int8_t>(0x40 + i));
    }
    out.U8(0); // languages
    if (v >= 1108)
        out.U8(0); // transfer preferences
    out.Append(Float(0.5f)).Append(Float(1.5f)).Append(Float(2.5f)).Append(Float(3.5f));
    out.I32(0x61).I32(0x62).I32(0x63);
    if (v >= 1039)
        out.I32(0x64);
    out.I32(0x65).I32(0x66).I32(0x67).I32(0x68);
    if (v >= 1041)
        Row(out, 71, fixed, Zeros(1));
    if (v >= 1045)
        Row(out, 72, fixed, Le(0xFFFFFFFFFFFFFFFFull, 8));
    if (v >= 1046)
        Row(out, 74, fixed, Zeros(4));
    if (v >= 1056)
        Row(out, 75, fixed, Zeros(1));
    EmptyContainer(out);
    return out.Get();
}

// The version goes to the stream, not to the nation, and must be the one the body was built for.
bool ReadNation(Nation& nation, const std::vector<uint8_t>& bytes, uint16_t version)
{
    return ReadsExactly(bytes, [&](BufferedDataInputStream& in) { return nation.Read(in); }, version);
}

std::vector<uint8_t> Written(Nation& nation, bool client = false)
{
    return WriteBytes([&](BufferedDataOutputStream& out) { return nation.Write(out); }, client);
}

} // namespace

TEST(Nation, EmptyListsGiveTheFullAndClientSizes)
{
    Nation nation;
    ASSERT_TRUE(nation.CreateNew());
    // A newly created nation and the newest fixture have the same size, which ties NationBody to
    // what Write really produces.
    EXPECT_EQ(Written(nation).size(), 330u);
    EXPECT_EQ(Written(nation, true).size(), 56u);

    const std::vector<uint8_t> newest = NationBody(1143);
    ASSERT_EQ(newest.size(), 330u);
    Nation read;
    ASSERT_TRUE(ReadNation(read, newest, 1143));
    EXPECT_EQ(Written(read), newest);
    // Each prefix gets its own nation, so nothing read from one attempt can help the next.
    EXPECT_TRUE(EveryTruncationFails(newest, [](BufferedDataInputStream& in) {
        Nation n;
        return n.Read(in);
    }));
}

TEST(Nation, ClientFormHoldsTheClientRowsAndTheContainerClientForm)
{
    Nation nation;
    ASSERT_TRUE(ReadNation(nation, NationBody(1143), 1143));
    // The 56 bytes are made up of 22 for the first rows, 12 for the values that came with 1106 and
    // 1127, 2 for the empty list counts and 20 for the shortened container.
    ByteBuilder expected;
    expected.U16(180).I8(-0x0E).U8(1).U8(2).U8(3).I8(-4).U8(1).I8(5).I8(6).I32(-1).I32(-1).I32(-1);
    expected.I8(0x71).I8(0x72);
    for (int i = 0; i < 10; ++i)
        expected.I8(static_cast<int8_t>(0x40 + i));
    expected.U8(0).U8(0);
    expected.I8(1).U8(0).U8(0).Str(u"").Str(u"").U8(0).I32(4).I32(1234);
    EXPECT_EQ(Written(nation, true), expected.Get());
}

TEST(Nation, EveryVersionReadsItsLayoutAndIsWrittenNewest)
{
    // The versions lie on both sides of each change of layout, such as 1022 and 1023 or 1056 and
    // 1057. A new version condition in NationBody needs its pair here.
    const uint16_t versions[] = {1016, 1022, 1023, 1036, 1037, 1038, 1039, 1040, 1041, 1044, 1045, 1046, 1050,
                                 1051, 1055, 1056, 1057, 1061, 1062, 1100, 1101, 1102, 1103, 1105, 1106, 1107,
                                 1108, 1110, 1111, 1121, 1122, 1124, 1125, 1126, 1127, 1143};
    for (uint16_t version : versions) {
        Nation nation;
        ASSERT_TRUE(ReadNation(nation, NationBody(version), version)) << version;
        EXPECT_EQ(nation.GetFIFARankingPoints(), 1500) << version;
        EXPECT_EQ(nation.GetNameStart(Nation::kCommonNames), -1) << version;
        EXPECT_EQ(nation.GetNameCount(Nation::kSecondNames), 6) << version;
        EXPECT_EQ(nation.GetReputation(), 180) << version;
        EXPECT_EQ(nation.GetGroupMembershipByte(), 2) << version;
        // What the file lacked is written with the creation default (0).
        std::vector<uint8_t> expected = NationBody(1143);
        // Offset 185 is the single byte directly after the famous players' count, and the four
        // bytes added by 1125 follow it at 186 to 189.
        if (version < 1122)
            expected[185] = 0;
        if (version < 1125)
            std::fill(expected.begin() + 186, expected.begin() + 190, 0);
        // Two values at 212 and 213 and a block of ten from 214 on, twelve bytes in all. Versions
        // 1106 to 1126 supply the two values and six of the block, up to 219, so just the last
        // four, 220 to 223, fall back to 0.
        if (version < 1106)
            std::fill(expected.begin() + 212, expected.begin() + 224, 0);
        else if (version < 1127)
            std::fill(expected.begin() + 220, expected.begin() + 224, 0);
        // The four bytes at 254 hold the number 0x64, which bodies before 1039 do not have.
        if (version < 1039)
            std::fill(expected.begin() + 254, expected.begin() + 258, 0);
        EXPECT_EQ(Written(nation), expected) << version;
    }
}

TEST(Nation, FixedRowsMustHoldTheirValues)
{
    // Where a row has several bytes, some cases change a late one, such as byte 55 of 56 or byte
    // 35 of 36, so that a check of the first bytes alone would not pass. For row 72 the low four
    // bytes are right and the high four are zero. Row 6 appears with both of its values at 1050,
    // where 1000 is refused and zero is read.
    const struct
    {
        int row;
        std::vector<uint8_t> bytes;
        uint16_t version;
        bool reads;
    } cases[] = {
        {4, Le(1, 4), 1143, false},
        {5, [] { auto b = Zeros(56); b[55] = 1; return b; }(), 1143, false},
        {6, Le(999, 2), 1143, false},
        {6, Le(1000, 2), 1050, false},
        {6, Zeros(2), 1050, true},
        {7, [] { auto b = Zeros(8); b[4] = 1; return b; }(), 1143, false},
        {9, Le(1, 2), 1143, false},
        {12, {0}, 1143, false},
        {13, Float(1.0f), 1143, false},
        {14, Le(1, 2), 1143, false},
        {21, {0, 0, 1}, 1143, false},
        {25, Float(0.0f), 1143, false},
        {26, Le(1, 4), 1143, false},
        {26, Le(1, 2), 1110, false},
        {27, {1}, 1056, false},
        {28, {1}, 1143, false},
        {29, {1}, 1143, false},
        {32, Le(1, 2), 1143, false},
        {33, [] { auto b = Zeros(36); b[35] = 1; return b; }(), 1143, false},
        {35, Le(1, 2), 1143, false},
        {38, Le(1, 2), 1143, false},
        {71, {0x5A}, 1143, true},
        {72, Le(0xFFFFFFFF, 8), 1143, false},
        {74, Le(1, 4), 1143, false},
        {75, {1}, 1143, false},
    };
    for (const auto& c : cases) {
        Fixed fixed;
        fixed.row = c.row;
        fixed.bytes = c.bytes;
        Nation nation;
        EXPECT_EQ(ReadNation(nation, NationBody(c.version, fixed), c.version), c.reads)
            << "row " << c.row << " version " << c.version;
    }
    // The byte read with any value is written as 0.
    Fixed any;
    any.row = 71;
    any.bytes = {0x5A};
    Nation nation;
    ASSERT_TRUE(ReadNation(nation, NationBody(1143, any), 1143));
    EXPECT_EQ(Written(nation), NationBody(1143));
}

TEST(Nation, GroupMembershipIsStoredAsTwoOrOne)
{
    const struct
    {
        uint8_t stored;
        bool member;
    } stored[] = {{0, false}, {1, false}, {2, true}, {3, false}};
    for (const auto& s : stored) {
        std::vector<uint8_t> bytes = NationBody(1143);
        // Offset 194 is the membership byte. Only 2 means member; 0, 1 and 3 are read without
        // error and count as not a member.
        bytes[194] = s.stored;
        Nation nation;
        ASSERT_TRUE(ReadNation(nation, bytes, 1143));
        PropertyValue value;
        ASSERT_TRUE(nation.GetProperty(vex::FourCC("eecm"), value));
        EXPECT_EQ(value.GetBool(), s.member) << int(s.stored);
    }
    // The setter stores 2 or 1, so clearing the membership gives 1 and not 0.
    Nation nation;
    nation.SetGroupMembership(true);
    EXPECT_EQ(nation.GetGroupMembershipByte(), 2);
    nation.SetGroupMembership(false);
    EXPECT_EQ(nation.GetGroupMembershipByte(), 1);
    EXPECT_FALSE(nation.IsGroupMember());
}

TEST(Nation, UEFACoefficientSetters)
{
    // The list grows to season + 1 entries and fills the gap with zeros: season 5 makes 6 entries,
    // and season 2 then changes one of them without growth, for a total of 2.5 + 1.0 = 3.5. Season
    // 254 fills the list to 255 entries, and season 255 is ignored, leaving count and total as
    // they were.
    const struct
    {
        size_t season;
        float value;
        size_t count;
        float total;
    } steps[] = {{5, 2.5f, 6, 2.5f}, {2, 1.0f, 6, 3.5f}, {7, 0.25f, 8, 3.75f}, {0, -1.0f, 8, 2.75f}, {254, 1.0f, 255, 3.75f},
                 {255, 9.0f, 255, 3.75f}};
    Nation nation;
    EXPECT_EQ(nation.GetUEFACoefficient(0), 0.0f);
    EXPECT_EQ(nation.GetTotalUEFACoefficient(), 0.0f);
    for (const auto& s : steps) {
        nation.SetUEFACoefficient(s.season, s.value);
        ASSERT_NE(nation.GetUEFACoefficients(), nullptr);
        EXPECT_EQ(nation.GetUEFACoefficients()->GetCount(), s.count) << s.season;
        EXPECT_FLOAT_EQ(nation.GetTotalUEFACoefficient(), s.total) << s.season;
        if (s.season < 255) {
            EXPECT_FLOAT_EQ(nation.GetUEFACoefficient(s.season), s.value) << s.season;
        }
    }
    // Season 3 is a gap that was filled with zero, 300 lies past the end; both read as 0.
    EXPECT_EQ(nation.GetUEFACoefficient(3), 0.0f);
    EXPECT_EQ(nation.GetUEFACoefficient(300), 0.0f);
}

TEST(Nation, PropertiesNamesAndSections)
{
    Nation nation;
    ASSERT_TRUE(ReadNation(nation, NationBody(1143), 1143));
    // The expected numbers are the markers NationBody wrote, so a value picked up from a
    // neighbouring row would show.
    const struct
    {
        uint32_t code;
        int value;
    } ints[] = {{vex::FourCC("ecfa"), 5},
                {vex::FourCC("ffrp"), 1500},
                {vex::FourCC("lgst"), -4},
                {vex::FourCC("repu"), 180},
                {vex::FourCC("ytgn"), 6}};
    for (const auto& c : ints) {
        PropertyValue value;
        ASSERT_TRUE(nation.GetProperty(c.code, value)) << c.code;
        EXPECT_EQ(value.GetInt(), c.value) << c.code;
    }
    PropertyValue value;
    ASSERT_TRUE(nation.GetProperty(vex::FourCC("fifm"), value));
    EXPECT_TRUE(value.GetBool());
    ASSERT_TRUE(nation.GetProperty(vex::FourCC("stad"), value));
    // The property exists without a stadium and holds a null record.
    EXPECT_EQ(value.GetRecord(), nullptr);
    EXPECT_TRUE(nation.GetProperty(vex::FourCC("tatt"), value));
    EXPECT_EQ(nation.GetRecordType(), 6);
    EXPECT_EQ(nation.GetDeleteRule(), 0);
    EXPECT_EQ(nation.GetContainerKind(), 1);

    Language language;
    // The selection is shared through Database::Get() and points to a local object, so it has to
    // be cleared again before the test ends.
    Database::Get()->SetSelectedLanguage(&language);
    // There is no entry for the selected language yet, so nothing can match.
    EXPECT_FALSE(nation.MatchesName("land"));
    NationLang* entry = nation.AddLanguage(&language);
    entry->SetName("Republic of Testland");
    entry->SetShortName("Testland");
    entry->SetThreeLetterName("TST");
    entry->SetNationalityName(wxString::FromUTF8("Testländer"));
    // The search ignores case and accents and covers several fields: "republic" is part of the
    // full name, "tst" is the three-letter name, and "testlander" finds the nationality written
    // with an umlaut.
    for (const char* text : {"republic", "tst", "testlander"})
        EXPECT_TRUE(nation.MatchesName(text)) << text;
    EXPECT_FALSE(nation.MatchesName("other"));
    wxString name;
    // The two overloads differ: the one with an argument gives the short name, the one without
    // returns the full name.
    ASSERT_TRUE(nation.GetName(name));
    EXPECT_EQ(name, "Testland");
    EXPECT_EQ(nation.GetName(), "Republic of Testland");
    Database::Get()->SetSelectedLanguage(nullptr);
    // The entry still exists, but without a selected language no name is found.
    EXPECT_TRUE(nation.GetShortName().empty());
    EXPECT_FALSE(nation.MatchesName("testland"));

    DBSectionArray sections(&nation);
    ASSERT_TRUE(nation.GetSections(sections));
    ASSERT_EQ(sections.GetCount(), 8u);
    EXPECT_EQ(sections.GetAt(3)->GetCode(), vex::FourCC("tmck"));
    EXPECT_EQ(sections.GetAt(7)->GetImageCode(), vex::FourCC("naiw"));
    EXPECT_EQ(nation.GetDefaultSection(), vex::FourCC("natd"));
}

TEST(Nation, ListsOfThePanels)
{
    Nation nation;
    PropertiedArray rows;
    // A stray row put in beforehand shows that the getters empty the array before filling it. The
    // nation is a local object, so the array must not delete what it holds.
    rows.Add(&nation);
    nation.GetNationLanguages(rows);
    EXPECT_EQ(rows.GetCount(), 0u);
    NationLanguage* language = nation.AddNationLanguage();
    NationWorldclassPlayer* player = nation.AddWorldclassPlayer();
    ASSERT_NE(language, nullptr);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetPlayerType(), 68);
    nation.GetWorldclassPlayers(rows);
    ASSERT_EQ(rows.GetCount(), 1u);
    EXPECT_EQ(rows.Item(0), player);
    // Null is accepted here.
    nation.DeleteWorldclassPlayer(nullptr);
    nation.DeleteWorldclassPlayer(player);
    // The rows still hold the pointer of the deleted player until this call fills them anew, so a
    // panel has to fetch its list again after a deletion.
    nation.GetWorldclassPlayers(rows);
    EXPECT_EQ(rows.GetCount(), 0u);
    // An emptied list is written as count 0 like an absent one.
    nation.DeleteNationLanguage(language);
    EXPECT_EQ(Written(nation).size(), 330u);
}
