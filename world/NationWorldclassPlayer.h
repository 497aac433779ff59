#ifndef VEX_WORLD_NATIONWORLDCLASSPLAYER_H
#define VEX_WORLD_NATIONWORLDCLASSPLAYER_H

#include "core/PoolAllocator.h"
#include "core/Propertied.h"
#include "core/RecordRef.h"
#include "core/Streamable.h"

#include <cstdint>

class DatabaseTables;
class Person;
class ReferenceVisitor;

// One famous player of a nation, with a height class and a player-type
// code. A row of the nation's famous players: 'nwcp', 'nwph', 'nwds'.
class NationWorldclassPlayer : public Propertied
{
    VEX_DECLARE_POOLED(NationWorldclassPlayer)

public:
    static constexpr int8_t kDefaultHeight = 2;   // "Medium"
    static constexpr int16_t kDefaultType = 68;   // "Commanding Centre-back"

    NationWorldclassPlayer() = default;
    ~NationWorldclassPlayer() override;

    // Two values after the type are obsolete: they must be 0 on file.
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const;
    bool GetProperty(uint32_t id, PropertyValue& value) const override;
    void LinkUp(DatabaseTables& database);

    Person* GetPlayer() const { return m_player.Get(); }
    void SetPlayer(Person* player) { m_player = player; }
    int8_t GetHeight() const { return m_height; }
    void SetHeight(int8_t height) { m_height = height; }
    int16_t GetPlayerType() const { return m_type; }
    void SetPlayerType(int16_t type) { m_type = type; }

private:
    RecordRef<Person> m_player;
    int8_t m_height = kDefaultHeight;
    int16_t m_type = kDefaultType;
};

#endif
