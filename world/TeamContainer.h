#ifndef VEX_WORLD_TEAMCONTAINER_H
#define VEX_WORLD_TEAMCONTAINER_H

#include "core/CompactString.h"
#include "core/DatabaseRecord.h"
#include "people/RelationshipContainer.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstddef>
#include <cstdint>

class AlternativeStadium;
class AlternativeStadiumArray;
class Club;
class ColourArray;
class ColourPair;
class Person;
class Relationship;
class RelationshipArray;
class Stadium;
class Team;
class TeamArray;
class TeamKitForYear;
class TeamKitForYearArray;

// The common base of clubs and nations: a record that fields teams (team 0
// the main team) and holds kits, relationships, alternative stadiums and
// tactical style. Clubs and nations write their own fields first and end
// their body with this block. The delete cascades clean up every club and
// nation through the four Remove...References hooks.
class TeamContainer : public DatabaseRecord, public RelationshipContainer
{
public:
    static constexpr int8_t kClub = 0;
    static constexpr int8_t kNation = 1;
    static constexpr size_t kMaxKits = 3;
    static constexpr size_t kStyleCount = 13;
    static constexpr size_t kFormationCount = 4;

    // The tactical style values, in their order on file.
    enum Style : uint8_t {
        kAttacking,
        kDepth,
        kDirectness,
        kFlamboyancy,
        kFlexibility,
        kFreeRoles,
        kMarking,
        kOffside,
        kPressing,
        kSittingBack,
        kTempo,
        kUseOfPlayMaker,
        kWidth
    };

    ~TeamContainer() override;

    // The name in lists: the short name, or the name while it has none,
    // or else the first of its further names it holds.
    bool GetName(wxString& name) const override;
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    // The container's part; Club and Nation add their own fields first.
    void VisitReferences(ReferenceVisitor& visitor) const override;
    bool LinkUp(DatabaseTables& database) override;
    bool MatchesName(const wxString& text) const override;
    // The thirteen style codes; the rest to the record base.
    bool GetProperty(uint32_t id, PropertyValue& value) const override;

    // A person joined one of the teams with a job (nothing here).
    virtual void AddStaff(Person* person, uint8_t job);
    // Drops a person; with alsoFromTeams every team drops it too.
    virtual void RemovePerson(Person* person, bool alsoFromTeams);
    // The names as stored with the container; clubs and nations answer
    // their current-language names instead.
    virtual wxString GetName() const;
    virtual wxString GetShortName() const;
    // The names beside those two, in the order a list falls back on them
    // (a club's six-letter name and nicknames, a nation's three-letter and
    // nationality names); none here.
    virtual wxArrayString GetFurtherNames() const;

    uint8_t GetRelationshipCount() const override;
    Relationship* GetRelationshipAt(uint8_t index) const override;
    bool AddRelationship(Relationship* relationship) override;
    void RemoveRelationshipAt(uint8_t index) override;
    void RemoveRelationship(Relationship* relationship) override;

    // Clean-up hooks of the delete cascades: afterwards the container
    // keeps no reference to the deleted record.
    virtual void RemovePersonReferences(Person* person);
    virtual void RemoveClubReferences(Club* club);
    virtual void RemoveTeamReferences(Team* team);
    virtual void RemoveStadiumReferences(Stadium* stadium);

    int8_t GetContainerKind() const { return m_kind; }

    // Teams.
    uint8_t GetTeamCount() const;
    Team* GetTeam(size_t index) const;
    Team* GetMainTeam() const { return GetTeam(0); }
    // Makes the container the team's owner and appends it. False for null
    // or a full list.
    bool AddTeam(Team* team);
    // Takes team 0 out of the list without deleting it.
    void DetachMainTeam();

