/*
 * Loads, saves, links and names a team that belongs to a club or a nation. Reading leaves
 * references pending, and LinkUp resolves them, using the stored owner kind to choose between the
 * club and the nation table. Names come from the owner or from the team itself, and a missing name
 * is built from the owner's name and the team type. The owner pointer and the owner kind must
 * agree, since the typed lookups test both.
 */
#include "world/Team.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DBSectionArray.h"
#include "core/DatabaseTables.h"
#include "core/FourCC.h"
#include "core/PropertyValue.h"
#include "core/ReferenceVisitor.h"
#include "core/SectionCatalogue.h"
#include "core/StringPlaceholder.h"
#include "core/TextFolding.h"
#include "core/Translate.h"
#include "people/PersonTable.h"
#include "world/AveragePointsArray.h"
#include "world/Club.h"
#include "world/ClubDebtArray.h"
#include "world/ClubHistoryArray.h"
#include "world/ClubRecordArray.h"
#include "world/ClubTable.h"
#include "world/Competition.h"
#include "world/Nation.h"
#include "world/NationTable.h"
#include "world/NationalTeam.h"
#include "world/OptionalList.h"
#include "world/PersonArray.h"
#include "world/PlayerArray.h"
#include "world/Stadium.h"
#include "world/StadiumChange.h"

#include <wx/intl.h>

VEX_IMPLEMENT_POOLED(Team, 1024)

namespace {

// Data versions at which rows of the team body appear or end.
constexpr uint16_t kLastVersionWithObsoleteBlocks = 1023;
// This limit and the next one are neighbours, so a file has either the old trailer or the second
// person, never both or neither.
constexpr uint16_t kLastVersionWithOldTrailer = 1119;
constexpr uint16_t kVersionSecondPerson = 1120;
constexpr uint16_t kVersionByte37 = 1121;
constexpr uint16_t kVersionByte38 = 1137;
constexpr uint16_t kVersionByte5 = 1113;

// Only the name is lower-cased here; the text is passed on as given. An empty name matches
// nothing, not even an empty text.
bool NameContains(const wxString& name, const wxString& text)
{
    return !name.empty() && StringContainsFolded(LowerCaseInvariant(name), text, false);
}

} // namespace

// The team owns these lists, and a list that was never made is null, which delete accepts. The
// pending stadium change is left alone because it belongs to the stadium change table.
Team::~Team()
{
    delete m_physios;
    delete m_players;
    delete m_coaches;
    delete m_debts;
    delete m_history;
    delete m_averagePoints;
    delete m_clubRecords;
}

// The kind decides the class before any of the body is read. An unknown kind gives null, so the
// caller has to test the result.
Team* Team::Create(uint8_t kind)
{
    if (kind == kStreamKind)
        return new Team;
    if (kind == NationalTeam::kStreamKind)
        return new NationalTeam;
    return nullptr;
}

bool Team::Read(BufferedDataInputStream& stream)
{
    return ReadTeamBody(stream);
}

bool Team::Write(BufferedDataOutputStream& stream)
{
    return WriteTeamBody(stream);
}

