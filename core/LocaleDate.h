#ifndef VEX_CORE_LOCALEDATE_H
#define VEX_CORE_LOCALEDATE_H

#include <wx/datetime.h>
#include <wx/string.h>

// Dates as the user's locale writes them, always with the whole year. Many
// locales' short style (the C locale's "%m/%d/%y" among them) has a
// two-digit year; the database holds years from 1900 on, and a list or a
// picker that showed "00" could not tell 1900 from 2000.

// The strftime pattern of the current locale's short date (LC_TIME), with
// the whole year in it (FullYearDatePattern).
wxString ShortDatePattern();

// pattern with every two-digit year made a whole one: "%y" (also with a
// flag, a width or the O modifier) becomes "%Y", a century "%C" right
// before it goes, and "%D" becomes "%m/%d/%Y". Era years ("%Ey") are whole
// years already and stay, as does every other directive and "%%".
wxString FullYearDatePattern(const wxString& pattern);

// Reads a date typed in the order of pattern's day ("%d", "%e"), month
// ("%m") and year ("%Y", "%y") directives: three numbers, anything else
// between and around them a separator. A day of at most two digits that
// lies in its month, a month of 1 to 12 and a year of one to four digits
// taken as written (9 is the year 9, not 2009). False, with date untouched,
// for any other text, and for a pattern without those three numbers (one
// that names its months, say); the date is midnight, local time.
bool ParseDate(const wxString& text, const wxString& pattern, wxDateTime& date);

// The date (local time) in the short date style of the current locale,
// without a time, and with the whole year where the style has two digits
// ("06/30/2007" under the C locale), by ShortDatePattern; empty for an
// invalid date.
void FormatShortDate(const wxDateTime& date, wxString& out);

#endif
