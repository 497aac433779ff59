/*
 * Reads one list column from its XML element, checking all of it before storing anything.
 */
#include "editor/search/PropertyColumn.h"

#include "core/FourCC.h"
#include "core/FourCCText.h"

#include <wx/xml/xml.h>

#include <climits>

namespace {

// The whole text as a decimal int; a value that would not fit is no width.
bool ParseWidth(const wxString& text, int& width)
{
    long value = 0;
    // ToLong fails unless the whole text is a number, so "80px" is refused while "-1" passes. The
    // range test matters where long is wider than int: 3000000000 is refused there instead of
    // being cut by the cast.
    if (!text.ToLong(&value, 10) || value < INT_MIN || value > INT_MAX)
        return false;
    width = static_cast<int>(value);
    return true;
}

} // namespace

PropertyColumn::PropertyColumn()
    : m_property(vex::kNullCode)
{
}

PropertyColumn::PropertyColumn(uint32_t property, int width, const wxString& header)
    : m_property(property)
    , m_width(width)
    , m_header(header)
{
}

bool PropertyColumn::ReadXml(const wxXmlNode* node)
{
    if (node == nullptr || node->GetType() != wxXML_ELEMENT_NODE || node->GetName() != wxS("column"))
        return false;
    wxString property;
    wxString widthText;
    wxString header;
    // An attribute that is present but empty passes here; an empty width then fails as a number.
    if (!node->GetAttribute(wxS("property"), &property) || !node->GetAttribute(wxS("width"), &widthText)
        || !node->GetAttribute(wxS("header"), &header))
        return false;
    int width = 0;
    if (!ParseWidth(widthText, width))
        return false;
    m_property = FourCharCodeFromString(property);
    m_width = width;
    m_header = header;
    return true;
}
