#ifndef VEX_PANELS_NATIONPANEL_H
#define VEX_PANELS_NATIONPANEL_H

#include "core/RecordTypes.h"
#include "panels/binding/RecordPanel.h"
#include "world/Nation.h"

#include <cstdint>
#include <utility>

// The base of the panels of a nation's sections (record type 6): each
// names its resource, its section and its binding table, and adds its
// other parts.
class NationPanel : public RecordPanel<Nation>
{
protected:
    NationPanel(wxWindow* parent, const char* resource, uint32_t section, FieldTable<Nation> table)
        : RecordPanel(parent, resource, vex::RecordType::kNation, section, std::move(table))
    {
    }
};

#endif
