/*
 * Gives the filter tests a record whose name, properties, stream kind and searchability they set
 * directly, with no database behind it.
 */
#ifndef VEX_TESTS_FILTERS_PROPERTYRECORD_H
#define VEX_TESTS_FILTERS_PROPERTYRECORD_H

#include "core/DatabaseRecord.h"
#include "core/FoldedText.h"
#include "core/FourCC.h"
#include "core/PropertyValue.h"

#include <map>

// A record that answers exactly the properties a test gives it, and
// matches a search text against its name as the record classes do.
class PropertyRecord : public DatabaseRecord
{
public:
    PropertyRecord() = default;
    explicit PropertyRecord(const wxString& name) : m_name(name) {}

    // Reading and writing report failure, since the record exists in memory only.
    bool Read(BufferedDataInputStream&) override { return false; }
    bool Write(BufferedDataOutputStream&) override { return false; }
    bool GetName(wxString& name) const override
    {
        name = m_name;
        return true;
    }
    // Only the name is folded here, so the caller must pass text that is already lower case and
    // without accents; empty text matches every name.
    bool MatchesName(const wxString& text) const override
    {
        wxString folded;
        LowerCaseFoldAccents(m_name, folded);
        return folded.find(text) != wxString::npos;
    }
    // Codes not set by the test go to the base class, so its answers still apply.
    bool GetProperty(uint32_t id, PropertyValue& value) const override
    {
        auto it = m_properties.find(id);
        if (it == m_properties.end())
            return DatabaseRecord::GetProperty(id, value);
        value = it->second;
        return true;
    }
    int GetStreamKind() const override { return m_streamKind; }
    bool IsSearchable() const override { return m_searchable; }

    // The array type admits only four-character literals plus the terminator. Setting a code again
    // replaces its value, and calls can be chained.
    PropertyRecord& Set(const char (&code)[5], const PropertyValue& value)
    {
        m_properties[vex::FourCC(code)] = value;
        return *this;
    }

    wxString m_name;
    int m_streamKind = 0;
    bool m_searchable = true;
    std::map<uint32_t, PropertyValue> m_properties;
};

#endif
