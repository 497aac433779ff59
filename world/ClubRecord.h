#ifndef VEX_WORLD_CLUBRECORD_H
#define VEX_WORLD_CLUBRECORD_H

#include "core/CompactString.h"
#include "core/DatabaseRecord.h"
#include "core/PackedDate.h"
#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "core/ShortDate.h"

#include <wx/string.h>

#include <cstddef>
#include <cstdint>

class Person;
class Team;

// One entry of a team's record book (most appearances, record win, longest
// unbeaten run, ...). A record of the club record table; the team lists
// its entries, rebuilt when they are linked. On file the values are a list
// of tagged fields: the ones that are set and the ones the type always
// carries.
class ClubRecord : public DatabaseRecord
{
    VEX_DECLARE_POOLED(ClubRecord)
public:
    // The fields in the order they are written, each with its tag.
    enum Field : uint8_t {
        kPerson, // "stid", by unique ID
        kPersonName, // "stnm"
        kDateOfBirth, // "stdb"
        kOtherTeam, // "otht", by unique ID
        kCash, // "cash"
        kAppearances, // "apps"
        kGames, // "gams"
        kGoals, // "gols"
        kOppositionGoals, // "ogls"
        kAttendance, // "atte"
        kDate, // "stdt"
        kEndDate, // "endt"
        kFieldCount
    };

    // Value kinds of a tagged field on file.
    static constexpr uint8_t kKindInteger = 1;
    static constexpr uint8_t kKindString = 6;
    static constexpr uint8_t kKindDate = 13;
    // The type byte a file may hold.
    static constexpr int8_t kMaxType = 17;
    // The field count is 16-bit up to this data version, 32-bit after it.
    static constexpr uint16_t kLastVersionWithShortCount = 1110;

    // The table's factory: filled by Read.
    ClubRecord() = default;
    // A new, empty record of a type for a team, with a fresh unique ID.
    ClubRecord(Team* team, int8_t type);
    ~ClubRecord() override;

    bool CreateNew() override;
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const override;
    // Resolves team, person and other team and joins the team's list.
    bool LinkUp(DatabaseTables& database) override;

    int8_t GetType() const { return m_type; }
    Team* GetTeam() const { return m_team; }

    Person* GetPerson() const { return m_person; }
    // Stores the person and copies its full display name into the person
    // name; none empties the name.
    void SetPerson(Person* person);
    // Drops the person and keeps the name (the person was deleted).
    void ClearPerson() { m_person = nullptr; }
    wxString GetPersonName() const { return m_personName.ToWxString(); }
    void SetPersonName(const wxString& name) { m_personName = name; }
    Team* GetOtherTeam() const { return m_otherTeam; }
    void SetOtherTeam(Team* team) { m_otherTeam = team; }

    // The six numbers and the three dates by field.
    int32_t GetNumber(Field field) const;
    void SetNumber(Field field, int32_t value);
    ShortDate GetDate(Field field) const;
    void SetDate(Field field, const ShortDate& date);

    // No person, no other team, no name, null dates and zero numbers.
    bool IsEmpty() const;

    // The type predicates behind the always-written fields.
    bool IsBirthDateRecord() const { return m_type == 10 || m_type == 11; }
    bool IsFeeRecord() const { return m_type == 5 || m_type == 6; }
    bool IsAppearancesRecord() const { return m_type == 1; }
    bool IsRunRecord() const { return m_type >= 12 && m_type <= 15; }
    bool IsGoalsRecord() const { return m_type == 2 || m_type == 8 || m_type == 9; }
    bool IsScoreRecord() const { return m_type == 8 || m_type == 9; }
    bool IsAttendanceRecord() const { return m_type == 7; }
    // A win or defeat carries its date like the other dated records.
    bool IsDatedRecord() const
    {
        return IsFeeRecord() || IsAttendanceRecord() || IsScoreRecord() || (m_type >= 10 && m_type <= 15);
    }

    // The number of fields the next write puts on file.
    int32_t CountTaggedFields() const;

private:
    bool IsAlwaysWritten(Field field) const;
    bool IsSet(Field field) const;
    bool ReadTaggedField(BufferedDataInputStream& stream);
    bool WriteTaggedField(BufferedDataOutputStream& stream, Field field) const;
    int32_t* NumberSlot(Field field);
    PackedDate* DateSlot(Field field);

    int8_t m_type = 0;
    RecordRef<Team> m_team;
    RecordRef<Person> m_person;
    RecordRef<Team> m_otherTeam;
    CompactString m_personName;
    int32_t m_cash = 0;
    int32_t m_appearances = 0;
    int32_t m_games = 0;
    int32_t m_goals = 0;
    int32_t m_oppositionGoals = 0;
    int32_t m_attendance = 0;
    PackedDate m_dateOfBirth;
    PackedDate m_date;
    PackedDate m_endDate;
};

class ClubRecordArray;

// The first record of a team's list with that type, or null.
ClubRecord* FindRecordOfType(const ClubRecordArray* records, int8_t type);

#endif
