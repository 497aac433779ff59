/*
 * Checks how a competition, its registered teams and its history lines are read, written and
 * linked to other records. The first tests work on single objects: a body is built for a data
 * version, read, and written back in the newest layout or the shorter client form. The later ones
 * use a fixture that fills the shared Database. There, history lines are first read with table
 * indexes, and ResolvePointers must run before a competition can list them or a line can give its
 * teams and stadium. Tests that touch the Database clear it first, as it outlives each of them.
 */
#include "world/Competition.h"

#include "core/DBSectionArray.h"
#include "database/Database.h"
#include "support/ByteBuilder.h"
#include "support/StreamHelpers.h"
#include "world/CompetitionHistory.h"
#include "world/CompetitionHistoryTable.h"
#include "world/CompetitionRegisteredTeamArray.h"
#include "world/CompetitionTable.h"
#include "world/Language.h"
#include "world/Stadium.h"
#include "world/StadiumTable.h"
#include "world/Team.h"
#include "world/TeamTable.h"

#include <gtest/gtest.h>

namespace {

// What a data version carries of the competition body.
struct Layout
{
    // The flags are set by hand and must agree with this number. Body consults the number itself
    // only for the two extra colours from 1106.
    uint16_t version;
    bool leadingReserved; // up to 1024
    bool squadReserved;   // from 1100
    bool fourValues;      // from 1106
    bool registered;      // from 1132
};

// Three colours, or five when extra is set, then one closing byte: 7 bytes or 11.
ByteBuilder& Colours(ByteBuilder& bytes, bool extra)
{
    bytes.U16(0x7FFF).U16(0).U16(0x1234);
    if (extra)
        bytes.U16(0x0101).U16(0x0202);
    return bytes.I8(3);
}

// A competition with one registered team (index 4, year 2008, value -2).
std::vector<uint8_t> Body(const Layout& layout, uint8_t reservedByte = 0)
{
    // Builds the fields in file order, and the tests below count on their positions: in the newest
    // layout the body is 74 bytes long and the registered teams take bytes 41 to 51. A field added
    // or resized here moves the offsets used by the reserved-value and client-form tests.
    ByteBuilder bytes;
    bytes.U8(9).U8(250);
    if (layout.leadingReserved)
        bytes.U8(reservedByte);
    Colours(bytes, layout.version >= 1106);
    // The zeros after 7000 and the three -1 are reserved and checked on reading. The values in use
    // are picked to show signedness, such as -3 for the level.
    bytes.U16(7000).U16(0).U8(0).I8(-3).I32(2).I32(11).I32(-1).I32(-1).I32(-1).U8(1);
    if (layout.squadReserved)
        bytes.U8(0);
    // A count of 1, then 7 bytes for the entry: team index, year and value.
    if (layout.registered)
        bytes.I32(1).I32(4).U16(2008).I8(-2);
    bytes.I32(-123456).U16(65000);
    if (layout.fourValues)
        bytes.I16(1).I16(-2).I16(3).I16(-4);
    return bytes.I32(5).I32(900).Get();
}

const Layout kNewest = {1143, false, true, true, true};

bool ReadInto(Competition& competition, BufferedDataInputStream& in)
{
    return competition.Read(in);
}

} // namespace

TEST(Competition, NewestBodyReadsAndWritesBackUnchanged)
{
    const std::vector<uint8_t> fixture = Body(kNewest);
    Competition competition;
    ASSERT_TRUE(ReadsExactly(fixture, [&](BufferedDataInputStream& in) { return ReadInto(competition, in); }));
    EXPECT_EQ(competition.GetReputation(), 7000);
    EXPECT_EQ(competition.GetCompetitionLevel(), -3);
    EXPECT_TRUE(competition.GetUsesSquadNumbers());
    EXPECT_EQ(competition.GetValue32(), -123456);
    EXPECT_EQ(competition.GetValue16(), 65000);
    ASSERT_NE(competition.GetRegisteredTeams(), nullptr);
    EXPECT_EQ(competition.GetRegisteredTeams()->GetAt(0)->GetYear(), 2008);
    EXPECT_EQ(competition.GetUniqueID(), 900);
    // The indexes in the body come back unchanged though nothing was linked, so an unlinked
    // competition can be written without losing them.
    EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return competition.Write(out); }), fixture);
    // A new object for each cut length, so that values from an earlier attempt can't hide a failed
    // read.
    EXPECT_TRUE(EveryTruncationFails(fixture, [](BufferedDataInputStream& in) {
        Competition c;
        return c.Read(in);
    }));
}

