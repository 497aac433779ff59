#ifndef VEX_PANELS_TEAMCONTAINERPANEL_H
#define VEX_PANELS_TEAMCONTAINERPANEL_H

#include "panels/binding/RecordPanel.h"
#include "world/Team.h"
#include "world/TeamContainer.h"

#include <utility>

// The base of the panels that edit what clubs and nations share: handed a
// club or a nation it edits that record; handed a team, the club or nation
// that owns it, while GetRecord stays the team. One panel class serves the
// record type it is made for (4 club, 5 team, 6 nation). Handed a record it
// cannot show, or a team whose owner cannot be found, it holds no record.
class TeamContainerPanel : public RecordPanel<TeamContainer>
{
public:
    TeamContainerPanel(
        wxWindow* parent, const char* resource, int recordType, uint32_t section, FieldTable<TeamContainer> table)
        : RecordPanel(parent, resource, recordType, section, std::move(table))
    {
        ForgetRefusedRecords();
    }

protected:
    TeamContainer* SubjectOf(DatabaseRecord& record) const override
    {
        if (auto* container = dynamic_cast<TeamContainer*>(&record))
            return container;
        // The panels serve a club's other teams, which carry an ID of their
        // own: their container is their owner, and the container whose ID
        // a team carries only for a team without one.
        const auto* team = dynamic_cast<const Team*>(&record);
        if (team == nullptr)
            return nullptr;
        TeamContainer* owner = team->GetContainer();
        return owner != nullptr ? owner : team->ResolveContainer();
    }
};

#endif
