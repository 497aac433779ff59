/*
 * Carries one year's placings of an award through loading, linking, editing and saving. Read fills
 * the fields and references in the order Write emits them; LinkUp then resolves the references and
 * hands the record to its award. Person, name, info and club sit in parallel arrays, so one index
 * means the same place in all four. SetPlaced sets a person and the kept name together, but
 * RemovePerson drops the reference alone, and GetProperty then falls back on the name.
 */
#include "world/AwardHistory.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseTables.h"
#include "core/PropertyValue.h"
#include "core/ReferenceVisitor.h"
#include "people/Person.h"
#include "world/Award.h"
#include "world/Club.h"

VEX_IMPLEMENT_POOLED(AwardHistory, 1024)

namespace {

// Data versions at which the body changed.
constexpr uint16_t kFirstWithClubs = 1106;
constexpr uint16_t kFirstWithWideInfo = 1138;

// Indexed by place, so the order must follow m_placed: "secp" at index 1 answers for m_placed[1].
const uint32_t kPlaceCodes[AwardHistory::kPlaceCount] = {
    vex::FourCC("frsp"), vex::FourCC("secp"), vex::FourCC("trdp")};

} // namespace

AwardHistory::AwardHistory(Award* award)
{
    // Only the base part needs setting up here, as the member initialisers have already given the
    // year and infos their defaults.
    DatabaseRecord::CreateNew();
    m_award = award;
}

AwardHistory::~AwardHistory() = default;

// The kept names stay as they are.
bool AwardHistory::CreateNew()
{
    m_award = nullptr;
    m_year = kDefaultYear;
    for (int place = 0; place < kPlaceCount; ++place) {
        m_placed[place] = nullptr;
        m_info[place] = 0;
        m_clubs[place] = nullptr;
    }
    return DatabaseRecord::CreateNew();
}

bool AwardHistory::Read(BufferedDataInputStream& stream)
{
    const uint16_t version = stream.GetDataVersion();
    if (!m_award.Read(stream) || !stream.ReadUInt16(m_year))
        return false;
    for (RecordRef<Person>& person : m_placed) {
        if (!person.Read(stream))
            return false;
    }
    for (int16_t& info : m_info) {
        if (version >= kFirstWithWideInfo) {
            if (!stream.ReadInt16(info))
                return false;
        } else {
            // Older files keep the info as a signed byte.
            int8_t narrow = 0;
            if (!stream.ReadInt8(narrow))
                return false;
            // Widening keeps the sign: a stored byte of -1 becomes the 16-bit -1, not 255.
            info = narrow;
        }
    }
    for (CompactString& name : m_names) {
        if (!stream.ReadString(name))
            return false;
    }
    // Data below version 1106 holds no clubs. Reading them anyway would eat into the base record
    // that follows.
    if (version >= kFirstWithClubs) {
        for (RecordRef<Club>& club : m_clubs) {
            if (!club.Read(stream))
                return false;
        }
    }
    return DatabaseRecord::Read(stream);
}

bool AwardHistory::Write(BufferedDataOutputStream& stream)
{
    // There is no version test on this side: infos are written as 16 bits and clubs are included,
    // the layout Read expects from version 1138 on.
    if (!m_award.WriteIndex(stream) || !stream.WriteUInt16(m_year))
        return false;
    for (const RecordRef<Person>& person : m_placed) {
        if (!person.WriteIndex(stream))
            return false;
    }
    for (int16_t info : m_info) {
        if (!stream.WriteInt16(info))
            return false;
    }
    for (const CompactString& name : m_names) {
        if (!stream.WriteString(name))
            return false;
    }
    for (const RecordRef<Club>& club : m_clubs) {
        if (!club.WriteIndex(stream))
            return false;
    }
    return DatabaseRecord::Write(stream);
}

void AwardHistory::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("AwardHistory.award", m_award);
    for (const RecordRef<Person>& person : m_placed)
        visitor.Write("AwardHistory.placed", person);
    for (const RecordRef<Club>& club : m_clubs)
        visitor.Write("AwardHistory.clubs", club);
}

bool AwardHistory::LinkUp(DatabaseTables& database)
{
    database.ResolveAwardPointer(m_award);
    for (RecordRef<Person>& person : m_placed)
        database.ResolvePersonPointer(person);
    for (RecordRef<Club>& club : m_clubs)
        database.ResolveClubPointer(club);
    // Must come after the resolving above, because the award is reached through the resolved
    // reference. A record without an award joins no list, and linking still succeeds.
    if (Award* award = m_award.Get())
        award->AttachHistory(this);
    return true;
}

bool AwardHistory::GetProperty(uint32_t id, PropertyValue& value) const
{
    for (int place = 0; place < kPlaceCount; ++place) {
        if (id != kPlaceCodes[place])
            continue;
        // The answer is true even if the kept name is empty too, so the base class is not asked
        // about a place code.
        if (Person* person = m_placed[place].Get())
            value.SetRecord(person);
        else
            value.SetString(m_names[place].ToWxString());
        return true;
    }
    if (id == vex::FourCC("year")) {
        value.SetInt(m_year);
        return true;
    }
    return DatabaseRecord::GetProperty(id, value);
}

void AwardHistory::SetPlaced(int place, Person* person)
{
    if (!ValidPlace(place))
        return;
    // The old name is cleared first, so a null person leaves none behind. The info and club of the
    // place are not touched.
    m_placed[place] = person;
    m_names[place].Clear();
    if (person != nullptr) {
        wxString name;
        person->GetFullDisplayName(name);
        m_names[place] = name;
    }
}

wxString AwardHistory::GetPlacedName(int place) const
{
    return ValidPlace(place) ? m_names[place].ToWxString() : wxString();
}

void AwardHistory::RemovePerson(const Person* person)
{
    if (person == nullptr)
        return;
    // Sets the reference directly, since SetPlaced would wipe the kept name. The loop runs on
    // after a match because one person may hold several places.
    for (RecordRef<Person>& placed : m_placed) {
        if (placed.Get() == person)
            placed = nullptr;
    }
}

void AwardHistory::RemoveClub(const Club* club)
{
    if (club == nullptr)
        return;
    for (RecordRef<Club>& placed : m_clubs) {
        if (placed.Get() == club)
            placed = nullptr;
    }
}
