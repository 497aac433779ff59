/*
 * Chooses the nation layout and record kind; the rule editing, including the Reset button, comes
 * from FilterDialog without any change here.
 */
#ifndef VEX_EDITOR_NATIONFILTERDIALOG_H
#define VEX_EDITOR_NATIONFILTERDIALOG_H

#include "editor/filterdialogs/FilterDialog.h"
#include "core/RecordTypes.h"

// The filter dialog of searches of nations.
class NationFilterDialog : public FilterDialog
{
public:
    NationFilterDialog(wxWindow* parent, const Filter& filter)
        : FilterDialog(parent, filter, wxS("NationFilterDialog"), vex::RecordType::kNation)
    {
    }
};

#endif
