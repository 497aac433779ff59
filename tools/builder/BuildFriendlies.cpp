/*
 * Creates friendlies with a home nation, mostly an opponent, a ground and a date, and enters each
 * in the table and with the nations that play. It reads nations, their stadiums and the stadium
 * table, so these must be built earlier.
 */
#include "tools/builder/BuildContext.h"
#include "tools/builder/BuildSteps.h"

#include "core/ShortDate.h"
#include "database/Database.h"
#include "world/InternationalFriendly.h"
#include "world/InternationalFriendlyTable.h"
#include "world/NationTable.h"
#include "world/StadiumTable.h"

// Friendlies between the nations, each at the home nation's stadium or
// another one, listed with both nations as a load lists them. Some are
// still without an opponent, as a newly added one is.
bool BuildFriendlies(BuildContext& context)
{
    Database& database = context.GetDatabase();
    const NationTable& nations = *database.GetNationTable();
    const StadiumTable& stadiums = *database.GetStadiumTable();
    const int32_t nationCount = static_cast<int32_t>(nations.GetCount());
    const int32_t stadiumCount = static_cast<int32_t>(stadiums.GetCount());
    // Without nations there is nobody to play at home, so the count is 0 and the step succeeds
    // without making anything.
    const int32_t count = nationCount > 0 ? context.Scaled(2000, 4) : 0;
    for (int32_t n = 0; n < count; ++n) {
        auto* friendly = new InternationalFriendly;
        if (!friendly->CreateNew()) {
            delete friendly;
            return false;
        }
        Nation* home = nations.GetAt(context.Between(0, nationCount - 1));
        Nation* away = context.Chance(90) ? nations.GetAt(context.Between(0, nationCount - 1)) : nullptr;
        friendly->SetHomeNation(home);
        friendly->SetAwayNation(away);
        // If the home nation has a stadium and the table is not empty, 70% play there, 24% (80% of
        // the other 30%) at a drawn ground, and 6% have none set. A nation without a stadium goes
        // on to the second draw.
        if (context.Chance(70) && home->GetStadium() != nullptr)
            friendly->SetStadium(home->GetStadium());
        else if (stadiumCount > 0 && context.Chance(80))
            friendly->SetStadium(stadiums.GetAt(context.Between(0, stadiumCount - 1)));
        friendly->SetDate(ShortDate(static_cast<int16_t>(context.Between(0, 364)),
                                    static_cast<uint16_t>(context.Between(2007, 2009))));
        database.GetInternationalFriendlyTable()->AddRecord(friendly);
        home->AttachFriendly(friendly);
        if (away != nullptr)
            away->AttachFriendly(friendly);
    }
    return true;
}
