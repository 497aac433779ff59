#ifndef VEX_WORLD_AWARDHISTORY_H
#define VEX_WORLD_AWARDHISTORY_H

#include "core/CompactString.h"
#include "core/DatabaseRecord.h"
#include "core/PoolAllocator.h"
#include "core/RecordRef.h"

#include <wx/string.h>

#include <cstdint>

class Award;
class Club;
class Person;

// One year of an award: the persons placed first, second and third, with
// a name kept for each (so a deleted person's place still names the
// winner), an info value and a club per place. A record of its own table;
// at link-up it attaches itself to its award's history list.
class AwardHistory : public DatabaseRecord
{
    VEX_DECLARE_POOLED(AwardHistory)

public:
    static constexpr int kPlaceCount = 3;
    static constexpr uint16_t kDefaultYear = 2006;

    // For the table's loader: no award.
    AwardHistory() = default;
    // A new line of the award, with a fresh unique ID.
    explicit AwardHistory(Award* award);
    ~AwardHistory() override;

    bool CreateNew() override;
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const override;
    bool LinkUp(DatabaseTables& database) override;
    // 'frsp', 'secp', 'trdp': the placed person, or the kept name without
    // one; 'year'.
    bool GetProperty(uint32_t id, PropertyValue& value) const override;

    Award* GetAward() const { return m_award.Get(); }
    void SetAward(Award* award) { m_award = award; }
    uint16_t GetYear() const { return m_year; }
    void SetYear(uint16_t year) { m_year = year; }

    // Place 0 is the winner.
    Person* GetPlaced(int place) const { return ValidPlace(place) ? m_placed[place].Get() : nullptr; }
    // Stores the person and keeps its full display name; none empties the
    // name.
    void SetPlaced(int place, Person* person);
    void SetFirstPlaced(Person* person) { SetPlaced(0, person); }
    void SetSecondPlaced(Person* person) { SetPlaced(1, person); }
    void SetThirdPlaced(Person* person) { SetPlaced(2, person); }
    int16_t GetPlacedInfo(int place) const { return ValidPlace(place) ? m_info[place] : 0; }
    void SetPlacedInfo(int place, int16_t info)
    {
        if (ValidPlace(place))
            m_info[place] = info;
    }
    wxString GetPlacedName(int place) const;
    void SetPlacedName(int place, const wxString& name)
    {
        if (ValidPlace(place))
            m_names[place] = name;
    }
    Club* GetPlacedClub(int place) const { return ValidPlace(place) ? m_clubs[place].Get() : nullptr; }
    void SetPlacedClub(int place, Club* club)
    {
        if (ValidPlace(place))
            m_clubs[place] = club;
    }

    // Clean-ups: the places lose the person (keeping its name) or the club.
    void RemovePerson(const Person* person);
    void RemoveClub(const Club* club);

private:
    static bool ValidPlace(int place) { return place >= 0 && place < kPlaceCount; }

    RecordRef<Award> m_award;
    uint16_t m_year = kDefaultYear;
    RecordRef<Person> m_placed[kPlaceCount];
    int16_t m_info[kPlaceCount] = {};
    CompactString m_names[kPlaceCount];
    RecordRef<Club> m_clubs[kPlaceCount];
};

#endif
