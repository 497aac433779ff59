/*
 * Keeps the data that clubs and nations have in common, moves it to and from the database stream,
 * and drops pointers to records that are being deleted. Loading takes two steps: Read fills the
 * fields and lists in stream order, then LinkUp resolves the lists' links against the database
 * tables. The lists are optional, so a null pointer stands for an absent list and the methods test
 * for it before use. Name lookups go through virtual getters, so list names and searches follow
 * whatever a derived class answers.
 */
#include "world/TeamContainer.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/ColourPair.h"
#include "core/DatabaseTables.h"
#include "core/FourCC.h"
#include "core/PropertyValue.h"
#include "core/ReferenceVisitor.h"
#include "core/TextFolding.h"
#include "people/Person.h"
#include "people/Relationship.h"
#include "people/RelationshipArray.h"
#include "world/AlternativeStadiumArray.h"
#include "world/Club.h"
#include "world/ColourArray.h"
#include "world/OptionalList.h"
#include "world/PersonContracts.h"
#include "world/Stadium.h"
#include "world/Team.h"
#include "world/TeamArray.h"
#include "world/TeamKitForYearArray.h"
#include "world/TeamTable.h"

namespace {

// The property code of each style value, in the order of the style enum.
const uint32_t kStyleCodes[TeamContainer::kStyleCount] = {
    vex::FourCC("tatt"),
    vex::FourCC("tdep"),
    vex::FourCC("tdir"),
    vex::FourCC("tfla"),
    vex::FourCC("tfle"),
    vex::FourCC("tfrr"),
    vex::FourCC("tmar"),
    vex::FourCC("toff"),
    vex::FourCC("tpre"),
    vex::FourCC("tsib"),
    vex::FourCC("ttmp"),
    vex::FourCC("tuop"),
    vex::FourCC("twid"),
};

// Only the name is lowercased here; the search text is passed on as given. An empty name never
// matches, not even an empty text.
bool NameContains(const wxString& name, const wxString& text)
{
    return !name.empty() && StringContainsFolded(LowerCaseInvariant(name), text, false);
}

} // namespace

// The lists are deleted here, but the teams listed in m_teams belong to the team table and outlive
// the container.
TeamContainer::~TeamContainer()
{
    delete m_kits;
    delete m_teams;
    delete m_relationships;
    delete m_alternativeStadiums;
    delete m_kitsForYears;
}

bool TeamContainer::GetName(wxString& name) const
{
    name = GetShortName();
    if (name.empty())
        name = GetName();
    if (name.empty()) {
        // Empty entries are skipped: with no short name and no name, further names of "" and "ABC"
        // give "ABC".
        for (const wxString& further : GetFurtherNames()) {
            if (!further.empty()) {
                name = further;
                break;
            }
        }
    }
    // The result is true even when every name was empty, so a caller that needs text has to test
    // the string itself.
    return true;
}

wxArrayString TeamContainer::GetFurtherNames() const
{
    return {};
}

// The order of the reads is the stream layout and has to stay in step with Write. The chain stops
// at the first failure, leaving the fields read up to then changed. The base record's part comes
// last.
bool TeamContainer::Read(BufferedDataInputStream& stream)
{
    return stream.ReadInt8(m_kind) && stream.ReadUInt8(m_byte1) && stream.ReadUInt8(m_byte2)
        && stream.ReadString(m_name) && stream.ReadString(m_shortName) && ReadLists(stream)
        && DatabaseRecord::Read(stream);
}

bool TeamContainer::ReadLists(BufferedDataInputStream& stream)
{
    if (!vex::ReadOptionalList(stream, m_kits) || !vex::ReadOptionalList(stream, m_teams)
        || !vex::ReadOptionalList(stream, m_relationships)
        || !vex::ReadOptionalList(stream, m_alternativeStadiums))
        return false;
    // The 13 style values and 4 formations carry no count in the stream, so changing either
    // constant shifts everything that follows, starting with the per-year kits.
    for (int8_t& value : m_style) {
        if (!stream.ReadInt8(value))
            return false;
    }
    for (uint8_t& value : m_formations) {
        if (!stream.ReadUInt8(value))
            return false;
    }
    return vex::ReadOptionalList(stream, m_kitsForYears);
}

bool TeamContainer::Write(BufferedDataOutputStream& stream)
{
    if (!stream.WriteInt8(m_kind) || !stream.WriteUInt8(m_byte1) || !stream.WriteUInt8(m_byte2)
        || !stream.WriteString(m_name) || !stream.WriteString(m_shortName)
        || !vex::WriteOptionalList(stream, m_kits))
        return false;
    // In client mode the record ends after the kits: teams, relationships, alternative stadiums,
    // style, formations and per-year kits are left out, and the base record's part follows at
    // once. ReadLists takes the full layout only.
    if (stream.IsClientMode())
        return DatabaseRecord::Write(stream);
    if (!vex::WriteOptionalList(stream, m_teams) || !vex::WriteOptionalList(stream, m_relationships)
        || !vex::WriteOptionalList(stream, m_alternativeStadiums))
        return false;
    for (int8_t value : m_style) {
        if (!stream.WriteInt8(value))
            return false;
    }
    for (uint8_t value : m_formations) {
        if (!stream.WriteUInt8(value))
            return false;
    }
    return vex::WriteOptionalList(stream, m_kitsForYears) && DatabaseRecord::Write(stream);
}

void TeamContainer::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("TeamContainer.teams", m_teams);
    visitor.Objects("TeamContainer.relationships", m_relationships);
    visitor.Objects("TeamContainer.alternativeStadiums", m_alternativeStadiums);
    visitor.Objects("TeamContainer.kitsForYears", m_kitsForYears);
}

