#ifndef VEX_PEOPLE_MONTHLYINSTALLMENTS_H
#define VEX_PEOPLE_MONTHLYINSTALLMENTS_H

#include "core/DatabaseRecord.h"

// Monthly installments of a transfer fee between clubs.
class MonthlyInstallments : public DatabaseRecord
{
public:
    MonthlyInstallments() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
};

#endif
