/*
 * Streams, links and edits the playing side of a person. Reading walks three stages in file order,
 * taking or skipping fixed fields by data version, while writing produces one layout, the newest
 * that these branches know. References come in unresolved, so LinkUp has to run after Read and
 * before the club or the ratings are used. The ratings live in a separate record of the playing
 * data table, made and removed here, and read as 0 while there is none. Optional sub-parts hang
 * off one block allocated on first need, and their getters return null for an absent one.
 */
#include "people/Player.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseTables.h"
#include "core/FourCC.h"
#include "core/PropertyValue.h"
#include "core/ReferenceVisitor.h"
#include "core/ShortDate.h"
#include "people/ExtraPlayingData.h"
#include "people/InternationalPlayerData.h"
#include "people/MLSPlayerData.h"
#include "people/PlayerCareerStats.h"
#include "people/PlayingData.h"
#include "people/PlayingDataTable.h"
#include "people/RankingValue.h"
#include "world/Club.h"

#include <type_traits>

VEX_IMPLEMENT_POOLED(Player, 1024)

namespace {

// A null part writes only a false flag and counts as success; a present one writes true and then
// its body. ReadSubParts expects this same form.
template <class Part> bool WriteOptional(BufferedDataOutputStream& stream, Part* part)
{
    return stream.WriteBool(part != nullptr) && (part == nullptr || part->Write(stream));
}

bool WriteNullDate(BufferedDataOutputStream& stream)
{
    ShortDate null;
    return null.Write(stream);
}

} // namespace

// Defined here, where the four part types are complete, so that delete runs their destructors; the
// header only declares them. The block owns its parts, hence no copying, which would delete them
// twice.
struct Player::SubParts
{
    SubParts() = default;
    ~SubParts()
    {
        delete careerStats;
        delete extraData;
        delete leagueData;
        delete internationalData;
    }
    SubParts(const SubParts&) = delete;
    SubParts& operator=(const SubParts&) = delete;

    PlayerCareerStats* careerStats = nullptr;
    ExtraPlayingData* extraData = nullptr;
    MLSPlayerData* leagueData = nullptr;
    InternationalPlayerData* internationalData = nullptr;
};

Player::~Player()
{
    delete m_subParts;
}

// Called only from reading, when a flag announces a part, so a player without sub-parts costs one
// null pointer.
Player::SubParts& Player::EnsureSubParts()
{
    if (m_subParts == nullptr)
        m_subParts = new SubParts;
    return *m_subParts;
}

PlayerCareerStats* Player::GetCareerStats() const
{
    return m_subParts != nullptr ? m_subParts->careerStats : nullptr;
}

ExtraPlayingData* Player::GetExtraData() const
{
    return m_subParts != nullptr ? m_subParts->extraData : nullptr;
}

MLSPlayerData* Player::GetLeagueData() const
{
    return m_subParts != nullptr ? m_subParts->leagueData : nullptr;
}

InternationalPlayerData* Player::GetInternationalData() const
{
    return m_subParts != nullptr ? m_subParts->internationalData : nullptr;
}

// The conversion from PlayingData to its base needs the full type, so this cannot be inline in the
// header. Null stays null, which the forwarders test for.
BasePlayingData* Player::Ratings() const
{
    return m_playingData.Get();
}

bool Player::Read(BufferedDataInputStream& stream)
{
    return ReadHead(stream) && ReadMiddle(stream) && ReadSubParts(stream);
}

