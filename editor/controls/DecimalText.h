#ifndef VEX_EDITOR_DECIMALTEXT_H
#define VEX_EDITOR_DECIMALTEXT_H

#include <wx/string.h>

// Decimal numbers as the floating-point controls show and read them: a
// point for the decimal separator whatever the process locale says.

// Reads text made of an optional leading minus sign, digits and at most one
// point, with at least one digit ("5", "-0.25", "5.", ".5"), to a finite
// value. False for anything else: empty text, a lone "-" or ".", spaces,
// exponents, "nan", "inf", or a number too large for a double.
bool ParseDecimal(const wxString& text, double& value);

// The start of a number that is not one yet: "-", "." or "-.", as typed on
// the way to "-0.5".
bool IsUnfinishedDecimal(const wxString& text);

// value with five decimals ("2.50000", "-0.33333"); zero never shows a sign.
wxString FormatDecimal(double value);

#endif
