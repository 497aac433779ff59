/*
 * Implements the stadium record: its versioned stream form, its links to owner, city and nearby
 * stadium, its properties and its list of changes. Read fills the fields and raw references, and
 * LinkUp must resolve these before the links are used. Changes live in two places, the stadium
 * change table that owns them and the stadium's own list, which is created with the first change.
 * The methods that add or delete changes keep the two in step.
 */
#include "world/Stadium.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DBRecordArray.h"
#include "core/DBSectionArray.h"
#include "core/DatabaseTables.h"
#include "core/ReferenceVisitor.h"
#include "core/SectionCatalogue.h"
#include "world/City.h"
#include "world/Club.h"
#include "world/Nation.h"
#include "world/StadiumChange.h"
#include "world/StadiumChangeArray.h"
#include "world/StadiumChangeTable.h"

#include <wx/intl.h>

VEX_IMPLEMENT_POOLED(Stadium, 1024)
VEX_IMPLEMENT_POOLED(StadiumChangeArray, 100)

namespace {

// Data versions at which the body changed.
constexpr uint16_t kBuildDateVersion = 1035;   // build date added
constexpr uint16_t kLateFlagsVersion = 1061;   // flags moved behind the national-team bytes
constexpr uint16_t kFourValuesVersion = 1104;  // four 16-bit values added
constexpr uint16_t kSignedByteVersion = 1106;  // signed byte added

} // namespace

// The changes belong to the stadium change table; only the list goes.
Stadium::~Stadium()
{
    delete m_changes;
}

bool Stadium::GetName(wxString& name) const
{
    // Without an entry for the current language the caller's string stays as it was, so the result
    // must be checked.
    const StadiumLang* entry = GetCurrentLanguageEntry();
    if (entry == nullptr)
        return false;
    name = entry->GetName();
    return true;
}

bool Stadium::Read(BufferedDataInputStream& stream)
{
    // The body stands before the record part on file, and Write keeps the same order.
    return ReadBody(stream) && DatabaseRecord::Read(stream);
}

// Reads the fields that come before the record part. Versions differ in which fields exist and in
// where the flags stand, and a field missing from an older file keeps its present value.
bool Stadium::ReadBody(BufferedDataInputStream& stream)
{
    const uint16_t version = stream.GetDataVersion();
    if (!stream.ReadUInt32(m_capacity) || !stream.ReadUInt32(m_seatingCapacity) ||
        !stream.ReadUInt32(m_expansionCapacity))
        return false;
    // This test and its opposite further down make sure that the flags are read exactly once:
    // version 1060 has them here, after the three capacities, and 1061 has them behind the
    // national-team bytes.
    if (version < kLateFlagsVersion && !stream.ReadUInt8(m_flags))
        return false;
    if (!m_owner.Read(stream) || !stream.ReadUInt8(m_decay) || !stream.ReadUInt32(m_usedCapacity) ||
        !stream.ReadUInt16(m_pitchLength) || !stream.ReadUInt16(m_pitchWidth) || !stream.ReadUInt8(m_pitchType) ||
        !stream.ReadUInt8(m_state) || !stream.ReadBool(m_extinct))
        return false;
    if (version >= kBuildDateVersion && !m_buildDate.Read(stream))
        return false;
    if (!stream.ReadUInt8(m_usedByNationalTeam) || !stream.ReadUInt8(m_usedByNationalU21Team))
        return false;
    // Version 1103 has neither these values nor the signed byte, 1105 has the values only, and
    // 1106 has both.
    if (version >= kFourValuesVersion) {
        for (int16_t& value : m_values)
            if (!stream.ReadInt16(value))
                return false;
    }
    if (version >= kSignedByteVersion && !stream.ReadInt8(m_signedByte))
        return false;
    if (version >= kLateFlagsVersion && !stream.ReadUInt8(m_flags))
        return false;
    return stream.ReadUInt8(m_extraByte) && m_city.Read(stream) && m_nearbyStadium.Read(stream);
}

// Always the newest form, with the flags in their late place.
bool Stadium::Write(BufferedDataOutputStream& stream)
{
    // Client mode leaves out everything from the capacities to the signed byte, so its stadium
    // data begins with the flags.
    if (!stream.IsClientMode()) {
        if (!stream.WriteUInt32(m_capacity) || !stream.WriteUInt32(m_seatingCapacity) ||
            !stream.WriteUInt32(m_expansionCapacity) || !m_owner.WriteIndex(stream) ||
            !stream.WriteUInt8(m_decay) || !stream.WriteUInt32(m_usedCapacity) ||
            !stream.WriteUInt16(m_pitchLength) || !stream.WriteUInt16(m_pitchWidth) ||
            !stream.WriteUInt8(m_pitchType) || !stream.WriteUInt8(m_state) || !stream.WriteBool(m_extinct) ||
            !m_buildDate.Write(stream) || !stream.WriteUInt8(m_usedByNationalTeam) ||
            !stream.WriteUInt8(m_usedByNationalU21Team))
            return false;
        for (int16_t value : m_values)
            if (!stream.WriteInt16(value))
                return false;
        if (!stream.WriteInt8(m_signedByte))
            return false;
    }
    return stream.WriteUInt8(m_flags) && stream.WriteUInt8(m_extraByte) && m_city.WriteIndex(stream) &&
           m_nearbyStadium.WriteIndex(stream) && DatabaseRecord::Write(stream);
}

