/*
 * Checks single career lines and the histories that hold them, for playing and non-playing
 * careers. Properties are asked for by four-character code, and a missing value is answered with a
 * null record, a dash or an empty string, not with a failure. Lines are read from fixtures of
 * several versions and written back whole. Setting a team or a year also affects the competition
 * of a playing line, so the order of setters matters in those tests.
 */
#include "core/PropertyValue.h"
#include "people/JobCodes.h"
#include "people/NonPlayingHistory.h"
#include "people/NonPlayingHistoryEntry.h"
#include "people/PlayingHistory.h"
#include "people/PlayingHistoryEntry.h"
#include "world/Club.h"
#include "world/ClubHistory.h"
#include "world/Competition.h"
#include "world/Nation.h"
#include "world/NationalTeam.h"
#include "world/Team.h"

#include "support/ByteBuilder.h"
#include "support/MemoryDataInput.h"
#include "support/StreamHelpers.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The array of 5 means four characters and the terminating zero, so a literal of another length
// does not compile.
uint32_t Code(const char (&text)[5])
{
    return vex::FourCC(text);
}

template <class Line> std::vector<uint8_t> Written(Line& object)
{
    return WriteBytes([&](BufferedDataOutputStream& out) { return object.Write(out); });
}

} // namespace

TEST(PlayingHistoryEntry, NewLineProperties)
{
    PlayingHistoryEntry line;
    PropertyValue value;
    ASSERT_TRUE(line.GetProperty(Code("year"), value));
    EXPECT_EQ(value.GetInt(), 2005);
    ASSERT_TRUE(line.GetProperty(Code("club"), value));
    // A missing club is still a record value, one that holds null, so callers must check the
    // pointer and not just the return value.
    EXPECT_TRUE(value.IsRecord());
    EXPECT_EQ(value.GetRecord(), nullptr);
    ASSERT_TRUE(line.GetProperty(Code("phol"), value));
    EXPECT_TRUE(value.IsBool());
    EXPECT_FALSE(value.GetBool());
    for (uint32_t code : {Code("phap"), Code("phgl"), Code("phtf")}) {
        // A fresh value for each code keeps the answer for one code from passing as the answer for
        // the next.
        PropertyValue text;
        ASSERT_TRUE(line.GetProperty(code, text)) << code;
        EXPECT_TRUE(text.IsString()) << code;
        EXPECT_EQ(text.GetString(), "-") << code;
    }
    // An unknown code returns false and leaves the caller's value alone, shown by the 7 still
    // being there.
    PropertyValue untouched = PropertyValue::FromInt(7);
    EXPECT_FALSE(line.GetProperty(Code("name"), untouched));
    EXPECT_EQ(untouched.GetInt(), 7);
}

TEST(PlayingHistoryEntry, RecordedCountsAreIntegers)
{
    struct Case
    {
        uint8_t apps;
        int32_t fee;
    };
    // Zero is a recorded count and gives an integer, unlike the dash of a new line. Counts are
    // tried up to 254.
    for (const Case& c : {Case{0, 0}, Case{254, 1}, Case{1, 2000000}}) {
        PlayingHistoryEntry line;
        line.SetApps(c.apps);
        line.SetGoals(c.apps);
        line.SetTransferFee(c.fee);
        PropertyValue value;
        ASSERT_TRUE(line.GetProperty(Code("phap"), value));
        EXPECT_TRUE(value.IsInt());
        EXPECT_EQ(value.GetInt(), c.apps);
        ASSERT_TRUE(line.GetProperty(Code("phgl"), value));
        EXPECT_EQ(value.GetInt(), c.apps);
        ASSERT_TRUE(line.GetProperty(Code("phtf"), value));
        EXPECT_TRUE(value.IsInt());
        EXPECT_EQ(value.GetInt(), c.fee);
    }
}

TEST(PlayingHistoryEntry, SizeByDataVersion)
{
    struct Case
    {
        uint16_t version;
        size_t size;
    };
    // The fields take 2 + 1 + 1 + 1 + 4 + 4 = 13 bytes up to the team, 17 with the competition and
    // 18 with the last byte.
    const auto full = ByteBuilder().U16(2003).U8(7).U8(20).U8(3).I32(50000).I32(41).I32(42).U8(9).Get();
    for (const Case& c : {Case{1016, 13}, Case{1020, 13}, Case{1021, 17}, Case{1105, 17}, Case{1106, 18},
                          Case{1143, 18}}) {
        // Older bodies are prefixes of the full one, as later versions only added fields at the
        // end: the competition from 1021 and the last byte from 1106.
        const std::vector<uint8_t> body(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(c.size));
        PlayingHistoryEntry line;
        ASSERT_TRUE(ReadsExactly(body, [&](BufferedDataInputStream& in) { return line.Read(in); }, c.version))
            << c.version;
        EXPECT_TRUE(EveryTruncationFails(body, [](BufferedDataInputStream& in) {
            PlayingHistoryEntry fresh;
            return fresh.Read(in);
        }, c.version));
        // The on-loan byte is 7 in the fixture, so a non-zero value other than 1 has to count as
        // true.
        EXPECT_TRUE(line.IsOnLoan());
        EXPECT_EQ(line.GetKeptByte(), c.size == 18 ? 9 : 0);
        // Always written whole, the on-loan byte as 1, an absent competition
        // as -1.
        auto expected = ByteBuilder().U16(2003).U8(1).U8(20).U8(3).I32(50000).I32(41)
                            .I32(c.size > 13 ? 42 : -1).U8(c.size == 18 ? 9 : 0).Get();
        EXPECT_EQ(Written(line), expected) << c.version;
    }
}

