#ifndef VEX_PEOPLE_MONTHLYINSTALLMENTSTABLE_H
#define VEX_PEOPLE_MONTHLYINSTALLMENTSTABLE_H

#include "core/DatabaseTable.h"
#include "people/MonthlyInstallments.h"

// Every MonthlyInstallments record of the database.
class MonthlyInstallmentsTable : public DatabaseTable<MonthlyInstallments>
{
public:
    MonthlyInstallmentsTable();
};

#endif
