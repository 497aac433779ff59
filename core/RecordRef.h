#ifndef VEX_CORE_RECORDREF_H
#define VEX_CORE_RECORDREF_H

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseRecord.h"

#include <cstdint>

// A reference from one record to another, the size of one pointer.
//
// On file a reference is an int32: the target's table index or, for the
// fields stored by identity, its unique ID; -1 is none. Read keeps that raw
// number until LinkUp resolves it against the target's table; only then
// does the slot hold a record. Until it is resolved Get answers null, so
// nothing can follow a number as if it were a pointer.
//
// A pending number is kept in the pointer's bits with the lowest bit set,
// which a record's address never has.
template <class T> class RecordRef
{
public:
    RecordRef() = default;
    RecordRef(T* record) { Set(record); }

    // The record, or null when there is none or the number is not resolved yet.
    T* Get() const { return IsPending() ? nullptr : reinterpret_cast<T*>(m_bits); }
    T* operator->() const { return Get(); }
    operator T*() const { return Get(); }

    void Set(T* record) { m_bits = reinterpret_cast<uintptr_t>(record); }
    RecordRef& operator=(T* record)
    {
        Set(record);
        return *this;
    }

    // True between Read (or SetPending) and resolving.
    bool IsPending() const { return (m_bits & 1u) != 0; }
    // The number read from the file; -1 when none is pending.
    int32_t GetPending() const
    {
        return IsPending() ? static_cast<int32_t>(static_cast<uint32_t>(m_bits >> 1)) : -1;
    }
    void SetPending(int32_t number)
    {
        m_bits = (static_cast<uintptr_t>(static_cast<uint32_t>(number)) << 1) | 1u;
    }

    // Reads the int32 that names the target and keeps it until resolved.
    bool Read(BufferedDataInputStream& stream)
    {
        int32_t number = -1;
        if (!stream.ReadInt32(number))
            return false;
        SetPending(number);
        return true;
    }

    // Write the target's table index or unique ID, -1 for none. A number
    // that was read but never resolved is written back as it was read, so a
    // record whose references were never linked keeps them unchanged.
    bool WriteIndex(BufferedDataOutputStream& stream) const
    {
        return IsPending() ? stream.WriteReference(GetPending()) : WriteRecordIndex(stream, Get());
    }
    bool WriteUniqueId(BufferedDataOutputStream& stream) const
    {
        return IsPending() ? stream.WriteReference(GetPending()) : WriteRecordUniqueId(stream, Get());
    }

    // Resolve the pending number through a table: by position (GetAt) or
    // by unique ID (FindByID). The slot then holds the record, or null when
    // nothing matches; a slot that is not pending is left as it is.
    template <class Table> T* LinkByIndex(const Table& table)
    {
        if (IsPending())
            Set(table.GetAt(GetPending()));
        return Get();
    }
    template <class Table> T* LinkById(const Table& table)
    {
        if (IsPending())
            Set(table.FindByID(GetPending()));
        return Get();
    }

private:
    static_assert(sizeof(uintptr_t) >= 8, "a pending number needs 33 bits of the pointer");

    uintptr_t m_bits = 0;
};

#endif
