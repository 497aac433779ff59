/*
 * Names the stadium layout and record kind for FilterDialog; nothing is overridden, so confirming
 * and resetting work as in the base.
 */
#ifndef VEX_EDITOR_STADIUMFILTERDIALOG_H
#define VEX_EDITOR_STADIUMFILTERDIALOG_H

#include "editor/filterdialogs/FilterDialog.h"
#include "core/RecordTypes.h"

// The filter dialog of searches of stadiums.
class StadiumFilterDialog : public FilterDialog
{
public:
    StadiumFilterDialog(wxWindow* parent, const Filter& filter)
        : FilterDialog(parent, filter, wxS("StadiumFilterDialog"), vex::RecordType::kStadium)
    {
    }
};

#endif