bool Team::ReadTeamBody(BufferedDataInputStream& stream)
{
    // The chain stops at the first failed read, so no later field is filled from a wrong position.
    // The expected constants take up room in the file and must stay in place; WriteTeamBody puts
    // the same values in the same places.
    bool ok = stream.ReadUInt8(m_byte1) && stream.ReadUInt8(m_lastPosition) && stream.ReadUInt16(m_reputation)
        && stream.ReadExpectedUInt16(0, true) && m_division.Read(stream) && m_lastDivision.Read(stream)
        && m_nextDivision.Read(stream) && m_stadium.Read(stream) && m_manager.Read(stream)
        && stream.ReadExpectedInt32(-1, true) && stream.ReadExpectedInt8(0, true) && stream.ReadUInt8(m_byte2)
        && m_continentalCup.Read(stream) && stream.ReadInt8(m_continentalSeeding)
        && stream.ReadExpectedInt16(10000, true);
    for (int i = 0; ok && i < 3; ++i)
        ok = stream.ReadExpectedInt16(0, true);
    ok = ok && stream.ReadExpectedUInt8(0, true) && m_otherDivision.Read(stream)
        && stream.ReadExpectedDouble(1.0, true);
    for (int i = 0; ok && i < 3; ++i)
        ok = stream.ReadExpectedInt8(0, true);
    ok = ok && ReadPeopleLists(stream) && stream.ReadExpectedInt8(0, true)
        && stream.ReadExpectedInt16(0, true) && ReadVersionedRows(stream);
    // The kind is a signed byte in the file and unsigned in memory. A stored -1 becomes 255 here,
    // and the cast in WriteTeamBody turns 255 back into -1.
    int8_t ownerKind = 0;
    ok = ok && stream.ReadInt8(m_teamType) && stream.ReadInt8(ownerKind) && stream.ReadExpectedUInt8(0, true);
    m_ownerKind = static_cast<uint8_t>(ownerKind);
    // Files before version 1113 have no such byte, and the member then keeps the value it had.
    if (ok && stream.GetDataVersion() >= kVersionByte5)
        ok = stream.ReadInt8(m_byte5);
    return ok && m_owner.Read(stream) && stream.ReadString(m_name) && stream.ReadUInt8(m_byte3)
        && stream.ReadString(m_shortName) && stream.ReadUInt8(m_byte4) && DatabaseRecord::Read(stream);
}

bool Team::ReadPeopleLists(BufferedDataInputStream& stream)
{
    // The three lists follow each other in the file, so this order must match the one in
    // WriteTeamBody.
    return vex::ReadOptionalList(stream, m_physios) && vex::ReadOptionalList(stream, m_players)
        && vex::ReadOptionalList(stream, m_coaches);
}

// Rows 30 to 38 of the body: obsolete blocks of old files, then the second
// person and the constants that newer files added.
bool Team::ReadVersionedRows(BufferedDataInputStream& stream)
{
    // The tests are separate because the ranges overlap. Version 1023 has the obsolete blocks and
    // the old trailer, 1100 only the old trailer, 1130 the second person and one extra byte, and
    // 1137 the second person and both extra bytes.
    const uint16_t version = stream.GetDataVersion();
    if (version <= kLastVersionWithObsoleteBlocks
        && !(ShortDate::ReadExpectedObsoleteBlock(stream) && ShortDate::ReadExpectedObsoleteBlock(stream)))
        return false;
    if (version <= kLastVersionWithOldTrailer
        && !(stream.ReadExpectedInt32(0, true) && ShortDate::ReadExpectedNull(stream)))
        return false;
    if (version >= kVersionSecondPerson
        && !(m_secondPerson.Read(stream) && stream.ReadExpectedInt32(-1, true)
            && ShortDate::ReadExpectedNull(stream) && ShortDate::ReadExpectedNull(stream)))
        return false;
    if (version >= kVersionByte37 && !stream.ReadExpectedUInt8(0, true))
        return false;
    // An older version succeeds here without reading anything.
    return version < kVersionByte38 || stream.ReadExpectedInt8(0, true);
}

