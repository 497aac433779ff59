#ifndef VEX_PANELS_TEAMPANEL_H
#define VEX_PANELS_TEAMPANEL_H

#include "panels/binding/RecordPanel.h"
#include "world/Club.h"
#include "world/Team.h"

#include <utility>

// The base of the panels of a team (record type 5): its details and its
// staff and players. Its kits are its club's or nation's
// (TeamContainerKitPanel).
class TeamPanel : public RecordPanel<Team>
{
public:
    TeamPanel(wxWindow* parent, const char* resource, uint32_t section, FieldTable<Team> table)
        : RecordPanel(parent, resource, vex::RecordType::kTeam, section, std::move(table))
    {
    }

    // The club that owns the team. The team panels serve a club's other
    // teams (its first team is the club itself), which carry an ID of
    // their own, so the club is the team's owner, and the club whose ID a
    // team carries only for a team without one.
    static Club* ClubOf(const Team& team)
    {
        Club* club = team.GetClub();
        return club != nullptr ? club : team.FindClub();
    }
};

#endif
