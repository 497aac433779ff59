/*
 * Resets, loads, saves and links one nation and answers queries about its names and properties.
 * Read passes through ReadHead, ReadMiddle, ReadClientRows and ReadTail and then the team
 * container, with the data version deciding which rows are present. Write makes no version checks:
 * its full form is the layout the readers expect from version 1127 on, whatever version the nation
 * came from. LinkUp follows Read and resolves the stored links. The rows carry no tags, so a
 * reader and its writer must agree on the order and width of every value.
 */
#include "world/Nation.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DBSectionArray.h"
#include "core/DatabaseTables.h"
#include "core/PropertyValue.h"
#include "core/ReferenceVisitor.h"
#include "core/SectionCatalogue.h"
#include "world/City.h"
#include "world/Continent.h"
#include "world/FutureRegen.h"
#include "world/FutureRegenArray.h"
#include "world/InternationalFriendlyArray.h"
#include "world/NationLanguage.h"
#include "world/NationLanguageArray.h"
#include "world/NationTransferPreference.h"
#include "world/NationTransferPreferenceArray.h"
#include "world/NationWorldclassPlayer.h"
#include "world/NationWorldclassPlayerArray.h"
#include "world/OptionalList.h"
#include "world/QualificationHistoryArray.h"
#include "world/Region.h"
#include "world/Stadium.h"
#include "world/StadiumTable.h"
#include "world/TransferInfoList.h"

#include <wx/intl.h>

VEX_IMPLEMENT_POOLED(Nation, 240)

// The body on file, in four runs: the head up to the last fixed byte
// before the lists, the lists and values that follow, the rows that
// client_db.dat carries too, and the carried values of the tail. The team
// container part ends it. Obsolete rows hold constants that are written as
// such and must be found as such, except one byte of the tail.
namespace {

// Data versions at which the body changed.
constexpr uint16_t kFirstWithSecondCarriedInteger4 = 1039;
// This byte and the rows of the next two constants follow one another in the tail, after the
// carried integers.
constexpr uint16_t kFirstWithAnyByte = 1041;
constexpr uint16_t kFirstWithTwoMinusOnes = 1045;
constexpr uint16_t kFirstWithZeroWord = 1046;
// This and kFirstWithZeroMarker describe one two-byte slot of the head, which changed its constant
// from 0 to 1000.
constexpr uint16_t kFirstWithThousand = 1051;
constexpr uint16_t kFirstWithZeroMarker = 1037;
// This limit and the next one both include 1056, so a file of exactly that version has the early
// byte in its head and the last byte in its tail.
constexpr uint16_t kLastWithEarlyByte = 1056;
constexpr uint16_t kFirstWithLastByte = 1056;
constexpr uint16_t kFirstWithFourteenZeros = 1062;
constexpr uint16_t kFirstWithByte28 = 1023;
constexpr uint16_t kFirstWithOne = 1101;
// This and the next constant describe one slot that grew from two bytes to four.
constexpr uint16_t kFirstWithShortZero = 1103;
constexpr uint16_t kFirstWithLongZero = 1111;
// Gates two separate places: the history list in ReadMiddle and the carried bytes in
// ReadClientRows.
constexpr uint16_t kFirstWithQualifications = 1106;
constexpr uint16_t kFirstWithTransferPreferences = 1108;
constexpr uint16_t kFirstWithCarriedK = 1122;
constexpr uint16_t kFirstWithCarriedJ = 1125;
// The highest threshold. A new row needs a higher one here, a check in its reader and an
// unconditional write.
constexpr uint16_t kFirstWithTenBytes = 1127;
constexpr size_t kZeroBlockBytes = 36;

// Built on the first call and shared from then on, so it does not depend on the order in which
// static objects are initialised.
const wxString& EmptyName()
{
    static const wxString empty;
    return empty;
}

// The flag passed as true makes a byte other than 0 fail the load, so a misaligned read tends to
// stop here instead of filling later fields with wrong values.
bool ReadZeros(BufferedDataInputStream& stream, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        if (!stream.ReadExpectedUInt8(0, true))
            return false;
    }
    return true;
}

