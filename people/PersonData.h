/*
 * Keeps a person's attributes in one array of signed bytes, indexed by an enum whose order is also
 * the byte order on file. The named getters and setters are shorthands for single slots of that
 * array, while creating, reading and writing walk the whole of it.
 */
#ifndef VEX_PEOPLE_PERSONDATA_H
#define VEX_PEOPLE_PERSONDATA_H

#include "core/DatabaseRecord.h"
#include "core/PoolAllocator.h"

#include <cstdint>

// The eight personality attributes of one person (every person but an
// official has exactly one). On file: the eight signed bytes, then the
// record trailer.
class PersonData : public DatabaseRecord
{
    VEX_DECLARE_POOLED(PersonData)

public:
    // The values are positions in m_values and in the stored record: inserting or reordering
    // entries changes what bytes already saved mean.
    enum Attribute
    {
        kAdaptability = 0,
        kAmbition,
        kLoyalty,
        kPressure,
        kProfessionalism,
        kSportsmanship,
        kTemperament,
        kControversy,
        // Gives m_values its size, and so the number of bytes read and written; it must stay last
        // and is no valid index itself.
        kAttributeCount
    };

    PersonData() = default;
    ~PersonData() override;

    bool CreateNew() override;
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;

    // There is no range check: the attribute must be below kAttributeCount.
    int8_t GetAttribute(Attribute attribute) const { return m_values[attribute]; }
    // Stores the low byte of the value.
    void SetAttribute(Attribute attribute, int value) { m_values[attribute] = static_cast<int8_t>(value); }

    int8_t GetAdaptability() const { return m_values[kAdaptability]; }
    int8_t GetAmbition() const { return m_values[kAmbition]; }
    int8_t GetLoyalty() const { return m_values[kLoyalty]; }
    int8_t GetPressure() const { return m_values[kPressure]; }
    int8_t GetProfessionalism() const { return m_values[kProfessionalism]; }
    int8_t GetSportsmanship() const { return m_values[kSportsmanship]; }
    int8_t GetTemperament() const { return m_values[kTemperament]; }
    int8_t GetControversy() const { return m_values[kControversy]; }
    // These setters narrow through SetAttribute without clamping: 200 is stored as -56.
    void SetAdaptability(int value) { SetAttribute(kAdaptability, value); }
    void SetAmbition(int value) { SetAttribute(kAmbition, value); }
    void SetLoyalty(int value) { SetAttribute(kLoyalty, value); }
    void SetPressure(int value) { SetAttribute(kPressure, value); }
    void SetProfessionalism(int value) { SetAttribute(kProfessionalism, value); }
    void SetSportsmanship(int value) { SetAttribute(kSportsmanship, value); }
    void SetTemperament(int value) { SetAttribute(kTemperament, value); }
    void SetControversy(int value) { SetAttribute(kControversy, value); }

private:
    int8_t m_values[kAttributeCount] = {};
};

#endif
