#ifndef VEX_TESTS_FILTERS_PROPERTYTABLE_H
#define VEX_TESTS_FILTERS_PROPERTYTABLE_H

#include "core/DatabaseRecord.h"
#include "core/FourCC.h"
#include "core/PropertyValue.h"

#include <gtest/gtest.h>

#include <functional>
#include <cstdint>
#include <string>
#include <vector>

// A record kind's property codes, each with the value its record's own
// getter gives: the table a list column, a filter rule or a sort key of
// the kind must agree with.
template <class R> struct PropertyRow
{
    const char* code;
    std::function<PropertyValue(const R&)> expected;
};

template <class R> using PropertyTable = std::vector<PropertyRow<R>>;

namespace property_table {

inline uint32_t Code(const char* text)
{
    return (static_cast<uint32_t>(static_cast<uint8_t>(text[0])) << 24) |
           (static_cast<uint32_t>(static_cast<uint8_t>(text[1])) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(text[2])) << 8) | static_cast<uint8_t>(text[3]);
}

inline PropertyValue IntValue(int32_t number)
{
    PropertyValue value;
    value.SetInt(number);
    return value;
}

inline PropertyValue RecordValue(const DatabaseRecord* record)
{
    PropertyValue value;
    value.SetRecord(const_cast<DatabaseRecord*>(record));
    return value;
}

inline PropertyValue BoolValue(bool flag)
{
    PropertyValue value;
    value.SetBool(flag);
    return value;
}

inline PropertyValue TextValue(const wxString& text)
{
    PropertyValue value;
    value.SetString(text);
    return value;
}

inline bool SameValue(const PropertyValue& a, const PropertyValue& b)
{
    if (a.GetKind() != b.GetKind())
        return false;
    switch (a.GetKind()) {
    case PropertyValue::kInteger: return a.GetInt() == b.GetInt();
    case PropertyValue::kString: return a.GetString() == b.GetString();
    case PropertyValue::kRecord: return a.GetRecord() == b.GetRecord();
    case PropertyValue::kBoolean: return a.GetBool() == b.GetBool();
    case PropertyValue::kDate: return a.GetDate() == b.GetDate();
    case PropertyValue::kNone: return true;
    }
    return false;
}

inline std::string Describe(const PropertyValue& value)
{
    if (value.IsRecord() && value.GetRecord() != nullptr)
        return "the record of ID " + std::to_string(value.GetRecord()->GetUniqueID());
    PropertyValue copy = value;
    return "\"" + copy.AsString().ToStdString() + "\" of kind " + std::to_string(static_cast<int>(value.GetKind()));
}

} // namespace property_table

// Rows of integer, record, flag and text values, each from a getter of the
// record (a member function, also a base's, or a lambda reaching a part).
template <class R> struct Rows
{
    template <class Get> static PropertyRow<R> Int(const char* code, Get get)
    {
        return {code, [get](const R& record) {
                    return property_table::IntValue(static_cast<int32_t>(std::invoke(get, record)));
                }};
    }
    template <class Get> static PropertyRow<R> Record(const char* code, Get get)
    {
        return {code, [get](const R& record) { return property_table::RecordValue(std::invoke(get, record)); }};
    }
    template <class Get> static PropertyRow<R> Flag(const char* code, Get get)
    {
        return {code, [get](const R& record) { return property_table::BoolValue(std::invoke(get, record)); }};
    }
    template <class Get> static PropertyRow<R> Text(const char* code, Get get)
    {
        return {code, [get](const R& record) { return property_table::TextValue(std::invoke(get, record)); }};
    }
    // The record base's two codes: the name and the unique ID.
    static PropertyTable<R> Base()
    {
        return {Text("name",
                     [](const R& record) {
                         wxString name;
                         if (!static_cast<const DatabaseRecord&>(record).GetName(name) || name.empty())
                             name = "No Name";
                         return name;
                     }),
                Int("unid", &R::GetUniqueID)};
    }
};

template <class R> PropertyTable<R> operator+(PropertyTable<R> a, const PropertyTable<R>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Every row of the table answers its getter's value, of its getter's
// kind; and the record is one that tells neighbours apart: no two rows
// with numbers, texts or records give the same value, and no record row
// gives none (booleans can only alternate).
template <class R> void ExpectPropertiesFollowGetters(const R& record, const PropertyTable<R>& table)
{
    using namespace property_table;
    std::vector<PropertyValue> expected;
    for (const PropertyRow<R>& row : table) {
        expected.push_back(row.expected(record));
        PropertyValue value;
        ASSERT_TRUE(record.GetProperty(Code(row.code), value)) << row.code << " is not answered";
        EXPECT_TRUE(SameValue(value, expected.back()))
            << row.code << " answers " << Describe(value) << ", its getter gives " << Describe(expected.back());
    }
    for (size_t i = 0; i < table.size(); ++i) {
        const PropertyValue& a = expected[i];
        if (a.IsRecord()) {
            EXPECT_NE(a.GetRecord(), nullptr) << "the fixture leaves " << table[i].code << " without a record";
        }
        if (a.IsBool())
            continue;
        for (size_t k = i + 1; k < table.size(); ++k) {
            EXPECT_FALSE(SameValue(a, expected[k]))
                << "the fixture gives " << table[i].code << " and " << table[k].code << " the same value "
                << Describe(a);
        }
    }
}

#endif
