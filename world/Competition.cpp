/*
 * Loads, saves and names a competition and keeps its two lists. Read and Write must handle the
 * same fields in the same order, and the data version decides which of them Read expects. After
 * Read, LinkUp resolves the continent, the nation and the registered teams; history lines arrive
 * from the other side, when each line's own LinkUp calls AttachHistory. Registered teams are owned
 * here, but history lines belong to their table, so adding or deleting one has to change both the
 * table and the list.
 */
#include "world/Competition.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DBSectionArray.h"
#include "core/DatabaseTables.h"
#include "core/PropertyValue.h"
#include "core/ReferenceVisitor.h"
#include "core/SectionCatalogue.h"
#include "world/CompetitionHistory.h"
#include "world/CompetitionHistoryArray.h"
#include "world/CompetitionHistoryTable.h"
#include "world/CompetitionRegisteredTeamArray.h"
#include "world/Continent.h"
#include "world/Nation.h"

#include <wx/intl.h>

VEX_IMPLEMENT_POOLED(Competition, 1200)
VEX_IMPLEMENT_POOLED(CompetitionLanguageArray, 1024)
VEX_IMPLEMENT_POOLED(CompetitionHistoryArray, 1024)

namespace {

// Data versions at which the body changed.
constexpr uint16_t kLastWithLeadingReserved = 1024;
// Each of these three counts from its version onwards: data of version 1110 has the squad reserved
// byte and the four values, but no registered teams yet.
constexpr uint16_t kFirstWithSquadReserved = 1100;
constexpr uint16_t kFirstWithFourValues = 1106;
constexpr uint16_t kFirstWithRegisteredTeams = 1132;

const wxString& EmptyName()
{
    // Built on the first call, so it does not depend on the order in which static objects are
    // initialised.
    static const wxString empty;
    return empty;
}

} // namespace

// The history lines belong to their table; only the list goes.
Competition::~Competition()
{
    delete m_registeredTeams;
    delete m_history;
}

bool Competition::GetName(wxString& name) const
{
    const CompetitionLang* entry = GetCurrentLanguageEntry();
    if (entry == nullptr)
        return false;
    // A competition given only its short or three-letter name is shown by
    // it.
    name = entry->GetName();
    if (name.empty())
        name = entry->GetShortName();
    if (name.empty())
        name = entry->GetThreeLetterName();
    // True even if all three names are empty, so name can come back empty. False means that the
    // current language has no entry, and name is then untouched.
    return true;
}

// Resets the plain values and the references. The two list pointers are not touched; on a fresh
// object they are null from their initialisers.
bool Competition::CreateNew()
{
    m_firstByte = 0;
    m_secondByte = 0;
    m_colours = ColourPair();
    m_reputation = 0;
    m_level = 0;
    m_continent = nullptr;
    m_nation = nullptr;
    m_usesSquadNumbers = false;
    m_value32 = 0;
    m_value16 = 0;
    for (int16_t& value : m_values16)
        value = 0;
    return DatabaseRecord::CreateNew();
}

bool Competition::Read(BufferedDataInputStream& stream)
{
    const uint16_t version = stream.GetDataVersion();
    if (!stream.ReadUInt8(m_firstByte) || !stream.ReadUInt8(m_secondByte))
        return false;
    // Only data up to version 1024 has this byte. Reading it from version 1025 would swallow the
    // first byte of the colours and shift every field after it.
    if (version <= kLastWithLeadingReserved && !stream.ReadExpectedUInt8(0, true))
        return false;
    if (!m_colours.Read(stream) || !stream.ReadUInt16(m_reputation) || !stream.ReadExpectedUInt16(0, true) ||
        !stream.ReadExpectedUInt8(0, true) || !stream.ReadInt8(m_level) || !m_continent.Read(stream) ||
        !m_nation.Read(stream))
        return false;
    // These match the one -1 that Write puts out in both modes and the two it puts out only
    // outside client mode.
    for (int i = 0; i < 3; ++i) {
        if (!stream.ReadExpectedInt32(-1, true))
            return false;
    }
    if (!stream.ReadBool(m_usesSquadNumbers))
        return false;
    if (version >= kFirstWithSquadReserved && !stream.ReadExpectedInt8(0, true))
        return false;
    if (version >= kFirstWithRegisteredTeams && !ReadRegisteredTeams(stream))
        return false;
    if (!stream.ReadInt32(m_value32) || !stream.ReadUInt16(m_value16))
        return false;
    // Older data leaves the four values as they were, which is zero on a fresh object.
    if (version >= kFirstWithFourValues) {
        for (int16_t& value : m_values16) {
            if (!stream.ReadInt16(value))
                return false;
        }
    }
    // The base record's part comes last here and in Write, so a new field of this class has to go
    // before it in both.
    return DatabaseRecord::Read(stream);
}

