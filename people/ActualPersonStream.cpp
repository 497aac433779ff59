// The body of a living person on file.
#include "people/ActualPerson.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/ReferenceVisitor.h"
#include "people/BanArray.h"
#include "people/ContractList.h"
#include "people/JobPreferences.h"
#include "people/NonPlayer.h"
#include "people/NonPlayingHistory.h"
#include "people/NonPlayingHistoryEntry.h"
#include "people/Official.h"
#include "people/PersonData.h"
#include "people/PersonLanguageArray.h"
#include "people/PersonLanguageLink.h"
#include "people/PersonName.h"
#include "people/PersonPreferences.h"
#include "people/Player.h"
#include "people/PlayingHistory.h"
#include "people/PlayingHistoryEntry.h"
#include "people/StartingInjuryArray.h"
#include "world/City.h"
#include "world/Club.h"
#include "world/Nation.h"
#include "world/Team.h"

namespace {

// Creates the part in its slot before it reads, so that a part whose body
// fails is deleted with the person.
template <class Part> bool ReadPart(BufferedDataInputStream& stream, Part*& part)
{
    // Frees the part of an earlier read, so that reading into the same person twice does not leak.
    delete part;
    part = new Part;
    return part->Read(stream);
}

template <class Part> bool ReadOptionalPart(BufferedDataInputStream& stream, Part*& part)
{
    delete part;
    // Set before the flag is read: if that read fails, the slot would otherwise still point at the
    // deleted part.
    part = nullptr;
    bool present = false;
    if (!stream.ReadBool(present))
        return false;
    // An absent part is a success that leaves the slot null. Only a present one goes on to
    // ReadPart.
    return !present || ReadPart(stream, part);
}

// Writes the flag that ReadOptionalPart expects, followed by the body only when there is a part.
template <class Part> bool WriteOptionalPart(BufferedDataOutputStream& stream, Part* part)
{
    return stream.WriteBool(part != nullptr) && (part == nullptr || part->Write(stream));
}

// Fills the places where ReadTrailer calls ShortDate::ReadExpectedNull.
bool WriteNullDate(BufferedDataOutputStream& stream)
{
    ShortDate null;
    return null.Write(stream);
}

} // namespace

// The person type must be set before this call, because ReadParts chooses by it before anything
// has been read. The steps run in file order and stop at the first failure, which leaves the
// person partly filled.
bool ActualPerson::Read(BufferedDataInputStream& stream)
{
    return ReadParts(stream) && ReadIdentity(stream) && ReadEmployment(stream) && ReadOwnedParts(stream) &&
           ReadTrailer(stream);
}

// Must keep the same order as Read, since the stream holds no markers here by which a reader could
// find its place.
bool ActualPerson::Write(BufferedDataOutputStream& stream)
{
    return WriteParts(stream) && WriteIdentity(stream) && WriteEmployment(stream) && WriteOwnedParts(stream) &&
           WriteTrailer(stream);
}

// The nine references passed to Write are the ones that WriteIdentity and WriteEmployment store by
// index, in the same order. One added there belongs here as well.
void ActualPerson::VisitReferences(ReferenceVisitor& visitor) const
{
    if (m_player != nullptr)
        m_player->VisitReferences(visitor);
    if (m_nonPlayer != nullptr)
        m_nonPlayer->VisitReferences(visitor);
    if (m_official != nullptr)
        m_official->VisitReferences(visitor);
    visitor.Write("ActualPerson.firstName", m_firstName);
    visitor.Write("ActualPerson.secondName", m_secondName);
    visitor.Write("ActualPerson.commonName", m_commonName);
    visitor.Write("ActualPerson.nation", m_nation);
    visitor.Write("ActualPerson.linkedClub", m_linkedClub);
    visitor.Write("ActualPerson.nationalTeam", m_nationalTeam);
    visitor.Write("ActualPerson.contractedTeam", m_contractedTeam);
    visitor.Write("ActualPerson.personData", m_personData);
    visitor.Write("ActualPerson.cityOfBirth", m_cityOfBirth);
    visitor.Objects("ActualPerson.contracts", m_contracts);
    if (m_preferences != nullptr)
        m_preferences->VisitReferences(visitor);

    // What attached itself at link-up, and the history lines, which the
    // history files write.
    visitor.Held("ActualPerson.loan", GetLoan());
    visitor.Held("ActualPerson.confidence", GetConfidence());
    visitor.Held("ActualPerson.futureTransfer", GetFutureTransfer());
    visitor.Held("ActualPerson.playingRetirement", GetPlayingRetirement());
    visitor.Held("ActualPerson.nonPlayingRetirement", GetNonPlayingRetirement());
    // The extras may not exist, so their slots are reached only after a test and a missing one is
    // passed as null.
    visitor.Hold("ActualPerson.bans", m_extras != nullptr ? m_extras->bans : nullptr);
    visitor.Hold("ActualPerson.startingInjuries", m_extras != nullptr ? m_extras->startingInjuries : nullptr);
    visitor.Hold("ActualPerson.languages", m_languages);
    visitor.HeldObjects("ActualPerson.playingHistory", m_playingHistory);
    visitor.HeldObjects("ActualPerson.nonPlayingHistory", m_nonPlayingHistory);
}

