/*
 * Stores one entry of a team's record book as a list of tagged values. Read accepts the fields in
 * any order and keeps the references as pending IDs; LinkUp later resolves them and enters the
 * record in its team's list. Write emits the fields that are set and those the record's type
 * demands, in Field order. The table of tags, IsSet, IsAlwaysWritten and the two slot methods must
 * agree on every field, since reading, counting and writing all rest on them.
 */
#include "world/ClubRecord.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseTables.h"
#include "core/Date.h"
#include "core/FourCC.h"
#include "core/ReferenceVisitor.h"
#include "people/Person.h"
#include "world/ClubRecordArray.h"
#include "world/PersonContracts.h"
#include "world/Team.h"

VEX_IMPLEMENT_POOLED(ClubRecord, 1024)

namespace {

struct TaggedField
{
    uint32_t tag;
    // Decides how the value is laid out in the stream and must also match for a tag to be
    // recognised.
    uint8_t kind;
};

// Indexed by ClubRecord::Field: the order on file and each field's tag.
const TaggedField kTaggedFields[ClubRecord::kFieldCount] = {
    { vex::FourCC("stid"), ClubRecord::kKindInteger },
    { vex::FourCC("stnm"), ClubRecord::kKindString },
    { vex::FourCC("stdb"), ClubRecord::kKindDate },
    { vex::FourCC("otht"), ClubRecord::kKindInteger },
    { vex::FourCC("cash"), ClubRecord::kKindInteger },
    { vex::FourCC("apps"), ClubRecord::kKindInteger },
    { vex::FourCC("gams"), ClubRecord::kKindInteger },
    { vex::FourCC("gols"), ClubRecord::kKindInteger },
    { vex::FourCC("ogls"), ClubRecord::kKindInteger },
    { vex::FourCC("atte"), ClubRecord::kKindInteger },
    { vex::FourCC("stdt"), ClubRecord::kKindDate },
    { vex::FourCC("endt"), ClubRecord::kKindDate },
};

// An older name of the other-team tag, still accepted on reading.
constexpr uint32_t kOldOtherTeamTag = vex::FourCC("othc");

// The field a tag of a kind stands for; kFieldCount when the kind does not
// take the tag.
ClubRecord::Field FieldOfTag(uint32_t tag, uint8_t kind)
{
    // The older tag has no row in the table, so it is checked by hand. Write uses the table and
    // therefore puts out "otht" for a field that was read as "othc".
    if (kind == ClubRecord::kKindInteger && tag == kOldOtherTeamTag)
        return ClubRecord::kOtherTeam;
    for (uint8_t i = 0; i < ClubRecord::kFieldCount; ++i) {
        // Tag and kind must both fit: "cash" as an integer gives kCash, but "cash" as a string
        // gives kFieldCount, which makes the read fail.
        if (kTaggedFields[i].tag == tag && kTaggedFields[i].kind == kind)
            return static_cast<ClubRecord::Field>(i);
    }
    return ClubRecord::kFieldCount;
}

} // namespace

ClubRecord::ClubRecord(Team* team, int8_t type)
    : m_type(type)
    , m_team(team)
{
    // Names the base version on purpose: ClubRecord's own CreateNew would set the team back to
    // null and the type to 0, undoing the initializers.
    DatabaseRecord::CreateNew();
}

ClubRecord::~ClubRecord() = default;

bool ClubRecord::CreateNew()
{
    m_team = nullptr;
    m_type = 0;
    m_person = nullptr;
    m_otherTeam = nullptr;
    m_cash = m_appearances = m_games = m_goals = m_oppositionGoals = m_attendance = 0;
    return DatabaseRecord::CreateNew();
}

bool ClubRecord::Read(BufferedDataInputStream& stream)
{
    // A pending -1 means no reference. Setting it first covers data without a person or other-team
    // tag, as the fields on file are optional.
    m_person.SetPending(-1);
    m_otherTeam.SetPending(-1);
    // The type is limited to 0 to 17 before any field is read, so the type predicates work on a
    // known range.
    if (!m_team.Read(stream) || !stream.ReadInt8(m_type) || m_type < 0 || m_type > kMaxType)
        return false;
    int32_t count = 0;
    if (stream.GetDataVersion() <= kLastVersionWithShortCount) {
        uint16_t shortCount = 0;
        if (!stream.ReadUInt16(shortCount))
            return false;
        // Widening from an unsigned 16-bit value cannot give a negative count, so only the 32-bit
        // branch has to test for one.
        count = shortCount;
    } else if (!stream.ReadInt32(count) || count < 0) {
        return false;
    }
    // Each field is read from the stream before anything is kept, so a
    // hostile count ends at the end of the data.
    for (int32_t i = 0; i < count; ++i) {
        if (!ReadTaggedField(stream))
            return false;
    }
    // The base class's data follows the tagged fields, matching the order in Write.
    return DatabaseRecord::Read(stream);
}

