/*
 * Pairs the competition layout with the competition record kind and passes both to FilterDialog,
 * whose code matches controls to rules by label and kind.
 */
#ifndef VEX_EDITOR_COMPETITIONFILTERDIALOG_H
#define VEX_EDITOR_COMPETITIONFILTERDIALOG_H

#include "editor/filterdialogs/FilterDialog.h"
#include "core/RecordTypes.h"

// The filter dialog of searches of competitions.
class CompetitionFilterDialog : public FilterDialog
{
public:
    CompetitionFilterDialog(wxWindow* parent, const Filter& filter)
        : FilterDialog(parent, filter, wxS("CompetitionFilterDialog"), vex::RecordType::kCompetition)
    {
    }
};

#endif