void Stadium::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("Stadium.owner", m_owner);
    visitor.Write("Stadium.city", m_city);
    visitor.Write("Stadium.nearbyStadium", m_nearbyStadium);
    visitor.Hold("Stadium.changes", m_changes);
}

// Turns the references that were read into records. The nation property depends on this too, as it
// goes through the city.
bool Stadium::LinkUp(DatabaseTables& database)
{
    database.ResolveClubPointer(m_owner);
    database.ResolveCityPointer(m_city);
    database.ResolveStadiumPointer(m_nearbyStadium);
    return true;
}

bool Stadium::MatchesName(const wxString& text) const
{
    const StadiumLang* entry = GetCurrentLanguageEntry();
    // A stadium without an entry in the current language matches no search text.
    return entry != nullptr && entry->MatchesName(text);
}

bool Stadium::GetProperty(uint32_t id, PropertyValue& value) const
{
    switch (id) {
    case vex::FourCC("capa"):
        value.SetUInt(m_capacity);
        return true;
    case vex::FourCC("seac"):
        value.SetUInt(m_seatingCapacity);
        return true;
    case vex::FourCC("expc"):
        value.SetUInt(m_expansionCapacity);
        return true;
    case vex::FourCC("usec"):
        value.SetUInt(m_usedCapacity);
        return true;
    case vex::FourCC("dcay"):
        value.SetInt(m_decay);
        return true;
    case vex::FourCC("piln"):
        value.SetInt(m_pitchLength);
        return true;
    case vex::FourCC("piwi"):
        value.SetInt(m_pitchWidth);
        return true;
    case vex::FourCC("iscv"):
        value.SetBool(IsCovered());
        return true;
    case vex::FourCC("hush"):
        value.SetBool(HasUndersoilHeating());
        return true;
    case vex::FourCC("ownr"):
        value.SetRecord(m_owner.Get());
        return true;
    case vex::FourCC("city"):
        value.SetRecord(m_city.Get());
        return true;
    case vex::FourCC("nbst"):
        value.SetRecord(m_nearbyStadium.Get());
        return true;
    case vex::FourCC("nati"):
        // The nation of the stadium's city; without a city, no record, as
        // any other link that is not set reads (lists show its text for
        // none, not a number).
        value.SetRecord(m_city.Get() != nullptr ? m_city.Get()->GetNation() : nullptr);
        return true;
    default:
        // Any ID not handled above is left to the base record, whose result also tells whether the
        // property exists.
        return DatabaseRecord::GetProperty(id, value);
    }
}

bool Stadium::GetSections(DBSectionArray& sections) const
{
    sections.Add(vex::NewSection(vex::Section::kStadiumDetails));
    sections.Add(vex::NewSection(vex::Section::kStadiumCapacityChanges));
    return true;
}

// Creates a change for this stadium and enters it in both the table and the list. The table owns
// it, so the caller must not delete the returned pointer.
StadiumChange* Stadium::AddChange()
{
    if (m_changes == nullptr)
        m_changes = new StadiumChangeArray;
    StadiumChange* change = new StadiumChange(this);
    DatabaseTables::Get()->GetStadiumChangeTable()->AddRecord(change);
    m_changes->Add(change);
    return change;
}

// Lists a change that exists already. Unlike AddChange it leaves the table alone, so the change
// has to be entered there separately.
void Stadium::AttachChange(StadiumChange* change)
{
    if (m_changes == nullptr)
        m_changes = new StadiumChangeArray;
    m_changes->Add(change);
}

void Stadium::DeleteChange(StadiumChange* change)
{
    // Only a change in this stadium's own list goes further, so another stadium's change is never
    // removed from the table through this one.
    if (m_changes == nullptr || change == nullptr || m_changes->Index(change) < 0)
        return;
    // Off the list first, so that the list never points at a change the table has given up.
    m_changes->Remove(change);
    DatabaseTables::Get()->GetStadiumChangeTable()->RemoveRecord(change);
}

void Stadium::DeleteAllChanges()
{
    DeleteAllChanges(*DatabaseTables::Get()->GetStadiumChangeTable());
}

// Does the work for the overload above, with the table handed in instead of fetched from the
// global tables.
void Stadium::DeleteAllChanges(StadiumChangeTable& table)
{
    if (m_changes == nullptr)
        return;
    for (size_t i = 0; i < m_changes->GetCount(); ++i)
        table.RemoveRecord(m_changes->GetAt(i));
    // The list is emptied after the loop, not during it, so that i steps through every entry:
    // three changes are visited as 0, 1 and 2. The empty list object stays for later changes.
    m_changes->Clear();
}

size_t Stadium::GetChangeCount() const
{
    // No list and an empty list both count as 0.
    return m_changes != nullptr ? m_changes->GetCount() : 0;
}

void Stadium::GetChanges(DBRecordArray& changes) const
{
    // Cleared before the null test, so that a stadium without changes gives an empty result and
    // not the caller's old entries.
    changes.Clear();
    if (m_changes == nullptr)
        return;
    for (size_t i = 0; i < m_changes->GetCount(); ++i)
        changes.Add(m_changes->GetAt(i));
}
