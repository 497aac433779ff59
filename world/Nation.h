#ifndef VEX_WORLD_NATION_H
#define VEX_WORLD_NATION_H

#include "core/EditorDataArray.h"
#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "world/LanguageEntries.h"
#include "world/NationLang.h"
#include "world/NationLangArray.h"
#include "world/TeamContainer.h"

#include <wx/string.h>

#include <cstddef>
#include <cstdint>

class City;
class Continent;
class FutureRegenArray;
class InternationalFriendly;
class InternationalFriendlyArray;
class NationLanguage;
class NationLanguageArray;
class NationTransferPreferenceArray;
class NationWorldclassPlayer;
class NationWorldclassPlayerArray;
class PropertiedArray;
class QualificationHistoryArray;
class Region;
class TransferInfoList;

// One country of the game world. Besides its national teams, kits and
// relationships (the team container part) it holds its names per language,
// its grades and memberships, where it lies, the languages spoken in it,
// its famous players, UEFA coefficients, future regens, transfer
// preferences and qualification history, where its names start in the
// person name tables, and many values the editor keeps without showing.
// Nations are never created or deleted by the editor.
class Nation : public TeamContainer, public LanguageEntries<NationLang, NationLangArray>
{
    VEX_DECLARE_POOLED(Nation)

public:
    // The person name tables whose ranges a nation keeps.
    enum NameKind { kFirstNames, kSecondNames, kCommonNames, kNameKindCount };
    static constexpr uint8_t kMember = 2;
    static constexpr uint8_t kNotMember = 1;

    Nation() : TeamContainer(kNation) {}
    ~Nation() override;

    using TeamContainer::GetName;
    bool CreateNew() override;
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const override;
    bool LinkUp(DatabaseTables& database) override;
    int GetRecordType() const override { return vex::RecordType::kNation; }
    bool MatchesName(const wxString& text) const override;
    bool GetProperty(uint32_t id, PropertyValue& value) const override;
    bool GetSections(DBSectionArray& sections) const override;
    uint32_t GetDefaultSection() const override { return vex::Section::kNationDetails; }
    uint32_t GetImageCode() const override { return vex::RecordImage::kNation; }

    // The names of the current language's entry; a shared empty string
    // without one.
    wxString GetName() const override;
    wxString GetShortName() const override;
    wxArrayString GetFurtherNames() const override;
    wxString GetCurrentThreeLetterName() const;
    wxString GetCurrentNationalityName() const;

    void RemovePersonReferences(Person* person) override;
    void RemoveClubReferences(Club* club) override;
    void RemoveStadiumReferences(Stadium* stadium) override;

    uint16_t GetReputation() const { return m_reputation; }
    void SetReputation(uint16_t value) { m_reputation = value; }
    uint16_t GetFIFARankingPoints() const { return m_fifaRankingPoints; }
    void SetFIFARankingPoints(uint16_t value) { m_fifaRankingPoints = value; }
    int8_t GetLeagueStandard() const { return m_leagueStandard; }
    void SetLeagueStandard(int8_t value) { m_leagueStandard = value; }
    bool IsFIFAFullMember() const { return m_fifaFullMember; }
    void SetFIFAFullMember(bool value) { m_fifaFullMember = value; }
    int8_t GetEconomicFactor() const { return m_economicFactor; }
    void SetEconomicFactor(int8_t value) { m_economicFactor = value; }
    int8_t GetYearsToGainNationality() const { return m_yearsToGainNationality; }
    void SetYearsToGainNationality(int8_t value) { m_yearsToGainNationality = value; }
    uint8_t GetStateOfDevelopment() const { return m_stateOfDevelopment; }
    void SetStateOfDevelopment(uint8_t value) { m_stateOfDevelopment = value; }
    uint8_t GetGameImportance() const { return m_gameImportance; }
    void SetGameImportance(uint8_t value) { m_gameImportance = value; }
    // Stored as 2 for a member and 1 otherwise; only 2 reads as member.
    uint8_t GetGroupMembershipByte() const { return m_groupMembership; }
    bool IsGroupMember() const { return m_groupMembership == kMember; }
    void SetGroupMembership(bool member) { m_groupMembership = member ? kMember : kNotMember; }
    Continent* GetContinent() const { return m_continent.Get(); }
    void SetContinent(Continent* continent) { m_continent = continent; }
    Region* GetRegion() const { return m_region.Get(); }
    void SetRegion(Region* region) { m_region = region; }
    City* GetCapitalCity() const { return m_capitalCity.Get(); }
    void SetCapitalCity(City* city) { m_capitalCity = city; }

    // The stadium the editor shows is the main team's; none, and setting
    // does nothing, without teams.
    Stadium* GetStadium() const;
    void SetStadium(Stadium* stadium);
    // The nation's own stadium link, which no editor shows.
    Stadium* GetStoredStadium() const { return m_storedStadium.Get(); }
    void SetStoredStadium(Stadium* stadium) { m_storedStadium = stadium; }