TEST(Competition, EveryVersionReadsItsLayoutAndIsWrittenNewest)
{
    // The versions stand in pairs around each change, such as 1024 and 1025 or 1131 and 1132, so a
    // gate that is off by one fails here.
    const Layout layouts[] = {
        {1016, true, false, false, false}, {1024, true, false, false, false}, {1025, false, false, false, false},
        {1099, false, false, false, false}, {1100, false, true, false, false}, {1105, false, true, false, false},
        {1106, false, true, true, false},   {1131, false, true, true, false},  {1132, false, true, true, true},
    };
    for (const Layout& layout : layouts) {
        Competition competition;
        ASSERT_TRUE(ReadsExactly(Body(layout), [&](BufferedDataInputStream& in) { return ReadInto(competition, in); },
                                 layout.version))
            << layout.version;
        const std::vector<uint8_t> written =
            WriteBytes([&](BufferedDataOutputStream& out) { return competition.Write(out); });
        // What the old file lacked comes out as its default.
        Competition again;
        EXPECT_TRUE(ReadsExactly(written, [&](BufferedDataInputStream& in) { return ReadInto(again, in); }))
            << layout.version;
        // Layouts before 1132 have no list. They are written with a count of zero, and that must
        // read back as no list rather than an empty one.
        EXPECT_EQ(again.GetRegisteredTeams() != nullptr, layout.registered) << layout.version;
    }
}

TEST(Competition, ReservedValuesMustHoldTheirConstants)
{
    // Byte offsets in the newest body: 15 u16 0, 17 u8 0, 27, 31 and 35
    // the three -1, 40 the byte after the squad flag.
    const struct
    {
        size_t offset;
        uint8_t value;
    } cases[] = {{15, 1}, {16, 1}, {17, 1}, {27, 0}, {31, 0}, {38, 0x7F}, {40, 1}};
    // Each case changes one byte of a good body. Numbers are stored low byte first, so offset 16
    // turns the 0 into 256, and offset 38 turns the third -1 into 0x7FFFFFFF: the whole number has
    // to be compared, not just its low byte.
    for (const auto& c : cases) {
        std::vector<uint8_t> bytes = Body(kNewest);
        bytes[c.offset] = c.value;
        Competition competition;
        EXPECT_FALSE(ReadsExactly(bytes, [&](BufferedDataInputStream& in) { return ReadInto(competition, in); }))
            << c.offset;
    }
    Competition old;
    // The leading reserved byte exists only up to 1024, so this check needs an old layout.
    EXPECT_FALSE(ReadsExactly(Body({1024, true, false, false, false}, 1),
                              [&](BufferedDataInputStream& in) { return ReadInto(old, in); }, 1024));
}

TEST(Competition, EmptyRegisteredTeamsAreDroppedAndWrittenAsCountZero)
{
    std::vector<uint8_t> bytes = ByteBuilder().U8(0).U8(0).Get();
    ByteBuilder rest;
    Colours(rest, true);
    rest.U16(0).U16(0).U8(0).I8(0).I32(-1).I32(-1).I32(-1).I32(-1).I32(-1).U8(0).U8(0).I32(0);
    rest.I32(0).U16(0).I16(0).I16(0).I16(0).I16(0).I32(-1).I32(1);
    bytes.insert(bytes.end(), rest.Get().begin(), rest.Get().end());
    Competition competition;
    ASSERT_TRUE(ReadsExactly(bytes, [&](BufferedDataInputStream& in) { return ReadInto(competition, in); }));
    // A count of zero leaves a null pointer, so callers must test GetRegisteredTeams before using
    // it. The write below has to turn that null into a zero count again.
    EXPECT_EQ(competition.GetRegisteredTeams(), nullptr);
    EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return competition.Write(out); }), bytes);
}

