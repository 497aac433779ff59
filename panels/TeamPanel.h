#ifndef VEX_PANELS_TEAMPANEL_H
#define VEX_PANELS_TEAMPANEL_H

#include "panels/RecordPanel.h"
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
};

#endif
