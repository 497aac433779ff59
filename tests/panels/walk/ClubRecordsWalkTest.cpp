// Every control of the club's records against its own field of the main
// team's records, the holders' typed names and the opposition pickers
// with their own rules.
#include "core/SectionCodes.h"
#include "panels/walk/ClubWalkFixture.h"
#include "people/Person.h"
#include "people/PersonTable.h"
#include "world/ClubTable.h"

#include <string>

namespace {

using T = Team;
using PersonOf = Person* (Team::*)() const;
using TeamOf = Team* (Team::*)() const;

// The index wraps round the table's size, so a small table still yields a person: index 46 in a
// table of 40 gives record 6. The table must not be empty, and a record that is not a Person comes
// back as null.
Person* Someone(size_t i)
{
    const PersonTable* table = Database::Get()->GetPersonTable();
    return dynamic_cast<Person*>(table->GetRecord(static_cast<int32_t>(i % table->GetCount())));
}

// Tests of the club panel's records section. The panel is given the club, but every field checked
// belongs to the club's main team, so the targets and getters work on the Team.
class ClubRecordsWalkTest : public ClubWalkFixture
{
protected:
    // The result can be null or a club without a main team; the caller has to pass over such
    // clubs.
    static Club* OtherClub(size_t i) { return At<Club>(Database::Get()->GetClubTable(), i); }