TEST(Competition, ClientFormLeavesOutTheSquadFlagAndRegisteredTeams)
{
    Competition competition;
    ASSERT_TRUE(ReadsExactly(Body(kNewest), [&](BufferedDataInputStream& in) { return ReadInto(competition, in); }));
    // The last argument asks for the client form, which is meant for writing only here: the result
    // is compared as bytes and not read back.
    const std::vector<uint8_t> client =
        WriteBytes([&](BufferedDataOutputStream& out) { return competition.Write(out); }, true);
    // Rows 12 and 13 (8 bytes), 14 and 15 (2) and the list (4 + 7).
    EXPECT_EQ(client.size(), Body(kNewest).size() - 21);
    std::vector<uint8_t> expected = Body(kNewest);
    // The parts left out lie side by side: two of the reserved -1 from 31, the squad flag and its
    // reserved byte at 39 and 40, and the list from 41 up to 52. That is 8 + 2 + 11 = 21 bytes.
    expected.erase(expected.begin() + 31, expected.begin() + 52);
    EXPECT_EQ(client, expected);
}

TEST(Competition, NamesComeFromTheCurrentLanguageOnly)
{
    Database* database = Database::Get();
    database->Clear();
    Language english;
    Language danish;
    Competition competition;
    wxString name = "untouched";
    EXPECT_FALSE(competition.GetName(name));
    EXPECT_TRUE(competition.GetCurrentName().empty());
    EXPECT_FALSE(competition.MatchesName("league"));

    CompetitionLang* entry = competition.AddLanguage(&danish);
    entry->SetName(wxString::FromUTF8("Superligaen"));
    entry->SetShortName("SAS");
    entry->SetThreeLetterName("DSL");
    // The competition has a Danish entry only. With English selected it has no name at all; there
    // is no falling back to another language.
    database->SetSelectedLanguage(&english);
    EXPECT_FALSE(competition.GetName(name));
    EXPECT_FALSE(competition.MatchesName("liga"));

    database->SetSelectedLanguage(&danish);
    ASSERT_TRUE(competition.GetName(name));
    EXPECT_EQ(name, "Superligaen");
    EXPECT_EQ(competition.GetCurrentThreeLetterName(), "DSL");
    // Matching ignores case and accepts part of a name: "liga" is found inside "Superligaen",
    // "sas" is the short name and "dsl" the three-letter one.
    for (const char* text : {"liga", "sas", "dsl"})
        EXPECT_TRUE(competition.MatchesName(text)) << text;
    EXPECT_FALSE(competition.MatchesName("cup"));
    // The languages are locals while the Database lives on, so the selection must be cleared
    // before they go out of scope or it would point at dead objects.
    database->SetSelectedLanguage(nullptr);
}

TEST(Competition, PropertiesAndSections)
{
    Competition competition;
    // 60000 lies above the signed 16-bit range, so the property has to hand the reputation over as
    // unsigned.
    competition.SetReputation(60000);
    PropertyValue value;
    ASSERT_TRUE(competition.GetProperty(vex::FourCC("repu"), value));
    EXPECT_EQ(value.GetInt(), 60000);
    ASSERT_TRUE(competition.GetProperty(vex::FourCC("nati"), value));
    // The property counts as a record even though no nation has been set.
    EXPECT_TRUE(value.IsRecord());
    EXPECT_FALSE(competition.GetProperty(vex::FourCC("ffrp"), value));
    EXPECT_EQ(competition.GetRecordType(), 10);
    EXPECT_EQ(competition.GetDeleteRule(), 0);

    DBSectionArray sections(&competition);
    ASSERT_TRUE(competition.GetSections(sections));
    ASSERT_EQ(sections.GetCount(), 3u);
    EXPECT_EQ(sections.GetAt(1)->GetCode(), vex::FourCC("cmpt"));
    EXPECT_EQ(sections.GetAt(2)->GetImageCode(), vex::FourCC("cmih"));
}

TEST(CompetitionHistory, BodyReadsAndWritesBackUnchanged)
{
    const std::vector<uint8_t> fixture =
        ByteBuilder().I32(2).U16(2006).I32(0).I32(1).I32(-1).I32(7).I32(8).I32(3).I32(12).I32(44).Get();
    CompetitionHistory line;
    ASSERT_TRUE(ReadsExactly(fixture, [&](BufferedDataInputStream& in) { return line.Read(in); }));
    EXPECT_EQ(line.GetYear(), 2006);
    EXPECT_EQ(line.GetUniqueID(), 44);
    EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return line.Write(out); }), fixture);
    // Unlike the competition itself, a history line has the same bytes in the client form.
    EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return line.Write(out); }, true), fixture);
    EXPECT_TRUE(EveryTruncationFails(fixture, [](BufferedDataInputStream& in) {
        CompetitionHistory h;
        return h.Read(in);
    }));
}

