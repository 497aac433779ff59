#ifndef VEX_CORE_POINTERARRAY_H
#define VEX_CORE_POINTERARRAY_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

// The growable array of pointers inside the record lists, in 16 bytes.
// Most lists of a full-size database hold a single entry (a person's one
// contract, a club's one clause list...): that entry is kept in the
// array's own slot, so such a list costs no heap block, where a
// std::vector costs 24 bytes and a block for the first entry already.
//
// Its operations are named and behave as std::vector's do, so that the
// lists use it as they would a vector; iterators are plain pointers and are
// invalidated by growth as a vector's are. One bit is left over for the
// holder (the list's owning flag), which would otherwise cost 8 bytes more
// with padding.
template <class T> class PointerArray
{
public:
    using value_type = T*;
    using iterator = T**;
    using const_iterator = T* const*;

    PointerArray() : m_one(nullptr), m_size(0), m_capacity(1), m_flag(0) {}
    ~PointerArray() { Release(); }

    PointerArray(const PointerArray&) = delete;
    PointerArray& operator=(const PointerArray&) = delete;

    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    size_t capacity() const { return m_capacity; }

    T** data() { return IsInline() ? &m_one : m_many; }
    T* const* data() const { return IsInline() ? &m_one : m_many; }
    iterator begin() { return data(); }
    iterator end() { return data() + m_size; }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + m_size; }

    T*& operator[](size_t index) { return data()[index]; }
    T* operator[](size_t index) const { return data()[index]; }
    T*& back() { return data()[m_size - 1]; }

    void reserve(size_t count)
    {
        if (count > m_capacity)
            Reallocate(count);
    }

    void push_back(T* item)
    {
        if (m_size == m_capacity)
            Reallocate(GrownCapacity());
        data()[m_size++] = item;
    }

    iterator insert(const_iterator position, T* item)
    {
        const size_t index = static_cast<size_t>(position - data());
        if (m_size == m_capacity)
            Reallocate(GrownCapacity());
        ++m_size;
        if (IsInline()) {
            m_one = item;
            return &m_one;
        }
        std::memmove(m_many + index + 1, m_many + index, (m_size - 1 - index) * sizeof(T*));
        m_many[index] = item;
        return m_many + index;
    }

    iterator erase(const_iterator position)
    {
        const size_t index = static_cast<size_t>(position - data());
        --m_size;
        if (IsInline()) {
            m_one = nullptr;
            return &m_one;
        }
        std::memmove(m_many + index, m_many + index + 1, (m_size - index) * sizeof(T*));
        return m_many + index;
    }

    // Empties the array and gives its heap block back.
    void clear()
    {
        Release();
        m_one = nullptr;
        m_size = 0;
        m_capacity = 1;
    }

    // The bit left for the holder; the array never looks at it.
    bool GetFlag() const { return m_flag != 0; }
    void SetFlag(bool flag) { m_flag = flag ? 1u : 0u; }

private:
    static constexpr size_t kMaxCapacity = (size_t{1} << 31) - 1;

    bool IsInline() const { return m_capacity == 1; }

    size_t GrownCapacity() const
    {
        const size_t grown = m_capacity < 2 ? 2 : static_cast<size_t>(m_capacity) * 2;
        return std::min(grown, kMaxCapacity);
    }

    // Moves the entries to a heap block of the capacity (never below the
    // size). An array cannot pass the largest capacity (16 GiB of
    // pointers): asking for more throws std::bad_alloc, as a spent heap does.
    void Reallocate(size_t capacity)
    {
        if (capacity > kMaxCapacity)
            throw std::bad_alloc();
        T** items = static_cast<T**>(::operator new(capacity * sizeof(T*)));
        if (IsInline())
            items[0] = m_one;
        else if (m_size > 0)
            std::memcpy(items, m_many, m_size * sizeof(T*));
        Release();
        m_many = items;
        m_capacity = static_cast<uint32_t>(capacity);
    }

    void Release()
    {
        if (!IsInline())
            ::operator delete(m_many);
    }

    union
    {
        T* m_one;
        T** m_many;
    };
    uint32_t m_size;
    uint32_t m_capacity : 31;
    uint32_t m_flag : 1;
};

#endif