TEST(PlayingHistoryEntry, SpareByteIsNotWritten)
{
    PlayingHistoryEntry line;
    // The value is non-zero so that the 0 found after reading back shows it never reached the
    // file.
    line.SetSpareByte(5);
    const auto bytes = Written(line);
    EXPECT_EQ(bytes.size(), 18u);
    PlayingHistoryEntry back;
    MemoryDataInput in(bytes, kTestDataVersion);
    ASSERT_TRUE(back.Read(in.Stream()));
    EXPECT_EQ(back.GetSpareByte(), 0);
}

TEST(PlayingHistoryEntry, ANullTeamClearsTheCompetition)
{
    PlayingHistoryEntry line;
    // The team is -1 while the competition is 42, so the line keeps a competition number although
    // it has no team.
    MemoryDataInput in(ByteBuilder().U16(2003).U8(0).U8(1).U8(1).I32(0).I32(-1).I32(42).U8(0).Get(),
                       kTestDataVersion);
    ASSERT_TRUE(line.Read(in.Stream()));
    line.SetTeam(nullptr);
    EXPECT_EQ(line.GetCompetition(), nullptr);
    const auto bytes = Written(line);
    // The competition follows the 13 bytes up to and including the team. The bytes are checked
    // because GetCompetition could return null for an unresolved 42 as well.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 13, bytes.begin() + 17), ByteBuilder().I32(-1).Get());
}

TEST(PlayingHistory, RemoveTeamAndMoveTo)
{
    Team a;
    Team b;
    PlayingHistory list;
    PlayingHistoryEntry* lines[3];
    Team* teams[3] = {&a, &b, &a};
    for (int i = 0; i < 3; ++i) {
        lines[i] = new PlayingHistoryEntry;
        lines[i]->SetYear(static_cast<uint16_t>(2000 + i));
        lines[i]->SetTeam(teams[i]);
        ASSERT_TRUE(list.Add(lines[i]));
    }
    // By year the list goes from 2000, 2001, 2002 to 2001, 2002, 2000, since 255 is past the end
    // and means the last place. Moving 2001 to 0 then changes nothing.
    list.MoveTo(lines[0], 255);
    EXPECT_EQ(list.GetAt(2), lines[0]);
    list.MoveTo(lines[1], 0);
    EXPECT_EQ(list.GetAt(0), lines[1]);
    // The line comes from the middle, giving 2002, 2001, 2000.
    list.MoveTo(lines[2], 0);
    EXPECT_EQ(list.GetAt(0), lines[2]);
    EXPECT_EQ(list.GetAt(1), lines[1]);

    // The two lines of this team are now first and last, so removal must go on after its first
    // match.
    list.RemoveTeam(&a);
    ASSERT_EQ(list.GetCount(), 1u);
    EXPECT_EQ(list.GetAt(0)->GetTeam(), &b);
}

TEST(NonPlayingHistoryEntry, BodyIs14Bytes)
{
    // The fields are the team (4), two dates of 2 + 2 bytes, the job (1) and the flag (1), 14
    // bytes in all. The first date is the joining date.
    const auto bytes = ByteBuilder().I32(77).I16(10).U16(2001).I16(0).U16(1900).U8(16).U8(7).Get();
    NonPlayingHistoryEntry line;
    ASSERT_TRUE(ReadsExactly(bytes, [&](BufferedDataInputStream& in) { return line.Read(in); }));
    EXPECT_TRUE(EveryTruncationFails(bytes, [](BufferedDataInputStream& in) {
        NonPlayingHistoryEntry fresh;
        return fresh.Read(in);
    }));
    EXPECT_TRUE(line.GetFlag());
    EXPECT_EQ(line.GetJob(), 16);
    EXPECT_EQ(line.GetDateJoined(), ShortDate(10, 2001));
    auto expected = bytes;
    // Any non-zero flag is read as true and written as 1, so the 7 at the end does not come back.
    expected.back() = 1;
    EXPECT_EQ(Written(line), expected);
}

