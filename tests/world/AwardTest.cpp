/*
 * Checks awards, their names per language, their history lines and the label tables, using byte
 * bodies, setters and a small database. Builder functions spell out a record's body as a given
 * file version stores it; the read tests pass it through Read, compare the getters and write it
 * back in the newest form. The setter tests fill in dependent rules first and then change the rule
 * that governs them. The database tests share the instance behind Database::Get(), where a loaded
 * history line knows its award only by table position until ResolvePointers puts it in that
 * award's list.
 */
#include "world/Award.h"

#include "core/DBRecordArray.h"
#include "core/DBSectionArray.h"
#include "database/Database.h"
#include "support/ByteBuilder.h"
#include "support/StreamHelpers.h"
#include "world/AwardHistory.h"
#include "world/AwardHistoryTable.h"
#include "world/AwardLabels.h"
#include "world/AwardTable.h"
#include "world/Language.h"

#include <gtest/gtest.h>

namespace {

// Rows 1 to 19 of the award body.
ByteBuilder& Head(ByteBuilder& bytes, bool extraColours)
{
    // Each call appends one field, so the order of the calls is the file layout. The third byte,
    // 3, is the voting method.
    bytes.I8(-4).I8(5).I8(3);
    bytes.U16(0x7FFF).U16(0).U16(0x1F);
    // Only the newest body has these two values. They lengthen the head from 39 to 43 bytes, so a
    // reader expecting them in an older file would take the later fields four bytes too late.
    if (extraColours)
        bytes.U16(1).U16(2);
    bytes.I8(7);
    bytes.U16(900).U16(800).I8(4).I8(6).I16(100).U16(2007).I32(1).I32(2);
    // 23 is the maximum age. The closing 4 is the side rule, the last value before the layouts of
    // the versions part.
    return bytes.I8(2).U8(9).I8(23).U8(150).U8(160).I32(3).I8(5).I8(4);
}

// Newest layout, 62 bytes: the 43-byte head, nine single bytes, a 16-bit position and two closing
// 32-bit values. Another test uses this length to recognise a body written in the newest form.
std::vector<uint8_t> Newest()
{
    ByteBuilder bytes;
    Head(bytes, true);
    // Here 6 is the stats scope, 0x43 the rule flags, 50 the minimum percentage of games and 18
    // the minimum age. The position, 16384, needs 15 bits, so handling it as a single byte would
    // lose it.
    bytes.I8(6).I8(-9).I8(0x43).I8(2).I8(1).I8(2).I8(50).U8(0).I8(18).U16(16384);
    return bytes.I32(8).I32(4321).Get();
}

// Layout that the tests feed as versions 1073 and 1105, 52 bytes: the 39-byte head, a 32-bit value
// that must be 2, one byte and two 32-bit values.
std::vector<uint8_t> Version1105()
{
    ByteBuilder bytes;
    Head(bytes, false);
    return bytes.I32(2).U8(77).I32(0).I32(1).Get();
}

// Layout that the tests feed as versions 1016 and 1072. The reader insists on 17 for the last
// marker, so passing another value builds a body that must be refused.
std::vector<uint8_t> Version1072(uint8_t lastMarker = 17)
{
    ByteBuilder bytes;
    Head(bytes, false);
    bytes.I32(2);
    // These 32 bytes and the three markers stand where the 1105 body has its single 77, which
    // makes this body 86 bytes long instead of 52.
    for (int i = 0; i < 8; ++i)
        bytes.I32(-1);
    return bytes.U8(3).U8(2).U8(lastMarker).I32(0).I32(1).Get();
}

} // namespace