bool ClubRecord::ReadTaggedField(BufferedDataInputStream& stream)
{
    uint32_t tag = 0;
    uint8_t kind = 0;
    if (!stream.ReadUInt32(tag) || !stream.ReadUInt8(kind))
        return false;
    int32_t number = 0;
    wxString text;
    Date date;
    // The kind alone tells how many bytes follow, so the value is read before the tag is looked
    // up. An unknown kind cannot be skipped and ends the read.
    switch (kind) {
    case kKindInteger:
        if (!stream.ReadInt32(number))
            return false;
        break;
    case kKindString:
        if (!stream.ReadString(text))
            return false;
        break;
    case kKindDate:
        if (!date.Read(stream))
            return false;
        break;
    default:
        return false;
    }
    const Field field = FieldOfTag(tag, kind);
    switch (field) {
    case kFieldCount:
        // An unknown tag fails the whole record rather than being dropped unnoticed.
        return false;
    case kPerson:
        // The number is a unique ID here, kept until LinkUp can look it up. If a tag occurs twice,
        // the later value replaces the earlier one.
        m_person.SetPending(number);
        return true;
    case kOtherTeam:
        m_otherTeam.SetPending(number);
        return true;
    case kPersonName:
        m_personName = text;
        return true;
    default:
        // FieldOfTag has already matched the kind to the field, so the slot asked for exists: the
        // three date fields have date slots, and the integers left after the two references have
        // number slots.
        if (kind == kKindDate)
            *DateSlot(field) = date;
        else
            *NumberSlot(field) = number;
        return true;
    }
}

bool ClubRecord::Write(BufferedDataOutputStream& stream)
{
    // The count goes out ahead of the fields, so CountTaggedFields has to apply the same test as
    // the loop below; a difference would make a reader stop too early or run into the base data.
    if (!m_team.WriteUniqueId(stream) || !stream.WriteInt8(m_type) || !stream.WriteInt32(CountTaggedFields()))
        return false;
    for (uint8_t i = 0; i < kFieldCount; ++i) {
        const Field field = static_cast<Field>(i);
        if ((IsSet(field) || IsAlwaysWritten(field)) && !WriteTaggedField(stream, field))
            return false;
    }
    return DatabaseRecord::Write(stream);
}

void ClubRecord::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("ClubRecord.team", m_team);
    // Only the fields of the record's type, or those set, are written.
    if (IsSet(kPerson) || IsAlwaysWritten(kPerson))
        visitor.Write("ClubRecord.person", m_person);
    if (IsSet(kOtherTeam) || IsAlwaysWritten(kOtherTeam))
        visitor.Write("ClubRecord.otherTeam", m_otherTeam);
}

bool ClubRecord::WriteTaggedField(BufferedDataOutputStream& stream, Field field) const
{
    // The field is used directly as an index and must be below kFieldCount.
    const TaggedField& info = kTaggedFields[field];
    if (!stream.WriteUInt32(info.tag) || !stream.WriteUInt8(info.kind))
        return false;
    switch (field) {
    case kPerson:
        return m_person.WriteUniqueId(stream);
    case kOtherTeam:
        return m_otherTeam.WriteUniqueId(stream);
    case kPersonName:
        return stream.WriteString(m_personName);
    default:
        if (info.kind == kKindDate) {
            // GetDate returns a ShortDate, while ReadTaggedField reads a Date, so the value is
            // converted before it is written.
            Date date(GetDate(field));
            return date.Write(stream);
        }
        return stream.WriteInt32(GetNumber(field));
    }
}

int32_t ClubRecord::CountTaggedFields() const
{
    int32_t count = 0;
    for (uint8_t i = 0; i < kFieldCount; ++i) {
        const Field field = static_cast<Field>(i);
        // An untouched record of type 5 counts 2, for its cash and its date; one of type 8 counts
        // 3, for both goal numbers and the date.
        if (IsSet(field) || IsAlwaysWritten(field))
            ++count;
    }
    return count;
}

