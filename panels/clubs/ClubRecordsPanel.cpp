#include "panels/clubs/ClubRecordsPanel.h"

#include "panels/binding/Fields.h"
#include "panels/binding/SubRecordPart.h"
#include "people/PersonTable.h"
#include "world/ClubTable.h"
#include "world/Team.h"

namespace {

using F = Fields<Team>;
using T = Team;
using PersonOf = Person* (Team::*)() const;

Team* MainTeamOf(Club& club)
{
    return club.GetMainTeam();
}

// A record holder in the database: picking or clearing one shows the
// panel again, since the holder's name follows.
Field<Team> Holder(const char* name, PersonOf get, void (Team::*set)(Person*))
{
    return F::Picker(name, &Database::GetPersonTable, get, set).After(AfterChange::kRefresh);
}

// The holder's name, typed only for a holder who is not in the database.
Field<Team> HolderName(const char* name, wxString (Team::*get)() const, void (Team::*set)(const wxString&),
    PersonOf holder)
{
    return F::Text(name, get, set).EnabledWhen([holder](const Team& team) { return (team.*holder)() == nullptr; });
}

// The other club of a transfer or match: picked as a club, stored as its
// main team.
Field<Team> Opponent(const char* name, Team* (Team::*get)() const, void (Team::*set)(Team*))
{
    return F::PickerVia<Club>(name, &Database::GetClubTable, &MainTeamOf, get, set);
}

// Every field of every record type the panel edits, record by record. Each
// setter creates the team's record of its type on first use and drops it
// once all its fields are empty.
FieldTable<Team> RecordFields()
{
    return {
        Holder("MostAppsPerson", &T::GetMostAppsPerson, &T::SetMostAppsPerson),
        HolderName("MostAppsName", &T::GetMostAppsName, &T::SetMostAppsName, &T::GetMostAppsPerson),
        F::Spin("MostApps", &T::GetMostApps, &T::SetMostApps),
        Holder("MostGoalsPerson", &T::GetMostGoalsPerson, &T::SetMostGoalsPerson),
        HolderName("MostGoalsName", &T::GetMostGoalsName, &T::SetMostGoalsName, &T::GetMostGoalsPerson),
        F::Spin("MostGoals", &T::GetMostGoals, &T::SetMostGoals),

        Holder("HighestFeeSpentPerson", &T::GetHighestFeeSpentPerson, &T::SetHighestFeeSpentPerson),
        HolderName("HighestFeeSpentPersonName", &T::GetHighestFeeSpentPersonName, &T::SetHighestFeeSpentPersonName,
            &T::GetHighestFeeSpentPerson),
        Opponent("HighestFeeSpentClub", &T::GetHighestFeeSpentClub, &T::SetHighestFeeSpentClub),
        F::Spin("HighestFeeSpent", &T::GetHighestFeeSpent, &T::SetHighestFeeSpent),
        F::Date("HighestFeeSpentDate", &T::GetHighestFeeSpentDate, &T::SetHighestFeeSpentDate),
        Holder("HighestFeeReceivedPerson", &T::GetHighestFeeReceivedPerson, &T::SetHighestFeeReceivedPerson),
        HolderName("HighestFeeReceivedPersonName", &T::GetHighestFeeReceivedPersonName,
            &T::SetHighestFeeReceivedPersonName, &T::GetHighestFeeReceivedPerson),
        Opponent("HighestFeeReceivedClub", &T::GetHighestFeeReceivedClub, &T::SetHighestFeeReceivedClub),
        F::Spin("HighestFeeReceived", &T::GetHighestFeeReceived, &T::SetHighestFeeReceived),
        F::Date("HighestFeeReceivedDate", &T::GetHighestFeeReceivedDate, &T::SetHighestFeeReceivedDate),

        F::Spin("HighestAttendance", &T::GetHighestAttendance, &T::SetHighestAttendance),
        Opponent("HighestAttendanceOpposition", &T::GetHighestAttendanceOpposition, &T::SetHighestAttendanceOpposition),
        F::Date("HighestAttendanceDate", &T::GetHighestAttendanceDate, &T::SetHighestAttendanceDate),
        Opponent("RecordWinOpposition", &T::GetRecordWinOpposition, &T::SetRecordWinOpposition),
        F::Spin("RecordWinOwnGoals", &T::GetRecordWinOwnGoals, &T::SetRecordWinOwnGoals),
        F::Spin("RecordWinOppositionGoals", &T::GetRecordWinOppositionGoals, &T::SetRecordWinOppositionGoals),
        F::Date("RecordWinDate", &T::GetRecordWinDate, &T::SetRecordWinDate),
        Opponent("RecordDefeatOpposition", &T::GetRecordDefeatOpposition, &T::SetRecordDefeatOpposition),
        F::Spin("RecordDefeatOwnGoals", &T::GetRecordDefeatOwnGoals, &T::SetRecordDefeatOwnGoals),
        F::Spin("RecordDefeatOppositionGoals", &T::GetRecordDefeatOppositionGoals, &T::SetRecordDefeatOppositionGoals),
        F::Date("RecordDefeatDate", &T::GetRecordDefeatDate, &T::SetRecordDefeatDate),

        Holder("YoungestPlayer", &T::GetYoungestPlayer, &T::SetYoungestPlayer),
        HolderName("YoungestPlayerName", &T::GetYoungestPlayerName, &T::SetYoungestPlayerName, &T::GetYoungestPlayer),
        F::Date("YoungestPlayerDOB", &T::GetYoungestPlayerDOB, &T::SetYoungestPlayerDOB),
        F::Date("YoungestPlayerDate", &T::GetYoungestPlayerDate, &T::SetYoungestPlayerDate),
        Opponent("YoungestPlayerOpposition", &T::GetYoungestPlayerOpposition, &T::SetYoungestPlayerOpposition),
        Holder("OldestPlayer", &T::GetOldestPlayer, &T::SetOldestPlayer),
        HolderName("OldestPlayerName", &T::GetOldestPlayerName, &T::SetOldestPlayerName, &T::GetOldestPlayer),
        F::Date("OldestPlayerDOB", &T::GetOldestPlayerDOB, &T::SetOldestPlayerDOB),
        F::Date("OldestPlayerDate", &T::GetOldestPlayerDate, &T::SetOldestPlayerDate),
        Opponent("OldestPlayerOpposition", &T::GetOldestPlayerOpposition, &T::SetOldestPlayerOpposition),

        F::Spin("LongestWinningRun", &T::GetLongestWinningRun, &T::SetLongestWinningRun),
        F::Date("LongestWinningRunStartDate", &T::GetLongestWinningRunStartDate, &T::SetLongestWinningRunStartDate),
        F::Date("LongestWinningRunEndDate", &T::GetLongestWinningRunEndDate, &T::SetLongestWinningRunEndDate),
        F::Spin("LongestLosingRun", &T::GetLongestLosingRun, &T::SetLongestLosingRun),
        F::Date("LongestLosingRunStartDate", &T::GetLongestLosingRunStartDate, &T::SetLongestLosingRunStartDate),
        F::Date("LongestLosingRunEndDate", &T::GetLongestLosingRunEndDate, &T::SetLongestLosingRunEndDate),
        F::Spin("LongestUnbeatenRun", &T::GetLongestUnbeatenRun, &T::SetLongestUnbeatenRun),
        F::Date("LongestUnbeatenRunStartDate", &T::GetLongestUnbeatenRunStartDate, &T::SetLongestUnbeatenRunStartDate),
        F::Date("LongestUnbeatenRunEndDate", &T::GetLongestUnbeatenRunEndDate, &T::SetLongestUnbeatenRunEndDate),
        F::Spin("LongestRunWithoutWin", &T::GetLongestRunWithoutWin, &T::SetLongestRunWithoutWin),
        F::Date("LongestRunWithoutWinStartDate", &T::GetLongestRunWithoutWinStartDate,
            &T::SetLongestRunWithoutWinStartDate),
        F::Date("LongestRunWithoutWinEndDate", &T::GetLongestRunWithoutWinEndDate, &T::SetLongestRunWithoutWinEndDate),
    };
}

} // namespace

// The records belong to the main team: a club without teams shows the
// previous values, disabled, and changes nothing.
ClubRecordsPanel::ClubRecordsPanel(wxWindow* parent)
    : ClubPanel(parent, "ClubRecordsPanel", vex::Section::kClubRecords, {})
{
    AddPart(SubRecord<Club, Team>(&MainTeamOf, RecordFields()));
}
