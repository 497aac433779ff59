/*
 * Edits the records of a club's main team through one field table over Team, which SubRecord binds
 * to the club by way of MainTeamOf. Three helpers build the fields that plain ones cannot express:
 * a holder picked from the database, the holder's typed name, and an opponent picked as a club but
 * stored as a team. Holder and HolderName work as a pair on the same record: while a person is set
 * the name box is locked, and clearing the person unlocks it with the name still in it.
 */
#include "panels/clubs/ClubRecordsPanel.h"

#include "panels/binding/Fields.h"
#include "panels/binding/SubRecordPart.h"
#include "people/PersonTable.h"
#include "world/ClubTable.h"
#include "world/Team.h"

namespace {

using F = Fields<Team>;
using PersonOf = Person* (Team::*)() const;
using NameOf = wxString (Team::*)() const;
using SetName = void (Team::*)(const wxString&);

// Serves twice: as the projection from the club shown to the team whose records are edited, and in
// Opponent to turn a picked club into the team to store. A null answer, for a club without teams,
// makes SubRecordPart show its inner part without a subject.
Team* MainTeamOf(Club& club)
{
    return club.GetMainTeam();
}

// A record holder in the database: picking one names the record after the
// person; clearing the picker keeps the name the user sees (the setter
// alone would empty it), for a holder who is not in the database. Either
// shows the panel again, since the name's box follows.
Field<Team> Holder(const char* name, PersonOf get, void (Team::*set)(Person*), NameOf nameOf, SetName setName)
{
    // The member pointers are captured by value because the field keeps this function long after
    // Holder has returned. The answer tells whether the team was changed.
    auto pick = [get, set, nameOf, setName](Team& team, Person* person) {
        if (person != nullptr) {
            (team.*set)(person);
            return true;
        }
        // Clearing a picker that is already empty changes nothing, so a name typed for a holder
        // outside the database is left alone.
        if ((team.*get)() == nullptr)
            return false;
        // The order matters: the name is copied first, since setting a null person empties it, and
        // is written back last. With a person named "A. Keeper" set, shown holds "A. Keeper", the
        // setter clears both person and name, and setName leaves a record with that name and no
        // person. Writing the name before clearing the person would lose it.
        const wxString shown = (team.*nameOf)();
        (team.*set)(nullptr);
        (team.*setName)(shown);
        return true;
    };
    // Without the refresh, the name box would keep its old text and its old enabled state after a
    // pick.
    return F::Picker(name, &Database::GetPersonTable, get, pick).After(AfterChange::kRefresh);
}

// The holder's name, typed only for a holder who is not in the database.
Field<Team> HolderName(const char* name, NameOf get, SetName set, PersonOf holder)
{
    // The condition reads the person from the team being shown, so it follows the picker at each
    // refresh. A picked person supplies the name, and typing over it would make the two disagree.
    return F::Text(name, get, set).EnabledWhen([holder](const Team& team) { return (team.*holder)() == nullptr; });
}

// The other club of a transfer or match: picked as a club, stored as its
// main team.
Field<Team> Opponent(const char* name, Team* (Team::*get)() const, void (Team::*set)(Team*))
{
    // The getter and setter deal in teams while the user picks among clubs, so MainTeamOf stands
    // between them. What is stored is the main team the club has at the moment of the pick, not
    // the club.
    return F::PickerVia<Club>(name, &Database::GetClubTable, &MainTeamOf, get, set);
}

// Every field of every record type the panel edits, record by record. Each
// setter creates the team's record of its type on first use and drops it
// once all its fields are empty.
FieldTable<Team> RecordFields()
{
    // Holder takes the person's getter and setter before those of the name, HolderName the name's
    // pair and then the person's getter. These accessors have the same types for every record, so
    // the compiler does not notice one taken from another record: with the name getter of
    // MostGoals in the MostApps holder, clearing the picker would store the wrong name. Keep the
    // accessors of each pair on one record.
    return {
        Holder("MostAppsPerson", &Team::GetMostAppsPerson, &Team::SetMostAppsPerson, &Team::GetMostAppsName,
            &Team::SetMostAppsName),
        HolderName("MostAppsName", &Team::GetMostAppsName, &Team::SetMostAppsName, &Team::GetMostAppsPerson),
        F::Spin("MostApps", &Team::GetMostApps, &Team::SetMostApps),
        Holder("MostGoalsPerson", &Team::GetMostGoalsPerson, &Team::SetMostGoalsPerson, &Team::GetMostGoalsName,
            &Team::SetMostGoalsName),
        HolderName(
            "MostGoalsName", &Team::GetMostGoalsName, &Team::SetMostGoalsName, &Team::GetMostGoalsPerson),
        F::Spin("MostGoals", &Team::GetMostGoals, &Team::SetMostGoals),

        Holder("HighestFeeSpentPerson", &Team::GetHighestFeeSpentPerson, &Team::SetHighestFeeSpentPerson,
            &Team::GetHighestFeeSpentPersonName, &Team::SetHighestFeeSpentPersonName),
        HolderName("HighestFeeSpentPersonName", &Team::GetHighestFeeSpentPersonName,
            &Team::SetHighestFeeSpentPersonName, &Team::GetHighestFeeSpentPerson),
        Opponent("HighestFeeSpentClub", &Team::GetHighestFeeSpentClub, &Team::SetHighestFeeSpentClub),
        F::Spin("HighestFeeSpent", &Team::GetHighestFeeSpent, &Team::SetHighestFeeSpent),
        F::Date("HighestFeeSpentDate", &Team::GetHighestFeeSpentDate, &Team::SetHighestFeeSpentDate),
        Holder("HighestFeeReceivedPerson", &Team::GetHighestFeeReceivedPerson, &Team::SetHighestFeeReceivedPerson,
            &Team::GetHighestFeeReceivedPersonName, &Team::SetHighestFeeReceivedPersonName),
        HolderName("HighestFeeReceivedPersonName", &Team::GetHighestFeeReceivedPersonName,
            &Team::SetHighestFeeReceivedPersonName, &Team::GetHighestFeeReceivedPerson),
        Opponent(
            "HighestFeeReceivedClub", &Team::GetHighestFeeReceivedClub, &Team::SetHighestFeeReceivedClub),
        F::Spin("HighestFeeReceived", &Team::GetHighestFeeReceived, &Team::SetHighestFeeReceived),
        F::Date("HighestFeeReceivedDate", &Team::GetHighestFeeReceivedDate, &Team::SetHighestFeeReceivedDate),

        F::Spin("HighestAttendance", &Team::GetHighestAttendance, &Team::SetHighestAttendance),
        Opponent("HighestAttendanceOpposition", &Team::GetHighestAttendanceOpposition,
            &Team::SetHighestAttendanceOpposition),
        F::Date("HighestAttendanceDate", &Team::GetHighestAttendanceDate, &Team::SetHighestAttendanceDate),
        Opponent("RecordWinOpposition", &Team::GetRecordWinOpposition, &Team::SetRecordWinOpposition),
        F::Spin("RecordWinOwnGoals", &Team::GetRecordWinOwnGoals, &Team::SetRecordWinOwnGoals),
        F::Spin("RecordWinOppositionGoals", &Team::GetRecordWinOppositionGoals,
            &Team::SetRecordWinOppositionGoals),
        F::Date("RecordWinDate", &Team::GetRecordWinDate, &Team::SetRecordWinDate),
        Opponent(
            "RecordDefeatOpposition", &Team::GetRecordDefeatOpposition, &Team::SetRecordDefeatOpposition),
        F::Spin("RecordDefeatOwnGoals", &Team::GetRecordDefeatOwnGoals, &Team::SetRecordDefeatOwnGoals),
        F::Spin("RecordDefeatOppositionGoals", &Team::GetRecordDefeatOppositionGoals,
            &Team::SetRecordDefeatOppositionGoals),
        F::Date("RecordDefeatDate", &Team::GetRecordDefeatDate, &Team::SetRecordDefeatDate),

        Holder("YoungestPlayer", &Team::GetYoungestPlayer, &Team::SetYoungestPlayer, &Team::GetYoungestPlayerName,
            &Team::SetYoungestPlayerName),
        HolderName("YoungestPlayerName", &Team::GetYoungestPlayerName, &Team::SetYoungestPlayerName,
            &Team::GetYoungestPlayer),
        F::Date("YoungestPlayerDOB", &Team::GetYoungestPlayerDOB, &Team::SetYoungestPlayerDOB),
        F::Date("YoungestPlayerDate", &Team::GetYoungestPlayerDate, &Team::SetYoungestPlayerDate),
        Opponent("YoungestPlayerOpposition", &Team::GetYoungestPlayerOpposition,
            &Team::SetYoungestPlayerOpposition),
        Holder("OldestPlayer", &Team::GetOldestPlayer, &Team::SetOldestPlayer, &Team::GetOldestPlayerName,
            &Team::SetOldestPlayerName),
        HolderName("OldestPlayerName", &Team::GetOldestPlayerName, &Team::SetOldestPlayerName,
            &Team::GetOldestPlayer),
        F::Date("OldestPlayerDOB", &Team::GetOldestPlayerDOB, &Team::SetOldestPlayerDOB),
        F::Date("OldestPlayerDate", &Team::GetOldestPlayerDate, &Team::SetOldestPlayerDate),
        Opponent(
            "OldestPlayerOpposition", &Team::GetOldestPlayerOpposition, &Team::SetOldestPlayerOpposition),

        F::Spin("LongestWinningRun", &Team::GetLongestWinningRun, &Team::SetLongestWinningRun),
        F::Date("LongestWinningRunStartDate", &Team::GetLongestWinningRunStartDate,
            &Team::SetLongestWinningRunStartDate),
        F::Date("LongestWinningRunEndDate", &Team::GetLongestWinningRunEndDate,
            &Team::SetLongestWinningRunEndDate),
        F::Spin("LongestLosingRun", &Team::GetLongestLosingRun, &Team::SetLongestLosingRun),
        F::Date("LongestLosingRunStartDate", &Team::GetLongestLosingRunStartDate,
            &Team::SetLongestLosingRunStartDate),
        F::Date(
            "LongestLosingRunEndDate", &Team::GetLongestLosingRunEndDate, &Team::SetLongestLosingRunEndDate),
        F::Spin("LongestUnbeatenRun", &Team::GetLongestUnbeatenRun, &Team::SetLongestUnbeatenRun),
        F::Date("LongestUnbeatenRunStartDate", &Team::GetLongestUnbeatenRunStartDate,
            &Team::SetLongestUnbeatenRunStartDate),
        F::Date("LongestUnbeatenRunEndDate", &Team::GetLongestUnbeatenRunEndDate,
            &Team::SetLongestUnbeatenRunEndDate),
        F::Spin("LongestRunWithoutWin", &Team::GetLongestRunWithoutWin, &Team::SetLongestRunWithoutWin),
        F::Date("LongestRunWithoutWinStartDate", &Team::GetLongestRunWithoutWinStartDate,
            &Team::SetLongestRunWithoutWinStartDate),
        F::Date("LongestRunWithoutWinEndDate", &Team::GetLongestRunWithoutWinEndDate,
            &Team::SetLongestRunWithoutWinEndDate),
    };
}

} // namespace

// The records belong to the main team: a club without teams has none, so
// every control shows no record, disabled, and changes nothing.
ClubRecordsPanel::ClubRecordsPanel(wxWindow* parent)
    : ClubPanel(parent, "ClubRecordsPanel", vex::Section::kClubRecords, {})
{
    // Both template arguments are spelled out because they cannot be deduced from a plain function
    // pointer, which only then converts to the std::function parameter. The projection runs again
    // at each showing, so a club whose main team has changed shows the new team's records the next
    // time.
    AddPart(SubRecord<Club, Team>(&MainTeamOf, RecordFields()));
}
