#ifndef VEX_CORE_DBRECORDARRAY_H
#define VEX_CORE_DBRECORDARRAY_H

#include "core/DatabaseRecordArray.h"

class DatabaseRecord;

// An ordered list of records of any kind that owns none of them: search
// results, the recent items and other record lists of the editor.
// Assignment empties the list and appends every entry of the other,
// duplicates kept.
class DBRecordArray : public DatabaseRecordArray<DatabaseRecord, unsigned int, false>
{
public:
    DBRecordArray() = default;
    DBRecordArray(const DBRecordArray& other) = default;
    ~DBRecordArray() override;

    DBRecordArray& operator=(const DBRecordArray& other) = default;
};

#endif
