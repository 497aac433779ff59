/*
 * Implements a value that can hold one of several kinds, with a separate slot for each kind's
 * content. Setters choose the kind and fill its slot; typed getters answer from a slot only while
 * the kind matches. The conversions AsInt, AsBool and AsString write into the slot of the result
 * but leave the kind alone, so a string converted with AsInt is still a string and GetInt still
 * answers 0. Compare is const and works from the stored slots, ranking the kinds first when they
 * differ.
 */
#include "core/PropertyValue.h"

#include "core/DatabaseRecord.h"
#include "core/LocaleDate.h"
#include "core/TextFolding.h"

#include <wx/intl.h>

#include <cerrno>
#include <climits>
#include <cwchar>

namespace {

// Where each kind stands when two values of different kinds meet, so that a
// sort over a column mixing kinds sees one consistent order.
int KindRank(PropertyValue::Kind kind)
{
    // These ranks are separate from the enum's own numbers: kString is 2 in the enum but ranks 4
    // here, so an integer against a text gives ThreeWay(0, 4), which is -1, and the integer sorts
    // first.
    switch (kind) {
    case PropertyValue::kInteger: return 0;
    case PropertyValue::kBoolean: return 1;
    case PropertyValue::kDate: return 2;
    case PropertyValue::kRecord: return 3;
    case PropertyValue::kString: return 4;
    case PropertyValue::kNone: break;
    }
    return 5;
}

template <class T> int ThreeWay(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Accents folded and case ignored, so Émile and emile sort together.
int CompareTexts(const wxString& a, const wxString& b)
{
    // Folding goes into local copies, so the compared texts stay as they are. Texts that differ
    // only in accents or case give 0, so a sort must expect ties between unequal strings.
    wxString foldedA;
    wxString foldedB;
    FoldAccents(a, foldedA);
    FoldAccents(b, foldedB);
    return ThreeWay(foldedA.CmpNoCase(foldedB), 0);
}

wxString RecordName(const DatabaseRecord* record)
{
    // A null record yields an empty name, not the "<None>" that AsString shows, so in a sort it
    // ties with a record whose name is empty.
    wxString name;
    if (record != nullptr)
        record->GetName(name);
    return name;
}

// Whole-text base-10 parse: leading white space is allowed, nothing may
// follow the number, and it must fit in 32 bits.
bool ParseInt32(const wxString& text, int32_t& value)
{
    // The buffer must outlive the parse, because start and end both point into it.
    const wxWCharBuffer wide = text.wc_str();
    const wchar_t* start = wide.data();
    wchar_t* end = nullptr;
    // wcstoll sets errno on overflow but does not reset it on success, so a stale ERANGE would
    // otherwise reject a good number.
    errno = 0;
    const long long parsed = std::wcstoll(start, &end, 10);
    // An empty text stops at end == start, and "12 " fails on its trailing space. 2147483648 fits
    // a long long, so the explicit 32-bit bounds are what reject it. On failure value is left
    // untouched.
    if (end == start || *end != L'\0' || errno == ERANGE || parsed < INT32_MIN || parsed > INT32_MAX)
        return false;
    value = static_cast<int32_t>(parsed);
    return true;
}

} // namespace

PropertyValue PropertyValue::FromInt(int32_t value)
{
    PropertyValue result;
    result.SetInt(value);
    return result;
}

PropertyValue PropertyValue::FromString(const wxString& value)
{
    PropertyValue result;
    result.SetString(value);
    return result;
}

PropertyValue PropertyValue::FromRecord(DatabaseRecord* value)
{
    PropertyValue result;
    result.SetRecord(value);
    return result;
}

PropertyValue PropertyValue::FromBool(bool value)
{
    PropertyValue result;
    result.SetBool(value);
    return result;
}

PropertyValue PropertyValue::FromDate(const wxDateTime& value)
{
    PropertyValue result;
    result.SetDate(value);
    return result;
}

void PropertyValue::SetInt(int32_t value)
{
    m_kind = kInteger;
    m_integer = value;
}

void PropertyValue::SetUInt(uint32_t value)
{
    // Shares the integer kind, so a number above INT32_MAX reads back negative: 4294967295 becomes
    // -1.
    m_kind = kInteger;
    m_integer = static_cast<int32_t>(value);
}

void PropertyValue::SetString(const wxString& value)
{
    m_kind = kString;
    m_text = value;
}

wxString& PropertyValue::FillString()
{
    m_kind = kString;
    m_text.clear();
    return m_text;
}

wxString& PropertyValue::MakeString()
{
    // AsString leaves its result in m_text whatever the kind, so switching the kind afterwards is
    // enough. The order matters: with kString set first, AsString would return the old m_text
    // unconverted.
    AsString();
    m_kind = kString;
    return m_text;
}

void PropertyValue::SetRecord(DatabaseRecord* value)
{
    m_kind = kRecord;
    m_record = value;
}

void PropertyValue::SetBool(bool value)
{
    m_kind = kBoolean;
    m_boolean = value;
}

void PropertyValue::SetDate(const wxDateTime& value)
{
    m_kind = kDate;
    m_date = value;
}

const wxString& PropertyValue::GetString() const
{
    // The getter returns a reference, so the empty answer needs an object that outlives the call.
    static const wxString empty;
    return m_kind == kString ? m_text : empty;
}

const wxDateTime& PropertyValue::GetDate() const
{
    static const wxDateTime invalid;
    return m_kind == kDate ? m_date : invalid;
}

int32_t PropertyValue::AsInt()
{
    switch (m_kind) {
    case kInteger: break;
    case kString:
        // A failed parse leaves m_integer as it was, so -1 is stored explicitly. A caller cannot
        // tell that from the text "-1".
        if (!ParseInt32(m_text, m_integer))
            m_integer = -1;
        break;
    case kBoolean: m_integer = m_boolean ? 1 : 0; break;
    case kRecord:
    case kDate:
    case kNone: m_integer = -1; break;
    }
    return m_integer;
}

bool PropertyValue::AsBool()
{
    switch (m_kind) {
    case kBoolean: break;
    case kInteger: m_boolean = m_integer != 0; break;
    case kRecord: m_boolean = m_record != nullptr; break;
    // A text is false whatever it says, even "Yes", while any integer but 0 is true, -1 included.
    case kString:
    case kDate:
    case kNone: m_boolean = false; break;
    }
    return m_boolean;
}

const wxString& PropertyValue::AsString()
{
    switch (m_kind) {
    case kString: break;
    case kInteger: m_text.Printf("%d", m_integer); break;
    case kRecord:
        if (m_record == nullptr)
            m_text = _("<None>");
        else
            m_record->GetName(m_text);
        break;
    case kBoolean: m_text = m_boolean ? _("Yes") : _("No"); break;
    case kDate:
        // An invalid date (a corrupt day read from a file) shows as nothing.
        FormatShortDate(m_date, m_text);
        break;
    case kNone: m_text.clear(); break;
    }
    return m_text;
}

int PropertyValue::Compare(const PropertyValue& other) const
{
    if (m_kind != other.m_kind)
        return ThreeWay(KindRank(m_kind), KindRank(other.m_kind));
    // From here both kinds are equal, so reading the same slot on both sides is valid.
    switch (m_kind) {
    case kInteger: return ThreeWay(m_integer, other.m_integer);
    case kString: return CompareTexts(m_text, other.m_text);
    case kRecord: return CompareTexts(RecordName(m_record), RecordName(other.m_record));
    case kDate:
        // Invalid dates are equal to each other and sort after valid ones.
        if (!m_date.IsValid() || !other.m_date.IsValid())
            return ThreeWay(!m_date.IsValid(), !other.m_date.IsValid());
        return m_date.IsEarlierThan(other.m_date) ? -1 : (m_date.IsLaterThan(other.m_date) ? 1 : 0);
    case kBoolean:
    case kNone: break;
    }
    return 0;
}
