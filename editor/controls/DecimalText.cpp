/*
 * Converts between text and double without consulting the locale. Parsing checks the characters
 * first and converts second; formatting writes fixed notation and then tidies the sign of zero.
 */
#include "editor/controls/DecimalText.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

bool ParseDecimal(const wxString& text, double& value)
{
    const std::string bytes(text.utf8_str());
    size_t i = 0;
    // This scan is stricter than from_chars, which would also take "inf" and "nan" or stop quietly
    // at trailing characters.
    if (i < bytes.size() && bytes[i] == '-')
        ++i;
    bool digit = false;
    bool point = false;
    for (; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    if (!digit)
        return false;
    double parsed = 0.0;
    const char* end = bytes.data() + bytes.size();
    const auto result = std::from_chars(bytes.data(), end, parsed, std::chars_format::fixed);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(parsed))
        return false;
    // Turns the negative zero read from "-0" into plain zero; value is left untouched on every
    // failing path.
    value = parsed == 0.0 ? 0.0 : parsed;
    return true;
}

bool IsUnfinishedDecimal(const wxString& text)
{
    return text == wxS("-") || text == wxS(".") || text == wxS("-.");
}

wxString FormatDecimal(double value)
{
    // The standard conversions never look at the locale, unlike printf
    // and the toolkit's own.
    char buffer[400];
    // The largest double needs 309 digits, plus sign, point and five decimals: 316 characters,
    // which fit the buffer.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 5);
    if (result.ec != std::errc())
        return wxString();
    const wxString text = wxString::FromAscii(buffer, static_cast<size_t>(result.ptr - buffer));
    // -0.000001 would show as "-0.00000": rounding decides the sign.
    return text == wxS("-0.00000") ? wxString(wxS("0.00000")) : text;
}