// The count is in bytes. Zero looks the same at every integer width, so one call can stand for
// several zero fields that the reader takes one by one.
bool WriteZeros(BufferedDataOutputStream& stream, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        if (!stream.WriteUInt8(0))
            return false;
    }
    return true;
}

} // namespace

// The friendlies belong to their table; only the list goes.
Nation::~Nation()
{
    // A list that was never made is null, and deleting null does nothing.
    delete m_uefaCoefficients;
    delete m_transferInfo;
    delete m_futureRegens[0];
    delete m_futureRegens[1];
    delete m_worldclassPlayers;
    delete m_languages;
    delete m_qualificationHistory;
    delete m_transferPreferences;
    delete m_friendlies;
}

// Resets plain values and links but leaves the lists alone; on a freshly constructed nation they
// are null already. The team container part comes last and its answer is the result.
bool Nation::CreateNew()
{
    m_carriedA = 0;
    m_carriedB = 0;
    m_carriedC = 0;
    m_fifaRankingPoints = 0;
    m_storedStadium = nullptr;
    for (int kind = 0; kind < kNameKindCount; ++kind) {
        m_nameStarts[kind] = 0;
        m_nameCounts[kind] = 0;
    }
    m_carriedD = 0;
    m_reputation = 0;
    m_carriedE = 0;
    m_stateOfDevelopment = 0;
    // The blank value of this byte is 1, not 0.
    m_groupMembership = kNotMember;
    m_gameImportance = 0;
    m_leagueStandard = 0;
    m_fifaFullMember = false;
    m_economicFactor = 0;
    m_yearsToGainNationality = 0;
    m_continent = nullptr;
    m_region = nullptr;
    m_capitalCity = nullptr;
    for (float& value : m_carriedFloats)
        value = 0.0f;
    for (int32_t& value : m_carriedInts)
        value = 0;
    for (int8_t& value : m_carriedH)
        value = 0;
    for (int8_t& value : m_carriedBlock)
        value = 0;
    m_carriedJ = 0;
    m_carriedK = 0;
    return TeamContainer::CreateNew();
}

bool Nation::Read(BufferedDataInputStream& stream)
{
    // The chain stops at the first run that fails, which leaves the nation partly filled.
    return ReadHead(stream) && ReadMiddle(stream) && ReadClientRows(stream) && ReadTail(stream)
        && TeamContainer::Read(stream);
}

bool Nation::ReadHead(BufferedDataInputStream& stream)
{
    const uint16_t version = stream.GetDataVersion();
    if (!stream.ReadUInt16(m_carriedA) || !stream.ReadUInt32(m_carriedB) || !stream.ReadUInt32(m_carriedC)
        || !stream.ReadExpectedInt32(0, true))
        return false;
    // The version test sits in the loop condition, so a file before 1062 reads nothing here and a
    // later one consumes fourteen integers, 56 bytes.
    for (int i = 0; version >= kFirstWithFourteenZeros && i < 14; ++i) {
        if (!stream.ReadExpectedInt32(0, true))
            return false;
    }
    // Version 1040 takes the second branch and expects 0, version 1051 expects 1000, and version
    // 1036 has no such slot and reads nothing.
    if (version >= kFirstWithThousand) {
        if (!stream.ReadExpectedUInt16(1000, true))
            return false;
    } else if (version >= kFirstWithZeroMarker && !stream.ReadExpectedUInt16(0, true)) {
        return false;
    }
    if (!stream.ReadExpectedInt32(0, true) || !stream.ReadExpectedInt32(0, true)
        || !stream.ReadExpectedInt16(0, true) || !stream.ReadUInt16(m_fifaRankingPoints)
        || !m_storedStadium.Read(stream) || !stream.ReadExpectedInt8(-1, true)
        || !stream.ReadExpectedFloat(0.0f, true) || !stream.ReadExpectedUInt16(0, true))
        return false;
    // All starts come before all counts, in NameKind order. The start and the count of one kind
    // are therefore 12 bytes apart, not side by side.
    for (int32_t& start : m_nameStarts) {
        if (!stream.ReadInt32(start))
            return false;
    }
    for (int32_t& count : m_nameCounts) {
        if (!stream.ReadInt32(count))
            return false;
    }
    if (!ReadZeros(stream, 3) || !stream.ReadUInt8(m_carriedD))
        return false;
    if (version >= kFirstWithOne && !stream.ReadExpectedFloat(1.0f, true))
        return false;
    // Version 1111 reads four bytes, version 1105 reads two and version 1102 none. Testing the
    // higher version first keeps a new file from taking the two-byte branch.
    if (version >= kFirstWithLongZero) {
        if (!stream.ReadExpectedInt32(0, true))
            return false;
    } else if (version >= kFirstWithShortZero && !stream.ReadExpectedUInt16(0, true)) {
        return false;
    }
    // The head ends in up to three single zero bytes. Version 1050 has all three; version 1127
    // lacks this one, which is why WriteHead writes two.
    if (version <= kLastWithEarlyByte && !stream.ReadExpectedInt8(0, true))
        return false;
    if (version >= kFirstWithByte28 && !stream.ReadExpectedInt8(0, true))
        return false;
    return stream.ReadExpectedInt8(0, true);
}

