#ifndef VEX_CORE_DATABASEOBJECTARRAY_H
#define VEX_CORE_DATABASEOBJECTARRAY_H

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/CountedForm.h"
#include "core/DatabaseProgress.h"
#include "core/PointerArray.h"
#include "core/Streamable.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

// A list of objects stored in full: on file a count of type C, then each
// object's own body, with a presence byte before each when Presence is set
// (an absent slot is dropped on reading). An owning list deletes its
// objects when they are removed or cleared; a list that points into a
// database-wide link table does not.
//
// A list can hold only as many objects as C counts.
template <class T, class C, bool Presence> class DatabaseObjectArray : public Streamable
{
public:
    explicit DatabaseObjectArray(bool owning = true) { m_items.SetFlag(owning); }
    ~DatabaseObjectArray() override { DeleteAll(); }

    DatabaseObjectArray(const DatabaseObjectArray&) = delete;
    DatabaseObjectArray& operator=(const DatabaseObjectArray&) = delete;

    bool Read(BufferedDataInputStream& stream) override { return Read(stream, nullptr); }
    bool Write(BufferedDataOutputStream& stream) override { return Write(stream, nullptr); }

    // Appends what is read to what the list holds. An object whose body
    // fails is deleted; those read before it stay.
    bool Read(BufferedDataInputStream& stream, DatabaseProgress* progress)
    {
        size_t count = 0;
        if (!vex::ReadCount<C>(stream, count) || !vex::CountFits<C>(m_items.size(), count))
            return false;
        if (progress != nullptr)
            progress->BeginPart(static_cast<int32_t>(count));
        m_items.reserve(m_items.size() + vex::ReserveForCount(count));
        for (size_t i = 0; i < count; ++i) {
            if (Presence) {
                bool present = false;
                if (!stream.ReadBool(present))
                    return false;
                if (!present)
                    continue;
            }
            T* item = new T;
            if (!item->Read(stream)) {
                delete item;
                return false;
            }
            m_items.push_back(item);
            if (progress != nullptr)
                progress->SetPartValue(static_cast<int32_t>(i + 1));
        }
        return true;
    }

    // Fails without writing anything when the list holds more than its
    // count type can say, and at an empty slot.
    bool Write(BufferedDataOutputStream& stream, DatabaseProgress* progress)
    {
        if (!vex::WriteCount<C>(stream, m_items.size()))
            return false;
        if (progress != nullptr)
            progress->BeginPart(static_cast<int32_t>(m_items.size()));
        for (size_t i = 0; i < m_items.size(); ++i) {
            if (m_items[i] == nullptr)
                return false;
            if (Presence && !stream.WriteBool(true))
                return false;
            if (!m_items[i]->Write(stream))
                return false;
            if (progress != nullptr)
                progress->SetPartValue(static_cast<int32_t>(i + 1));
        }
        return true;
    }

    // Deletes the objects when the list owns them, then empties it.
    virtual void DeleteAll()
    {
        if (IsOwning()) {
            for (T* item : m_items)
                delete item;
        }
        m_items.clear();
    }
    void Clear() { DeleteAll(); }

    size_t GetCount() const { return m_items.size(); }
    bool IsEmpty() const { return m_items.empty(); }
    T* GetAt(size_t index) const { return index < m_items.size() ? m_items[index] : nullptr; }
    int Index(const T* item) const
    {
        const auto it = std::find(m_items.begin(), m_items.end(), item);
        return it == m_items.end() ? -1 : static_cast<int>(it - m_items.begin());
    }
    // Appends the object, which an owning list then owns. False, taking
    // nothing, for null or when the count on file could not hold another.
    bool Add(T* item)
    {
        if (item == nullptr || !vex::CountFits<C>(m_items.size(), 1))
            return false;
        m_items.push_back(item);
        return true;
    }
    // Takes the object out of the list, deleting it when the list owns it.
    void RemoveAt(size_t index)
    {
        if (index >= m_items.size())
            return;
        T* item = m_items[index];
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(index));
        if (IsOwning())
            delete item;
    }
    void Remove(T* item)
    {
        const int at = Index(item);
        if (at >= 0)
            RemoveAt(static_cast<size_t>(at));
    }
    // Takes the object out of the list without deleting it.
    bool Detach(T* item)
    {
        const auto it = std::find(m_items.begin(), m_items.end(), item);
        if (it == m_items.end())
            return false;
        m_items.erase(it);
        return true;
    }
    // Kept in the array's spare bit.
    bool IsOwning() const { return m_items.GetFlag(); }

protected:
    PointerArray<T> m_items;
};

#endif