// Needs the lists that Read filled. The team table is dereferenced as soon as a team list exists,
// so it must be there by then. The outcome of the single links is not reported; the method returns
// true in every case.
bool TeamContainer::LinkUp(DatabaseTables& database)
{
    if (m_teams != nullptr)
        m_teams->LinkUp(*database.GetTeamTable());
    if (m_relationships != nullptr)
        m_relationships->LinkUp(database, nullptr);
    if (m_alternativeStadiums != nullptr) {
        for (size_t i = 0; i < m_alternativeStadiums->GetCount(); ++i)
            m_alternativeStadiums->GetAt(i)->ResolveLinks(database);
    }
    if (m_kitsForYears != nullptr) {
        for (size_t i = 0; i < m_kitsForYears->GetCount(); ++i)
            m_kitsForYears->GetAt(i)->ResolveLinks(database);
    }
    return true;
}

// Searches the two main names only; a text found just in a further name does not match.
bool TeamContainer::MatchesName(const wxString& text) const
{
    return NameContains(GetShortName(), text) || NameContains(GetName(), text);
}

bool TeamContainer::GetProperty(uint32_t id, PropertyValue& value) const
{
    for (size_t i = 0; i < kStyleCount; ++i) {
        // The position in the code table doubles as the index into m_style: "tdir" is entry 2 and
        // so returns m_style[kDirectness]. Reordering the table or the enum alone would return the
        // wrong style.
        if (kStyleCodes[i] == id) {
            value.SetInt(m_style[i]);
            return true;
        }
    }
    return DatabaseRecord::GetProperty(id, value);
}

void TeamContainer::AddStaff(Person*, uint8_t)
{
}

// The container itself lists no people, so without alsoFromTeams there is nothing to do at this
// level. Derived classes can override it to drop people they hold themselves.
void TeamContainer::RemovePerson(Person* person, bool alsoFromTeams)
{
    if (person == nullptr || !alsoFromTeams || m_teams == nullptr)
        return;
    for (size_t i = 0; i < m_teams->GetCount(); ++i) {
        if (Team* team = m_teams->GetAt(i))
            team->RemovePerson(person);
    }
}

wxString TeamContainer::GetName() const
{
    return m_name.ToWxString();
}

wxString TeamContainer::GetShortName() const
{
    return m_shortName.ToWxString();
}

uint8_t TeamContainer::GetRelationshipCount() const
{
    return m_relationships != nullptr ? static_cast<uint8_t>(m_relationships->GetCount()) : 0;
}

Relationship* TeamContainer::GetRelationshipAt(uint8_t index) const
{
    return m_relationships != nullptr ? m_relationships->GetAt(index) : nullptr;
}

bool TeamContainer::AddRelationship(Relationship* relationship)
{
    // Null is refused before EnsureList runs, so a failed call of that sort leaves an absent list
    // absent.
    return relationship != nullptr && vex::EnsureList(m_relationships).Add(relationship);
}

void TeamContainer::RemoveRelationshipAt(uint8_t index)
{
    if (m_relationships != nullptr)
        m_relationships->RemoveAt(index);
}

void TeamContainer::RemoveRelationship(Relationship* relationship)
{
    if (m_relationships != nullptr)
        m_relationships->Remove(relationship);
}

void TeamContainer::RemovePersonReferences(Person* person)
{
    if (person == nullptr)
        return;
    if (m_relationships != nullptr)
        m_relationships->RemoveAllTargeting(person);
    // The call is virtual, so it reaches a derived class's own handling of the person. Passing
    // false leaves the teams' people lists alone.
    if (vex::AsActualPerson(person) != nullptr)
        RemovePerson(person, false);
}

void TeamContainer::RemoveClubReferences(Club* club)
{
    if (club == nullptr)
        return;
    if (m_relationships != nullptr)
        m_relationships->RemoveAllTargeting(club);
    // An entry may name another club than its holder; it must not keep a
    // deleted one.
    if (m_alternativeStadiums != nullptr) {
        for (size_t i = 0; i < m_alternativeStadiums->GetCount(); ++i) {
            AlternativeStadium* entry = m_alternativeStadiums->GetAt(i);
            // Just the club is cleared; the entry and its stadium stay in the list, whereas
            // RemoveStadiumReferences removes the whole entry.
            if (entry->GetClub() == club)
                entry->SetClub(nullptr);
        }
    }
}

void TeamContainer::RemoveTeamReferences(Team* team)
{
    if (team == nullptr)
        return;
    // Every occurrence: a team listed twice in a file must not stay behind
    // once deleted.
    if (m_teams != nullptr) {
        // Index is asked again after each removal until it finds nothing: a list of A, B, A takes
        // two passes for A and ends as B.
        while (m_teams->Index(team) >= 0)
            m_teams->Remove(team);
    }
    if (m_relationships != nullptr)
        m_relationships->RemoveAllTargeting(team);
}

void TeamContainer::RemoveStadiumReferences(Stadium* stadium)
{
    if (stadium == nullptr)
        return;
    if (m_alternativeStadiums != nullptr) {
        // Walks from the back so that a removal shifts only entries already checked. The test
        // compares before it decrements: three entries give i = 2, 1, 0, and an empty list never
        // enters the loop although i is unsigned.
        for (size_t i = m_alternativeStadiums->GetCount(); i-- > 0;) {
            if (m_alternativeStadiums->GetAt(i)->GetStadium() == stadium)
                m_alternativeStadiums->RemoveAt(i);
        }
    }
    if (m_relationships != nullptr)
        m_relationships->RemoveAllTargeting(stadium);
}
