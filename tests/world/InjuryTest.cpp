/*
 * Covers the stored form of injuries across versions, their defaults, the treatment bits and the
 * search by name. The fixtures build the same injury for a chosen version, so old input can be
 * compared with what is written today. Property checks read their expected numbers from the same
 * fixture.
 */
#include "world/Injury.h"

#include "core/DBSectionArray.h"
#include "support/ByteBuilder.h"
#include "world/InjuryLabels.h"
#include "WorldTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The fields after the category, with the treatment byte given.
ByteBuilder& Tail(ByteBuilder& bytes, uint8_t treatment)
{
    return bytes.U16(14)
        .U16(7)
        .I8(-3)
        .U8(1)
        .F32(0.5f)
        .U8(20)
        .U8(4)
        .U8(1)
        .U8(3)
        .U8(0)
        .U8(2)
        .U8(5)
        .U8(6)
        .U8(treatment)
        .I32(1)
        .I32(44);
}

// Up to version 1041 a text and a byte stand before the category and again after it; from 1042 the
// category is followed directly by the shared tail.
std::vector<uint8_t> InjuryBytes(uint16_t version, uint8_t treatment = 0x35)
{
    ByteBuilder bytes;
    if (version <= 1041)
        bytes.Str(u"old name").I8(1);
    bytes.I8(3);
    if (version <= 1041)
        bytes.Str(u"old sentence").I8(2);
    return Tail(bytes, treatment).Get();
}

} // namespace

TEST(Injury, LegacyTextsAreReadAndDropped)
{
    Injury old;
    ASSERT_TRUE(ReadsExactly(InjuryBytes(1041), [&](BufferedDataInputStream& in) { return old.Read(in); }, 1041));
    EXPECT_EQ(old.GetCategory(), 3);
    // An injury read from the old layout is written in the current one, without the two texts and
    // their bytes.
    EXPECT_EQ(BodyOf(old), InjuryBytes(1143));

    Injury injury;
    ASSERT_TRUE(ReadsExactly(InjuryBytes(1042), [&](BufferedDataInputStream& in) { return injury.Read(in); }, 1042));
    EXPECT_EQ(BodyOf(injury), InjuryBytes(1143));
    // The shorter form keeps just the category and the last two numbers, 1 + 4 + 4 = 9 bytes.
    EXPECT_EQ(BodyOf(injury, true), ByteBuilder().I8(3).I32(1).I32(44).Get());
    EXPECT_TRUE(FreshRefusesTruncations<Injury>(InjuryBytes(1041), 1041));
    EXPECT_TRUE(FreshRefusesTruncations<Injury>(InjuryBytes(1143)));
}

TEST(Injury, NewInjuryDefaults)
{
    Injury injury;
    ASSERT_TRUE(injury.CreateNew());
    // The category -1 comes back as the unsigned 255, and the name lookup below turns it into
    // "Any" again.
    EXPECT_EQ(injury.GetCategory(), 255);
    EXPECT_EQ(injury.GetAgeRule(), 2);
    EXPECT_EQ(injury.GetCommonSeason(), 1);
    wxString label;
    ASSERT_TRUE(GetInjuryCategoryName(injury.GetCategory(), label));
    EXPECT_EQ(label, "Any");
    // The category -1 is written as the byte 255.
    EXPECT_EQ(BodyOf(injury, true)[0], 0xFF);
}

TEST(Injury, TreatmentSettersKeepTheOtherBits)
{
    Injury injury;
    // Starting from 0xF0 shows whether the upper bits survive. The specialist adds 0x02 and
    // isolation 0x08, which gives 0xFA; clearing isolation removes 0x08 alone and leaves 0xF2.
    ASSERT_TRUE(ReadsExactly(InjuryBytes(1143, 0xF0), [&](BufferedDataInputStream& in) { return injury.Read(in); }));
    injury.SetTreatedBySpecialist(true);
    injury.SetTreatedWithIsolation(true);
    EXPECT_EQ(injury.GetTreatment(), 0xFA);
    injury.SetTreatedWithIsolation(false);
    EXPECT_EQ(injury.GetTreatment(), 0xF2);

    const struct
    {
        uint32_t code;
        bool expected;
    } treatments[] = {{vex::FourCC("tbph"), false},
                      {vex::FourCC("tbsp"), true},
                      {vex::FourCC("twij"), false},
                      {vex::FourCC("twis"), false}};
    for (const auto& t : treatments) {
        PropertyValue value;
        ASSERT_TRUE(injury.GetProperty(t.code, value));
        EXPECT_EQ(value.GetBool(), t.expected) << t.code;
    }
}

TEST(Injury, Properties)
{
    Injury injury;
    ASSERT_TRUE(ReadsExactly(InjuryBytes(1143), [&](BufferedDataInputStream& in) { return injury.Read(in); }));
    // The values are those set in Tail. The -3 would come back as 253 if its byte were read as
    // unsigned.
    const struct
    {
        uint32_t code;
        int32_t expected;
    } numbers[] = {{vex::FourCC("mida"), 14}, {vex::FourCC("exda"), 7}, {vex::FourCC("inrt"), -3},
                   {vex::FourCC("mtin"), 20}, {vex::FourCC("gkpc"), 5}, {vex::FourCC("cdpc"), 6}};
    for (const auto& n : numbers) {
        PropertyValue value;
        ASSERT_TRUE(injury.GetProperty(n.code, value));
        EXPECT_EQ(value.GetInt(), n.expected) << n.code;
    }
    PropertyValue value;
    ASSERT_TRUE(injury.GetProperty(vex::FourCC("recu"), value));
    EXPECT_TRUE(value.GetBool());
    ASSERT_TRUE(injury.GetProperty(vex::FourCC("cntg"), value));
    EXPECT_FALSE(value.GetBool());
}

TEST(Injury, SearchFindsTheSentenceName)
{
    Language language;
    Injury injury;
    InjuryLang* entry = injury.AddLanguage(&language);
    entry->SetName("Broken Leg");
    entry->SetSentenceName("a broken shin bone");
    // With no current language set, the entry is not searched, so the same word that matches below
    // fails here.
    EXPECT_FALSE(injury.MatchesName("shin"));
    CurrentLanguageScope scope(&language);
    // "shin" occurs only in the sentence name and "leg" only in the name, so the two matches show
    // that both texts are searched, ignoring case.
    EXPECT_TRUE(injury.MatchesName("shin"));
    EXPECT_TRUE(injury.MatchesName("leg"));
    EXPECT_FALSE(injury.MatchesName("arm"));
    wxString name;
    ASSERT_TRUE(injury.GetName(name));
    EXPECT_EQ(name, "Broken Leg");

    DBSectionArray sections(&injury);
    ASSERT_TRUE(injury.GetSections(sections));
    EXPECT_EQ(sections.GetAt(0)->GetImageCode(), vex::FourCC("inid"));
    EXPECT_EQ(injury.GetDefaultSection(), vex::FourCC("injd"));
}