bool Nation::ReadMiddle(BufferedDataInputStream& stream)
{
    const uint16_t version = stream.GetDataVersion();
    // For a file before 1106 the pointer is not touched, so a fresh nation keeps a null history.
    if (version >= kFirstWithQualifications && !vex::ReadOptionalList(stream, m_qualificationHistory))
        return false;
    // The fixed zero rows between the lists must be consumed even though nothing is kept of them,
    // or the next list would start at the wrong byte. The 16-bit zero and the 36-byte block are
    // the 38 bytes WriteHead puts out in one call.
    if (!vex::ReadOptionalList(stream, m_uefaCoefficients) || !stream.ReadExpectedInt16(0, true)
        || !ReadZeros(stream, kZeroBlockBytes) || !vex::ReadOptionalList(stream, m_transferInfo)
        || !stream.ReadExpectedUInt16(0, true) || !vex::ReadOptionalList(stream, m_futureRegens[0])
        || !vex::ReadOptionalList(stream, m_futureRegens[1]) || !stream.ReadExpectedInt16(0, true)
        || !vex::ReadOptionalList(stream, m_worldclassPlayers))
        return false;
    if (version >= kFirstWithCarriedK && !stream.ReadInt8(m_carriedK))
        return false;
    // A file too old to hold the value counts as success and leaves m_carriedJ as it was.
    return version < kFirstWithCarriedJ || stream.ReadInt32(m_carriedJ);
}

bool Nation::ReadClientRows(BufferedDataInputStream& stream)
{
    const uint16_t version = stream.GetDataVersion();
    if (!stream.ReadUInt16(m_reputation) || !stream.ReadInt8(m_carriedE)
        || !stream.ReadUInt8(m_stateOfDevelopment) || !stream.ReadUInt8(m_groupMembership)
        || !stream.ReadUInt8(m_gameImportance) || !stream.ReadInt8(m_leagueStandard)
        || !stream.ReadBool(m_fifaFullMember) || !stream.ReadInt8(m_economicFactor)
        || !stream.ReadInt8(m_yearsToGainNationality) || !m_continent.Read(stream) || !m_region.Read(stream)
        || !m_capitalCity.Read(stream))
        return false;
    if (version >= kFirstWithQualifications) {
        if (!stream.ReadInt8(m_carriedH[0]) || !stream.ReadInt8(m_carriedH[1]))
            return false;
        // Files before the ten-byte block carry its first six bytes.
        const size_t blockBytes = version >= kFirstWithTenBytes ? 10 : 6;
        // Version 1110 fills elements 0 to 5 and leaves 6 to 9 unchanged, which is 0 on a fresh
        // nation. WriteClientRows writes all ten regardless.
        for (size_t i = 0; i < blockBytes; ++i) {
            if (!stream.ReadInt8(m_carriedBlock[i]))
                return false;
        }
    }
    if (!vex::ReadOptionalList(stream, m_languages))
        return false;
    // Before 1108 the run ends with the languages, and the missing preferences are no failure.
    return version < kFirstWithTransferPreferences || vex::ReadOptionalList(stream, m_transferPreferences);
}