// Writes one fixed layout with no version tests: no obsolete blocks, no old trailer, but the
// second person and every later byte. Only a reader working at version 1137 or later finds each
// row where it expects it. A row added to ReadTeamBody or its helpers needs its counterpart here.
bool Team::WriteTeamBody(BufferedDataOutputStream& stream)
{
    // A default date stands for the two null dates that follow the second person.
    ShortDate null;
    return stream.WriteUInt8(m_byte1) && stream.WriteUInt8(m_lastPosition) && stream.WriteUInt16(m_reputation)
        && stream.WriteUInt16(0) && m_division.WriteIndex(stream) && m_lastDivision.WriteIndex(stream)
        && m_nextDivision.WriteIndex(stream) && m_stadium.WriteIndex(stream) && m_manager.WriteIndex(stream)
        && stream.WriteInt32(-1) && stream.WriteInt8(0) && stream.WriteUInt8(m_byte2)
        && m_continentalCup.WriteIndex(stream) && stream.WriteInt8(m_continentalSeeding)
        && stream.WriteInt16(10000) && stream.WriteInt16(0) && stream.WriteInt16(0) && stream.WriteInt16(0)
        && stream.WriteUInt8(0) && m_otherDivision.WriteIndex(stream) && stream.WriteDouble(1.0)
        && stream.WriteInt8(0) && stream.WriteInt8(0) && stream.WriteInt8(0)
        && vex::WriteOptionalList(stream, m_physios) && vex::WriteOptionalList(stream, m_players)
        && vex::WriteOptionalList(stream, m_coaches) && stream.WriteInt8(0) && stream.WriteInt16(0)
        && m_secondPerson.WriteIndex(stream) && stream.WriteInt32(-1) && null.Write(stream)
        && null.Write(stream) && stream.WriteUInt8(0) && stream.WriteInt8(0) && stream.WriteInt8(m_teamType)
        && stream.WriteInt8(static_cast<int8_t>(m_ownerKind)) && stream.WriteUInt8(0)
        && stream.WriteInt8(m_byte5) && m_owner.WriteIndex(stream) && stream.WriteString(m_name)
        && stream.WriteUInt8(m_byte3) && stream.WriteString(m_shortName) && stream.WriteUInt8(m_byte4)
        && DatabaseRecord::Write(stream);
}

void Team::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("Team.division", m_division);
    visitor.Write("Team.lastDivision", m_lastDivision);
    visitor.Write("Team.nextDivision", m_nextDivision);
    visitor.Write("Team.stadium", m_stadium);
    visitor.Write("Team.manager", m_manager);
    visitor.Write("Team.continentalCup", m_continentalCup);
    visitor.Write("Team.otherDivision", m_otherDivision);
    visitor.Write("Team.physios", m_physios);
    visitor.Write("Team.players", m_players);
    visitor.Write("Team.coaches", m_coaches);
    visitor.Write("Team.secondPerson", m_secondPerson);
    visitor.Write("Team.owner", m_owner);
    // The records that name the team, attached at link-up.
    visitor.Held("Team.pendingStadiumChange", m_pendingChange);
    visitor.Hold("Team.debts", m_debts);
    visitor.Hold("Team.history", m_history);
    visitor.Hold("Team.averagePoints", m_averagePoints);
    visitor.Hold("Team.clubRecords", m_clubRecords);
}

bool Team::LinkUp(DatabaseTables& database)
{
    // The competition references share one resolver, so a new one only has to join this list.
    for (RecordRef<Competition>* division :
        { &m_division, &m_lastDivision, &m_nextDivision, &m_continentalCup, &m_otherDivision })
        database.ResolveCompetitionPointer(*division);
    database.ResolveStadiumPointer(m_stadium);
    database.ResolvePersonPointer(m_manager);
    database.ResolvePersonPointer(m_secondPerson);
    // The person table is dereferenced without a test, so it must exist before teams are linked.
    const PersonTable& people = *database.GetPersonTable();
    for (PersonArray* list : { m_physios, m_coaches }) {
        if (list != nullptr)
            list->LinkUp(people);
    }
    if (m_players != nullptr)
        m_players->LinkUp(people);
    // The file gives only a position, which does not tell the table. A pending 12 becomes the
    // nation at position 12 if the kind is kNation, and for any other kind the club at position
    // 12. An owner that was set directly is not pending and stays as it is.
    if (m_owner.IsPending()) {
        const int32_t index = m_owner.GetPending();
        if (m_ownerKind == TeamContainer::kNation)
            m_owner = database.GetNationTable()->GetAt(index);
        else
            m_owner = database.GetClubTable()->GetAt(index);
    }
    return true;
}

// Uses the stored owner only, whatever its unique ID, whereas FindClub goes through
// ResolveContainer. An owner of the other kind gives null.
Club* Team::GetClub() const
{
    return m_ownerKind == TeamContainer::kClub ? dynamic_cast<Club*>(m_owner.Get()) : nullptr;
}