namespace {

// A database with two competitions and history lines read as numbers, as
// a load leaves them before link-up.
class CompetitionDatabase : public ::testing::Test
{
protected:
    // Unique IDs start at 100, 200 and 300, far from the table positions 0 and 1, so a link made
    // by ID instead of by index would not find its record.
    void SetUp() override
    {
        m_db = Database::Get();
        m_db->Clear();
        for (int i = 0; i < 2; ++i) {
            auto* competition = new Competition;
            competition->SetUniqueID(100 + i);
            m_db->GetCompetitionTable()->AddRecord(competition);
        }
        for (int i = 0; i < 2; ++i) {
            auto* team = new Team;
            team->SetUniqueID(200 + i);
            m_db->GetTeamTable()->AddRecord(team);
        }
        auto* stadium = new Stadium;
        stadium->SetUniqueID(300);
        m_db->GetStadiumTable()->AddRecord(stadium);
    }
    void TearDown() override { m_db->Clear(); }

    // A line of competition index `competition` naming team 0 in every
    // place and the stadium.
    CompetitionHistory* AddLine(int32_t competition, uint16_t year)
    {
        // The 1 is the third place, the one place that names another team. It shows that places
        // are not mixed up, and it is what remains when team 0 is removed. The unique ID is 1000
        // plus the year, so lines stay distinct as long as a test uses each year once.
        const std::vector<uint8_t> bytes = ByteBuilder()
                                               .I32(competition)
                                               .U16(year)
                                               .I32(0)
                                               .I32(0)
                                               .I32(1)
                                               .I32(0)
                                               .I32(0)
                                               .I32(0)
                                               .I32(-1)
                                               .I32(static_cast<int32_t>(1000 + year))
                                               .Get();
        auto* line = new CompetitionHistory;
        EXPECT_TRUE(ReadsExactly(bytes, [&](BufferedDataInputStream& in) { return line->Read(in); }));
        // The table gets the line still unlinked; tests call ResolvePointers once after adding all
        // their lines.
        m_db->GetCompetitionHistoryTable()->AddRecord(line);
        return line;
    }
    Competition* CompetitionAt(int32_t i) const { return m_db->GetCompetitionTable()->GetAt(i); }
    Team* TeamAt(int32_t i) const { return m_db->GetTeamTable()->GetAt(i); }

    Database* m_db = nullptr;
};

} // namespace

TEST_F(CompetitionDatabase, LinesAttachInTableOrderAndNewLinesComeLast)
{
    AddLine(1, 2001);
    AddLine(0, 2002);
    AddLine(1, 2003);
    AddLine(7, 2004); // names no competition
    m_db->GetCompetitionHistoryTable()->ResolvePointers(*m_db, nullptr);
    Competition* second = CompetitionAt(1);
    ASSERT_EQ(second->GetHistoryCount(), 2u);
    EXPECT_EQ(second->GetHistoryAt(0)->GetYear(), 2001);
    EXPECT_EQ(second->GetHistoryAt(1)->GetYear(), 2003);
    EXPECT_EQ(second->GetHistoryAt(1)->GetSecondPlacedTeam(), TeamAt(0));
    EXPECT_EQ(second->GetHistoryAt(1)->GetThirdPlacedTeam(), TeamAt(1));
    EXPECT_EQ(second->GetHistoryAt(1)->GetStadium(), m_db->GetStadiumTable()->GetAt(0));

    CompetitionHistory* added = second->AddHistory();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetCompetition(), second);
    // A line added by hand is in the table and can be found by ID, yet has no table index, so code
    // must not use -1 as a position.
    EXPECT_EQ(added->GetTableIndex(), -1);
    EXPECT_EQ(second->GetHistoryAt(2), added);
    EXPECT_EQ(m_db->GetCompetitionHistoryTable()->GetCount(), 5u);
    EXPECT_EQ(m_db->GetCompetitionHistoryTable()->FindByID(added->GetUniqueID()), added);

    CompetitionHistory* first = second->GetHistoryAt(0);
    second->DeleteHistory(first);
    // Three lines less one leaves 2, and the table falls from 5 to 4: deleting takes the line out
    // of both, so neither keeps a pointer to it.
    EXPECT_EQ(second->GetHistoryCount(), 2u);
    EXPECT_EQ(m_db->GetCompetitionHistoryTable()->GetCount(), 4u);
    second->DeleteHistory(nullptr);
    EXPECT_EQ(m_db->GetCompetitionHistoryTable()->GetCount(), 4u);
    // Another competition's line is not this competition's to delete.
    second->DeleteHistory(CompetitionAt(0)->GetHistoryAt(0));
    EXPECT_EQ(CompetitionAt(0)->GetHistoryCount(), 1u);
    EXPECT_EQ(m_db->GetCompetitionHistoryTable()->GetCount(), 4u);
}