bool Nation::ReadTail(BufferedDataInputStream& stream)
{
    const uint16_t version = stream.GetDataVersion();
    for (float& value : m_carriedFloats) {
        if (!stream.ReadFloat(value))
            return false;
    }
    for (int i = 0; i < 8; ++i) {
        // The row added at 1039 lies in the middle, not at the end. Version 1038 holds seven
        // integers, and skipping index 3 lets the last four still land in elements 4 to 7.
        if (i == 3 && version < kFirstWithSecondCarriedInteger4)
            continue;
        if (!stream.ReadInt32(m_carriedInts[i]))
            return false;
    }
    // Any value is accepted here; it is written back as 0.
    if (version >= kFirstWithAnyByte && !stream.ReadExpectedInt8(0, false))
        return false;
    // Both integers have to be read, not just tested once, because the zero word and the last byte
    // follow them.
    if (version >= kFirstWithTwoMinusOnes
        && (!stream.ReadExpectedInt32(-1, true) || !stream.ReadExpectedInt32(-1, true)))
        return false;
    if (version >= kFirstWithZeroWord && !stream.ReadExpectedUInt32(0, true))
        return false;
    return version < kFirstWithLastByte || stream.ReadExpectedUInt8(0, true);
}

// client_db.dat carries the rows of the client run and the team
// container's client form only.
bool Nation::Write(BufferedDataOutputStream& stream)
{
    // The base call looks the same in both forms: it gets the same stream and so the same mode.
    if (stream.IsClientMode())
        return WriteClientRows(stream) && TeamContainer::Write(stream);
    // WriteHead covers what ReadHead and ReadMiddle take in, so three writers stand against four
    // readers.
    return WriteHead(stream) && WriteClientRows(stream) && WriteTail(stream) && TeamContainer::Write(stream);
}

bool Nation::WriteHead(BufferedDataOutputStream& stream)
{
    // The first run of zeros is 4 + 14 * 4 = 60 bytes: the integer after m_carriedC and the
    // fourteen that came with version 1062. The second is 2 * 4 + 2 = 10 bytes: two integers and a
    // 16-bit value.
    if (!stream.WriteUInt16(m_carriedA) || !stream.WriteUInt32(m_carriedB) || !stream.WriteUInt32(m_carriedC)
        || !WriteZeros(stream, 4 + 14 * 4) || !stream.WriteUInt16(1000) || !WriteZeros(stream, 2 * 4 + 2)
        || !stream.WriteUInt16(m_fifaRankingPoints) || !m_storedStadium.WriteIndex(stream)
        || !stream.WriteInt8(-1) || !stream.WriteFloat(0.0f) || !stream.WriteUInt16(0))
        return false;
    for (int32_t start : m_nameStarts) {
        if (!stream.WriteInt32(start))
            return false;
    }
    for (int32_t count : m_nameCounts) {
        if (!stream.WriteInt32(count))
            return false;
    }
    // The float and the integer are the rows of versions 1101 and 1111, and the two zeros after
    // them close the head. From the qualification history on, the order is that of ReadMiddle.
    if (!WriteZeros(stream, 3) || !stream.WriteUInt8(m_carriedD) || !stream.WriteFloat(1.0f)
        || !stream.WriteInt32(0) || !WriteZeros(stream, 2)
        || !vex::WriteOptionalList(stream, m_qualificationHistory)
        || !vex::WriteOptionalList(stream, m_uefaCoefficients) || !WriteZeros(stream, 2 + kZeroBlockBytes)
        || !vex::WriteOptionalList(stream, m_transferInfo) || !stream.WriteUInt16(0)
        || !vex::WriteOptionalList(stream, m_futureRegens[0])
        || !vex::WriteOptionalList(stream, m_futureRegens[1]) || !stream.WriteInt16(0)
        || !vex::WriteOptionalList(stream, m_worldclassPlayers))
        return false;
    return stream.WriteInt8(m_carriedK) && stream.WriteInt32(m_carriedJ);
}