Nation* Team::GetNation() const
{
    return m_ownerKind == TeamContainer::kNation ? dynamic_cast<Nation*>(m_owner.Get()) : nullptr;
}

void Team::SetContainer(TeamContainer* container)
{
    // Pointer and kind change together. With a stale kind, GetClub and GetNation would return null
    // for a valid owner, and the next save would record the wrong table.
    m_owner = container;
    m_ownerKind = container != nullptr ? static_cast<uint8_t>(container->GetContainerKind()) : kNoOwner;
}

void Team::InitForContainer(TeamContainer* container)
{
    SetContainer(container);
    SetTableIndex(-1);
    // Sharing the container's unique ID is what lets ResolveContainer recognise this team as the
    // container's own. Without a container the team keeps its present ID.
    if (container != nullptr)
        SetUniqueID(container->GetUniqueID());
}

// Finds the container that has the team's own unique ID, which need not be its owner. A team with
// ID 500 owned by club 500 gets that club at once. A team with ID 731 owned by club 500 is looked
// up as 731 instead, and if nothing is found the result is null and the callers use the team's own
// names.
TeamContainer* Team::ResolveContainer() const
{
    TeamContainer* owner = m_owner.Get();
    if (owner != nullptr && owner->GetUniqueID() == GetUniqueID())
        return owner;
    const DatabaseTables* database = DatabaseTables::Get();
    if (IsClubTeam())
        return database->GetClubTable()->FindByID(GetUniqueID());
    return database->GetNationTable()->FindByID(GetUniqueID());
}

// The kind is tested before the lookup, so a team of another kind costs no table search.
Club* Team::FindClub() const
{
    return m_ownerKind == TeamContainer::kClub ? dynamic_cast<Club*>(ResolveContainer()) : nullptr;
}

Nation* Team::FindNation() const
{
    return m_ownerKind == TeamContainer::kNation ? dynamic_cast<Nation*>(ResolveContainer()) : nullptr;
}

Nation* Team::GetOwnerClubNation() const
{
    const Club* club = GetClub();
    return club != nullptr ? club->GetNation() : nullptr;
}

// This changes the club itself, so its other teams see the new nation too. A team without an
// owning club is left unchanged.
void Team::SetOwnerClubNation(Nation* nation)
{
    if (Club* club = GetClub())
        club->SetNation(nation);
}

// A container with the team's ID overrides the name stored in the team, which is used only when
// there is none.
wxString Team::GetName() const
{
    const TeamContainer* container = ResolveContainer();
    return container != nullptr ? container->GetName() : m_name.ToWxString();
}

wxString Team::GetShortName() const
{
    const TeamContainer* container = ResolveContainer();
    return container != nullptr ? container->GetShortName() : m_shortName.ToWxString();
}

wxString Team::GetDisplayName() const
{
    // The stored owner is used here, not ResolveContainer, because a team with an ID of its own
    // would not find its club that way. A nameless team of type 1 owned by "Rovers" is shown as
    // "Rovers Reserves".
    if (m_name.empty() && m_owner.Get() != nullptr)
        return DecorateName(m_teamType, m_owner->GetName());
    return GetName();
}

wxString Team::GetDisplayShortName() const
{
    if (m_shortName.empty() && m_owner.Get() != nullptr)
        return DecorateName(m_teamType, m_owner->GetShortName());
    return GetShortName();
}