    // The main team's records through the panel.
    WalkTarget<T> RecordsTarget(DatabaseRecordPanel* panel)
    {
        // The subject and the image ask the club for its main team at each call, while showing
        // goes through the club, which is what the panel takes. The image covers the team alone,
        // since no row reads a field of the club.
        WalkTarget<T> target;
        Club* club = m_club;
        target.window = panel;
        target.subject = [club] { return club->GetMainTeam(); };
        target.show = [panel, club] { panel->SetRecord(club); };
        target.image = [club] { return ImageOf(*club->GetMainTeam()); };
        return target;
    }
};

// The holders, numbers and dates of every record.
std::vector<WalkRow<T>> HolderAndFigureRows()
{
    // The persons, numbers and dates all differ from row to row, so a control tied to another
    // record's field shows up. The persons use indexes 40 to 45, which stay distinct as long as
    // the table holds at least six records, and the dates step by ten from 13 to 173.
    // OppositionPickersStoreTheMainTeam uses the same rows, but only for their getters, as the
    // list of fields that must not change.
    return {
        { "MostAppsPerson", "most appearances holder", &T::GetMostAppsPerson, Someone(40) },
        { "MostApps", "most appearances", &T::GetMostApps, 430 },
        { "MostGoalsPerson", "most goals holder", &T::GetMostGoalsPerson, Someone(41) },
        { "MostGoals", "most goals", &T::GetMostGoals, 190 },
        { "HighestFeeSpentPerson", "highest fee paid holder", &T::GetHighestFeeSpentPerson,
            Someone(42) },
        { "HighestFeeSpent", "highest fee paid", &T::GetHighestFeeSpent, 4700000 },
        { "HighestFeeSpentDate", "highest fee paid date", &T::GetHighestFeeSpentDate, ShortDate(13, 2001) },
        { "HighestFeeReceivedPerson", "highest fee received holder", &T::GetHighestFeeReceivedPerson,
            Someone(43) },
        { "HighestFeeReceived", "highest fee received", &T::GetHighestFeeReceived, 6300000 },
        { "HighestFeeReceivedDate", "highest fee received date", &T::GetHighestFeeReceivedDate, ShortDate(23, 2002) },
        { "HighestAttendance", "highest attendance", &T::GetHighestAttendance, 52000 },
        { "HighestAttendanceDate", "highest attendance date", &T::GetHighestAttendanceDate, ShortDate(33, 2003) },
        { "RecordWinOwnGoals", "record win goals scored", &T::GetRecordWinOwnGoals, 10 },
        { "RecordWinOppositionGoals", "record win goals conceded", &T::GetRecordWinOppositionGoals, 3 },
        { "RecordWinDate", "record win date", &T::GetRecordWinDate, ShortDate(43, 2004) },
        { "RecordDefeatOwnGoals", "record defeat goals scored", &T::GetRecordDefeatOwnGoals, 4 },
        { "RecordDefeatOppositionGoals", "record defeat goals conceded", &T::GetRecordDefeatOppositionGoals, 7 },
        { "RecordDefeatDate", "record defeat date", &T::GetRecordDefeatDate, ShortDate(53, 2005) },
        { "YoungestPlayer", "youngest player", &T::GetYoungestPlayer, Someone(44) },
        { "YoungestPlayerDOB", "youngest player's birth", &T::GetYoungestPlayerDOB, ShortDate(63, 1990) },
        { "YoungestPlayerDate", "youngest player's match", &T::GetYoungestPlayerDate, ShortDate(73, 2006) },
        { "OldestPlayer", "oldest player", &T::GetOldestPlayer, Someone(45) },
        { "OldestPlayerDOB", "oldest player's birth", &T::GetOldestPlayerDOB, ShortDate(83, 1960) },
        { "OldestPlayerDate", "oldest player's match", &T::GetOldestPlayerDate, ShortDate(93, 2007) },
        { "LongestWinningRun", "longest winning run", &T::GetLongestWinningRun, 18 },
        { "LongestWinningRunStartDate", "winning run start", &T::GetLongestWinningRunStartDate, ShortDate(103, 2008) },
        { "LongestWinningRunEndDate", "winning run end", &T::GetLongestWinningRunEndDate, ShortDate(113, 2008) },
        { "LongestLosingRun", "longest losing run", &T::GetLongestLosingRun, 12 },
        { "LongestLosingRunStartDate", "losing run start", &T::GetLongestLosingRunStartDate, ShortDate(123, 2009) },
        { "LongestLosingRunEndDate", "losing run end", &T::GetLongestLosingRunEndDate, ShortDate(133, 2009) },
        { "LongestUnbeatenRun", "longest unbeaten run", &T::GetLongestUnbeatenRun, 34 },
        { "LongestUnbeatenRunStartDate", "unbeaten run start", &T::GetLongestUnbeatenRunStartDate,
            ShortDate(143, 2010) },
        { "LongestUnbeatenRunEndDate", "unbeaten run end", &T::GetLongestUnbeatenRunEndDate, ShortDate(153, 2010) },
        { "LongestRunWithoutWin", "longest run without a win", &T::GetLongestRunWithoutWin, 15 },
        { "LongestRunWithoutWinStartDate", "run without a win start", &T::GetLongestRunWithoutWinStartDate,
            ShortDate(163, 2011) },
        { "LongestRunWithoutWinEndDate", "run without a win end", &T::GetLongestRunWithoutWinEndDate,
            ShortDate(173, 2011) },
    };
}

// Ties each typed name to the picker of the same record's holder, with the accessors of both.
// TypedNames uses the setters and the name's getter, PickingAHolderDisablesTheTypedName the picker
// and the holder's getter. A new record with a typed name needs an entry here to be covered by
// both.
const struct
{
    const char* name;
    // The control whose content decides whether the name can be typed: enabled with no person
    // picked, disabled with one.
    const char* picker;
    PersonOf holder;
    // Clears the holder in the model directly, without going through the picker.
    void (Team::*setHolder)(Person*);
    wxString (Team::*get)() const;
    void (Team::*setName)(const wxString&);
} kNames[] = {
    { "MostAppsName", "MostAppsPerson", &T::GetMostAppsPerson, &T::SetMostAppsPerson, &T::GetMostAppsName, &T::SetMostAppsName },
    { "MostGoalsName", "MostGoalsPerson", &T::GetMostGoalsPerson, &T::SetMostGoalsPerson, &T::GetMostGoalsName, &T::SetMostGoalsName },
    { "HighestFeeSpentPersonName", "HighestFeeSpentPerson", &T::GetHighestFeeSpentPerson,
        &T::SetHighestFeeSpentPerson, &T::GetHighestFeeSpentPersonName, &T::SetHighestFeeSpentPersonName },
    { "HighestFeeReceivedPersonName", "HighestFeeReceivedPerson", &T::GetHighestFeeReceivedPerson,
        &T::SetHighestFeeReceivedPerson, &T::GetHighestFeeReceivedPersonName, &T::SetHighestFeeReceivedPersonName },
    { "YoungestPlayerName", "YoungestPlayer", &T::GetYoungestPlayer, &T::SetYoungestPlayer,
        &T::GetYoungestPlayerName, &T::SetYoungestPlayerName },
    { "OldestPlayerName", "OldestPlayer", &T::GetOldestPlayer, &T::SetOldestPlayer, &T::GetOldestPlayerName, &T::SetOldestPlayerName },
};

// The opposition pickers stand apart from the other rows because the value entered is a Club while
// the value stored is a Team, so a row with a single value for both would not fit them.
const struct
{
    const char* name;
    TeamOf get;
} kOpponents[] = {
    { "HighestFeeSpentClub", &T::GetHighestFeeSpentClub },
    { "HighestFeeReceivedClub", &T::GetHighestFeeReceivedClub },
    { "HighestAttendanceOpposition", &T::GetHighestAttendanceOpposition },
    { "RecordWinOpposition", &T::GetRecordWinOpposition },
    { "RecordDefeatOpposition", &T::GetRecordDefeatOpposition },
    { "YoungestPlayerOpposition", &T::GetYoungestPlayerOpposition },
    { "OldestPlayerOpposition", &T::GetOldestPlayerOpposition },
};

} // namespace

TEST_F(ClubRecordsWalkTest, HoldersNumbersAndDates)
{
    DatabaseRecordPanel* panel = PanelOf(vex::RecordType::kClub, vex::Section::kClubRecords);
    ASSERT_NE(panel, nullptr);
    WalkControls(RecordsTarget(panel), HolderAndFigureRows());
}

