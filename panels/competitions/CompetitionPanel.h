#ifndef VEX_PANELS_COMPETITIONPANEL_H
#define VEX_PANELS_COMPETITIONPANEL_H

#include "panels/binding/RecordPanel.h"
#include "world/Competition.h"

#include <utility>

// The base of the panels of a competition (record type 10): its details,
// its history of placings and the teams that play in it.
class CompetitionPanel : public RecordPanel<Competition>
{
public:
    CompetitionPanel(wxWindow* parent, const char* resource, uint32_t section, FieldTable<Competition> table = {})
        : RecordPanel(parent, resource, vex::RecordType::kCompetition, section, std::move(table))
    {
    }
};

#endif
