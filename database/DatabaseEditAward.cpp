#include "database/Database.h"
#include "database/DatabaseCreate.h"
#include "world/Award.h"
#include "world/AwardHistoryTable.h"
#include "world/AwardTable.h"

// Deleting and creating awards. Nothing outside the award history table
// refers to an award, so its history records are all that goes with it.

void Database::DeleteAward(Award* award)
{
    if (award == nullptr)
        return;
    AnnounceDelete(award);
    award->DeleteAllHistories(*m_awardHistories);
    m_awards->RemoveRecord(award);
}

Award* Database::CreateAward()
{
    return CreateAndAddRecord(*m_awards, true);
}
