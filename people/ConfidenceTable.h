#ifndef VEX_PEOPLE_CONFIDENCETABLE_H
#define VEX_PEOPLE_CONFIDENCETABLE_H

#include "core/DatabaseTable.h"
#include "people/Confidence.h"

class Person;

// Every Confidence record of the database.
class ConfidenceTable : public DatabaseTable<Confidence>
{
public:
    ConfidenceTable();

    // Removes and deletes every record of the person; the person's own
    // clean-up runs first and takes the record it links.
    void RemovePerson(const Person* person);
};

#endif