// Comparing the whole output with the input also covers the fields that no getter is asked for: a
// value lost or moved between Read and Write changes the bytes.
TEST(Award, NewestBodyReadsAndWritesBackUnchanged)
{
    const std::vector<uint8_t> fixture = Newest();
    Award award;
    ASSERT_TRUE(ReadsExactly(fixture, [&](BufferedDataInputStream& in) { return award.Read(in); }));
    EXPECT_EQ(award.GetVoting(), 3);
    EXPECT_EQ(award.GetNationalReputation(), 800);
    EXPECT_EQ(award.GetAwardDate().GetDay(), 100);
    EXPECT_EQ(award.GetMaximumAge(), 23);
    EXPECT_EQ(award.GetSideRule(), 4);
    EXPECT_EQ(award.GetStatsScope(), 6);
    EXPECT_TRUE(award.GetUseSubsForTeamAward());
    EXPECT_TRUE(award.GetCanVoteForOwnPlayer());
    EXPECT_EQ(award.GetRuleFlags(), 0x43);
    EXPECT_EQ(award.GetMinimumPercentageOfGamesPlayed(), 50);
    EXPECT_EQ(award.GetMinimumAge(), 18);
    EXPECT_EQ(award.GetPosition(), 16384);
    EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return award.Write(out); }), fixture);
    // The extra argument asks for the client form, which for an award must be the same bytes.
    EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return award.Write(out); }, true), fixture);
    // A body cut short must make Read return false. Each attempt gets a fresh award, so nothing
    // carries over from the one before.
    EXPECT_TRUE(EveryTruncationFails(fixture, [](BufferedDataInputStream& in) {
        Award a;
        return a.Read(in);
    }));
}

TEST(Award, OlderVersionsKeepDefaultsForTheRulesTheyLack)
{
    const struct
    {
        // The versions lie on both sides of the layout change: 1073 still takes the 52-byte body,
        // 1072 the 86-byte one.
        uint16_t version;
        std::vector<uint8_t> bytes;
    } cases[] = {{1105, Version1105()}, {1073, Version1105()}, {1072, Version1072()}, {1016, Version1072()}};
    for (const auto& c : cases) {
        Award award;
        ASSERT_TRUE(ReadsExactly(c.bytes, [&](BufferedDataInputStream& in) { return award.Read(in); }, c.version))
            << c.version;
        EXPECT_EQ(award.GetRecipientType(), 0) << c.version;
        EXPECT_EQ(award.GetPosition(), 0) << c.version;
        EXPECT_EQ(award.GetMaximumAge(), 23) << c.version;
        // Written in the newest form, which reads back the same.
        const std::vector<uint8_t> written = WriteBytes([&](BufferedDataOutputStream& out) { return award.Write(out); });
        // Whether 52 or 86 bytes came in, 62 go out, with the missing rules written as their
        // defaults.
        EXPECT_EQ(written.size(), Newest().size()) << c.version;
        Award again;
        EXPECT_TRUE(ReadsExactly(written, [&](BufferedDataInputStream& in) { return again.Read(in); }));
        EXPECT_EQ(again.GetMaximumAge(), 23);
    }
}

TEST(Award, ReservedValuesOfOldFilesMustHoldTheirConstants)
{
    std::vector<uint8_t> notTwo = Version1105();
    // The body has 52 bytes, so this is index 39, the first byte after the head. Numbers are
    // stored low byte first, so changing that byte alone turns 2 into 3. The 13 is 4 + 1 + 4 + 4
    // and depends on the body's tail staying as it is.
    notTwo[notTwo.size() - 13] = 3; // the 32-bit 2 after the side rule
    const struct
    {
        uint16_t version;
        std::vector<uint8_t> bytes;
    } cases[] = {{1105, notTwo}, {1072, Version1072(16)}};
    for (const auto& c : cases) {
        Award award;
        EXPECT_FALSE(ReadsExactly(c.bytes, [&](BufferedDataInputStream& in) { return award.Read(in); }, c.version))
            << c.version;
    }
}

TEST(Award, NewAwardDefaults)
{
    Award award;
    EXPECT_EQ(award.GetVoting(), 1);
    EXPECT_EQ(award.GetAwardType(), -1);
    EXPECT_EQ(award.GetDateRule(), 0);
    EXPECT_TRUE(award.GetAwardDate().IsNull());
    // Both -1, the default, and 0 count as no type chosen. The label table has names for both,
    // with -1 passed as byte 255.
    EXPECT_FALSE(Award::IsAwardTypeSet(award.GetAwardType()));
    EXPECT_FALSE(Award::IsAwardTypeSet(0));
    EXPECT_TRUE(Award::IsAwardTypeSet(4));
    EXPECT_EQ(award.GetRecordType(), 16);
    EXPECT_EQ(award.GetDeleteRule(), 2);
}