// Both output forms go through here, so adding or moving a value changes the client file as well
// as the full one. Rows meant for the full form alone belong in WriteHead or WriteTail.
bool Nation::WriteClientRows(BufferedDataOutputStream& stream)
{
    if (!stream.WriteUInt16(m_reputation) || !stream.WriteInt8(m_carriedE)
        || !stream.WriteUInt8(m_stateOfDevelopment) || !stream.WriteUInt8(m_groupMembership)
        || !stream.WriteUInt8(m_gameImportance) || !stream.WriteInt8(m_leagueStandard)
        || !stream.WriteBool(m_fifaFullMember) || !stream.WriteInt8(m_economicFactor)
        || !stream.WriteInt8(m_yearsToGainNationality) || !m_continent.WriteIndex(stream)
        || !m_region.WriteIndex(stream) || !m_capitalCity.WriteIndex(stream)
        || !stream.WriteInt8(m_carriedH[0]) || !stream.WriteInt8(m_carriedH[1]))
        return false;
    for (int8_t value : m_carriedBlock) {
        if (!stream.WriteInt8(value))
            return false;
    }
    return vex::WriteOptionalList(stream, m_languages)
        && vex::WriteOptionalList(stream, m_transferPreferences);
}

bool Nation::WriteTail(BufferedDataOutputStream& stream)
{
    for (float value : m_carriedFloats) {
        if (!stream.WriteFloat(value))
            return false;
    }
    // All eight are written, including index 3 when the file read had no such row; it then holds
    // whatever the nation had before, 0 on a fresh one.
    for (int32_t value : m_carriedInts) {
        if (!stream.WriteInt32(value))
            return false;
    }
    // These constants are 14 bytes in the order ReadTail checks them: one byte, two integers of
    // -1, the zero word and the last byte.
    return stream.WriteInt8(0) && stream.WriteInt32(-1) && stream.WriteInt32(-1) && stream.WriteUInt32(0)
        && stream.WriteUInt8(0);
}

// Single links go through Write and the owned lists through Objects, each under its own label. A
// link added to the class needs a line here and a step in LinkUp. The UEFA coefficients are plain
// floats and have nothing to visit.
void Nation::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("Nation.storedStadium", m_storedStadium);
    visitor.Objects("Nation.transferInfo", m_transferInfo);
    visitor.Objects("Nation.futureRegens", m_futureRegens[0]);
    visitor.Objects("Nation.secondFutureRegens", m_futureRegens[1]);
    visitor.Objects("Nation.worldclassPlayers", m_worldclassPlayers);
    visitor.Write("Nation.continent", m_continent);
    visitor.Write("Nation.region", m_region);
    visitor.Write("Nation.capitalCity", m_capitalCity);
    visitor.Objects("Nation.languages", m_languages);
    visitor.Objects("Nation.transferPreferences", m_transferPreferences);
    TeamContainer::VisitReferences(visitor);
    // The friendlies are handed over by Hold, unlike the lists above, because their table owns
    // them.
    visitor.Hold("Nation.friendlies", m_friendlies);
}