TEST(NonPlayingHistoryEntry, Properties)
{
    NonPlayingHistoryEntry line;
    PropertyValue value;
    ASSERT_TRUE(line.GetProperty(Code("club"), value));
    EXPECT_TRUE(value.IsRecord());
    EXPECT_EQ(value.GetRecord(), nullptr);
    ASSERT_TRUE(line.GetProperty(Code("nphb"), value));
    EXPECT_EQ(value.GetString(), "");
    for (uint32_t code : {Code("nphj"), Code("nphl")}) {
        PropertyValue date;
        ASSERT_TRUE(line.GetProperty(code, date));
        EXPECT_EQ(date.GetString(), "-");
    }
    // Days are counted from 0 within the year: 0 to 30 fall in January, so 31 is 1 February. A set
    // date gives a date value, where an unset one gave the dash string.
    line.SetDateJoined(ShortDate(31, 2004));
    ASSERT_TRUE(line.GetProperty(Code("nphj"), value));
    ASSERT_TRUE(value.IsDate());
    EXPECT_EQ(value.GetDate().GetMonth(), wxDateTime::Feb);

    wxString label;
    // The expected label is taken from the job table itself, so the test does not depend on its
    // wording.
    ASSERT_TRUE(GetJobName(17, label));
    line.SetJob(17);
    ASSERT_TRUE(line.GetProperty(Code("nphb"), value));
    EXPECT_EQ(value.GetString(), label);
    // Job 5 has no label here. The value still holds the label of job 17, so the empty string
    // shows that it was overwritten.
    line.SetJob(5);
    ASSERT_TRUE(line.GetProperty(Code("nphb"), value));
    EXPECT_EQ(value.GetString(), "");
}

TEST(NonPlayingHistory, RemoveTeamKeepsTheOthers)
{
    Team a;
    Team b;
    NonPlayingHistory list;
    // The matching lines lie on both sides of the one to keep, so stopping at the first match
    // would leave two.
    for (Team* team : {&a, &b, &a}) {
        auto* line = new NonPlayingHistoryEntry;
        line->SetTeam(team);
        ASSERT_TRUE(list.Add(line));
    }
    list.RemoveTeam(&a);
    ASSERT_EQ(list.GetCount(), 1u);
    EXPECT_EQ(list.GetAt(0)->GetTeam(), &b);
}

TEST(PlayingHistoryEntry, CompetitionIsTheTeamsDivisionInTheYear)
{
    Team team;
    Competition division;
    ClubHistory season;
    season.SetYear(2003);
    season.SetDivision(&division);
    // The team has one season, 2003, and its division is the only competition a line of this team
    // can find.
    team.AttachHistory(&season);

    PlayingHistoryEntry line;
    line.SetTeam(&team); // year 2005: no season of the team
    EXPECT_EQ(line.GetCompetition(), nullptr);
    // Changing the year after the team is enough to find the division; the team need not be set
    // again. A year without a season takes it away.
    line.SetYear(2003);
    EXPECT_EQ(line.GetCompetition(), &division);
    line.SetYear(2004);
    EXPECT_EQ(line.GetCompetition(), nullptr);
    // Going back to 2003 gives the line a competition again, so that clearing the team has
    // something to remove.
    line.SetYear(2003);
    line.SetTeam(nullptr);
    EXPECT_EQ(line.GetCompetition(), nullptr);
}

TEST(NonPlayingHistoryEntry, ClubOfTheLinesTeam)
{
    Team clubTeamRecord;
    NationalTeam nationTeamRecord;
    Team* clubTeam = &clubTeamRecord;
    NationalTeam* nationTeam = &nationTeamRecord;
    nationTeam->SetUniqueID(88);
    Club club;
    Club empty;
    Nation nation;
    ASSERT_TRUE(club.AddTeam(clubTeam));
    ASSERT_TRUE(nation.AddTeam(nationTeam));

    NonPlayingHistoryEntry line;
    // The line keeps a team, not a club: SetClub stores the club's team, and GetClub goes back
    // from that team to its club.
    line.SetClub(&club);
    EXPECT_EQ(line.GetTeam(), clubTeam);
    EXPECT_EQ(line.GetClub(), &club);
    // A club without teams clears the team stored before instead of leaving the old one in place.
    line.SetClub(&empty);
    EXPECT_EQ(line.GetTeam(), nullptr);

    // A nation's team has no club but is kept and written.
    line.SetTeam(nationTeam);
    EXPECT_EQ(line.GetClub(), nullptr);
    PropertyValue value;
    ASSERT_TRUE(line.GetProperty(Code("club"), value));
    EXPECT_EQ(value.GetRecord(), nullptr);
    const auto bytes = Written(line);
    // The first four bytes are the team's unique ID, 88, so the lack of a club does not turn the
    // reference into -1.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4), ByteBuilder().I32(88).Get());
}
