#ifndef VEX_CORE_PROPERTIEDARRAY_H
#define VEX_CORE_PROPERTIEDARRAY_H

#include <algorithm>
#include <cstddef>
#include <vector>

class Propertied;

// The objects a property list shows as rows: pointers only, duplicates
// allowed, never stored.
class PropertiedArray
{
public:
    PropertiedArray() = default;
    PropertiedArray(const PropertiedArray& other) = default;
    PropertiedArray& operator=(const PropertiedArray& other)
    {
        Assign(other);
        return *this;
    }

    void Clear() { m_items.clear(); }
    size_t GetCount() const { return m_items.size(); }
    void Add(Propertied* item) { m_items.push_back(item); }
    // The position of the first occurrence, or -1.
    int Index(const Propertied* item) const
    {
        const auto it = std::find(m_items.begin(), m_items.end(), item);
        return it == m_items.end() ? -1 : static_cast<int>(it - m_items.begin());
    }
    // Removes the first occurrence, if present.
    void Remove(const Propertied* item)
    {
        const auto it = std::find(m_items.begin(), m_items.end(), item);
        if (it != m_items.end())
            m_items.erase(it);
    }
    // Null outside 0 .. count - 1.
    Propertied* Item(int index) const
    {
        return index >= 0 && static_cast<size_t>(index) < m_items.size() ? m_items[static_cast<size_t>(index)]
                                                                          : nullptr;
    }
    // Appends every pointer of the other array (itself included: its items
    // are then listed twice).
    void Append(const PropertiedArray& other)
    {
        const size_t count = other.m_items.size();
        m_items.reserve(m_items.size() + count);
        for (size_t i = 0; i < count; ++i)
            m_items.push_back(other.m_items[i]);
    }
    // Clear, then Append; assigning the array to itself changes nothing.
    void Assign(const PropertiedArray& other)
    {
        if (this == &other)
            return;
        Clear();
        Append(other);
    }

private:
    std::vector<Propertied*> m_items;
};

#endif
