#include "world/Team.h"

#include "world/ClubRecordArray.h"

// The fields of the club-record page. A getter answers the empty value of
// its field while the team has no record of the type; a setter creates the
// record, stores the field and drops the record again when that left it
// empty, so a record exists only while one of its fields is set.

Person* Team::GetRecordPerson(int8_t type) const
{
    const ClubRecord* record = GetClubRecord(type);
    return record != nullptr ? record->GetPerson() : nullptr;
}

void Team::SetRecordPerson(int8_t type, Person* person)
{
    if (ClubRecord* record = GetOrCreateClubRecord(type)) {
        record->SetPerson(person);
        DropClubRecordIfEmpty(record);
    }
}

wxString Team::GetRecordPersonName(int8_t type) const
{
    const ClubRecord* record = GetClubRecord(type);
    return record != nullptr ? record->GetPersonName() : wxString();
}

void Team::SetRecordPersonName(int8_t type, const wxString& name)
{
    if (ClubRecord* record = GetOrCreateClubRecord(type)) {
        record->SetPersonName(name);
        DropClubRecordIfEmpty(record);
    }
}

Team* Team::GetRecordOtherTeam(int8_t type) const
{
    const ClubRecord* record = GetClubRecord(type);
    return record != nullptr ? record->GetOtherTeam() : nullptr;
}

void Team::SetRecordOtherTeam(int8_t type, Team* team)
{
    if (ClubRecord* record = GetOrCreateClubRecord(type)) {
        record->SetOtherTeam(team);
        DropClubRecordIfEmpty(record);
    }
}

int32_t Team::GetRecordNumber(int8_t type, ClubRecord::Field field) const
{
    const ClubRecord* record = GetClubRecord(type);
    return record != nullptr ? record->GetNumber(field) : 0;
}

void Team::SetRecordNumber(int8_t type, ClubRecord::Field field, int32_t value)
{
    if (ClubRecord* record = GetOrCreateClubRecord(type)) {
        record->SetNumber(field, value);
        DropClubRecordIfEmpty(record);
    }
}

ShortDate Team::GetRecordDate(int8_t type, ClubRecord::Field field) const
{
    const ClubRecord* record = GetClubRecord(type);
    return record != nullptr ? record->GetDate(field) : ShortDate::GetNullDate();
}

void Team::SetRecordDate(int8_t type, ClubRecord::Field field, const ShortDate& date)
{
    if (ClubRecord* record = GetOrCreateClubRecord(type)) {
        record->SetDate(field, date);
        DropClubRecordIfEmpty(record);
    }
}