// Rows 1 to 14: reputations, abilities, the record index and fixed fields.
bool Player::ReadHead(BufferedDataInputStream& stream)
{
    // Version 1100, for example, has the old word (1051 to 1123) and a 0 byte where 1142 and later
    // have a null date.
    const uint16_t version = stream.GetDataVersion();
    if (!stream.ReadInt16(m_homeReputation) || !stream.ReadInt16(m_currentReputation) ||
        !stream.ReadInt16(m_worldReputation) || !stream.ReadInt16(m_currentAbility) ||
        !stream.ReadInt16(m_potentialAbility))
        return false;
    if (version >= kFirstVersionWithOldWord && version <= kLastVersionWithOldWord &&
        !stream.ReadExpectedUInt16(0, false))
        return false;
    if (!m_playingData.Read(stream) || !stream.ReadExpectedUInt32(0, true) || !stream.ReadExpectedUInt8(0, true))
        return false;
    if (version >= kFirstVersionWithNullDate) {
        if (!ShortDate::ReadExpectedNull(stream))
            return false;
    } else if (!stream.ReadExpectedUInt8(0, true)) {
        return false;
    }
    return stream.ReadExpectedUInt16(kFixedTenThousand, true) && stream.ReadExpectedUInt16(0, true) &&
           stream.ReadExpectedUInt16(kFixedTenThousand, true) && stream.ReadExpectedUInt8(0, true);
}

// Rows 15 to 30: kept values, the flag, the body measures, the club and the
// preferred moves among fixed fields.
bool Player::ReadMiddle(BufferedDataInputStream& stream)
{
    const uint16_t version = stream.GetDataVersion();
    if (!stream.ReadInt16(m_keptA) || !stream.ReadExpectedUInt16(0, true))
        return false;
    // Below 1142 another 0 byte stands here, besides the one ReadHead takes in place of the date.
    if (version < kFirstVersionWithNullDate && !stream.ReadExpectedUInt8(0, true))
        return false;
    if (!stream.ReadBool(m_declaredForNation) || !stream.ReadInt16(m_weight) || !stream.ReadInt16(m_height))
        return false;
    if (version >= kFirstVersionWithFloat && !stream.ReadExpectedFloat(0.0f, true))
        return false;
    if (!stream.ReadInt8(m_keptC))
        return false;
    // From 1074 a single 0 byte stands where older files have two 16-bit zeros, so version 1073
    // takes 3 bytes more here.
    if (version >= kFirstVersionWithSingleByte) {
        if (!stream.ReadExpectedUInt8(0, true))
            return false;
    } else if (!stream.ReadExpectedUInt16(0, true) || !stream.ReadExpectedUInt16(0, true)) {
        return false;
    }
    int64_t moves = 0;
    if (!stream.ReadExpectedUInt32(0, true) || !ReadObsoleteBlock(stream) || !stream.ReadExpectedUInt8(0, true) ||
        !m_club.Read(stream) || !stream.ReadInt64(moves) || !stream.ReadInt32(m_keptB))
        return false;
    // The set is stored as a signed 64-bit number; the cast keeps every bit, so move 63, the sign
    // bit, survives.
    m_preferredMoves = static_cast<uint64_t>(moves);
    return version < kFirstVersionWithSecondDate || ShortDate::ReadExpectedNull(stream);
}

// Rows 31 to 38: the optional sub-parts and the closing fixed fields.
bool Player::ReadSubParts(BufferedDataInputStream& stream)
{
    // A presence flag, then, when it is set, a new sub-part that the part
    // keeps even when its body then fails.
    auto readOptional = [&](auto SubParts::*slot) {
        bool present = false;
        if (!stream.ReadBool(present))
            return false;
        if (!present)
            return true;
        // The slot is filled before the body is read, so the block's destructor frees the part
        // after a failure. Whatever the slot held is deleted first, or a second read would leak
        // it.
        auto*& part = EnsureSubParts().*slot;
        delete part;
        part = new std::remove_reference_t<decltype(*part)>;
        return part->Read(stream);
    };
    if (!readOptional(&SubParts::careerStats) || !readOptional(&SubParts::extraData) ||
        !readOptional(&SubParts::leagueData))
        return false;
    // Files below 1102 have no flag for this part, so asking for one would consume the first
    // closing byte.
    if (stream.GetDataVersion() >= kFirstVersionWithInternational && !readOptional(&SubParts::internationalData))
        return false;
    return stream.ReadExpectedUInt8(0, true) && stream.ReadExpectedChar(0, true) &&
           ShortDate::ReadExpectedNull(stream) && stream.ReadExpectedInt32(-1, true);
}

