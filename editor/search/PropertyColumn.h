#ifndef VEX_EDITOR_PROPERTYCOLUMN_H
#define VEX_EDITOR_PROPERTYCOLUMN_H

#include <wx/string.h>

#include <cstdint>

class wxXmlNode;

// One column of a list of records or list elements: the property its cells
// show (a four-character code the rows' objects answer), its width in
// pixels as the list control takes it, and its header.
class PropertyColumn
{
public:
    PropertyColumn();
    PropertyColumn(uint32_t property, int width, const wxString& header);

    uint32_t GetProperty() const { return m_property; }
    int GetWidth() const { return m_width; }
    const wxString& GetHeader() const { return m_header; }
    void SetProperty(uint32_t property) { m_property = property; }
    void SetWidth(int width) { m_width = width; }
    void SetHeader(const wxString& header) { m_header = header; }

    // Reads a "column" element with the attributes "property", "width" (a
    // whole decimal number, negative allowed) and "header". False, with the
    // column unchanged, for any other node, a missing attribute or a width
    // that is no number.
    bool ReadXml(const wxXmlNode* node);

private:
    uint32_t m_property;
    int m_width = 0;
    wxString m_header;
};

#endif