// Rows 1 to 3: the parts of the person type, Player first.
bool ActualPerson::ReadParts(BufferedDataInputStream& stream)
{
    if (IsPlayerType(m_personType) && !ReadPart(stream, m_player))
        return false;
    if (IsNonPlayerType(m_personType) && !ReadPart(stream, m_nonPlayer))
        return false;
    // A person who is not of an official type needs nothing more and succeeds without reading.
    return !IsOfficialType(m_personType) || ReadPart(stream, m_official);
}

// Goes by the parts that exist, where ReadParts goes by the type. The two agree only as long as
// the person holds exactly the parts of its type; an extra part would shift everything after it.
bool ActualPerson::WriteParts(BufferedDataOutputStream& stream)
{
    return (m_player == nullptr || m_player->Write(stream)) && (m_nonPlayer == nullptr || m_nonPlayer->Write(stream)) &&
           (m_official == nullptr || m_official->Write(stream));
}

// Rows 4 to 18: names, birth, nation and caps.
bool ActualPerson::ReadIdentity(BufferedDataInputStream& stream)
{
    const uint16_t version = stream.GetDataVersion();
    // Cleared first, so that a failure in the three names does not leave the old full name behind.
    m_fullName.Clear();
    if (!m_firstName.Read(stream) || !m_secondName.Read(stream) || !m_commonName.Read(stream) ||
        !stream.ReadString(m_fullName))
        return false;
    // Older data has no such word. Reading it regardless would take two bytes from the date of
    // birth and misplace all that follows.
    if (version > kLastVersionWithoutNameWord && !stream.ReadExpectedUInt16(0, true))
        return false;
    if (!m_dateOfBirth.Read(stream) || !stream.ReadBool(m_female))
        return false;
    // For older data the two values keep what they held before the read.
    if (version > kLastVersionWithoutExtraValues &&
        (!stream.ReadInt8(m_extraValue1) || !stream.ReadInt8(m_extraValue2)))
        return false;
    if (!m_nation.Read(stream) || !m_linkedClub.Read(stream))
        return false;
    // By reference, so that each byte lands in m_caps itself.
    for (uint8_t& cap : m_caps) {
        if (!stream.ReadUInt8(cap))
            return false;
    }
    return true;
}

// Writes the word after the full name and both extra values without a version test. The data
// version given to the output therefore has to be above both limits that ReadIdentity checks.
bool ActualPerson::WriteIdentity(BufferedDataOutputStream& stream)
{
    if (!m_firstName.WriteIndex(stream) || !m_secondName.WriteIndex(stream) || !m_commonName.WriteIndex(stream) ||
        !stream.WriteString(m_fullName) || !stream.WriteUInt16(0) || !m_dateOfBirth.Write(stream) ||
        !stream.WriteBool(m_female) || !stream.WriteInt8(m_extraValue1) || !stream.WriteInt8(m_extraValue2) ||
        !m_nation.WriteIndex(stream) || !m_linkedClub.WriteIndex(stream))
        return false;
    for (uint8_t cap : m_caps) {
        if (!stream.WriteUInt8(cap))
            return false;
    }
    return true;
}

// Rows 19 to 30: teams, jobs, person data and city of birth.
bool ActualPerson::ReadEmployment(BufferedDataInputStream& stream)
{
    // Read into a local first, as its place is in the extras, which may not exist yet.
    PackedDate extraDate;
    if (!m_nationalTeam.Read(stream) || !stream.ReadUInt8(m_nationJob) || !extraDate.Read(stream))
        return false;
    // A null date does not create extras for a person without them. Where extras exist it is
    // stored all the same, to replace an older date.
    if (!extraDate.IsNull() || m_extras != nullptr) {
        Extras().extraDate = extraDate;
        TrimExtras();
    }
    // The fixed values are read in their places among the real fields, and WriteEmployment writes
    // the same ones: 0 after the club date, then 0, 0 and -1 at the end.
    return m_contractedTeam.Read(stream) && stream.ReadUInt8(m_clubJob) && m_clubDateJoined.Read(stream) &&
           stream.ReadExpectedUInt8(0, true) && m_personData.Read(stream) && m_cityOfBirth.Read(stream) &&
           stream.ReadExpectedUInt8(0, true) && stream.ReadExpectedInt32(0, true) &&
           stream.ReadExpectedInt32(-1, true);
}

