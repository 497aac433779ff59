#ifndef VEX_CORE_PROPERTYVALUE_H
#define VEX_CORE_PROPERTYVALUE_H

#include <wx/datetime.h>
#include <wx/string.h>

#include <cstdint>

class DatabaseRecord;

// The answer to a property lookup: none, an integer, a text, a record, a
// boolean or a date. Only the slot that matches the kind carries the value;
// the conversions leave their result in their own slot.
class PropertyValue
{
public:
    enum Kind : int32_t
    {
        kNone = 0,
        kInteger = 1,
        kString = 2,
        kRecord = 3,
        kBoolean = 4,
        kDate = 5
    };

    PropertyValue() = default;

    // A value of one kind, the other slots at their defaults.
    static PropertyValue FromInt(int32_t value);
    static PropertyValue FromString(const wxString& value);
    static PropertyValue FromRecord(DatabaseRecord* value);
    static PropertyValue FromBool(bool value);
    static PropertyValue FromDate(const wxDateTime& value);

    // Each setter sets the kind and its slot; the other slots keep what they hold.
    void SetInt(int32_t value);
    void SetUInt(uint32_t value);
    void SetString(const wxString& value);
    void SetRecord(DatabaseRecord* value);
    void SetBool(bool value);
    void SetDate(const wxDateTime& value);

    Kind GetKind() const { return m_kind; }
    bool IsNone() const { return m_kind == kNone; }
    bool IsInt() const { return m_kind == kInteger; }
    bool IsString() const { return m_kind == kString; }
    bool IsRecord() const { return m_kind == kRecord; }
    bool IsBool() const { return m_kind == kBoolean; }
    bool IsDate() const { return m_kind == kDate; }

    // Typed getters: the value when the kind matches, else the empty answer.
    int32_t GetInt() const { return m_kind == kInteger ? m_integer : 0; }
    const wxString& GetString() const;
    DatabaseRecord* GetRecord() const { return m_kind == kRecord ? m_record : nullptr; }
    bool GetBool() const { return m_kind == kBoolean && m_boolean; }
    const wxDateTime& GetDate() const;

    // Makes the value an empty string and answers its text, to be filled in
    // place: a caller asking many records through one value reuses its room.
    wxString& FillString();
    // Makes the value the string AsString answers and gives its text to
    // change in place.
    wxString& MakeString();

    // Conversions: each stores its result in its own slot and answers it.
    int32_t AsInt();
    bool AsBool();
    const wxString& AsString();

    // Negative, zero or positive as this value sorts before, with or after
    // other. A total order: values of different kinds sort by a fixed rank
    // of kinds, with none last.
    int Compare(const PropertyValue& other) const;

private:
    Kind m_kind = kNone;
    int32_t m_integer = -1;
    wxString m_text;
    DatabaseRecord* m_record = nullptr;
    bool m_boolean = false;
    wxDateTime m_date;
};

#endif
