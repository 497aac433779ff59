#ifndef VEX_PEOPLE_NONPLAYER_H
#define VEX_PEOPLE_NONPLAYER_H

#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "people/BaseNonPlayingData.h"

#include <cstdint>

class BufferedDataInputStream;
class BufferedDataOutputStream;
class DatabaseTables;
class NonPlayingData;
class PropertyValue;
class ReferenceVisitor;

// The staff side of a person of type 1 or 3: reputations and abilities as
// staff, four preferred formations and the link to the person's
// NonPlayingData record (the 40 staff attributes). 24 bytes on file (23 up
// to data version 1030).
//
// The part creates and gives up its NonPlayingData record, but its
// destructor leaves the record alone: whoever deletes the part calls
// RemoveNonPlayingData first.
//
// Only its person reads and writes the part, so it has no virtual table.
class NonPlayer
{
    VEX_DECLARE_POOLED(NonPlayer)

public:
    static constexpr uint16_t kLastVersionWithoutLastByte = 1030;

    NonPlayer() = default;
    ~NonPlayer();

    NonPlayer(const NonPlayer&) = delete;
    NonPlayer& operator=(const NonPlayer&) = delete;

    bool Read(BufferedDataInputStream& stream);
    bool Write(BufferedDataOutputStream& stream);
    void VisitReferences(ReferenceVisitor& visitor) const;
    // The NonPlayingData record by its table index.
    void LinkUp(DatabaseTables& database);

    // Makes sure the part has a NonPlayingData record: a new one, all 0,
    // added to the Database's non-playing data table.
    void GetNonPlayingData();
    NonPlayingData* GetExistingNonPlayingData() const { return m_nonPlayingData.Get(); }
    // Takes the record out of the non-playing data table, which deletes it.
    void RemoveNonPlayingData();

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
    uint8_t GetPreferredFormation() const { return m_formations[0]; }
    void SetPreferredFormation(int code) { m_formations[0] = static_cast<uint8_t>(code); }
    uint8_t GetSecondPreferredFormation() const { return m_formations[1]; }
    void SetSecondPreferredFormation(int code) { m_formations[1] = static_cast<uint8_t>(code); }
    uint8_t GetDefensiveFormation() const { return m_formations[2]; }
    void SetDefensiveFormation(int code) { m_formations[2] = static_cast<uint8_t>(code); }
    uint8_t GetAttackingFormation() const { return m_formations[3]; }
    void SetAttackingFormation(int code) { m_formations[3] = static_cast<uint8_t>(code); }

    // The attributes of the NonPlayingData record: 0, and changes ignored,
    // while the part has none.
#define VEX_NON_PLAYER_FORWARDERS(Name, byte, code)                                  \
    int8_t Get##Name() const { return Attributes() ? Attributes()->Get##Name() : 0; } \
    void Set##Name(int value)                                                    \
    {                                                                            \
        if (BaseNonPlayingData* attributes = Attributes())                       \
            attributes->Set##Name(value);                                        \
    }
    VEX_NON_PLAYING_ATTRIBUTES(VEX_NON_PLAYER_FORWARDERS)
#undef VEX_NON_PLAYER_FORWARDERS

    // The staff codes of the person: reputations, abilities and 38 of the
    // 40 attributes.
    bool GetProperty(uint32_t code, PropertyValue& value) const;
    static bool IsPropertyCode(uint32_t code);
    int16_t GetRankingValue() const;

private:
    BaseNonPlayingData* Attributes() const;

    RecordRef<NonPlayingData> m_nonPlayingData;
    int16_t m_homeReputation = 0;
    int16_t m_currentReputation = 0;
    int16_t m_worldReputation = 0;
    int16_t m_currentAbility = 0;
    int16_t m_potentialAbility = 0;
    uint8_t m_formations[4] = {};
};

#endif
