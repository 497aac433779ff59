#ifndef VEX_WORLD_LINKEDOBJECTARRAY_H
#define VEX_WORLD_LINKEDOBJECTARRAY_H

#include "core/DatabaseObjectArray.h"

class DatabaseTables;

// An owning list of objects that refer to records: after loading, each
// item resolves its references through its own LinkUp(DatabaseTables&).
template <class T, class C> class LinkedObjectArray : public DatabaseObjectArray<T, C, false>
{
public:
    LinkedObjectArray() : DatabaseObjectArray<T, C, false>(true) {}

    void LinkUp(DatabaseTables& database)
    {
        for (T* item : this->m_items)
            item->LinkUp(database);
    }
};

#endif