// SetVoting also cleans up: below 2 it resets the own-player vote and the format, from 2 upwards
// it leaves them. A format of 2 thus becomes 0 under voting 1 and stays 2 under voting 2.
TEST(Award, VotingWithoutVotesClearsOwnPlayerAndFormat)
{
    for (int voting = 0; voting <= 8; ++voting) {
        Award award;
        // The dependent values must go in before SetVoting, because the clearing happens inside
        // that call.
        award.SetCanVoteForOwnPlayer(true);
        award.SetUseSubsForTeamAward(true);
        award.SetVotingFormat(2);
        award.SetVoting(static_cast<int8_t>(voting));
        const bool kept = voting >= 2;
        EXPECT_EQ(award.GetVoting(), voting);
        EXPECT_EQ(award.GetCanVoteForOwnPlayer(), kept) << voting;
        EXPECT_EQ(award.GetVotingFormat(), kept ? 2 : 0) << voting;
        EXPECT_TRUE(award.GetUseSubsForTeamAward()) << voting;
    }
}

// SetRecipientType clears the rules that the new type does not use, in groups: both ages, position
// with side rule, and the substitutes flag with the formation. Type 7, for example, keeps ages 16
// and 21 and formation 5 but loses position 30 and side rule 2.
TEST(Award, RecipientTypeClearsTheRulesThatStopApplying)
{
    const struct
    {
        int8_t type;
        bool ages;
        bool positions;
        bool squad;
    } cases[] = {
        {0, false, false, false}, {1, true, true, false},  {2, true, false, false},
        {3, true, false, false},  {4, true, false, false}, {5, false, false, false},
        {6, true, true, false},   {7, true, false, true},  {8, false, false, false},
    };
    for (const auto& c : cases) {
        Award award;
        // The values set here are all nonzero or true, so a cleared rule cannot be mistaken for a
        // kept one.
        award.SetMinimumAge(16);
        award.SetMaximumAge(21);
        award.SetPosition(30);
        award.SetSideRule(2);
        award.SetUseSubsForTeamAward(true);
        award.SetCanVoteForOwnPlayer(true);
        award.SetFormation(5);
        award.SetRecipientType(c.type);
        EXPECT_EQ(award.GetRecipientType(), c.type);
        EXPECT_EQ(award.GetMinimumAge(), c.ages ? 16 : 0) << int(c.type);
        EXPECT_EQ(award.GetMaximumAge(), c.ages ? 21 : 0) << int(c.type);
        EXPECT_EQ(award.GetPosition(), c.positions ? 30 : 0) << int(c.type);
        EXPECT_EQ(award.GetSideRule(), c.positions ? 2 : 0) << int(c.type);
        EXPECT_EQ(award.GetUseSubsForTeamAward(), c.squad) << int(c.type);
        EXPECT_EQ(award.GetFormation(), c.squad ? 5 : 0) << int(c.type);
        EXPECT_TRUE(award.GetCanVoteForOwnPlayer()) << int(c.type);
    }
}

// SetDateRule drops a date stored earlier unless the new rule is 6, labelled "On Specified Date".
TEST(Award, OnlyTheSpecifiedDateRuleKeepsTheDate)
{
    for (int rule = 0; rule <= 8; ++rule) {
        Award award;
        award.SetAwardDate(ShortDate(40, 2008));
        award.SetDateRule(static_cast<int8_t>(rule));
        EXPECT_EQ(award.GetAwardDate().IsNull(), rule != 6) << rule;
    }
}

TEST(Award, PropertiesNamesAndSections)
{
    Award award;
    award.SetWinnerWorldReputation(200);
    PropertyValue value;
    ASSERT_TRUE(award.GetProperty(vex::FourCC("wnwr"), value));
    EXPECT_EQ(value.GetInt(), 200);
    // A code that stands for a record answers as one even when nothing is set, while a code the
    // award does not answer makes GetProperty return false.
    ASSERT_TRUE(award.GetProperty(vex::FourCC("divi"), value));
    EXPECT_TRUE(value.IsRecord());
    EXPECT_FALSE(award.GetProperty(vex::FourCC("cpci"), value));

    Language language;
    // The database keeps this pointer to a local object, so the selection has to be set back to
    // nullptr before the test ends.
    Database::Get()->SetSelectedLanguage(&language);
    EXPECT_FALSE(award.MatchesName("year"));
    AwardLang* entry = award.AddLanguage(&language);
    entry->SetName(wxString::FromUTF8("Joueur de l'Année"));
    entry->SetShortName("JDA");
    // The search ignores case and accents and accepts part of a name, so "annee" finds "Année"; it
    // looks at the short name as well.
    EXPECT_TRUE(award.MatchesName("annee"));
    EXPECT_TRUE(award.MatchesName("jda"));
    EXPECT_EQ(award.GetCurrentShortName(), "JDA");
    Database::Get()->SetSelectedLanguage(nullptr);
    EXPECT_TRUE(award.GetCurrentName().empty());

    DBSectionArray sections(&award);
    ASSERT_TRUE(award.GetSections(sections));
    ASSERT_EQ(sections.GetCount(), 3u);
    EXPECT_EQ(sections.GetAt(1)->GetCode(), vex::FourCC("awrr"));
    EXPECT_EQ(award.GetDefaultSection(), vex::FourCC("awrd"));
}