    // UEFA coefficients per season: 0 past the list's end.
    float GetUEFACoefficient(size_t season) const;
    float GetTotalUEFACoefficient() const;
    // Grows the list with zero seasons up to the season, then stores the
    // value. A season the list's byte count cannot reach changes nothing.
    void SetUEFACoefficient(size_t season, float value);

    // Where the nation's names start in the sorted name tables and how
    // many there are; -1 and 0 when it has none.
    int32_t GetNameStart(NameKind kind) const { return m_nameStarts[kind]; }
    int32_t GetNameCount(NameKind kind) const { return m_nameCounts[kind]; }
    void SetNameStart(NameKind kind, int32_t start) { m_nameStarts[kind] = start; }
    void SetNameCount(NameKind kind, int32_t count) { m_nameCounts[kind] = count; }

    // Rows of the nation's lists for the panels: the list is emptied, then
    // filled in list order.
    void GetNationLanguages(PropertiedArray& rows) const;
    void GetFriendlies(PropertiedArray& rows) const;
    void GetWorldclassPlayers(PropertiedArray& rows) const;
    // A new default entry at the end of its list (made on first use); null
    // when the list is full.
    NationLanguage* AddNationLanguage();
    NationWorldclassPlayer* AddWorldclassPlayer();
    // Removes the entry from its list and deletes it.
    void DeleteNationLanguage(NationLanguage* entry);
    void DeleteWorldclassPlayer(NationWorldclassPlayer* entry);

    // Friendlies, which the friendly table owns.
    size_t GetFriendlyCount() const;
    InternationalFriendly* GetFriendlyAt(size_t index) const;
    // A new friendly at home against no one yet, at the main team's
    // stadium, added to the friendly table of DatabaseTables::Get and to the
    // list.
    InternationalFriendly* AddFriendly();
    void AttachFriendly(InternationalFriendly* friendly);
    // Takes the first occurrence out of the list; the friendly stays.
    void DetachFriendly(InternationalFriendly* friendly);

    // The lists; null while absent.
    Float32Array* GetUEFACoefficients() const { return m_uefaCoefficients; }
    TransferInfoList* GetTransferInfo() const { return m_transferInfo; }
    FutureRegenArray* GetFutureRegens(int list) const { return m_futureRegens[list == 0 ? 0 : 1]; }
    NationWorldclassPlayerArray* GetWorldclassPlayerList() const { return m_worldclassPlayers; }
    NationLanguageArray* GetNationLanguageList() const { return m_languages; }
    QualificationHistoryArray* GetQualificationHistory() const { return m_qualificationHistory; }
    NationTransferPreferenceArray* GetTransferPreferences() const { return m_transferPreferences; }
    // The lists the builder fills, made on first use.
    TransferInfoList& EnsureTransferInfo();
    FutureRegenArray& EnsureFutureRegens(int list);
    QualificationHistoryArray& EnsureQualificationHistory();
    NationTransferPreferenceArray& EnsureTransferPreferences();

private:
    bool ReadHead(BufferedDataInputStream& stream);
    bool ReadMiddle(BufferedDataInputStream& stream);
    bool ReadClientRows(BufferedDataInputStream& stream);
    bool ReadTail(BufferedDataInputStream& stream);
    bool WriteHead(BufferedDataOutputStream& stream);
    bool WriteClientRows(BufferedDataOutputStream& stream);
    bool WriteTail(BufferedDataOutputStream& stream);

    uint16_t m_carriedA = 0;
    uint32_t m_carriedB = 0;
    uint32_t m_carriedC = 0;
    uint16_t m_fifaRankingPoints = 0;
    RecordRef<Stadium> m_storedStadium;
    int32_t m_nameStarts[kNameKindCount] = {};
    int32_t m_nameCounts[kNameKindCount] = {};
    uint8_t m_carriedD = 0;
    Float32Array* m_uefaCoefficients = nullptr;
    TransferInfoList* m_transferInfo = nullptr;
    FutureRegenArray* m_futureRegens[2] = {nullptr, nullptr};
    NationWorldclassPlayerArray* m_worldclassPlayers = nullptr;
    uint16_t m_reputation = 0;
    int8_t m_carriedE = 0;
    uint8_t m_stateOfDevelopment = 0;
    uint8_t m_groupMembership = kNotMember;
    uint8_t m_gameImportance = 0;
    int8_t m_leagueStandard = 0;
    bool m_fifaFullMember = false;
    int8_t m_economicFactor = 0;
    int8_t m_yearsToGainNationality = 0;
    RecordRef<Continent> m_continent;
    RecordRef<Region> m_region;
    RecordRef<City> m_capitalCity;
    NationLanguageArray* m_languages = nullptr;
    float m_carriedFloats[4] = {};
    int32_t m_carriedInts[8] = {};
    int8_t m_carriedH[2] = {};
    int8_t m_carriedBlock[10] = {};
    int32_t m_carriedJ = 0;
    QualificationHistoryArray* m_qualificationHistory = nullptr;
    int8_t m_carriedK = 0;
    NationTransferPreferenceArray* m_transferPreferences = nullptr;
    InternationalFriendlyArray* m_friendlies = nullptr;
};

#endif
