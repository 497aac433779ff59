/*
 * Supplies the city layout and record kind to FilterDialog, which does the editing; the kind is
 * what FilterDialogCache finds this dialog by.
 */
#ifndef VEX_EDITOR_CITYFILTERDIALOG_H
#define VEX_EDITOR_CITYFILTERDIALOG_H

#include "editor/filterdialogs/FilterDialog.h"
#include "core/RecordTypes.h"

// The filter dialog of searches of cities.
class CityFilterDialog : public FilterDialog
{
public:
    CityFilterDialog(wxWindow* parent, const Filter& filter)
        : FilterDialog(parent, filter, wxS("CityFilterDialog"), vex::RecordType::kCity)
    {
    }
};

#endif