// Each of the two names is followed by one signed byte. The bytes differ, so swapping them on the
// way would show.
TEST(AwardLang, BodyReadsAndWritesBack)
{
    const std::vector<uint8_t> bytes = ByteBuilder().Str(u"Golden Boot").I8(-1).Str(u"Boot").I8(4).Get();
    AwardLang entry(nullptr);
    ASSERT_TRUE(ReadsExactly(bytes, [&](BufferedDataInputStream& in) { return entry.Read(in); }));
    EXPECT_EQ(entry.GetShortName(), "Boot");
    EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return entry.Write(out); }), bytes);
}

namespace {

// Body of a history line for a given version. From 1138 the three info values take two bytes
// instead of one, and from 1106 three more 32-bit values follow the names.
std::vector<uint8_t> HistoryBody(uint16_t version, int8_t info)
{
    ByteBuilder bytes;
    bytes.I32(0).U16(2005).I32(-1).I32(-1).I32(-1);
    // A signed byte ends at -128, so -300 can appear only in the wide form; the narrow one uses
    // -100.
    if (version >= 1138)
        bytes.I16(info).I16(2).I16(-300);
    else
        bytes.I8(info).I8(2).I8(-100);
    bytes.Str(u"A. Winner").Str(u"").Str(u"C. Third");
    if (version >= 1106)
        bytes.I32(-1).I32(-1).I32(-1);
    return bytes.I32(3).I32(55).Get();
}

} // namespace

TEST(AwardHistory, InfoBytesOfOldFilesAreSignExtended)
{
    const struct
    {
        uint16_t version;
        int16_t third;
    } cases[] = {{1143, -300}, {1138, -300}, {1137, -100}, {1106, -100}, {1105, -100}};
    for (const auto& c : cases) {
        const std::vector<uint8_t> bytes = HistoryBody(c.version, -1); // stored byte 255
        AwardHistory history;
        ASSERT_TRUE(ReadsExactly(bytes, [&](BufferedDataInputStream& in) { return history.Read(in); }, c.version))
            << c.version;
        EXPECT_EQ(history.GetPlacedInfo(0), -1) << c.version;
        EXPECT_EQ(history.GetPlacedInfo(1), 2) << c.version;
        EXPECT_EQ(history.GetPlacedInfo(2), c.third) << c.version;
        EXPECT_EQ(history.GetPlacedName(2), "C. Third");
        EXPECT_TRUE(EveryTruncationFails(bytes, [&](BufferedDataInputStream& in) {
            AwardHistory h;
            return h.Read(in);
        }, c.version));
    }
    AwardHistory history;
    // Reading as 1137 and writing widens the info values. Only the third then differs from the
    // 1143 body, because -1 and 2 are the same in both.
    ASSERT_TRUE(ReadsExactly(HistoryBody(1137, -1),
                             [&](BufferedDataInputStream& in) { return history.Read(in); }, 1137));
    EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return history.Write(out); }),
              [] {
                  std::vector<uint8_t> expected = HistoryBody(1143, -1);
                  // Offset 22 comes after the award (4 bytes), the year (2), three references (12)
                  // and two info values (4). As 16 bits -100 is 0xFF9C, low byte first.
                  expected[22] = 0x9C; // -100 as a 16-bit value
                  expected[23] = 0xFF;
                  return expected;
              }());
}

