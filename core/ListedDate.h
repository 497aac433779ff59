#ifndef VEX_CORE_LISTEDDATE_H
#define VEX_CORE_LISTEDDATE_H

class PropertyValue;
class ShortDate;

namespace vex {

// A date as every list shows it: the null date, which stands for "not
// set", as "-" (after every date when sorted), any other date as a date.
void SetListedDate(PropertyValue& value, const ShortDate& date);

} // namespace vex

#endif