wxString Team::DecorateName(int8_t teamType, const wxString& ownerName)
{
    wxString text;
    switch (teamType) {
    // Types 0 and 2 carry the owner's name without any addition.
    case 0:
    case 2:
        return ownerName;
    case 1:
        // The whole phrase is translated with its placeholder, so a language can put the team name
        // wherever it belongs.
        text = vex::Translate(wxTRANSLATE("[%string#1 - team name eg. Man Utd.] Reserves"));
        break;
    case 3:
        text = vex::Translate(wxTRANSLATE("[%string#1 - team name eg. Man Utd.] B"));
        break;
    case 9:
        text = vex::Translate(wxTRANSLATE("[%string#1 - team name eg. Man Utd.] Under 23s"));
        break;
    case 10:
        text = vex::Translate(wxTRANSLATE("[%string#1 - team name eg. Man Utd.] Under 21s"));
        break;
    case 11:
        text = vex::Translate(wxTRANSLATE("[%string#1 - team name eg. Man Utd.] Under 19s"));
        break;
    case 12:
        text = vex::Translate(wxTRANSLATE("[%string#1 - team name eg. Man Utd.] Under 18s"));
        break;
    case 13:
        text = vex::Translate(wxTRANSLATE("[%string#1 - team name eg. Man Utd.] C"));
        break;
    case 14:
        text = vex::Translate(wxTRANSLATE("[%string#1 - team name eg. Man Utd.] (A)"));
        break;
    case 15:
        text = vex::Translate(wxTRANSLATE("[%string#1 - team name eg. Man Utd.] II"));
        break;
    case 16:
        text = vex::Translate(wxTRANSLATE("[%string#1 - team name eg. Man Utd.] 2"));
        break;
    case 17:
        text = vex::Translate(wxTRANSLATE("[%string#1 - team name eg. Man Utd.] 3"));
        break;
    case 18:
        text = vex::Translate(wxTRANSLATE("[%string#1 - team name eg. Man Utd.] Under 20s"));
        break;
    // A type with no decoration, such as 4, gives an empty text, which GetName takes as a sign to
    // try the long name.
    default:
        return wxString();
    }
    // The replacement comes after translation and fills the placeholder numbered 1, the one each
    // phrase above contains.
    ReplaceStringPlaceholder(text, ownerName, 1);
    // An owner without a name leaves the blank that joined it to the
    // decoration: the reserves of an unnamed club are "B", not " B".
    if (ownerName.empty())
        text.Trim(false).Trim(true);
    return text;
}

bool Team::GetName(wxString& name) const
{
    const TeamContainer* owner = m_owner.Get();
    if (m_shortName.empty() && owner != nullptr) {
        // The owner decides which of its names it is shown by; a club named
        // only by its long name shows its reserves by that name too.
        owner->GetName(name);
        // The variable holds the owner's name going in and the decorated name coming out.
        name = DecorateName(m_teamType, name);
    } else {
        name = GetShortName();
    }
    // The last resort is the long display name. The result is true even if that is empty as well.
    if (name.empty())
        name = GetDisplayName();
    return true;
}

bool Team::MatchesName(const wxString& text) const
{
    // The display names are searched, so a team without a name of its own is found by the text the
    // user sees, such as the "Reserves" part.
    if (NameContains(GetDisplayShortName(), text) || NameContains(GetDisplayName(), text))
        return true;
    const TeamContainer* owner = m_owner.Get();
    // Searching for the owner's name finds its teams too, even when a team's own name has nothing
    // in common with it.
    return owner != nullptr && owner->MatchesName(text);
}

// The team answers first, then the record base, and the owner only for what both leave open. The
// owner's own reputation can therefore never appear in place of the team's.
bool Team::GetProperty(uint32_t id, PropertyValue& value) const
{
    if (id == vex::FourCC("divi")) {
        value.SetRecord(m_division.Get());
        return true;
    }
    if (id == vex::FourCC("repu")) {
        value.SetInt(m_reputation);
        return true;
    }
    if (DatabaseRecord::GetProperty(id, value))
        return true;
    const TeamContainer* owner = m_owner.Get();
    return owner != nullptr && owner->GetProperty(id, value);
}

bool Team::GetSections(DBSectionArray& sections) const
{
    sections.Add(vex::NewSection(vex::Section::kTeamDetails));
    sections.Add(vex::NewSection(vex::Section::kKitsAndColours));
    sections.Add(vex::NewSection(vex::Section::kTeamStaffAndPlayers));
    return true;
}

uint32_t Team::GetDefaultSection() const
{
    return vex::Section::kTeamDetails;
}

DatabaseRecord* Team::GetOwner()
{
    TeamContainer* owner = m_owner.Get();
    // A team without an owner stands for itself, so the result is never null.
    return owner != nullptr ? static_cast<DatabaseRecord*>(owner) : this;
}
