/*
 * Generates the inline getter and setter pairs through which a team's club records are read and
 * written. VEX_TEAM_RECORD_ACCESSORS lists the fields; the RUN, FEE, SCORE and AGE groups expand
 * into the single-field macros, and these build the member names by token pasting and forward to
 * the team's typed helpers. No state is kept here: pairs belong to the same record because they
 * pass the same type number. The setters return nothing, so a caller that must know whether a
 * value was stored has to read it back.
 */
#ifndef VEX_WORLD_TEAMRECORDACCESSORS_H
#define VEX_WORLD_TEAMRECORDACCESSORS_H

// The getters and setters of the club-record page, one pair per field of
// each record type, named after the field's control. Every pair goes
// through the team's record helpers (Team.h): a getter answers the empty
// value while the team has no record of the type; a setter creates the
// record on first use and drops it again once it is empty. Only Team.h
// expands this list, inside the class.

#define VEX_TEAM_RECORD_PERSON(Name, type)                                                                   \
    Person* Get##Name() const                                                                                \
    {                                                                                                        \
        return GetRecordPerson(type);                                                                        \
    }                                                                                                        \
    void Set##Name(Person* person)                                                                           \
    {                                                                                                        \
        SetRecordPerson(type, person);                                                                       \
    }

// The name is a field apart from the person, although both sit in the same record.
// VEX_TEAM_RECORD_NAME(MostAppsName, 1) makes GetMostAppsName and SetMostAppsName, which call the
// name helpers with type 1, the type that MostAppsPerson passes too. Setting one of the two does
// not set the other, so a caller that changes the person has to deal with the name itself. The
// getter returns the string by value, so the result stays usable after a setter has dropped the
// record.
#define VEX_TEAM_RECORD_NAME(Name, type)                                                                     \
    wxString Get##Name() const                                                                               \
    {                                                                                                        \
        return GetRecordPersonName(type);                                                                    \
    }                                                                                                        \
    void Set##Name(const wxString& name)                                                                     \
    {                                                                                                        \
        SetRecordPersonName(type, name);                                                                     \
    }

// The pointer is null both when the team has no record of the type and when the record names no
// other team, so a caller cannot tell the two apart and has to test it before use. The same pair
// serves fees and matches: HighestFeeSpentClub passes type 5 and RecordWinOpposition type 8.
// Passing null to the setter clears the field, and the record goes with it when nothing else in it
// is set.
#define VEX_TEAM_RECORD_TEAM(Name, type)                                                                     \
    Team* Get##Name() const                                                                                  \
    {                                                                                                        \
        return GetRecordOtherTeam(type);                                                                     \
    }                                                                                                        \
    void Set##Name(Team* team)                                                                               \
    {                                                                                                        \
        SetRecordOtherTeam(type, team);                                                                      \
    }

// The field is given as a bare enumerator, since the macro itself puts ClubRecord:: in front;
// ClubRecord must therefore be fully defined where this expands. Zero stands for a missing record
// as well as for a stored zero. To enter a 3 to 1 win, SetRecordWinOwnGoals(3) creates the record
// of type 8 and stores kGoals, then SetRecordWinOppositionGoals(1) finds that record and stores
// kOppositionGoals. The order of the two calls does not matter, because whichever comes first
// creates the record.
#define VEX_TEAM_RECORD_NUMBER(Name, type, field)                                                            \
    int32_t Get##Name() const                                                                                \
    {                                                                                                        \
        return GetRecordNumber(type, ClubRecord::field);                                                     \
    }                                                                                                        \
    void Set##Name(int32_t value)                                                                            \
    {                                                                                                        \
        SetRecordNumber(type, ClubRecord::field, value);                                                     \
    }

// Appearances and goals of the two player records are shown as 16 bits.
#define VEX_TEAM_RECORD_COUNT16(Name, type, field)                                                           \
    uint16_t Get##Name() const                                                                               \
    {                                                                                                        \
        return static_cast<uint16_t>(GetRecordNumber(type, ClubRecord::field));                              \
    }                                                                                                        \
    void Set##Name(int32_t value)                                                                            \
    {                                                                                                        \
        SetRecordNumber(type, ClubRecord::field, value);                                                     \
    }

// A record can carry several dates, told apart by the field: kDate, kEndDate and kDateOfBirth.
// LongestWinningRunStartDate and LongestWinningRunEndDate thus share the record of type 12 but use
// kDate and kEndDate. Without a record the getter answers ShortDate::GetNullDate(), so test for
// the null date before showing or comparing it. The setter does not compare the date with the
// others in the record, so a start date after the end date is stored as given; a caller that cares
// has to check the order first.
#define VEX_TEAM_RECORD_DATE(Name, type, field)                                                              \
    ShortDate Get##Name() const                                                                              \
    {                                                                                                        \
        return GetRecordDate(type, ClubRecord::field);                                                       \
    }                                                                                                        \
    void Set##Name(const ShortDate& date)                                                                    \
    {                                                                                                        \
        SetRecordDate(type, ClubRecord::field, date);                                                        \
    }