// The answer is true even when a link finds no record, so one missing record does not fail the
// nation.
bool Nation::LinkUp(DatabaseTables& database)
{
    TeamContainer::LinkUp(database);
    database.ResolveStadiumPointer(m_storedStadium);
    if (m_transferInfo != nullptr)
        m_transferInfo->LinkUp(database);
    if (m_worldclassPlayers != nullptr) {
        // Linking has to come first: the clean-up below removes entries with a null player, and
        // null means a missing person only once the links have been resolved.
        m_worldclassPlayers->LinkUp(database);
        // A famous player whose person is gone is dropped.
        m_worldclassPlayers->RemovePlayer(nullptr);
    }
    database.ResolveContinentPointer(m_continent);
    database.ResolveRegionPointer(m_region);
    database.ResolveCityPointer(m_capitalCity);
    if (m_languages != nullptr)
        m_languages->LinkUp(database);
    // Either of the two lists can be absent without the other.
    for (FutureRegenArray* regens : m_futureRegens) {
        if (regens != nullptr)
            regens->LinkUp(database);
    }
    if (m_transferPreferences != nullptr)
        m_transferPreferences->LinkUp(database);
    return true;
}

bool Nation::MatchesName(const wxString& text) const
{
    // Only the current language is searched; without an entry for it nothing matches, not even an
    // empty text.
    const NationLang* entry = GetCurrentLanguageEntry();
    return entry != nullptr && entry->MatchesName(text);
}

bool Nation::GetProperty(uint32_t id, PropertyValue& value) const
{
    // A code handled here never reaches the base class. Signed bytes go out through SetInt so that
    // a value such as -5 stays negative. The stadium is the main team's, from GetStadium, and not
    // m_storedStadium.
    if (id == vex::FourCC("cont"))
        value.SetRecord(m_continent.Get());
    else if (id == vex::FourCC("cpci"))
        value.SetRecord(m_capitalCity.Get());
    else if (id == vex::FourCC("ecfa"))
        value.SetInt(m_economicFactor);
    else if (id == vex::FourCC("eecm"))
        value.SetBool(IsGroupMember());
    else if (id == vex::FourCC("ffrp"))
        value.SetUInt(m_fifaRankingPoints);
    else if (id == vex::FourCC("fifm"))
        value.SetBool(m_fifaFullMember);
    else if (id == vex::FourCC("lgst"))
        value.SetInt(m_leagueStandard);
    else if (id == vex::FourCC("repu"))
        value.SetUInt(m_reputation);
    else if (id == vex::FourCC("stad"))
        value.SetRecord(GetStadium());
    else if (id == vex::FourCC("ytgn"))
        value.SetInt(m_yearsToGainNationality);
    else
        return TeamContainer::GetProperty(id, value);
    // A link that is not set also ends here: the answer is true with a null record.
    return true;
}

bool Nation::GetSections(DBSectionArray& sections) const
{
    using namespace vex::Section;
    // Sections are added in the order of this list.
    for (uint32_t code : { kNationDetails, kNationInformation, kNationTacticalAttributes, kKitsAndColours,
             kNationRelationships, kNationLanguages, kNationFriendlies, kNationFamousPlayers })
        sections.Add(vex::NewSection(code));
    return true;
}

wxString Nation::GetName() const
{
    const NationLang* entry = GetCurrentLanguageEntry();
    return entry != nullptr ? entry->GetName() : EmptyName();
}

wxString Nation::GetShortName() const
{
    const NationLang* entry = GetCurrentLanguageEntry();
    return entry != nullptr ? entry->GetShortName() : EmptyName();
}

wxArrayString Nation::GetFurtherNames() const
{
    // There are two entries at fixed positions, the three-letter name at 0 and the nationality at
    // 1. A missing language entry gives two empty texts, not a shorter array.
    wxArrayString names;
    names.Add(GetCurrentThreeLetterName());
    names.Add(GetCurrentNationalityName());
    return names;
}

wxString Nation::GetCurrentThreeLetterName() const
{
    const NationLang* entry = GetCurrentLanguageEntry();
    return entry != nullptr ? entry->GetThreeLetterName() : EmptyName();
}

wxString Nation::GetCurrentNationalityName() const
{
    const NationLang* entry = GetCurrentLanguageEntry();
    return entry != nullptr ? entry->GetNationalityName() : EmptyName();
}
