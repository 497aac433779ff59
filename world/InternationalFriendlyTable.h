#ifndef VEX_WORLD_INTERNATIONALFRIENDLYTABLE_H
#define VEX_WORLD_INTERNATIONALFRIENDLYTABLE_H

#include "core/DatabaseTable.h"
#include "world/InternationalFriendly.h"

class Stadium;

// Every InternationalFriendly record of the database.
class InternationalFriendlyTable : public DatabaseTable<InternationalFriendly>
{
public:
    InternationalFriendlyTable();

    // Takes the friendly out of both nations' lists and out of the table,
    // and deletes it. Null changes nothing.
    void DeleteFriendly(InternationalFriendly* friendly);
    // Friendlies played at a deleted stadium stay, without a stadium.
    void RemoveStadium(const Stadium* stadium);
};

#endif
