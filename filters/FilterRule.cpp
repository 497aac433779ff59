/*
 * Supplies the default answer, so only rules with a label need an override.
 */
#include "filters/FilterRule.h"

bool FilterRule::GetLabel(wxString&) const
{
    return false;
}
