#ifndef VEX_PANELS_AWARDPANEL_H
#define VEX_PANELS_AWARDPANEL_H

#include "panels/binding/RecordPanel.h"
#include "world/Award.h"

#include <utility>

// The base of the panels of an award (record type 16): its details, its
// rules and its history of winners, one section each.
class AwardPanel : public RecordPanel<Award>
{
public:
    AwardPanel(wxWindow* parent, const char* resource, uint32_t section, FieldTable<Award> table)
        : RecordPanel(parent, resource, vex::RecordType::kAward, section, std::move(table))
    {
    }
};

#endif
