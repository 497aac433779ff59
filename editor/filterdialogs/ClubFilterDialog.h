#ifndef VEX_EDITOR_CLUBFILTERDIALOG_H
#define VEX_EDITOR_CLUBFILTERDIALOG_H

#include "editor/filterdialogs/FilterDialog.h"
#include "core/RecordTypes.h"

// The filter dialog of searches of clubs (and teams).
class ClubFilterDialog : public FilterDialog
{
public:
    ClubFilterDialog(wxWindow* parent, const Filter& filter)
        : FilterDialog(parent, filter, wxS("ClubFilterDialog"), vex::RecordType::kClub)
    {
    }
};

#endif
