#ifndef VEX_EDITOR_PROPERTYCOLUMNLIST_H
#define VEX_EDITOR_PROPERTYCOLUMNLIST_H

#include "editor/search/PropertyColumn.h"

#include <memory>
#include <vector>

class wxXmlNode;

// The columns of a list, in display order. The list owns its columns;
// copies are deep.
class PropertyColumnList
{
public:
    PropertyColumnList() = default;
    PropertyColumnList(const PropertyColumnList& other);
    PropertyColumnList& operator=(const PropertyColumnList& other) { return Assign(other); }
    virtual ~PropertyColumnList() = default;

    // Drops its own columns, then copies every column of other.
    PropertyColumnList& Assign(const PropertyColumnList& other);
    // Appends the column and takes it over; null is ignored.
    void Add(PropertyColumn* column);
    unsigned int GetCount() const { return static_cast<unsigned int>(m_columns.size()); }
    // Null when index is not below the count.
    PropertyColumn* Item(unsigned int index) const;
    int GetTotalWidth() const;
    void Clear() { m_columns.clear(); }

    // Appends the columns of a "column_list" element, one per child, which
    // must each be a valid "column" element. False for any other node and
    // at the first child that is not a column; the columns read before it
    // stay.
    virtual bool ReadXml(const wxXmlNode* node);

private:
    std::vector<std::unique_ptr<PropertyColumn>> m_columns;
};

#endif
