#ifndef VEX_CORE_DATABASEOBJECTARRAY_H
#define VEX_CORE_DATABASEOBJECTARRAY_H

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseProgress.h"
#include "core/Streamable.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

// A list of objects stored in full: on file a count of type C, then each
// object's own body, with a presence byte before each when Presence is set.
// An owning list deletes its objects when they are removed or cleared.
template <class T, class C, bool Presence> class DatabaseObjectArray : public Streamable
{
public:
    explicit DatabaseObjectArray(bool owning = true) : m_owning(owning) {}
    ~DatabaseObjectArray() override { DeleteAll(); }

    DatabaseObjectArray(const DatabaseObjectArray&) = delete;
    DatabaseObjectArray& operator=(const DatabaseObjectArray&) = delete;

    bool Read(BufferedDataInputStream& stream) override { return Read(stream, nullptr); }
    bool Write(BufferedDataOutputStream& stream) override { return Write(stream, nullptr); }

    // Appends what is read to what the list holds.
    bool Read(BufferedDataInputStream& stream, DatabaseProgress* progress)
    {
        C count{};
        if (!ReadCount(stream, count))
            return false;
        if (progress != nullptr)
            progress->BeginPart(static_cast<int32_t>(count));
        // The count is untrusted: reserve a little and grow as items arrive.
        m_items.reserve(m_items.size() + std::min<size_t>(Clamp(count), 1024));
        for (C i = 0; i < count; ++i) {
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
                progress->SetPartValue(static_cast<int32_t>(i) + 1);
        }
        return true;
    }

    // Fails without writing anything when the list holds more than its
    // count type can say.
    bool Write(BufferedDataOutputStream& stream, DatabaseProgress* progress)
    {
        if (m_items.size() > static_cast<size_t>(std::numeric_limits<C>::max()))
            return false;
        const C count = static_cast<C>(m_items.size());
        if (!WriteCount(stream, count))
            return false;
        if (progress != nullptr)
            progress->BeginPart(static_cast<int32_t>(count));
        for (size_t i = 0; i < m_items.size(); ++i) {
            if (m_items[i] == nullptr)
                return false;
            if (Presence && !stream.WriteBool(true))
                return false;
            if (!m_items[i]->Write(stream))
                return false;
            if (progress != nullptr)
                progress->SetPartValue(static_cast<int32_t>(i) + 1);
        }
        return true;
    }

    virtual void DeleteAll()
    {
        if (m_owning)
            for (T* item : m_items)
                delete item;
        m_items.clear();
    }
    void Clear() { DeleteAll(); }

    size_t GetCount() const { return m_items.size(); }
    T* GetAt(size_t index) const { return index < m_items.size() ? m_items[index] : nullptr; }
    void Add(T* item) { m_items.push_back(item); }
    bool IsOwning() const { return m_owning; }

protected:
    std::vector<T*> m_items;

private:
    static size_t Clamp(C count) { return count > 0 ? static_cast<size_t>(count) : 0; }

    static bool ReadCount(BufferedDataInputStream& stream, C& count)
    {
        if constexpr (std::is_same<C, uint8_t>::value)
            return stream.ReadUInt8(count);
        else if constexpr (std::is_same<C, int8_t>::value)
            return stream.ReadInt8(count);
        else if constexpr (std::is_same<C, uint16_t>::value)
            return stream.ReadUInt16(count);
        else if constexpr (std::is_same<C, int32_t>::value)
            return stream.ReadInt32(count);
        else
            return stream.ReadUInt32(count);
    }

    static bool WriteCount(BufferedDataOutputStream& stream, C count)
    {
        if constexpr (std::is_same<C, uint8_t>::value)
            return stream.WriteUInt8(count);
        else if constexpr (std::is_same<C, int8_t>::value)
            return stream.WriteInt8(count);
        else if constexpr (std::is_same<C, uint16_t>::value)
            return stream.WriteUInt16(count);
        else if constexpr (std::is_same<C, int32_t>::value)
            return stream.WriteInt32(count);
        else
            return stream.WriteUInt32(count);
    }

    bool m_owning;
};

#endif