// The list is attached before it reads, so a failed read leaves what was
// read with the competition; a list read empty is dropped.
bool Competition::ReadRegisteredTeams(BufferedDataInputStream& stream)
{
    // Reading into a competition that already has a list replaces that list instead of leaking it.
    delete m_registeredTeams;
    m_registeredTeams = new CompetitionRegisteredTeamArray;
    if (!m_registeredTeams->Read(stream))
        return false;
    if (m_registeredTeams->IsEmpty()) {
        delete m_registeredTeams;
        m_registeredTeams = nullptr;
    }
    return true;
}

bool Competition::WriteRegisteredTeams(BufferedDataOutputStream& stream) const
{
    if (m_registeredTeams != nullptr)
        return m_registeredTeams->Write(stream);
    // From version 1132 on Read expects a list at this point, so a missing one is written as an
    // empty list.
    CompetitionRegisteredTeamArray empty;
    return empty.Write(stream);
}

// client_db.dat leaves out the reserved values after the nation, the squad
// number flag and the registered teams.
bool Competition::Write(BufferedDataOutputStream& stream)
{
    // Outside client mode this is the layout that Read expects from version 1132 on, so the old
    // leading reserved byte is not written.
    if (!stream.WriteUInt8(m_firstByte) || !stream.WriteUInt8(m_secondByte) || !m_colours.Write(stream) ||
        !stream.WriteUInt16(m_reputation) || !stream.WriteUInt16(0) || !stream.WriteUInt8(0) ||
        !stream.WriteInt8(m_level) || !m_continent.WriteIndex(stream) || !m_nation.WriteIndex(stream) ||
        !stream.WriteInt32(-1))
        return false;
    // Read has no counterpart for the shorter client layout: it reads three -1 values and the flag
    // in every version.
    if (!stream.IsClientMode()) {
        if (!stream.WriteInt32(-1) || !stream.WriteInt32(-1) || !stream.WriteBool(m_usesSquadNumbers) ||
            !stream.WriteInt8(0) || !WriteRegisteredTeams(stream))
            return false;
    }
    if (!stream.WriteInt32(m_value32) || !stream.WriteUInt16(m_value16))
        return false;
    for (int16_t value : m_values16) {
        if (!stream.WriteInt16(value))
            return false;
    }
    return DatabaseRecord::Write(stream);
}

void Competition::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("Competition.continent", m_continent);
    visitor.Write("Competition.nation", m_nation);
    visitor.Objects("Competition.registeredTeams", m_registeredTeams);
    // The history list is reported as held, not written: each line stores its competition, and the
    // list is rebuilt from that at link-up.
    visitor.Hold("Competition.histories", m_history);
}

bool Competition::LinkUp(DatabaseTables& database)
{
    database.ResolveContinentPointer(m_continent);
    database.ResolveNationPointer(m_nation);
    if (m_registeredTeams != nullptr)
        m_registeredTeams->LinkUp(database);
    return true;
}

bool Competition::MatchesName(const wxString& text) const
{
    const CompetitionLang* entry = GetCurrentLanguageEntry();
    return entry != nullptr && entry->MatchesName(text);
}