bool ActualPerson::WriteEmployment(BufferedDataOutputStream& stream)
{
    // Without extras a default date is written, so the field keeps its place in the row.
    const PackedDate extraDate = m_extras != nullptr ? m_extras->extraDate : PackedDate();
    return m_nationalTeam.WriteIndex(stream) && stream.WriteUInt8(m_nationJob) && extraDate.Write(stream) &&
           m_contractedTeam.WriteIndex(stream) && stream.WriteUInt8(m_clubJob) && m_clubDateJoined.Write(stream) &&
           stream.WriteUInt8(0) && m_personData.WriteIndex(stream) && m_cityOfBirth.WriteIndex(stream) &&
           stream.WriteUInt8(0) && stream.WriteInt32(0) && stream.WriteInt32(-1);
}

// Rows 31 to 36: contracts and the two preference parts. A contract list
// read empty is not kept.
bool ActualPerson::ReadOwnedParts(BufferedDataInputStream& stream)
{
    if (!ReadPart(stream, m_contracts))
        return false;
    // Null is the one form for a person without contracts after a read, and WriteOwnedParts turns
    // it back into a count of 0.
    if (m_contracts->GetCount() == 0) {
        delete m_contracts;
        m_contracts = nullptr;
    }
    if (!stream.ReadExpectedUInt8(0, true) || !ReadOptionalPart(stream, m_preferences))
        return false;
    // Read through a local slot and stored even when its body fails, so
    // that it is deleted with the person.
    JobPreferences* jobPreferences = GetJobPreferences();
    // ReadOptionalPart deletes the old part through the local pointer, so the extras must let go
    // of it first or they would keep a freed address.
    SetExtra(&ActualPersonExtras::jobPreferences, static_cast<JobPreferences*>(nullptr));
    const bool read = ReadOptionalPart(stream, jobPreferences);
    if (jobPreferences != nullptr)
        SetExtra(&ActualPersonExtras::jobPreferences, jobPreferences);
    return read;
}

bool ActualPerson::WriteOwnedParts(BufferedDataOutputStream& stream)
{
    // A missing list is written as a single zero byte, which ReadOwnedParts reads back as an empty
    // list and drops.
    const bool contracts = m_contracts != nullptr ? m_contracts->Write(stream) : stream.WriteUInt8(0);
    return contracts && stream.WriteUInt8(0) && WriteOptionalPart(stream, m_preferences) &&
           WriteOptionalPart(stream, GetJobPreferences());
}

// Rows 37 to 50: fixed fields around the nation date joined, the Person
// part and, for type 3, the two staff jobs.
bool ActualPerson::ReadTrailer(BufferedDataInputStream& stream)
{
    const uint16_t version = stream.GetDataVersion();
    if (!stream.ReadExpectedUInt16(0, true))
        return false;
    // From here to the Person part, some fields exist only in certain data versions. Each test
    // must match the layout exactly, since one field too many or too few misaligns the rest.
    if (version >= kFirstVersionWithOldSigned && !stream.ReadExpectedInt16(0, true))
        return false;
    if (!stream.ReadExpectedUInt8(0, true) || !m_nationDateJoined.Read(stream) || !stream.ReadExpectedUInt8(0, true) ||
        !ShortDate::ReadExpectedNull(stream))
        return false;
    if (version > kLastVersionWithoutOldIndex && !stream.ReadExpectedInt32(-1, true))
        return false;
    // Tested for equality: a single version has this second index, and neither earlier nor later
    // ones do.
    if (version == kVersionWithSecondOldIndex && !stream.ReadExpectedInt32(-1, true))
        return false;
    if (version > kLastVersionWithoutOldDate && !ShortDate::ReadExpectedNull(stream))
        return false;
    if (!Person::Read(stream))
        return false;
    // Other types have no staff jobs on file, so both fields keep their values and the read
    // succeeds.
    return m_personType != kPlayerNonPlayer ||
           (stream.ReadUInt8(m_clubStaffJob) && stream.ReadUInt8(m_nationStaffJob));
}

// Writes one layout only: with the signed word, one index of -1 and the old date, but without the
// second index. The output's data version has to be one for which ReadTrailer expects just that.
bool ActualPerson::WriteTrailer(BufferedDataOutputStream& stream)
{
    if (!stream.WriteUInt16(0) || !stream.WriteInt16(0) || !stream.WriteUInt8(0) || !m_nationDateJoined.Write(stream) ||
        !stream.WriteUInt8(0) || !WriteNullDate(stream) || !stream.WriteInt32(-1) || !WriteNullDate(stream) ||
        !Person::Write(stream))
        return false;
    return m_personType != kPlayerNonPlayer ||
           (stream.WriteUInt8(m_clubStaffJob) && stream.WriteUInt8(m_nationStaffJob));
}