    // Kits: 0 home, 1 away, 2 third.
    bool HasKit(size_t index) const { return GetKit(index) != nullptr; }
    ColourPair* GetKit(size_t index) const;
    size_t GetKitCount() const;
    // Appends a default kit while the container has fewer than three.
    void AddDefaultColourPair();
    // Replaces kit index, or appends when index is the kit count; any
    // change of a kit drops the per-year kits.
    void SetColourPair(size_t index, const ColourPair& pair);
    void SetHomeKit(const ColourPair& pair) { SetColourPair(0, pair); }
    void SetAwayKit(const ColourPair& pair) { SetColourPair(1, pair); }
    void SetThirdKit(const ColourPair& pair) { SetColourPair(2, pair); }
    void RemoveColourPairAt(size_t index);
    size_t GetKitForYearCount() const;
    // Appends an empty per-year kit; nothing edits them, the builder adds
    // them after the kits they follow.
    TeamKitForYear* AddKitForYear();

    // The target of the first reserve-stadium relationship.
    Stadium* GetReserveStadium() const;
    void SetReserveStadium(Stadium* stadium);

    // Alternative stadiums, every entry of the 16-bit counted list.
    size_t GetAlternativeStadiumCount() const;
    AlternativeStadium* GetAlternativeStadiumAt(size_t index) const;
    // A new entry for this club (a nation only gets the empty list).
    AlternativeStadium* AddAlternativeStadium();
    void RemoveAlternativeStadium(AlternativeStadium* entry);

    // Style and formations.
    int8_t GetStyle(Style style) const { return m_style[style]; }
    void SetStyle(Style style, int8_t value) { m_style[style] = value; }
    void SetAttacking(int8_t value) { SetStyle(kAttacking, value); }
    void SetDepth(int8_t value) { SetStyle(kDepth, value); }
    void SetDirectness(int8_t value) { SetStyle(kDirectness, value); }
    void SetFlamboyancy(int8_t value) { SetStyle(kFlamboyancy, value); }
    void SetFlexibility(int8_t value) { SetStyle(kFlexibility, value); }
    void SetFreeRoles(int8_t value) { SetStyle(kFreeRoles, value); }
    void SetMarking(int8_t value) { SetStyle(kMarking, value); }
    void SetOffside(int8_t value) { SetStyle(kOffside, value); }
    void SetPressing(int8_t value) { SetStyle(kPressing, value); }
    void SetSittingBack(int8_t value) { SetStyle(kSittingBack, value); }
    void SetTempo(int8_t value) { SetStyle(kTempo, value); }
    void SetUseOfPlayMaker(int8_t value) { SetStyle(kUseOfPlayMaker, value); }
    void SetWidth(int8_t value) { SetStyle(kWidth, value); }
    uint8_t GetPreferredFormation() const { return m_formations[0]; }
    uint8_t GetSecondPreferredFormation() const { return m_formations[1]; }
    uint8_t GetDefensiveFormation() const { return m_formations[2]; }
    uint8_t GetAttackingFormation() const { return m_formations[3]; }
    void SetPreferredFormation(uint8_t value) { m_formations[0] = value; }
    void SetSecondPreferredFormation(uint8_t value) { m_formations[1] = value; }
    void SetDefensiveFormation(uint8_t value) { m_formations[2] = value; }
    void SetAttackingFormation(uint8_t value) { m_formations[3] = value; }

    void SetOwnName(const wxString& name) { m_name = name; }
    void SetOwnShortName(const wxString& name) { m_shortName = name; }

protected:
    explicit TeamContainer(int8_t kind)
        : m_kind(kind)
    {
    }

    TeamArray* GetTeams() const { return m_teams; }
    AlternativeStadiumArray* GetAlternativeStadiums() const { return m_alternativeStadiums; }

private:
    bool ReadLists(BufferedDataInputStream& stream);
    void DropKitsForYears();

    int8_t m_kind;
    uint8_t m_byte1 = 0;
    uint8_t m_byte2 = 0;
    CompactString m_name;
    CompactString m_shortName;
    ColourArray* m_kits = nullptr;
    TeamArray* m_teams = nullptr;
    RelationshipArray* m_relationships = nullptr;
    AlternativeStadiumArray* m_alternativeStadiums = nullptr;
    TeamKitForYearArray* m_kitsForYears = nullptr;
    int8_t m_style[kStyleCount] = {};
    uint8_t m_formations[kFormationCount] = {};
};

#endif
