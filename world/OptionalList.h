#ifndef VEX_WORLD_OPTIONALLIST_H
#define VEX_WORLD_OPTIONALLIST_H

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"

// Lists that a record holds only while they have entries: created on
// first use, written as an empty list when absent, and dropped again when
// a read leaves them empty, so that a record with an empty list and one
// without it read back alike.
namespace vex {

// Reads a list into slot. The list is attached before it reads, so that
// what was read stays with the record when the read fails.
template <class List> bool ReadOptionalList(BufferedDataInputStream& stream, List*& slot)
{
    delete slot;
    slot = new List;
    if (!slot->Read(stream))
        return false;
    if (slot->IsEmpty()) {
        delete slot;
        slot = nullptr;
    }
    return true;
}

// Writes the list, or an empty one of its kind when there is none.
template <class List> bool WriteOptionalList(BufferedDataOutputStream& stream, List* list)
{
    if (list != nullptr)
        return list->Write(stream);
    List empty;
    return empty.Write(stream);
}

// The list in slot, created on first use.
template <class List> List& EnsureList(List*& slot)
{
    if (slot == nullptr)
        slot = new List;
    return *slot;
}

} // namespace vex

#endif
