#include "core/LocaleDate.h"


#include <langinfo.h>

#include <array>
#include <ctime>
#include <cwchar>

namespace {

// One strftime directive: "%", flags and width, an optional E or O
// modifier, the conversion character.
struct Directive
{
    size_t start = 0;
    size_t modifierAt = 0;
    size_t end = 0;
    wxUniChar modifier = 0;
    wxUniChar conversion = 0;
};

bool IsFlagOrWidth(wxUniChar c)
{
    return c == '-' || c == '_' || c == '0' || c == '^' || c == '#' || (c >= '0' && c <= '9');
}

bool IsDigit(wxUniChar c)
{
    return c >= '0' && c <= '9';
}

// The directive whose "%" is at pattern[at]; false for a "%" that ends the
// pattern.
bool ReadDirective(const wxString& pattern, size_t at, Directive& directive)
{
    size_t next = at + 1;
    while (next < pattern.length() && IsFlagOrWidth(pattern[next]))
        ++next;
    directive.start = at;
    directive.modifierAt = next;
    directive.modifier = 0;
    if (next < pattern.length() && (pattern[next] == 'E' || pattern[next] == 'O'))
        directive.modifier = pattern[next++];
    if (next >= pattern.length())
        return false;
    directive.conversion = pattern[next];
    directive.end = next + 1;
    return true;
}

enum class DatePart { kDay, kMonth, kYear };

// The order of the day, month and year numbers pattern writes; false when
// it writes anything else that a reader would have to understand.
bool NumberOrder(const wxString& pattern, std::array<DatePart, 3>& order)
{
    size_t count = 0;
    auto add = [&order, &count](DatePart part) {
        for (size_t i = 0; i < count; ++i)
            if (order[i] == part)
                return false;
        order[count++] = part;
        return true;
    };
    for (size_t at = 0; at < pattern.length();) {
        Directive directive;
        if (pattern[at] != '%' || !ReadDirective(pattern, at, directive)) {
            ++at;
            continue;
        }
        at = directive.end;
        if (directive.modifier == 'E')
            return false;
        bool added = true;
        switch (static_cast<wchar_t>(directive.conversion.GetValue())) {
        case 'd':
        case 'e':
            added = add(DatePart::kDay);
            break;
        case 'm':
            added = add(DatePart::kMonth);
            break;
        case 'y':
        case 'Y':
            added = add(DatePart::kYear);
            break;
        case 'a':
        case 'A':
        case 'n':
        case 't':
        case '%':
            // A weekday's name or white space: separators to a reader.
            break;
        default:
            return false;
        }
        if (!added)
            return false;
    }
    return count == order.size();
}

} // namespace

wxString FullYearDatePattern(const wxString& pattern)
{
    wxString out;
    // Where a century directive just written starts: a two-digit year
    // right after it makes the whole year with it.
    size_t centuryAt = wxString::npos;
    for (size_t at = 0; at < pattern.length();) {
        Directive directive;
        if (pattern[at] != '%' || !ReadDirective(pattern, at, directive)) {
            out += pattern[at++];
            centuryAt = wxString::npos;
            continue;
        }
        at = directive.end;
        const bool era = directive.modifier == 'E';
        if (directive.conversion == 'y' && !era) {
            if (centuryAt != wxString::npos)
                out.erase(centuryAt);
            // "%OY" does not exist: the whole year comes in plain digits.
            out += pattern.substr(directive.start, directive.modifierAt - directive.start) + wxS("Y");
            centuryAt = wxString::npos;
        } else if (directive.conversion == 'D') {
            out += wxS("%m/%d/%Y");
            centuryAt = wxString::npos;
        } else {
            centuryAt = directive.conversion == 'C' && !era ? out.length() : wxString::npos;
            out += pattern.substr(directive.start, directive.end - directive.start);
        }
    }
    return out;
}

wxString ShortDatePattern()
{
    const char* localePattern = nl_langinfo(D_FMT);
    wxString pattern;
    if (localePattern != nullptr)
        pattern = wxString(localePattern, wxConvLibc);
    if (pattern.empty())
        pattern = wxS("%m/%d/%y");
    return FullYearDatePattern(pattern);
}

bool ParseDate(const wxString& text, const wxString& pattern, wxDateTime& date)
{
    std::array<DatePart, 3> order {};
    if (!NumberOrder(pattern, order))
        return false;
    std::array<int, 3> numbers {};
    std::array<size_t, 3> digits {};
    size_t count = 0;
    for (size_t at = 0; at < text.length();) {
        if (!IsDigit(text[at])) {
            ++at;
            continue;
        }
        if (count == numbers.size())
            return false;
        for (; at < text.length() && IsDigit(text[at]); ++at) {
            // Five digits are too many for any part; stop counting there.
            if (++digits[count] <= 5)
                numbers[count] = numbers[count] * 10 + static_cast<int>(text[at].GetValue() - '0');
        }
        ++count;
    }
    if (count != numbers.size())
        return false;
    int day = 0;
    int month = 0;
    int year = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        if (digits[i] > (order[i] == DatePart::kYear ? 4u : 2u))
            return false;
        switch (order[i]) {
        case DatePart::kDay:
            day = numbers[i];
            break;
        case DatePart::kMonth:
            month = numbers[i];
            break;
        case DatePart::kYear:
            year = numbers[i];
            break;
        }
    }
    if (month < 1 || month > 12 || year < 1)
        return false;
    const auto calendarMonth = static_cast<wxDateTime::Month>(month - 1);
    if (day < 1 || day > wxDateTime::GetNumberOfDays(calendarMonth, year))
        return false;
    date = wxDateTime(static_cast<wxDateTime::wxDateTime_t>(day), calendarMonth, year);
    return date.IsValid();
}

void FormatShortDate(const wxDateTime& date, wxString& out)
{
    out.clear();
    if (!date.IsValid())
        return;
    // strftime writes any year from broken-down fields; the toolkit's own
    // formatting goes through a time_t and, for a year outside 1970-2038,
    // writes a two-digit year as "0" for 1900.
    wxDateTime::Tm parts = date.GetTm(wxDateTime::Local);
    std::tm fields {};
    fields.tm_year = parts.year - 1900;
    fields.tm_mon = static_cast<int>(parts.mon);
    fields.tm_mday = parts.mday;
    fields.tm_yday = parts.yday;
    fields.tm_wday = static_cast<int>(parts.GetWeekDay());
    fields.tm_isdst = -1;
    std::array<wchar_t, 128> text {};
    const size_t length = std::wcsftime(text.data(), text.size(), ShortDatePattern().wc_str(), &fields);
    out.assign(text.data(), length);
}
