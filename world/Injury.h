/*
 * Holds an injury's values in plain members, which Read and Write stream in the order they are
 * declared. The setters store what they are given without a range check. GetProperty offers a part
 * of the values by four-character code, and the treatment is a set of bits with one test and one
 * setter for each kind. The names lie outside these members, in the language entries.
 */
#ifndef VEX_WORLD_INJURY_H
#define VEX_WORLD_INJURY_H

#include "core/DatabaseRecord.h"
#include "core/PoolAllocator.h"
#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "world/InjuryLang.h"
#include "world/InjuryLanguageArray.h"
#include "world/LanguageEntries.h"

#include <cstdint>

// One kind of injury the game can give a person: how long it lasts, how
// often and to whom it happens, its cause, seriousness and treatment, and
// its names in every language.
class Injury : public DatabaseRecord, public LanguageEntries<InjuryLang, InjuryLanguageArray>
{
    VEX_DECLARE_POOLED(Injury)

public:
    // Each treatment has a bit of its own, so they combine freely: physio with injection is 0x01 |
    // 0x04 = 0x05.
    static constexpr uint8_t kPhysioTreatment = 0x01;
    static constexpr uint8_t kSpecialistTreatment = 0x02;
    static constexpr uint8_t kInjectionTreatment = 0x04;
    static constexpr uint8_t kIsolationTreatment = 0x08;

    Injury() = default;
    ~Injury() override;

    bool GetName(wxString& name) const override;
    bool Read(BufferedDataInputStream& stream) override;
    // client_db.dat carries only the category and the record base.
    bool Write(BufferedDataOutputStream& stream) override;
    int GetRecordType() const override { return vex::RecordType::kInjury; }
    // The name or the sentence name of the current language.
    bool MatchesName(const wxString& text) const override;
    int GetDeleteRule() const override { return 2; }
    bool GetProperty(uint32_t id, PropertyValue& value) const override;
    bool GetSections(DBSectionArray& sections) const override;
    uint32_t GetDefaultSection() const override { return vex::Section::kInjuryDetails; }
    uint32_t GetImageCode() const override { return vex::RecordImage::kInjury; }

    // Stored signed, looked up unsigned: -1 is the code 255, "Any".
    uint8_t GetCategory() const { return static_cast<uint8_t>(m_category); }
    // The cast keeps the bit pattern: 255 is stored as -1, and GetCategory turns it back into 255.
    void SetCategory(uint8_t value) { m_category = static_cast<int8_t>(value); }
    uint16_t GetMinimumDays() const { return m_minimumDays; }
    void SetMinimumDays(uint16_t value) { m_minimumDays = value; }
    uint16_t GetExtraDays() const { return m_extraDays; }
    void SetExtraDays(uint16_t value) { m_extraDays = value; }
    // Signed, unlike the percentages, so negative values survive loading and saving.
    int8_t GetInactiveRatio() const { return m_inactiveRatio; }
    void SetInactiveRatio(int8_t value) { m_inactiveRatio = value; }
    bool IsRecurring() const { return m_recurring; }
    void SetRecurring(bool value) { m_recurring = value; }
    float GetOccurrenceRatio() const { return m_occurrenceRatio; }
    void SetOccurrenceRatio(float value) { m_occurrenceRatio = value; }
    uint8_t GetMatchInjuryPercentage() const { return m_matchInjuryPercentage; }
    // The byte type allows up to 255, so a limit of 100 is left to the caller.
    void SetMatchInjuryPercentage(uint8_t value) { m_matchInjuryPercentage = value; }
    uint8_t GetCause() const { return m_cause; }
    void SetCause(uint8_t value) { m_cause = value; }
    // 1 "Over 28", 2 "Any".
    uint8_t GetAgeRule() const { return m_ageRule; }
    void SetAgeRule(uint8_t value) { m_ageRule = value; }
    // 0 "Invalid", 1 "Any", 2 "Summer", 3 "Winter".
    uint8_t GetCommonSeason() const { return m_commonSeason; }
    void SetCommonSeason(uint8_t value) { m_commonSeason = value; }
    bool IsContagious() const { return m_contagious; }
    void SetContagious(bool value) { m_contagious = value; }
    uint8_t GetSeriousness() const { return m_seriousness; }
    void SetSeriousness(uint8_t value) { m_seriousness = value; }
    uint8_t GetGoalkeeperPercentage() const { return m_goalkeeperPercentage; }
    void SetGoalkeeperPercentage(uint8_t value) { m_goalkeeperPercentage = value; }
    uint8_t GetCentralDefenderPercentage() const { return m_centralDefenderPercentage; }
    void SetCentralDefenderPercentage(uint8_t value) { m_centralDefenderPercentage = value; }

    // The whole byte, including bits that none of the four tests below looks at.
    uint8_t GetTreatment() const { return m_treatment; }
    bool IsTreatedByPhysio() const { return (m_treatment & kPhysioTreatment) != 0; }
    bool IsTreatedBySpecialist() const { return (m_treatment & kSpecialistTreatment) != 0; }
    bool IsTreatedWithInjection() const { return (m_treatment & kInjectionTreatment) != 0; }
    bool IsTreatedWithIsolation() const { return (m_treatment & kIsolationTreatment) != 0; }
    // Each of these setters changes its own bit and leaves the other treatments as they were.
    void SetTreatedByPhysio(bool on) { SetTreatment(kPhysioTreatment, on); }
    void SetTreatedBySpecialist(bool on) { SetTreatment(kSpecialistTreatment, on); }
    void SetTreatedWithInjection(bool on) { SetTreatment(kInjectionTreatment, on); }
    void SetTreatedWithIsolation(bool on) { SetTreatment(kIsolationTreatment, on); }

private:
    void SetTreatment(uint8_t bit, bool on)
    {
        // With 0x05 stored, switching injection off gives 0x05 & ~0x04 = 0x01, and switching it on
        // again gives 0x05. The operators work on int, hence the cast back to a byte. Bits other
        // than the given one stay as they were read.
        m_treatment = static_cast<uint8_t>(on ? (m_treatment | bit) : (m_treatment & ~bit));
    }

    // Starts as "Any", since -1 reads back as 255.
    int8_t m_category = -1;
    uint16_t m_minimumDays = 0;
    uint16_t m_extraDays = 0;
    int8_t m_inactiveRatio = 0;
    bool m_recurring = false;
    float m_occurrenceRatio = 0.0f;
    uint8_t m_matchInjuryPercentage = 0;
    uint8_t m_cause = 0;
    // Starts as "Any", which is 2 here but 1 for the season below.
    uint8_t m_ageRule = 2;
    uint8_t m_commonSeason = 1;
    bool m_contagious = false;
    uint8_t m_seriousness = 0;
    uint8_t m_goalkeeperPercentage = 0;
    uint8_t m_centralDefenderPercentage = 0;
    // No bit is set, so a new injury has no treatment until a setter or Read adds one.
    uint8_t m_treatment = 0;
};

#endif
