/*
 * Holds owned columns in order and fills itself by copying, by adding or from XML. Pointers from
 * Item stay valid until the list is cleared, assigned to or destroyed.
 */
#include "editor/search/PropertyColumnList.h"

#include <wx/xml/xml.h>

#include <algorithm>
#include <climits>

PropertyColumnList::PropertyColumnList(const PropertyColumnList& other)
{
    Assign(other);
}

PropertyColumnList& PropertyColumnList::Assign(const PropertyColumnList& other)
{
    // Without this test, assigning a list to itself would clear the very columns it is about to
    // copy.
    if (this == &other)
        return *this;
    m_columns.clear();
    m_columns.reserve(other.m_columns.size());
    for (const auto& column : other.m_columns)
        m_columns.push_back(std::make_unique<PropertyColumn>(*column));
    return *this;
}

void PropertyColumnList::Add(PropertyColumn* column)
{
    if (column != nullptr)
        m_columns.emplace_back(column);
}

PropertyColumn* PropertyColumnList::Item(unsigned int index) const
{
    return index < m_columns.size() ? m_columns[index].get() : nullptr;
}

int PropertyColumnList::GetTotalWidth() const
{
    // Summed wide and held to the range of int: widths come from files.
    long long total = 0;
    for (const auto& column : m_columns)
        total += column->GetWidth();
    // Two widths of 2000000000 add up to 4000000000 and are answered as INT_MAX, 2147483647.
    return static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX));
}

bool PropertyColumnList::ReadXml(const wxXmlNode* node)
{
    if (node == nullptr || node->GetType() != wxXML_ELEMENT_NODE || node->GetName() != wxS("column_list"))
        return false;
    for (const wxXmlNode* child = node->GetChildren(); child != nullptr; child = child->GetNext()) {
        // The local pointer owns the column until it has been read, so a bad one is freed on the
        // early return and does not enter the list.
        auto column = std::make_unique<PropertyColumn>();
        if (!column->ReadXml(child))
            return false;
        m_columns.push_back(std::move(column));
    }
    return true;
}
