/*
 * Binds the shared rule-editing dialog to the award layout and the award record kind; filling,
 * reading and resetting controls are inherited from FilterDialog.
 */
#ifndef VEX_EDITOR_AWARDFILTERDIALOG_H
#define VEX_EDITOR_AWARDFILTERDIALOG_H

#include "editor/filterdialogs/FilterDialog.h"
#include "core/RecordTypes.h"

// The filter dialog of searches of awards.
class AwardFilterDialog : public FilterDialog
{
public:
    AwardFilterDialog(wxWindow* parent, const Filter& filter)
        : FilterDialog(parent, filter, wxS("AwardFilterDialog"), vex::RecordType::kAward)
    {
    }
};

#endif
