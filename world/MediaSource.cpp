/*
 * Loads, saves, links and names one media source, whose area on file is an ID that means nothing
 * without the scope stored just before it. Read takes in both, and LinkUp later picks the table by
 * scope and puts the record in place of the pending ID. After that SetScope drops the area
 * whenever the scope changes, so the two do not drift apart. Names come from the entry of the
 * current language.
 */
#include "world/MediaSource.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DBSectionArray.h"
#include "core/DatabaseTables.h"
#include "core/ReferenceVisitor.h"
#include "core/SectionCatalogue.h"
#include "world/City.h"
#include "world/Club.h"
#include "world/ClubTable.h"
#include "world/ClubUniqueArray.h"
#include "world/Competition.h"
#include "world/Continent.h"
#include "world/MediaSourceLabels.h"
#include "world/Nation.h"
#include "world/Region.h"

#include <wx/intl.h>

VEX_IMPLEMENT_POOLED(MediaSource, 20)
VEX_IMPLEMENT_POOLED(ClubUniqueArray, 20)

namespace {

// Resolves an area ID through one of the Database's by-ID resolvers.
template <class T>
DatabaseRecord* ResolveArea(const DatabaseTables& database, int32_t id,
                            T* (DatabaseTables::*resolve)(RecordRef<T>&) const)
{
    // The resolvers take a reference of the exact record type while m_area is of the base type, so
    // the ID goes through a temporary. Converting T to DatabaseRecord needs its full definition,
    // hence the record headers above.
    RecordRef<T> slot;
    slot.SetPending(id);
    return (database.*resolve)(slot);
}

} // namespace

// The club list lives as long as the source, so the other methods use it without a null check.
MediaSource::MediaSource() : m_clubs(new ClubUniqueArray)
{
}

MediaSource::~MediaSource()
{
    delete m_clubs;
}

bool MediaSource::GetName(wxString& name) const
{
    const MediaSourceLang* entry = GetCurrentLanguageEntry();
    if (entry == nullptr)
        return false;
    name = entry->GetLongName();
    // Both names can be empty and the answer is still true; false means only that the current
    // language has no entry.
    if (name.empty())
        name = entry->GetShortName();
    return true;
}

bool MediaSource::Read(BufferedDataInputStream& stream)
{
    // This order is the file layout, and Write has to follow it field by field.
    return stream.ReadString(m_firstText) && stream.ReadInt8(m_firstByte) && stream.ReadString(m_secondText) &&
           stream.ReadInt8(m_secondByte) && stream.ReadUInt8(m_type) && m_clubs->Read(stream) &&
           stream.ReadString(m_url) && stream.ReadUInt8(m_period) && stream.ReadUInt8(m_scope) &&
           m_area.Read(stream) && DatabaseRecord::Read(stream);
}

bool MediaSource::Write(BufferedDataOutputStream& stream)
{
    if (!stream.WriteString(m_firstText) || !stream.WriteInt8(m_firstByte) || !stream.WriteString(m_secondText) ||
        !stream.WriteInt8(m_secondByte) || !stream.WriteUInt8(m_type) || !m_clubs->Write(stream) ||
        !stream.WriteString(m_url))
        return false;
    if (!stream.IsClientMode() &&
        (!stream.WriteUInt8(m_period) || !stream.WriteUInt8(m_scope) || !m_area.WriteUniqueId(stream)))
        return false;
    return DatabaseRecord::Write(stream);
}

void MediaSource::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("MediaSource.clubs", m_clubs);
    visitor.Write("MediaSource.area", m_area);
}

bool MediaSource::LinkUp(DatabaseTables& database)
{
    m_clubs->LinkUp(*database.GetClubTable());
    // An area that is already a record has no ID to look up and is kept.
    if (!m_area.IsPending())
        return true;
    const int32_t id = m_area.GetPending();
    DatabaseRecord* area = nullptr;
    switch (m_scope) {
    case kClubScope:
        area = ResolveArea(database, id, &DatabaseTables::ResolveClubIDPointer);
        break;
    case kLocalScope:
        area = ResolveArea(database, id, &DatabaseTables::ResolveCityIDPointer);
        break;
    case kRegionalScope:
        area = ResolveArea(database, id, &DatabaseTables::ResolveRegionIDPointer);
        break;
    case kNationalScope:
        area = ResolveArea(database, id, &DatabaseTables::ResolveNationIDPointer);
        break;
    case kContinentalScope:
        area = ResolveArea(database, id, &DatabaseTables::ResolveContinentIDPointer);
        break;
    case kCompetitionScope:
        area = ResolveArea(database, id, &DatabaseTables::ResolveCompetitionIDPointer);
        break;
    default:
        // Worldwide and unknown scopes have no area, whatever the file holds.
        break;
    }
    // This runs for the default case too: scope 6 with an ID on file ends with a null area.
    m_area.Set(area);
    return true;
}

bool MediaSource::MatchesName(const wxString& text) const
{
    const MediaSourceLang* entry = GetCurrentLanguageEntry();
    return entry != nullptr && entry->EitherTextMatches(text);
}

bool MediaSource::GetProperty(uint32_t id, PropertyValue& value) const
{
    switch (id) {
    case vex::FourCC("area"):
        value.SetRecord(m_area.Get());
        return true;
    case vex::FourCC("mdty"): {
        // A type code outside the table leaves the label empty, and the property still counts as
        // answered.
        wxString label;
        GetMediaSourceTypeName(m_type, label);
        value.SetString(label);
        return true;
    }
    default:
        return DatabaseRecord::GetProperty(id, value);
    }
}

bool MediaSource::GetSections(DBSectionArray& sections) const
{
    sections.Add(vex::NewSection(vex::Section::kMediaSourceDetails));
    return true;
}

void MediaSource::SetScope(uint8_t scope)
{
    if (scope == m_scope)
        return;
    m_scope = scope;
    // The old area is of the kind the old scope names. A city kept while the scope goes from 2 to
    // 4 would be saved by its ID and looked up among the nations on the next load.
    m_area.Set(nullptr);
}
