#ifndef VEX_WORLD_AWARDHISTORYTABLE_H
#define VEX_WORLD_AWARDHISTORYTABLE_H

#include "core/DatabaseTable.h"
#include "world/AwardHistory.h"

class Club;
class Person;

// Every AwardHistory record of the database.
class AwardHistoryTable : public DatabaseTable<AwardHistory>
{
public:
    AwardHistoryTable();

    // Clean-ups of the delete cascades: the records stay, without the
    // person (whose kept name still names the winner) or the club.
    void RemovePerson(const Person* person);
    void RemoveClub(const Club* club);
};

#endif
