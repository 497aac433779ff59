/*
 * Gives eight list types their pools and destructors in one place. The destructors are defaulted
 * here, after the headers of the element types, because a list that deletes its elements needs
 * their full definition: deleting through an incomplete type would not run the element's
 * destructor. When a list type is added, include its element's header here as well.
 */
#include "people/MonthlyInstallments.h"
#include "people/Person.h"
#include "world/AveragePoints.h"
#include "world/AveragePointsArray.h"
#include "world/ClubDebt.h"
#include "world/ClubDebtArray.h"
#include "world/ClubHistory.h"
#include "world/ClubHistoryArray.h"
#include "world/ClubRecord.h"
#include "world/ClubRecordArray.h"
#include "world/InstallmentsArray.h"
#include "world/PersonArray.h"
#include "world/PlayerArray.h"
#include "world/Team.h"
#include "world/TeamArray.h"

// The pools of the record lists that teams, clubs and nations hold.

VEX_IMPLEMENT_POOLED(PersonArray, 1024)
VEX_IMPLEMENT_POOLED(PlayerArray, 1024)
VEX_IMPLEMENT_POOLED(TeamArray, 1024)
VEX_IMPLEMENT_POOLED(ClubDebtArray, 1024)
VEX_IMPLEMENT_POOLED(ClubHistoryArray, 1024)
VEX_IMPLEMENT_POOLED(AveragePointsArray, 50)
VEX_IMPLEMENT_POOLED(ClubRecordArray, 1024)
VEX_IMPLEMENT_POOLED(InstallmentsArray, 10)

PersonArray::~PersonArray() = default;
PlayerArray::~PlayerArray() = default;
TeamArray::~TeamArray() = default;
ClubDebtArray::~ClubDebtArray() = default;
ClubHistoryArray::~ClubHistoryArray() = default;
AveragePointsArray::~AveragePointsArray() = default;
ClubRecordArray::~ClubRecordArray() = default;
InstallmentsArray::~InstallmentsArray() = default;
