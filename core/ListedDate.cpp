/*
 * Stores a ShortDate in a PropertyValue as text or date.
 */
#include "core/ListedDate.h"

#include "core/PropertyValue.h"
#include "core/ShortDate.h"

void vex::SetListedDate(PropertyValue& value, const ShortDate& date)
{
    // A null date never reaches ToDateTime.
    if (date.IsNull())
        value.SetString(wxS("-"));
    else
        value.SetDate(date.ToDateTime());
}