bool Player::ReadObsoleteBlock(BufferedDataInputStream& stream)
{
    for (int i = 0; i < 10; ++i) {
        if (!stream.ReadExpectedUInt8(0, true))
            return false;
    }
    if (!stream.ReadExpectedChar(0, true) || !stream.ReadExpectedUInt32(0, true) ||
        !stream.ReadExpectedUInt32(0, true) || !stream.ReadExpectedUInt8(0, true))
        return false;
    for (int i = 0; i < 4; ++i) {
        if (!ShortDate::ReadExpectedNull(stream))
            return false;
    }
    return true;
}

// Has to stay in step with ReadObsoleteBlock: ten bytes, then 1 + 4 + 4 + 1, make 20, and four
// dates of 4 bytes bring the block to 36.
bool Player::WriteObsoleteBlock(BufferedDataOutputStream& stream)
{
    for (int i = 0; i < 10; ++i) {
        if (!stream.WriteUInt8(0))
            return false;
    }
    if (!stream.WriteBool(false) || !stream.WriteUInt32(0) || !stream.WriteUInt32(0) || !stream.WriteUInt8(0))
        return false;
    for (int i = 0; i < 4; ++i) {
        if (!WriteNullDate(stream))
            return false;
    }
    return true;
}

// With no sub-parts the four flags take 4 bytes and the closing fields 10, which leaves 106 of the
// 120 bytes to head and middle. Each stage runs only if the one before succeeded, so the first
// failure ends the writing. The record goes out as an index and the club as a unique ID, the forms
// LinkUp resolves.
bool Player::Write(BufferedDataOutputStream& stream)
{
    const bool head = stream.WriteInt16(m_homeReputation) && stream.WriteInt16(m_currentReputation) &&
                      stream.WriteInt16(m_worldReputation) && stream.WriteInt16(m_currentAbility) &&
                      stream.WriteInt16(m_potentialAbility) && m_playingData.WriteIndex(stream) &&
                      stream.WriteUInt32(0) && stream.WriteUInt8(0) && WriteNullDate(stream) &&
                      stream.WriteUInt16(kFixedTenThousand) && stream.WriteUInt16(0) &&
                      stream.WriteUInt16(kFixedTenThousand) && stream.WriteUInt8(0);
    const bool middle = head && stream.WriteInt16(m_keptA) && stream.WriteUInt16(0) &&
                        stream.WriteBool(m_declaredForNation) && stream.WriteInt16(m_weight) &&
                        stream.WriteInt16(m_height) && stream.WriteFloat(0.0f) && stream.WriteInt8(m_keptC) &&
                        stream.WriteUInt8(0) && stream.WriteUInt32(0) && WriteObsoleteBlock(stream) &&
                        stream.WriteUInt8(0) && m_club.WriteUniqueId(stream) &&
                        stream.WriteInt64(static_cast<int64_t>(m_preferredMoves)) && stream.WriteInt32(m_keptB) &&
                        WriteNullDate(stream);
    return middle && WriteSubParts(stream) && stream.WriteUInt8(0) && stream.WriteBool(false) &&
           WriteNullDate(stream) && stream.WriteInt32(-1);
}

void Player::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("Player.playingData", m_playingData);
    visitor.Write("Player.club", m_club);
    if (const ExtraPlayingData* extra = GetExtraData())
        extra->VisitReferences(visitor);
    if (const MLSPlayerData* league = GetLeagueData())
        league->VisitReferences(visitor);
    if (const InternationalPlayerData* international = GetInternationalData())
        international->VisitReferences(visitor);
}

bool Player::WriteSubParts(BufferedDataOutputStream& stream)
{
    return WriteOptional(stream, GetCareerStats()) && WriteOptional(stream, GetExtraData()) &&
           WriteOptional(stream, GetLeagueData()) && WriteOptional(stream, GetInternationalData());
}

