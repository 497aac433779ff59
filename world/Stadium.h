#ifndef VEX_WORLD_STADIUM_H
#define VEX_WORLD_STADIUM_H

#include "core/DatabaseRecord.h"
#include "core/PackedDate.h"
#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "core/ShortDate.h"
#include "world/LanguageEntries.h"
#include "world/StadiumLang.h"
#include "world/StadiumLanguageArray.h"

#include <cstdint>

class City;
class Club;
class DBRecordArray;
class StadiumChange;
class StadiumChangeArray;
class StadiumChangeTable;

// A stadium: its capacities, pitch, owner, city and the stadium near it,
// with its dated capacity changes (records of the stadium change table) and
// its names in every language.
class Stadium : public DatabaseRecord, public LanguageEntries<StadiumLang, StadiumLanguageArray>
{
    VEX_DECLARE_POOLED(Stadium)

public:
    static constexpr uint8_t kCoveredFlag = 0x01;
    static constexpr uint8_t kUndersoilHeatingFlag = 0x02;

    Stadium() = default;
    ~Stadium() override;

    bool GetName(wxString& name) const override;
    bool Read(BufferedDataInputStream& stream) override;
    // client_db.dat carries only the flags, the extra byte, the city, the
    // nearby stadium and the record base.
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const override;
    bool LinkUp(DatabaseTables& database) override;
    int GetRecordType() const override { return vex::RecordType::kStadium; }
    bool MatchesName(const wxString& text) const override;
    int GetDeleteRule() const override { return 2; }
    bool GetProperty(uint32_t id, PropertyValue& value) const override;
    bool GetSections(DBSectionArray& sections) const override;
    uint32_t GetDefaultSection() const override { return vex::Section::kStadiumDetails; }
    uint32_t GetImageCode() const override { return vex::RecordImage::kStadium; }

    uint32_t GetCapacity() const { return m_capacity; }
    void SetCapacity(uint32_t value) { m_capacity = value; }
    uint32_t GetSeatingCapacity() const { return m_seatingCapacity; }
    void SetSeatingCapacity(uint32_t value) { m_seatingCapacity = value; }
    uint32_t GetExpansionCapacity() const { return m_expansionCapacity; }
    void SetExpansionCapacity(uint32_t value) { m_expansionCapacity = value; }
    uint32_t GetUsedCapacity() const { return m_usedCapacity; }
    void SetUsedCapacity(uint32_t value) { m_usedCapacity = value; }
    uint16_t GetPitchLength() const { return m_pitchLength; }
    void SetPitchLength(uint16_t value) { m_pitchLength = value; }
    uint16_t GetPitchWidth() const { return m_pitchWidth; }
    void SetPitchWidth(uint16_t value) { m_pitchWidth = value; }
    uint8_t GetDecay() const { return m_decay; }
    void SetDecay(uint8_t value) { m_decay = value; }
    uint8_t GetPitchType() const { return m_pitchType; }
    void SetPitchType(uint8_t value) { m_pitchType = value; }
    uint8_t GetState() const { return m_state; }
    void SetState(uint8_t value) { m_state = value; }
    uint8_t GetUsedByNationalTeam() const { return m_usedByNationalTeam; }
    void SetUsedByNationalTeam(uint8_t value) { m_usedByNationalTeam = value; }
    uint8_t GetUsedByNationalU21Team() const { return m_usedByNationalU21Team; }
    void SetUsedByNationalU21Team(uint8_t value) { m_usedByNationalU21Team = value; }
    bool IsExtinct() const { return m_extinct; }
    void SetExtinct(bool extinct) { m_extinct = extinct; }
    uint8_t GetFlags() const { return m_flags; }
    bool IsCovered() const { return (m_flags & kCoveredFlag) != 0; }
    void SetCovered(bool covered) { SetFlag(kCoveredFlag, covered); }
    bool HasUndersoilHeating() const { return (m_flags & kUndersoilHeatingFlag) != 0; }
    void SetUndersoilHeating(bool heating) { SetFlag(kUndersoilHeatingFlag, heating); }
    // The owning club (not GetOwner, which names the record shown for this one).
    Club* GetOwnerClub() const { return m_owner.Get(); }
    void SetOwner(Club* club) { m_owner.Set(club); }
    City* GetCity() const { return m_city.Get(); }
    void SetCity(City* city) { m_city.Set(city); }
    Stadium* GetNearbyStadium() const { return m_nearbyStadium.Get(); }
    void SetNearbyStadium(Stadium* stadium) { m_nearbyStadium.Set(stadium); }
    ShortDate GetBuildDate() const { return m_buildDate; }
    void SetBuildDate(const ShortDate& date) { m_buildDate = date; }

    // Capacity changes. AddChange makes a new one and enters it in the
    // Database's stadium change table; AttachChange lists one read from
    // the file; DeleteChange and DeleteAllChanges take them out of the list
    // and the table, which deletes them.
    StadiumChange* AddChange();
    void AttachChange(StadiumChange* change);
    void DeleteChange(StadiumChange* change);
    void DeleteAllChanges();
    // The same against a given table: the Database's delete cascade uses
    // its own.
    void DeleteAllChanges(StadiumChangeTable& table);
    size_t GetChangeCount() const;
    // Empties the list and appends every change of the stadium in order.
    void GetChanges(DBRecordArray& changes) const;

private:
    void SetFlag(uint8_t flag, bool on)
    {
        m_flags = static_cast<uint8_t>(on ? (m_flags | flag) : (m_flags & ~flag));
    }
    bool ReadBody(BufferedDataInputStream& stream);

    uint8_t m_flags = 0;
    uint8_t m_decay = 5;
    uint8_t m_pitchType = 1;
    RecordRef<Club> m_owner;
    RecordRef<City> m_city;
    RecordRef<Stadium> m_nearbyStadium;
    StadiumChangeArray* m_changes = nullptr;
    uint32_t m_capacity = 0;
    uint32_t m_seatingCapacity = 0;
    uint32_t m_expansionCapacity = 0;
    uint32_t m_usedCapacity = 0;
    uint16_t m_pitchLength = 0;
    uint16_t m_pitchWidth = 0;
    int16_t m_values[4] = {};
    PackedDate m_buildDate;
    uint8_t m_state = 1;
    bool m_extinct = false;
    uint8_t m_usedByNationalTeam = 0;
    uint8_t m_usedByNationalU21Team = 0;
    uint8_t m_extraByte = 0;
    int8_t m_signedByte = 0;
};

#endif
