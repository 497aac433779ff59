#ifndef VEX_PEOPLE_HISTORYLINELIST_H
#define VEX_PEOPLE_HISTORYLINELIST_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

// A person's history lines, owned: at most 255 (a one-byte count), kept as
// a count and one array of pointers that grows by doubling. A full-size
// database lists lines for most of its people, so the list is as small as
// a list can be: no virtual table and no second object around the array.
template <class Entry> class HistoryLineList
{
public:
    static constexpr size_t kMaxCount = 255;
    // Three pointers fill the smallest block the heap hands out.
    static constexpr size_t kFirstCapacity = 3;

    HistoryLineList() = default;
    ~HistoryLineList()
    {
        DeleteAll();
        ::operator delete(m_items);
    }

    HistoryLineList(const HistoryLineList&) = delete;
    HistoryLineList& operator=(const HistoryLineList&) = delete;

    size_t GetCount() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }
    Entry* GetAt(size_t index) const { return index < m_count ? m_items[index] : nullptr; }
    int Index(const Entry* entry) const
    {
        for (size_t i = 0; i < m_count; ++i) {
            if (m_items[i] == entry)
                return static_cast<int>(i);
        }
        return -1;
    }

    // Appends the line, which the list then owns. False, taking nothing,
    // for null, when the list is full or when no memory could be had.
    bool Add(Entry* entry)
    {
        if (entry == nullptr || m_count >= kMaxCount || (m_count == m_capacity && !Grow()))
            return false;
        m_items[m_count++] = entry;
        return true;
    }
    // Takes the line out and deletes it.
    void RemoveAt(size_t index)
    {
        if (index >= m_count)
            return;
        Entry* entry = m_items[index];
        std::memmove(m_items + index, m_items + index + 1, (m_count - index - 1) * sizeof(Entry*));
        --m_count;
        delete entry;
    }
    void Remove(Entry* entry)
    {
        const int at = Index(entry);
        if (at >= 0)
            RemoveAt(static_cast<size_t>(at));
    }
    // Deletes every line; the array is kept for the lines to come.
    void DeleteAll()
    {
        for (size_t i = 0; i < m_count; ++i)
            delete m_items[i];
        m_count = 0;
    }
    void Clear() { DeleteAll(); }

    // Moves the line to position, or to the end when position lies past
    // it. Nothing, answering false, when the line is not listed or already
    // there.
    bool MoveTo(Entry* entry, size_t position)
    {
        const int found = Index(entry);
        if (found < 0)
            return false;
        const size_t from = static_cast<size_t>(found);
        const size_t to = std::min(position, static_cast<size_t>(m_count) - 1);
        if (from == to)
            return false;
        if (from < to)
            std::memmove(m_items + from, m_items + from + 1, (to - from) * sizeof(Entry*));
        else
            std::memmove(m_items + to + 1, m_items + to, (from - to) * sizeof(Entry*));
        m_items[to] = entry;
        return true;
    }

private:
    bool Grow()
    {
        const size_t capacity = std::min<size_t>(m_capacity == 0 ? kFirstCapacity : m_capacity * 2u, kMaxCount);
        auto** items = static_cast<Entry**>(::operator new(capacity * sizeof(Entry*), std::nothrow));
        if (items == nullptr)
            return false;
        if (m_count > 0)
            std::memcpy(items, m_items, m_count * sizeof(Entry*));
        ::operator delete(m_items);
        m_items = items;
        m_capacity = static_cast<uint8_t>(capacity);
        return true;
    }

    Entry** m_items = nullptr;
    uint8_t m_count = 0;
    uint8_t m_capacity = 0;
};

#endif
