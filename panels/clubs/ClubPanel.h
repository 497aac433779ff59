#ifndef VEX_PANELS_CLUBPANEL_H
#define VEX_PANELS_CLUBPANEL_H

#include "panels/binding/RecordPanel.h"
#include "world/Club.h"

#include <utility>

// The base of the panels of a club (record type 4), one per section. Many
// of the values they show are the main team's, which the club forwards
// to: a club without teams shows their empty values and takes no change
// of them.
class ClubPanel : public RecordPanel<Club>
{
public:
    ClubPanel(wxWindow* parent, const char* resource, uint32_t section, FieldTable<Club> table)
        : RecordPanel(parent, resource, vex::RecordType::kClub, section, std::move(table))
    {
    }
};

#endif