// Runs of games: the length, its start date and its end date.
#define VEX_TEAM_RECORD_RUN(Name, type)                                                                      \
    VEX_TEAM_RECORD_NUMBER(Name, type, kGames)                                                               \
    VEX_TEAM_RECORD_DATE(Name##StartDate, type, kDate)                                                       \
    VEX_TEAM_RECORD_DATE(Name##EndDate, type, kEndDate)

// Transfer fees: person, name, the other club's team, fee and date.
#define VEX_TEAM_RECORD_FEE(Name, type)                                                                      \
    VEX_TEAM_RECORD_PERSON(Name##Person, type)                                                               \
    VEX_TEAM_RECORD_NAME(Name##PersonName, type)                                                             \
    VEX_TEAM_RECORD_TEAM(Name##Club, type)                                                                   \
    VEX_TEAM_RECORD_NUMBER(Name, type, kCash)                                                                \
    VEX_TEAM_RECORD_DATE(Name##Date, type, kDate)

// Results: the opposition, both scores and the date.
#define VEX_TEAM_RECORD_SCORE(Name, type)                                                                    \
    VEX_TEAM_RECORD_TEAM(Name##Opposition, type)                                                             \
    VEX_TEAM_RECORD_NUMBER(Name##OwnGoals, type, kGoals)                                                     \
    VEX_TEAM_RECORD_NUMBER(Name##OppositionGoals, type, kOppositionGoals)                                    \
    VEX_TEAM_RECORD_DATE(Name##Date, type, kDate)

// Youngest and oldest player: person, name, opposition, date, birth date.
#define VEX_TEAM_RECORD_AGE(Base, type)                                                                      \
    VEX_TEAM_RECORD_PERSON(Base, type)                                                                       \
    VEX_TEAM_RECORD_NAME(Base##Name, type)                                                                   \
    VEX_TEAM_RECORD_TEAM(Base##Opposition, type)                                                             \
    VEX_TEAM_RECORD_DATE(Base##Date, type, kDate)                                                            \
    VEX_TEAM_RECORD_DATE(Base##DOB, type, kDateOfBirth)

// The number is the record type and binds a group together: VEX_TEAM_RECORD_RUN(LongestWinningRun,
// 12) yields three pairs, for the length, the start date and the end date, which work on one
// record. Two groups must not share a number, or they would overwrite each other's fields.
// Changing a number makes its accessors look for another type, so values stored under the old one
// no longer show. Types 3 and 4 have no accessors here. The helpers take the type as int8_t, so a
// new number must not exceed 127.
#define VEX_TEAM_RECORD_ACCESSORS                                                                            \
    VEX_TEAM_RECORD_PERSON(MostAppsPerson, 1)                                                                \
    VEX_TEAM_RECORD_NAME(MostAppsName, 1)                                                                    \
    VEX_TEAM_RECORD_COUNT16(MostApps, 1, kAppearances)                                                       \
    VEX_TEAM_RECORD_PERSON(MostGoalsPerson, 2)                                                               \
    VEX_TEAM_RECORD_NAME(MostGoalsName, 2)                                                                   \
    VEX_TEAM_RECORD_COUNT16(MostGoals, 2, kGoals)                                                            \
    VEX_TEAM_RECORD_FEE(HighestFeeSpent, 5)                                                                  \
    VEX_TEAM_RECORD_FEE(HighestFeeReceived, 6)                                                               \
    VEX_TEAM_RECORD_TEAM(HighestAttendanceOpposition, 7)                                                     \
    VEX_TEAM_RECORD_NUMBER(HighestAttendance, 7, kAttendance)                                                \
    VEX_TEAM_RECORD_DATE(HighestAttendanceDate, 7, kDate)                                                    \
    VEX_TEAM_RECORD_SCORE(RecordWin, 8)                                                                      \
    VEX_TEAM_RECORD_SCORE(RecordDefeat, 9)                                                                   \
    VEX_TEAM_RECORD_AGE(YoungestPlayer, 10)                                                                  \
    VEX_TEAM_RECORD_AGE(OldestPlayer, 11)                                                                    \
    VEX_TEAM_RECORD_RUN(LongestWinningRun, 12)                                                               \
    VEX_TEAM_RECORD_RUN(LongestLosingRun, 13)                                                                \
    VEX_TEAM_RECORD_RUN(LongestUnbeatenRun, 14)                                                              \
    VEX_TEAM_RECORD_RUN(LongestRunWithoutWin, 15)

#endif
