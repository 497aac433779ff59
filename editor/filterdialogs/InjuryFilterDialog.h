/*
 * Gives FilterDialog the injury layout and the injury record kind; a failed load of that layout
 * shows up through the inherited IsLoaded.
 */
#ifndef VEX_EDITOR_INJURYFILTERDIALOG_H
#define VEX_EDITOR_INJURYFILTERDIALOG_H

#include "editor/filterdialogs/FilterDialog.h"
#include "core/RecordTypes.h"

// The filter dialog of searches of injuries.
class InjuryFilterDialog : public FilterDialog
{
public:
    InjuryFilterDialog(wxWindow* parent, const Filter& filter)
        : FilterDialog(parent, filter, wxS("InjuryFilterDialog"), vex::RecordType::kInjury)
    {
    }
};

#endif
