#ifndef VEX_PEOPLE_MONTHLYINSTALLMENTSTABLE_H
#define VEX_PEOPLE_MONTHLYINSTALLMENTSTABLE_H

#include "core/DatabaseTable.h"
#include "people/MonthlyInstallments.h"

class Club;
class Person;

// Every MonthlyInstallments record of the database.
class MonthlyInstallmentsTable : public DatabaseTable<MonthlyInstallments>
{
public:
    MonthlyInstallmentsTable();

    // Each removes every record that names the person (or the club as either
    // club): the record leaves both clubs' lists and is deleted.
    void RemovePerson(const Person* person);
    void RemoveClub(const Club* club);

private:
    void Discard(MonthlyInstallments* record);
};

#endif