bool ClubRecord::IsAlwaysWritten(Field field) const
{
    // These fields are written even when zero or null. The person, the other team and the person's
    // name fall to the default and are written only when set.
    switch (field) {
    case kDateOfBirth:
        return IsBirthDateRecord();
    case kCash:
        return IsFeeRecord();
    case kAppearances:
        return IsAppearancesRecord();
    case kGames:
    case kEndDate:
        return IsRunRecord();
    case kGoals:
        return IsGoalsRecord();
    case kOppositionGoals:
        return IsScoreRecord();
    case kAttendance:
        return IsAttendanceRecord();
    case kDate:
        return IsDatedRecord();
    default:
        return false;
    }
}

// A reference read but never linked still counts as set, so that it is
// written back as it was read.
bool ClubRecord::IsSet(Field field) const
{
    switch (field) {
    case kPerson:
        // Before linking, only the ID can be judged: a pending 42 is set and a pending -1 is not.
        // After linking, the pointer decides.
        return m_person.IsPending() ? m_person.GetPending() != -1 : m_person.Get() != nullptr;
    case kOtherTeam:
        return m_otherTeam.IsPending() ? m_otherTeam.GetPending() != -1 : m_otherTeam.Get() != nullptr;
    case kPersonName:
        return !m_personName.empty();
    case kDateOfBirth:
    case kDate:
    case kEndDate:
        return !GetDate(field).IsNull();
    default:
        return GetNumber(field) != 0;
    }
}

bool ClubRecord::LinkUp(DatabaseTables& database)
{
    database.ResolvePersonIDPointer(m_person);
    database.ResolveTeamIDPointer(m_otherTeam);
    // Only the team lists the record, so the person and other team are merely resolved. If the
    // team is not found the record joins no list, and the result is still true.
    if (Team* team = database.ResolveTeamIDPointer(m_team))
        team->AttachClubRecord(this);
    return true;
}

void ClubRecord::SetPerson(Person* person)
{
    m_person = person;
    m_personName = vex::GetPersonFullDisplayName(person);
}

int32_t ClubRecord::GetNumber(Field field) const
{
    // The cast lets the const getter share NumberSlot with the setter; the value is only read
    // through it. A field that is not a number, such as kDate, gives 0.
    const int32_t* slot = const_cast<ClubRecord*>(this)->NumberSlot(field);
    return slot != nullptr ? *slot : 0;
}

void ClubRecord::SetNumber(Field field, int32_t value)
{
    // A field without a number slot is ignored, so a wrong field changes nothing.
    if (int32_t* slot = NumberSlot(field))
        *slot = value;
}

ShortDate ClubRecord::GetDate(Field field) const
{
    const PackedDate* slot = const_cast<ClubRecord*>(this)->DateSlot(field);
    // A field that is not a date reads as the null date, which IsSet would count as not set.
    return slot != nullptr ? slot->Get() : ShortDate::GetNullDate();
}

void ClubRecord::SetDate(Field field, const ShortDate& date)
{
    if (PackedDate* slot = DateSlot(field))
        *slot = date;
}

int32_t* ClubRecord::NumberSlot(Field field)
{
    // The one place that ties number fields to members. A new number field needs a case here, or
    // it reads as 0 and ReadTaggedField has no slot to store it in.
    switch (field) {
    case kCash:
        return &m_cash;
    case kAppearances:
        return &m_appearances;
    case kGames:
        return &m_games;
    case kGoals:
        return &m_goals;
    case kOppositionGoals:
        return &m_oppositionGoals;
    case kAttendance:
        return &m_attendance;
    default:
        return nullptr;
    }
}

PackedDate* ClubRecord::DateSlot(Field field)
{
    switch (field) {
    case kDateOfBirth:
        return &m_dateOfBirth;
    case kDate:
        return &m_date;
    case kEndDate:
        return &m_endDate;
    default:
        return nullptr;
    }
}

bool ClubRecord::IsEmpty() const
{
    for (uint8_t i = 0; i < kFieldCount; ++i) {
        // Team and type do not count, nor does IsAlwaysWritten: a fee record with zero cash and a
        // null date is empty although Write would put out both fields.
        if (IsSet(static_cast<Field>(i)))
            return false;
    }
    return true;
}

ClubRecord* FindRecordOfType(const ClubRecordArray* records, int8_t type)
{
    if (records == nullptr)
        return nullptr;
    // Searches in list order, so with several records of one type the earliest entry is the one
    // returned; null entries are passed over.
    for (size_t i = 0; i < records->GetCount(); ++i) {
        ClubRecord* record = records->GetAt(i);
        if (record != nullptr && record->GetType() == type)
            return record;
    }
    return nullptr;
}
