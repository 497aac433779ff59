#ifndef VEX_CORE_UNIQUEIDMAP_H
#define VEX_CORE_UNIQUEIDMAP_H

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// A table's map from unique ID to record: open addressing with linear
// probing in one array of slots, so that a table of a quarter of a million
// people costs no allocation per record and about half the memory of a
// node-based map. Values are never null; a null value marks a free slot.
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
            if (slot.value == nullptr)
                return nullptr;
            if (slot.key == key)
                return slot.value;
        }
    }

    // Files value under key; answers the value it replaced, or null.
    T* Insert(int32_t key, T* value)
    {
        if ((m_size + 1) * 4 > m_slots.size() * 3)
            Rehash(m_slots.empty() ? 16 : m_slots.size() * 2);
        for (size_t i = Home(key);; i = Next(i)) {
            Slot& slot = m_slots[i];
            if (slot.value == nullptr) {
                slot.key = key;
                slot.value = value;
                ++m_size;
                return nullptr;
            }
            if (slot.key == key)
                return std::exchange(slot.value, value);
        }
    }

    // Takes key out; the slots after it move back so that no probe
    // sequence is broken.
    void Erase(int32_t key)
    {
        if (m_slots.empty())
            return;
        size_t hole = Home(key);
        while (m_slots[hole].value != nullptr && m_slots[hole].key != key)
            hole = Next(hole);
        if (m_slots[hole].value == nullptr)
            return;
        for (size_t i = Next(hole); m_slots[i].value != nullptr; i = Next(i)) {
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
        size_t capacity = 16;
        while (capacity * 3 < count * 4)
            capacity *= 2;
        if (capacity > m_slots.size())
            Rehash(capacity);
    }

    void Clear()
    {
        std::vector<Slot>().swap(m_slots);
        m_size = 0;
        m_shift = 64;
    }

private:
    struct Slot
    {
        int32_t key = 0;
        T* value = nullptr;
    };

    size_t Home(int32_t key) const
    {
        // Fibonacci hashing spreads consecutive IDs over the whole array.
        return static_cast<size_t>((static_cast<uint64_t>(static_cast<uint32_t>(key)) * 0x9E3779B97F4A7C15ull) >>
                                   m_shift);
    }
    size_t Next(size_t i) const { return (i + 1) & (m_slots.size() - 1); }

    void Rehash(size_t capacity)
    {
        std::vector<Slot> old(capacity);
        old.swap(m_slots);
        m_shift = 64;
        for (size_t c = capacity; c > 1; c >>= 1)
            --m_shift;
        m_size = 0;
        for (const Slot& slot : old) {
            if (slot.value != nullptr)
                Insert(slot.key, slot.value);
        }
    }

    std::vector<Slot> m_slots; // a power of two in size, or empty
    size_t m_size = 0;
    unsigned m_shift = 64;
};

#endif
