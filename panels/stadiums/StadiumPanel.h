#ifndef VEX_PANELS_STADIUMPANEL_H
#define VEX_PANELS_STADIUMPANEL_H

#include "core/RecordTypes.h"
#include "panels/binding/RecordPanel.h"
#include "world/Stadium.h"

#include <cstdint>
#include <utility>

// The base of the panels of a stadium's sections (record type 11): each
// names its resource, its section and its binding table, and adds its
// other parts.
class StadiumPanel : public RecordPanel<Stadium>
{
protected:
    StadiumPanel(wxWindow* parent, const char* resource, uint32_t section, FieldTable<Stadium> table)
        : RecordPanel(parent, resource, vex::RecordType::kStadium, section, std::move(table))
    {
    }
};

#endif