TEST(AwardHistory, PlacesAnswerThePersonOrTheKeptName)
{
    AwardHistory history;
    ASSERT_TRUE(ReadsExactly(HistoryBody(1143, 0), [&](BufferedDataInputStream& in) { return history.Read(in); }));
    PropertyValue value;
    // The stored references are -1, so no person is linked and the property answers with the kept
    // name, as a string.
    ASSERT_TRUE(history.GetProperty(vex::FourCC("frsp"), value));
    ASSERT_TRUE(value.IsString());
    EXPECT_EQ(value.GetString(), "A. Winner");
    ASSERT_TRUE(history.GetProperty(vex::FourCC("year"), value));
    EXPECT_EQ(value.GetInt(), 2005);
    history.SetSecondPlaced(nullptr);
    EXPECT_TRUE(history.GetPlacedName(1).empty());
}

TEST(AwardHistory, NewLineDefaults)
{
    // The id is read before the award and the line exist, and the line must get exactly this one,
    // so constructing the award may not use one up.
    const int64_t next = DatabaseRecord::GetNextUniqueID();
    Award award;
    AwardHistory history(&award);
    EXPECT_EQ(history.GetAward(), &award);
    EXPECT_EQ(history.GetYear(), 2006);
    EXPECT_EQ(history.GetUniqueID(), next);
    EXPECT_EQ(history.GetTableIndex(), -1);
    history.SetPlacedName(0, "kept");
    // CreateNew detaches the line from its award but leaves the kept names, so it is not a full
    // reset.
    ASSERT_TRUE(history.CreateNew());
    EXPECT_EQ(history.GetAward(), nullptr);
    EXPECT_EQ(history.GetPlacedName(0), "kept");
}

namespace {

// Empties the shared database around each test and puts in two awards, at positions 0 and 1 with
// ids 10 and 11. Positions and ids differ, so confusing the two would find no award.
class AwardDatabase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_db = Database::Get();
        m_db->Clear();
        for (int i = 0; i < 2; ++i) {
            auto* award = new Award;
            award->SetUniqueID(10 + i);
            m_db->GetAwardTable()->AddRecord(award);
        }
    }
    void TearDown() override { m_db->Clear(); }

    // Adds a line the way loading does: the bytes hold the award's table position, and the award's
    // own list does not know the line until ResolvePointers runs.
    AwardHistory* AddHistory(int32_t award, uint16_t year)
    {
        auto* history = new AwardHistory;
        ByteBuilder bytes;
        bytes.I32(award).U16(year).I32(-1).I32(-1).I32(-1).I16(0).I16(0).I16(0);
        bytes.Str(u"").Str(u"").Str(u"").I32(-1).I32(-1).I32(-1).I32(-1).I32(5000 + year);
        EXPECT_TRUE(ReadsExactly(bytes.Get(), [&](BufferedDataInputStream& in) { return history->Read(in); }));
        m_db->GetAwardHistoryTable()->AddRecord(history);
        return history;
    }
    Award* AwardAt(int32_t i) const { return m_db->GetAwardTable()->GetAt(i); }

    Database* m_db = nullptr;
};

} // namespace

TEST_F(AwardDatabase, HistoriesAttachAddAndDelete)
{
    AddHistory(1, 2001);
    AddHistory(0, 2002);
    AddHistory(1, 2003);
    m_db->GetAwardHistoryTable()->ResolvePointers(*m_db, nullptr);
    Award* award = AwardAt(1);
    DBRecordArray list;
    // An unrelated record goes in first, so that a count of 2 shows that GetHistories empties the
    // list it is given; appending would give 3.
    list.Add(AwardAt(0));
    award->GetHistories(list);
    ASSERT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(static_cast<AwardHistory*>(list.GetAt(1))->GetYear(), 2003);

    // A new line must enter both the award's list and the table, which then holds four.
    // DeleteHistory takes the 2001 line out of both, leaving 2 and 3.
    AwardHistory* added = award->AddHistory();
    EXPECT_EQ(added->GetAward(), award);
    EXPECT_EQ(award->GetHistoryAt(2), added);
    EXPECT_EQ(m_db->GetAwardHistoryTable()->FindByID(added->GetUniqueID()), added);
    award->DeleteHistory(award->GetHistoryAt(0));
    EXPECT_EQ(award->GetHistoryCount(), 2u);
    EXPECT_EQ(m_db->GetAwardHistoryTable()->GetCount(), 3u);
    // Another award's record is not this award's to delete.
    award->DeleteHistory(AwardAt(0)->GetHistoryAt(0));
    EXPECT_EQ(AwardAt(0)->GetHistoryCount(), 1u);
    EXPECT_EQ(m_db->GetAwardHistoryTable()->GetCount(), 3u);

    award->DeleteAllHistories();
    EXPECT_EQ(award->GetHistoryCount(), 0u);
    ASSERT_EQ(m_db->GetAwardHistoryTable()->GetCount(), 1u);
    EXPECT_EQ(m_db->GetAwardHistoryTable()->GetAt(0)->GetAward(), AwardAt(0));
    // With its list already empty, the award must not touch the other award's line.
    award->DeleteAllHistories();
    EXPECT_EQ(m_db->GetAwardHistoryTable()->GetCount(), 1u);
}

