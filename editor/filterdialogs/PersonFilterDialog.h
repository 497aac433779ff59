/*
 * Passes the person layout and record kind to FilterDialog, which looks up each shown rule's
 * control in that layout by label.
 */
#ifndef VEX_EDITOR_PERSONFILTERDIALOG_H
#define VEX_EDITOR_PERSONFILTERDIALOG_H

#include "editor/filterdialogs/FilterDialog.h"
#include "core/RecordTypes.h"

// The filter dialog of searches of people.
class PersonFilterDialog : public FilterDialog
{
public:
    PersonFilterDialog(wxWindow* parent, const Filter& filter)
        : FilterDialog(parent, filter, wxS("PersonFilterDialog"), vex::RecordType::kPerson)
    {
    }
};

#endif
