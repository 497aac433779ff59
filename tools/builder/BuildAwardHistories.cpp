/*
 * Gives each award up to four past years of winners, drawn at random from the people and clubs
 * already in the database. For each year a history is made for its award, filled by PlaceWinners,
 * then added to the history table and attached to the award.
 */
#include "tools/builder/BuildContext.h"
#include "tools/builder/BuildSteps.h"

#include "database/Database.h"
#include "people/PersonTable.h"
#include "world/Award.h"
#include "world/AwardHistory.h"
#include "world/AwardHistoryTable.h"
#include "world/AwardTable.h"
#include "world/ClubTable.h"

namespace {

// Picks a random record, or gives null for an empty table, where count - 1 would be no valid
// index.
template <class Table> typename Table::RecordType* AnyOf(BuildContext& context, const Table& table)
{
    const int32_t count = static_cast<int32_t>(table.GetCount());
    return count > 0 ? table.GetAt(context.Between(0, count - 1)) : nullptr;
}

// One year's winners: people with their clubs, or only a kept name for a
// winner the database no longer holds.
void PlaceWinners(BuildContext& context, AwardHistory& history)
{
    Database& database = context.GetDatabase();
    for (int place = 0; place < 3; ++place) {
        if (context.Chance(80))
            history.SetPlaced(place, AnyOf(context, *database.GetPersonTable()));
        // This covers places still without a person. When people exist, about 80 in 100 places get
        // one, 10 a kept name and 10 neither.
        if (history.GetPlaced(place) == nullptr && context.Chance(50))
            history.SetPlacedName(place, wxString::Format("Former Winner %d", context.Between(1, 999)));
        history.SetPlacedInfo(place, static_cast<int16_t>(context.Between(-1, 400)));
        if (context.Chance(70))
            history.SetPlacedClub(place, AnyOf(context, *database.GetClubTable()));
    }
}

} // namespace

// Past winners of the awards, which need the people and the clubs.
bool BuildAwardHistories(BuildContext& context)
{
    Database& database = context.GetDatabase();
    const AwardTable& awards = *database.GetAwardTable();
    for (uint32_t i = 0; i < awards.GetCount(); ++i) {
        Award* award = awards.GetAt(static_cast<int32_t>(i));
        // The number of years is drawn once, when the loop starts; zero leaves the award without
        // histories.
        for (int32_t year = 0, years = context.Between(0, 4); year < years; ++year) {
            auto* history = new AwardHistory(award);
            // Years run upwards and end at 2006: with years at 4 they are 2003 to 2006.
            history->SetYear(static_cast<uint16_t>(2007 - years + year));
            PlaceWinners(context, *history);
            database.GetAwardHistoryTable()->AddRecord(history);
            award->AttachHistory(history);
        }
    }
    return true;
}