bool Competition::GetProperty(uint32_t id, PropertyValue& value) const
{
    if (id == vex::FourCC("nati"))
        value.SetRecord(m_nation.Get());
    else if (id == vex::FourCC("repu"))
        value.SetUInt(m_reputation);
    else if (id == vex::FourCC("cont"))
        value.SetRecord(m_continent.Get());
    else
        return DatabaseRecord::GetProperty(id, value);
    // The three ids handled here give true even when the nation or continent is null.
    return true;
}

bool Competition::GetSections(DBSectionArray& sections) const
{
    sections.Add(vex::NewSection(vex::Section::kCompetitionDetails));
    sections.Add(vex::NewSection(vex::Section::kCompetitionTeams));
    sections.Add(vex::NewSection(vex::Section::kCompetitionHistory));
    return true;
}

// Unlike GetName, this does not fall back: an entry with only a short name gives an empty string
// here.
wxString Competition::GetCurrentName() const
{
    const CompetitionLang* entry = GetCurrentLanguageEntry();
    return entry != nullptr ? entry->GetName() : EmptyName();
}

wxString Competition::GetCurrentShortName() const
{
    const CompetitionLang* entry = GetCurrentLanguageEntry();
    return entry != nullptr ? entry->GetShortName() : EmptyName();
}

wxString Competition::GetCurrentThreeLetterName() const
{
    const CompetitionLang* entry = GetCurrentLanguageEntry();
    return entry != nullptr ? entry->GetThreeLetterName() : EmptyName();
}

size_t Competition::GetHistoryCount() const
{
    return m_history != nullptr ? m_history->GetCount() : 0;
}

CompetitionHistory* Competition::GetHistoryAt(size_t index) const
{
    // The index is passed on unchecked, so its range is a matter for GetAt.
    return m_history != nullptr ? m_history->GetAt(index) : nullptr;
}

CompetitionHistory* Competition::AddHistory()
{
    auto* line = new CompetitionHistory;
    if (!line->CreateNew()) {
        // No table or list holds the line yet, so it has to be deleted here.
        delete line;
        return nullptr;
    }
    // This reference is what gets saved with the line; without it the line would not come back to
    // this list after a reload.
    line->SetCompetition(this);
    DatabaseTables::Get()->GetCompetitionHistoryTable()->AddRecord(line);
    AttachHistory(line);
    return line;
}

// Only a line of this competition's list goes: another competition's line
// would stay in that competition's list after it was deleted.
void Competition::DeleteHistory(CompetitionHistory* line)
{
    if (line == nullptr || m_history == nullptr)
        return;
    const int at = m_history->Index(line);
    // Tested before the cast below, which would turn a negative index into a huge one.
    if (at < 0)
        return;
    // The list lets go first, because RemoveRecord deletes the line and the list would otherwise
    // hold a dangling pointer.
    m_history->RemoveAt(static_cast<size_t>(at));
    DatabaseTables::Get()->GetCompetitionHistoryTable()->RemoveRecord(line);
}

void Competition::AttachHistory(CompetitionHistory* line)
{
    // Made with the first line, so a competition without history keeps a null pointer and the
    // getters above test for it.
    if (m_history == nullptr)
        m_history = new CompetitionHistoryArray;
    m_history->Add(line);
}

bool Competition::AddRegisteredTeam(CompetitionRegisteredTeam* entry)
{
    if (entry == nullptr)
        return false;
    if (m_registeredTeams == nullptr)
        m_registeredTeams = new CompetitionRegisteredTeamArray;
    // On false the entry still belongs to the caller, who has to delete it or place it elsewhere.
    return m_registeredTeams->Add(entry);
}

void Competition::RemoveRegisteredTeam(const Team* team)
{
    // A list emptied this way stays allocated, so code that walks the registered teams has to cope
    // with an empty list as well as null.
    if (m_registeredTeams != nullptr)
        m_registeredTeams->RemoveTeam(team);
}
