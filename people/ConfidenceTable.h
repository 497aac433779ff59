#ifndef VEX_PEOPLE_CONFIDENCETABLE_H
#define VEX_PEOPLE_CONFIDENCETABLE_H

#include "core/DatabaseTable.h"
#include "people/Confidence.h"

// Every Confidence record of the database.
class ConfidenceTable : public DatabaseTable<Confidence>
{
public:
    ConfidenceTable();
};

#endif
