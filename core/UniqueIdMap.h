#ifndef VEX_CORE_UNIQUEIDMAP_H
#define VEX_CORE_UNIQUEIDMAP_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

// A table's map from unique ID to record: open addressing with linear
// probing in one array of slots, so that a table of a quarter of a million
// people costs no allocation per record. A slot is 12 bytes (the value's
// pointer is stored unaligned beside its key) and the array is sized to the
// entries, not to a power of two, so that the map of a large table costs
// about 15 to 24 bytes per record instead of 32. Values are never null; a
// null value marks a free slot.
template <class T> class UniqueIdMap
{
public:
    size_t Size() const { return m_size; }
    bool Empty() const { return m_size == 0; }

    T* Find(int32_t key) const
    {
        if (m_slots.empty())
            return nullptr;
        for (size_t i = Home(key);; i = Next(i)) {
            const Slot& slot = m_slots[i];
            T* value = slot.Value();
            if (value == nullptr)
                return nullptr;
            if (slot.key == key)
                return value;
        }
    }

    // Files value under key; answers the value it replaced, or null.
    T* Insert(int32_t key, T* value)
    {
        if ((m_size + 1) * kLoadDenominator > m_slots.size() * kLoadNumerator)
            Rehash(std::max<size_t>(kSmallest, m_slots.size() + m_slots.size() / 2));
        for (size_t i = Home(key);; i = Next(i)) {
            Slot& slot = m_slots[i];
            T* held = slot.Value();
            if (held == nullptr) {
                slot.key = key;
                slot.SetValue(value);
                ++m_size;
                return nullptr;
            }
            if (slot.key == key) {
                slot.SetValue(value);
                return held;
            }
        }
    }

    // Takes key out; the slots after it move back so that no probe
    // sequence is broken.
    void Erase(int32_t key)
    {
        if (m_slots.empty())
            return;
        size_t hole = Home(key);
        while (m_slots[hole].Value() != nullptr && m_slots[hole].key != key)
            hole = Next(hole);
        if (m_slots[hole].Value() == nullptr)
            return;
        for (size_t i = Next(hole); m_slots[i].Value() != nullptr; i = Next(i)) {
            const size_t home = Home(m_slots[i].key);
            // Moves back unless its home lies cyclically in (hole, i].
            const bool stays = hole <= i ? (home > hole && home <= i) : (home > hole || home <= i);
            if (!stays) {
                m_slots[hole] = m_slots[i];
                hole = i;
            }
        }
        m_slots[hole] = Slot();
        --m_size;
    }

    // Room for count entries without growing.
    void Reserve(size_t count)
    {
        const size_t capacity = std::max<size_t>(kSmallest, count * kLoadDenominator / kLoadNumerator + 1);
        if (capacity > m_slots.size())
            Rehash(capacity);
    }

    void Clear()
    {
        std::vector<Slot>().swap(m_slots);
        m_size = 0;
    }

private:
    // At most four entries in five slots: linear probing stays short.
    static constexpr size_t kLoadNumerator = 4;
    static constexpr size_t kLoadDenominator = 5;
    static constexpr size_t kSmallest = 16;

    struct Slot
    {
        int32_t key = 0;
        unsigned char value[sizeof(T*)] = {};

        T* Value() const
        {
            T* held;
            std::memcpy(&held, value, sizeof held);
            return held;
        }
        void SetValue(T* held) { std::memcpy(value, &held, sizeof held); }
    };
    static_assert(sizeof(Slot) == sizeof(int32_t) + sizeof(T*), "a slot carries no padding");

    size_t Home(int32_t key) const
    {
        // Fibonacci hashing spreads consecutive IDs over the whole range,
        // which is then scaled onto the array without a division.
        const uint32_t spread = static_cast<uint32_t>(key) * 0x9E3779B9u;
        return static_cast<size_t>((static_cast<uint64_t>(spread) * m_slots.size()) >> 32);
    }
    size_t Next(size_t i) const { return i + 1 < m_slots.size() ? i + 1 : 0; }

    void Rehash(size_t capacity)
    {
        std::vector<Slot> old(capacity);
        old.swap(m_slots);
        m_size = 0;
        for (const Slot& slot : old) {
            if (T* value = slot.Value())
                Insert(slot.key, value);
        }
    }

    std::vector<Slot> m_slots; // empty, or at least kSmallest
    size_t m_size = 0;
};

#endif
