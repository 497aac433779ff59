#ifndef VEX_PEOPLE_LOANTABLE_H
#define VEX_PEOPLE_LOANTABLE_H

#include "core/DatabaseTable.h"
#include "people/Loan.h"

// Every Loan record of the database.
class LoanTable : public DatabaseTable<Loan>
{
public:
    LoanTable();
};

#endif