// Deleting an award must reach every history record that names it, however
// many there are: the list rebuilt at link-up holds them all.
TEST_F(AwardDatabase, DeletingAllHistoriesReachesMoreThan255)
{
    // An 8-bit counter would wrap from 260 to 4, and a deletion loop driven by it would leave 256
    // lines behind.
    for (int i = 0; i < 260; ++i)
        AddHistory(0, static_cast<uint16_t>(1800 + i));
    AddHistory(1, 2000);
    m_db->GetAwardHistoryTable()->ResolvePointers(*m_db, nullptr);
    ASSERT_EQ(AwardAt(0)->GetHistoryCount(), 260u);
    AwardAt(0)->DeleteAllHistories();
    ASSERT_EQ(m_db->GetAwardHistoryTable()->GetCount(), 1u);
    EXPECT_EQ(m_db->GetAwardHistoryTable()->GetAt(0)->GetYear(), 2000);
}

// The codes lie at the edges of each table and in the gaps between type names, such as 2, 13 and
// 40. A refused code must also leave the caller's string as it was.
TEST(AwardLabels, EveryTableAnswersItsCodesAndRefusesOthers)
{
    using LabelFunction = bool (*)(uint8_t, wxString&);
    const struct
    {
        LabelFunction function;
        // Kept as int so that a failure prints a number; a uint8_t would be streamed as a
        // character.
        int code;
        const char* label;
    } cases[] = {
        {GetAwardVotingName, 0, "Invalid"},
        {GetAwardVotingName, 8, "Any Manager"},
        {GetAwardVotingName, 9, nullptr},
        {GetAwardTypeName, 255, "Ignore"},
        {GetAwardTypeName, 0, "Not Set"},
        {GetAwardTypeName, 2, nullptr},
        {GetAwardTypeName, 13, nullptr},
        {GetAwardTypeName, 14, "Personality"},
        {GetAwardTypeName, 24, "Coach"},
        {GetAwardTypeName, 32, "100th League Goal"},
        {GetAwardTypeName, 40, nullptr},
        {GetAwardTypeName, 43, "Comeback"},
        {GetAwardTypeName, 44, nullptr},
        {GetAwardTypeName, 254, nullptr},
        {GetAwardDateRuleName, 6, "On Specified Date"},
        {GetAwardDateRuleName, 9, nullptr},
        {GetAwardBasedName, 7, "Domestic Based African"},
        {GetAwardBasedName, 9, nullptr},
        {GetAwardRecipientTypeName, 5, nullptr},
        {GetAwardRecipientTypeName, 8, "Club or Nation"},
        {GetAwardStatsScopeName, 7, "Overall"},
        {GetAwardStatsScopeName, 8, nullptr},
        {GetAwardVotingFormatName, 2, "3 Votes Weighted"},
        {GetAwardVotingFormatName, 3, nullptr},
        {GetAwardPreviousWinnerName, 3, "Yes"},
        {GetAwardPreviousWinnerName, 4, nullptr},
        {GetAwardSideRuleName, 4, "Left or Right Side"},
        {GetAwardSideRuleName, 5, nullptr},
    };
    for (const auto& c : cases) {
        wxString label = "untouched";
        EXPECT_EQ(c.function(static_cast<uint8_t>(c.code), label), c.label != nullptr) << c.code;
        EXPECT_EQ(label, c.label != nullptr ? wxString(c.label) : wxString("untouched")) << c.code;
    }
}