// The typed names, each of a record without a holder in the database.
TEST_F(ClubRecordsWalkTest, TypedNames)
{
    DatabaseRecordPanel* panel = PanelOf(vex::RecordType::kClub, vex::Section::kClubRecords);
    ASSERT_NE(panel, nullptr);
    Team* team = m_club->GetMainTeam();
    std::vector<WalkRow<T>> rows;
    // The holder is cleared first because the name's control is disabled while a holder is set.
    // Each name then starts as, for example, "Holder of MostAppsName" and is entered as "Typed
    // MostAppsName", so the entry is always a change and no two rows share a text.
    for (const auto& name : kNames) {
        (team->*name.setHolder)(nullptr);
        (team->*name.setName)(wxString("Holder of ") + name.name);
        rows.push_back({ name.name, name.name, name.get, wxString("Typed ") + name.name });
    }
    WalkControls(RecordsTarget(panel), rows);
}

// A holder picked disables the name typed, a holder cleared enables it
// again, at once.
TEST_F(ClubRecordsWalkTest, PickingAHolderDisablesTheTypedName)
{
    DatabaseRecordPanel* panel = PanelOf(vex::RecordType::kClub, vex::Section::kClubRecords);
    ASSERT_NE(panel, nullptr);
    Team* team = m_club->GetMainTeam();
    // The club is shown once, before the loop, so every later change of state has to come from the
    // picker and not from the panel being filled again.
    panel->SetRecord(m_club);
    for (const auto& name : kNames) {
        SCOPED_TRACE(name.name);
        // The checks start from a filled holder. Without one the name would be enabled from the
        // start and the first expectation would say nothing about picking.
        ASSERT_NE((team->*name.holder)(), nullptr);
        EXPECT_FALSE(FindNamed(panel, name.name)->IsEnabled());
        ASSERT_TRUE(EnterValue(FindNamed(panel, name.picker), WalkValue::NoRecord()));
        EXPECT_TRUE(FindNamed(panel, name.name)->IsEnabled()) << "clearing the holder did not enable the name";
        ASSERT_TRUE(EnterValue(FindNamed(panel, name.picker), Someone(46)));
        EXPECT_FALSE(FindNamed(panel, name.name)->IsEnabled()) << "picking a holder did not disable the name";
    }
}

// An opposition is picked as a club and stored as its main team, which the
// picker then shows; no other field of the records changes.
TEST_F(ClubRecordsWalkTest, OppositionPickersStoreTheMainTeam)
{
    DatabaseRecordPanel* panel = PanelOf(vex::RecordType::kClub, vex::Section::kClubRecords);
    ASSERT_NE(panel, nullptr);
    Team* team = m_club->GetMainTeam();
    // Only the control name and the getter of these rows are used here. The opposition fields are
    // added with an empty record as their value, because nothing in this test reads it.
    std::vector<WalkRow<T>> rows = HolderAndFigureRows();
    for (const auto& opponent : kOpponents)
        rows.push_back({ opponent.name, opponent.name, opponent.get, WalkValue::NoRecord() });
    // Reads every watched field in the order of the rows, so that value i belongs to rows[i]. The
    // rows are captured by reference and must not change after this point.
    const auto snapshot = [&rows, team] {
        std::vector<WalkValue> values;
        for (const WalkRow<T>& row : rows)
            values.push_back(row.get(*team));
        return values;
    };
    // The index runs on from one picker to the next, so each gets a club from a different place in
    // the table.
    size_t index = 20;
    for (const auto& opponent : kOpponents) {
        SCOPED_TRACE(opponent.name);
        panel->SetRecord(m_club);
        wxWindow* picker = FindNamed(panel, opponent.name);
        ASSERT_NE(picker, nullptr);
        const Team* stored = (team->*opponent.get)();
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(ShownValue(picker, WalkValue::kRecord), WalkValue(stored));
        Club* club = OtherClub(index++);
        // Passes over clubs that cannot be used and the one already stored, since picking that
        // would change nothing. If club 20 has no main team, 21 is tried, and the next picker
        // starts at 22. The table has to hold enough clubs with a main team for the loop to end.
        while (club == nullptr || club->GetMainTeam() == nullptr || club->GetMainTeam() == stored)
            club = OtherClub(index++);
        // Taken just before the entry, so it includes what the earlier pickers stored, which is
        // not put back between rounds.
        std::vector<WalkValue> expected = snapshot();
        ASSERT_TRUE(EnterValue(picker, club));
        EXPECT_EQ((team->*opponent.get)(), club->GetMainTeam());
        // Only the entry of the picker in hand gets a new expected value; all the others must stay
        // as they were. The names are compared as strings, since comparing the char pointers would
        // compare addresses.
        for (size_t i = 0; i < rows.size(); ++i)
            if (std::string(rows[i].control) == opponent.name)
                expected[i] = WalkValue(club->GetMainTeam());
        EXPECT_EQ(snapshot(), expected) << "another field changed";
        // Showing the club again makes the picker read the stored team, so the check does not pass
        // merely because the control kept what was entered.
        panel->SetRecord(m_club);
        EXPECT_EQ(ShownValue(FindNamed(panel, opponent.name), WalkValue::kRecord), WalkValue(club->GetMainTeam()));
    }
}
