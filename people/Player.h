#ifndef VEX_PEOPLE_PLAYER_H
#define VEX_PEOPLE_PLAYER_H

#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "people/BasePlayingData.h"

#include <cstdint>

class BufferedDataInputStream;
class BufferedDataOutputStream;
class Club;
class DatabaseTables;
class ExtraPlayingData;
class InternationalPlayerData;
class MLSPlayerData;
class PlayerCareerStats;
class PlayingData;
class PropertyValue;
class ReferenceVisitor;

// The playing side of a person of type 2 or 3: reputations, abilities,
// height and weight, preferred moves, four optional sub-parts that only a
// file brings, and the link to the person's PlayingData record (the 80
// ratings). Written at 1143 it takes 120 bytes plus its sub-parts.
//
// Only its person reads and writes the part, so it has no virtual table,
// and the sub-parts, which few players have, share one block made when the
// first of them is read.
//
// The part creates and gives up its PlayingData record, but its destructor
// leaves the record alone: whoever deletes the part calls
// RemovePlayingData first.
class Player
{
    VEX_DECLARE_POOLED(Player)

public:
    static constexpr uint16_t kFirstVersionWithOldWord = 1051;
    static constexpr uint16_t kLastVersionWithOldWord = 1123;
    static constexpr uint16_t kFirstVersionWithNullDate = 1142;
    static constexpr uint16_t kFirstVersionWithFloat = 1119;
    static constexpr uint16_t kFirstVersionWithSingleByte = 1074;
    static constexpr uint16_t kFirstVersionWithSecondDate = 1054;
    static constexpr uint16_t kFirstVersionWithInternational = 1102;
    static constexpr uint16_t kFixedTenThousand = 10000;

    Player() = default;
    ~Player();

    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    bool Read(BufferedDataInputStream& stream);
    bool Write(BufferedDataOutputStream& stream);
    void VisitReferences(ReferenceVisitor& visitor) const;
    // PlayingData by table index, the club by unique ID, then the sub-parts.
    void LinkUp(DatabaseTables& database);

    // Makes sure the part has a PlayingData record: a new one, all 0, added
    // to the Database's playing data table.
    void GetPlayingData();
    PlayingData* GetExistingPlayingData() const { return m_playingData.Get(); }
    // Takes the record out of the playing data table, which deletes it.
    void RemovePlayingData();
    // Drops the club wherever the part or its league data names it.
    void RemoveClub(const Club* club);

    int16_t GetHomeReputation() const { return m_homeReputation; }
    void SetHomeReputation(int value) { m_homeReputation = static_cast<int16_t>(value); }
    int16_t GetCurrentReputation() const { return m_currentReputation; }
    void SetCurrentReputation(int value) { m_currentReputation = static_cast<int16_t>(value); }
    int16_t GetWorldReputation() const { return m_worldReputation; }
    void SetWorldReputation(int value) { m_worldReputation = static_cast<int16_t>(value); }
    int16_t GetCurrentAbility() const { return m_currentAbility; }
    void SetCurrentAbility(int value) { m_currentAbility = static_cast<int16_t>(value); }
    int16_t GetPotentialAbility() const { return m_potentialAbility; }
    void SetPotentialAbility(int value) { m_potentialAbility = static_cast<int16_t>(value); }
    bool IsDeclaredForNation() const { return m_declaredForNation; }
    void SetDeclaredForNation(bool declared) { m_declaredForNation = declared; }
    int16_t GetHeight() const { return m_height; }
    void SetHeight(int value) { m_height = static_cast<int16_t>(value); }
    int16_t GetWeight() const { return m_weight; }
    void SetWeight(int value) { m_weight = static_cast<int16_t>(value); }
    Club* GetClub() const { return m_club.Get(); }
    // Nothing edits the club; the builder sets it.
    void SetClub(Club* club) { m_club = club; }

    // Move n is bit (n as a byte) modulo 64 of the set.
    bool HasPreferredMove(int move) const;
    void SetPreferredMove(int move, bool on);
    uint64_t GetPreferredMoves() const { return m_preferredMoves; }

    // The ratings of the PlayingData record: 0, and changes ignored, while
    // the part has none.
#define VEX_PLAYER_FORWARDERS(Name, byte, code)                                \
    int8_t Get##Name() const { return Ratings() ? Ratings()->Get##Name() : 0; } \
    void Set##Name(int value)                                                  \
    {                                                                          \
        if (BasePlayingData* ratings = Ratings())                              \
            ratings->Set##Name(value);                                         \
    }
    VEX_PLAYING_ATTRIBUTES(VEX_PLAYER_FORWARDERS)
#undef VEX_PLAYER_FORWARDERS

    // The player codes of the person: reputations, abilities, height,
    // weight and the 70 named ratings.
    bool GetProperty(uint32_t code, PropertyValue& value) const;
    static bool IsPropertyCode(uint32_t code);
    // The largest of the world reputation, half the current reputation and
    // the current ability.
    int16_t GetRankingValue() const;

    PlayerCareerStats* GetCareerStats() const;
    ExtraPlayingData* GetExtraData() const;
    MLSPlayerData* GetLeagueData() const;
    InternationalPlayerData* GetInternationalData() const;

    // The 36-byte block of obsolete fields.
    static bool ReadObsoleteBlock(BufferedDataInputStream& stream);
    static bool WriteObsoleteBlock(BufferedDataOutputStream& stream);

private:
    BasePlayingData* Ratings() const;
    bool ReadHead(BufferedDataInputStream& stream);
    bool ReadMiddle(BufferedDataInputStream& stream);
    bool ReadSubParts(BufferedDataInputStream& stream);
    bool WriteSubParts(BufferedDataOutputStream& stream);

    struct SubParts;
    SubParts& EnsureSubParts();

    // Widest first, so that no byte is padding.
    RecordRef<PlayingData> m_playingData;
    RecordRef<Club> m_club;
    uint64_t m_preferredMoves = 0;
    SubParts* m_subParts = nullptr;
    int32_t m_keptB = -1;
    int16_t m_homeReputation = 0;
    int16_t m_currentReputation = 0;
    int16_t m_worldReputation = 0;
    int16_t m_currentAbility = 0;
    int16_t m_potentialAbility = 0;
    int16_t m_keptA = 0;
    int16_t m_weight = 0;
    int16_t m_height = 0;
    bool m_declaredForNation = false;
    int8_t m_keptC = 0;
};

#endif