// The list is never stored, so nothing bounds it by a count on file: every
// line that names the competition stays reachable through it.
TEST_F(CompetitionDatabase, MoreThan255LinesAllAttach)
{
    // 300 is more than a byte can count. Years run from 1700 to 1999, so the year tells the
    // position of a line.
    for (int i = 0; i < 300; ++i)
        AddLine(0, static_cast<uint16_t>(1700 + i));
    m_db->GetCompetitionHistoryTable()->ResolvePointers(*m_db, nullptr);
    Competition* competition = CompetitionAt(0);
    ASSERT_EQ(competition->GetHistoryCount(), 300u);
    EXPECT_EQ(competition->GetHistoryAt(299)->GetYear(), 1999);
    // Position 256 would wrap to 0 in a byte and give 1700 instead of 1956.
    EXPECT_EQ(competition->GetHistoryAt(256)->GetYear(), 1956);
}

TEST_F(CompetitionDatabase, DeletedTeamAndStadiumLeaveLinesAndRegisteredTeams)
{
    AddLine(0, 2001);
    m_db->GetCompetitionHistoryTable()->ResolvePointers(*m_db, nullptr);
    Competition* competition = CompetitionAt(0);
    // Team 0 stands at both ends of the list, so removal has to go through all entries and cope
    // with the list shrinking under it.
    for (Team* team : {TeamAt(0), TeamAt(1), TeamAt(0)}) {
        auto* entry = new CompetitionRegisteredTeam;
        entry->SetTeam(team);
        ASSERT_TRUE(competition->AddRegisteredTeam(entry));
    }
    // Each table clears its own references, so both calls are needed. The two differ in effect: a
    // history line stays and only its places become null, while a registered team entry goes
    // altogether.
    m_db->GetCompetitionHistoryTable()->RemoveTeam(TeamAt(0));
    m_db->GetCompetitionTable()->RemoveTeam(TeamAt(0));
    CompetitionHistory* line = competition->GetHistoryAt(0);
    for (int place = 0; place < CompetitionHistory::kTeamCount; ++place)
        EXPECT_EQ(line->GetTeam(place), place == 2 ? TeamAt(1) : nullptr) << place;
    ASSERT_EQ(competition->GetRegisteredTeams()->GetCount(), 1u);
    EXPECT_EQ(competition->GetRegisteredTeams()->GetAt(0)->GetTeam(), TeamAt(1));

    m_db->GetCompetitionHistoryTable()->RemoveStadium(m_db->GetStadiumTable()->GetAt(0));
    EXPECT_EQ(line->GetStadium(), nullptr);
    // Removing the stadium must clear that one reference and leave the teams of the line as they
    // were.
    EXPECT_EQ(line->GetThirdPlacedTeam(), TeamAt(1));
}

TEST(CompetitionRegisteredTeam, DefaultsAndBody)
{
    CompetitionRegisteredTeam entry;
    EXPECT_EQ(entry.GetYear(), 2007);
    EXPECT_EQ(entry.GetValue(), 0);
    const std::vector<uint8_t> bytes = ByteBuilder().I32(3).U16(1999).I8(-5).Get();
    ASSERT_TRUE(ReadsExactly(bytes, [&](BufferedDataInputStream& in) { return entry.Read(in); }));
    EXPECT_EQ(entry.GetYear(), 1999);
    EXPECT_EQ(entry.GetValue(), -5);
    // The team index 3 is written back although no team was ever linked to it.
    EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return entry.Write(out); }), bytes);
}
