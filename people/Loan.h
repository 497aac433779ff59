#ifndef VEX_PEOPLE_LOAN_H
#define VEX_PEOPLE_LOAN_H

#include "core/DatabaseRecord.h"

// A player on loan from his club to another.
class Loan : public DatabaseRecord
{
public:
    Loan() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
};

#endif