void Player::LinkUp(DatabaseTables& database)
{
    database.ResolvePlayingDataPointer(m_playingData);
    database.ResolveClubIDPointer(m_club);
    // Without the block there is nothing more to resolve. Career stats are not visited below, as
    // they hold plain numbers and no links.
    if (m_subParts == nullptr)
        return;
    if (m_subParts->leagueData != nullptr)
        m_subParts->leagueData->LinkUp(database);
    if (m_subParts->internationalData != nullptr)
        m_subParts->internationalData->LinkUp(database);
    if (m_subParts->extraData != nullptr)
        m_subParts->extraData->LinkUp(database);
}

// Does nothing when a record exists, so repeated calls keep the ratings already set. If CreateNew
// fails, the player stays without a record: rating getters go on giving 0 and setters do nothing.
void Player::GetPlayingData()
{
    if (m_playingData.Get() != nullptr)
        return;
    PlayingData* record = new PlayingData;
    if (!record->CreateNew()) {
        delete record;
        return;
    }
    m_playingData = record;
    DatabaseTables::Get()->GetPlayingDataTable()->AddRecord(record);
}

void Player::RemovePlayingData()
{
    PlayingData* record = m_playingData.Get();
    // Cleared before the table deletes the record, so the link is not left pointing at freed
    // memory.
    m_playingData = nullptr;
    if (record != nullptr)
        DatabaseTables::Get()->GetPlayingDataTable()->RemoveRecord(record);
}

void Player::RemoveClub(const Club* club)
{
    // A link still pending is left as it is; only a resolved one is compared. The league data is
    // told in either case, as it names clubs of its own.
    if (!m_club.IsPending() && m_club.Get() == club)
        m_club = nullptr;
    if (MLSPlayerData* league = GetLeagueData())
        league->RemoveClub(club);
}

bool Player::HasPreferredMove(int move) const
{
    // The byte cast keeps the shift within 0 to 63: move 65 gives bit 1, and move -1 becomes 255
    // and gives bit 63.
    const unsigned bit = static_cast<uint8_t>(move) % 64u;
    return (m_preferredMoves >> bit) & 1u;
}

void Player::SetPreferredMove(int move, bool on)
{
    // The one must be 64 bits wide, since shifting a 32-bit int by 32 or more is undefined. Moves
    // 64 apart share a bit, so setting move 65 also sets move 1.
    const uint64_t mask = uint64_t{1} << (static_cast<uint8_t>(move) % 64u);
    m_preferredMoves = on ? (m_preferredMoves | mask) : (m_preferredMoves & ~mask);
}

// Has to accept the same codes as GetProperty, so that a code approved here yields a value there.
bool Player::IsPropertyCode(uint32_t code)
{
    switch (code) {
    case vex::FourCC("phmr"): case vex::FourCC("pcrr"): case vex::FourCC("pwrr"): case vex::FourCC("pcra"):
    case vex::FourCC("ppta"): case vex::FourCC("heig"): case vex::FourCC("weig"):
        return true;
    default:
        return BasePlayingData::FindByteForCode(code) >= 0;
    }
}

bool Player::GetProperty(uint32_t code, PropertyValue& value) const
{
    int16_t field = 0;
    switch (code) {
    case vex::FourCC("phmr"): field = m_homeReputation; break;
    case vex::FourCC("pcrr"): field = m_currentReputation; break;
    case vex::FourCC("pwrr"): field = m_worldReputation; break;
    case vex::FourCC("pcra"): field = m_currentAbility; break;
    case vex::FourCC("ppta"): field = m_potentialAbility; break;
    case vex::FourCC("heig"): field = m_height; break;
    case vex::FourCC("weig"): field = m_weight; break;
    default: {
        // A known rating code succeeds even without a record and then gives 0. An unknown code
        // returns false and leaves value untouched.
        const int byte = BasePlayingData::FindByteForCode(code);
        if (byte < 0)
            return false;
        const BasePlayingData* ratings = Ratings();
        value.SetInt(ratings != nullptr ? ratings->GetByte(static_cast<size_t>(byte)) : 0);
        return true;
    }
    }
    value.SetInt(field);
    return true;
}

int16_t Player::GetRankingValue() const
{
    return vex::ComputeRankingValue(m_worldReputation, m_currentReputation, m_currentAbility);
}
