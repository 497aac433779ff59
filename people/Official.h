#ifndef VEX_PEOPLE_OFFICIAL_H
#define VEX_PEOPLE_OFFICIAL_H

#include "core/PackedDate.h"
#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "core/ShortDate.h"

#include <cstdint>

class BufferedDataInputStream;
class BufferedDataOutputStream;
class City;
class Competition;
class CompetitionUniqueArray;
class DBRecordArray;
class DatabaseTables;
class ReferenceVisitor;

// The part of a match official (person type 4): home city, abilities,
// officiating attributes, three flags, the competitions the official may
// referee or assist in, and a date carried unchanged. Written at 1143 it
// takes 25 bytes plus 1 + 4 per competition for each list.
//
// Only its person reads and writes the part, so it has no virtual table.
class Official
{
    VEX_DECLARE_POOLED(Official)

public:
    static constexpr uint16_t kLastVersionWithOldWord = 1019;
    static constexpr uint16_t kFirstVersionWithDate = 1067;

    Official() = default;
    ~Official();

    Official(const Official&) = delete;
    Official& operator=(const Official&) = delete;

    bool Read(BufferedDataInputStream& stream);
    bool Write(BufferedDataOutputStream& stream);
    void VisitReferences(ReferenceVisitor& visitor) const;
    // The city by table index, the competitions by unique ID.
    void LinkUp(DatabaseTables& database);
    // Forgets the city when it is the deleted one.
    void RemoveCity(const City* city);

    City* GetCity() const { return m_city.Get(); }
    void SetCity(City* city) { m_city = city; }
    int16_t GetCurrentAbility() const { return m_currentAbility; }
    void SetCurrentAbility(int value) { m_currentAbility = static_cast<int16_t>(value); }
    int16_t GetPotentialAbility() const { return m_potentialAbility; }
    void SetPotentialAbility(int value) { m_potentialAbility = static_cast<int16_t>(value); }
    int16_t GetReputation() const { return m_reputation; }
    void SetReputation(int value) { m_reputation = static_cast<int16_t>(value); }
    int8_t GetAllowingFlow() const { return m_attributes[kAllowingFlow]; }
    void SetAllowingFlow(int value) { m_attributes[kAllowingFlow] = static_cast<int8_t>(value); }
    int8_t GetDiscipline() const { return m_attributes[kDiscipline]; }
    void SetDiscipline(int value) { m_attributes[kDiscipline] = static_cast<int8_t>(value); }
    int8_t GetImportantMatches() const { return m_attributes[kImportantMatches]; }
    void SetImportantMatches(int value) { m_attributes[kImportantMatches] = static_cast<int8_t>(value); }
    int8_t GetPressure() const { return m_attributes[kPressure]; }
    void SetPressure(int value) { m_attributes[kPressure] = static_cast<int8_t>(value); }
    int8_t GetRefereeing() const { return m_attributes[kRefereeing]; }
    void SetRefereeing(int value) { m_attributes[kRefereeing] = static_cast<int8_t>(value); }
    int8_t GetRunningLine() const { return m_attributes[kRunningLine]; }
    void SetRunningLine(int value) { m_attributes[kRunningLine] = static_cast<int8_t>(value); }
    int8_t GetTimeKeeping() const { return m_attributes[kTimeKeeping]; }
    void SetTimeKeeping(int value) { m_attributes[kTimeKeeping] = static_cast<int8_t>(value); }
    bool IsFIFAOfficial() const { return m_fifaOfficial; }
    void SetFIFAOfficial(bool on) { m_fifaOfficial = on; }
    bool IsContinentalOfficial() const { return m_continentalOfficial; }
    void SetContinentalOfficial(bool on) { m_continentalOfficial = on; }
    bool IsAssistantRefereeOnly() const { return m_assistantRefereeOnly; }
    void SetAssistantRefereeOnly(bool on) { m_assistantRefereeOnly = on; }

    // Each adds the competition unless it is listed already, creating the
    // list on first use. False when nothing was added: already listed, or
    // the list already holds the 255 a byte count can say.
    bool AddRefereeCompetition(Competition* competition);
    bool AddAssistantCompetition(Competition* competition);
    // Each removes the first occurrence; an emptied list stays.
    void RemoveRefereeCompetition(Competition* competition);
    void RemoveAssistantCompetition(Competition* competition);
    // Each appends the list's entries, empty ones included, to records.
    void GetRefereeCompetitions(DBRecordArray& records) const;
    void GetAssistantCompetitions(DBRecordArray& records) const;

    CompetitionUniqueArray* GetRefereeList() const { return m_refereeCompetitions; }
    CompetitionUniqueArray* GetAssistantList() const { return m_assistantCompetitions; }
    ShortDate GetDate() const { return m_date; }

private:
    enum Attribute
    {
        kAllowingFlow = 0,
        kDiscipline,
        kImportantMatches,
        kPressure,
        kRefereeing,
        kRunningLine,
        kTimeKeeping,
        kAttributeCount
    };

    static bool ReadList(BufferedDataInputStream& stream, CompetitionUniqueArray*& list);
    static bool WriteList(BufferedDataOutputStream& stream, CompetitionUniqueArray* list);
    static bool AddTo(CompetitionUniqueArray*& list, Competition* competition);

    // Widest first, so that no byte is padding.
    RecordRef<City> m_city;
    CompetitionUniqueArray* m_refereeCompetitions = nullptr;
    CompetitionUniqueArray* m_assistantCompetitions = nullptr;
    PackedDate m_date;
    int16_t m_currentAbility = 0;
    int16_t m_potentialAbility = 0;
    int16_t m_reputation = 0;
    int8_t m_attributes[kAttributeCount] = {};
    bool m_fifaOfficial = false;
    bool m_continentalOfficial = false;
    bool m_assistantRefereeOnly = false;
};

#endif
