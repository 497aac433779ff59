/*
 * Goes over the finished nations and sets their references to cities, stadiums, people and clubs,
 * so those tables have to be filled first. The languages come last and draw their nations from the
 * same table. An empty table leaves a link null and is no error. A famous player or future regen
 * that cannot be added ends the step with false, while a refused transfer condition is just
 * dropped.
 */
#include "tools/builder/BuildContext.h"
#include "tools/builder/BuildSteps.h"

#include "database/Database.h"
#include "people/PersonTable.h"
#include "world/City.h"
#include "world/CityTable.h"
#include "world/ClubTable.h"
#include "world/FutureRegen.h"
#include "world/FutureRegenArray.h"
#include "world/Language.h"
#include "world/LanguageTable.h"
#include "world/NationTable.h"
#include "world/NationWorldclassPlayer.h"
#include "world/PlayerBuyBackInfo.h"
#include "world/StadiumTable.h"
#include "world/TransferInfoList.h"

namespace {

// The result has the table's own record type, so it goes into a setter without a cast. An empty
// table gives null, since the range 0 to count - 1 would hold no index.
template <class Table> typename Table::RecordType* AnyOf(BuildContext& context, const Table& table)
{
    const int32_t count = static_cast<int32_t>(table.GetCount());
    return count > 0 ? table.GetAt(context.Between(0, count - 1)) : nullptr;
}

// A city of the nation, when it has one.
City* CapitalOf(BuildContext& context, const Nation& nation)
{
    const CityTable& cities = *context.GetDatabase().GetCityTable();
    // Takes the first match in table order, so it is not a random choice among the nation's
    // cities. The table is scanned again for each nation.
    for (uint32_t i = 0; i < cities.GetCount(); ++i) {
        City* city = cities.GetAt(static_cast<int32_t>(i));
        if (city != nullptr && city->GetNation() == &nation)
            return city;
    }
    // Reached when no city belongs to the nation: a city from the whole table stands in, or null
    // when there are no cities.
    return AnyOf(context, cities);
}

bool AddFamousPlayers(BuildContext& context, Nation& nation)
{
    const PersonTable& people = *context.GetDatabase().GetPersonTable();
    // The count is drawn once, in the loop's initializer, and stays 0 when there is nobody to
    // draw.
    for (int32_t i = 0, count = people.GetCount() > 0 ? context.Between(0, 3) : 0; i < count; ++i) {
        NationWorldclassPlayer* famous = nation.AddWorldclassPlayer();
        if (famous == nullptr)
            return false;
        famous->SetPlayer(AnyOf(context, people));
        famous->SetHeight(static_cast<int8_t>(context.Between(1, 3)));
        famous->SetPlayerType(static_cast<int16_t>(context.Between(45, 130)));
    }
    return true;
}

bool AddFutureRegens(BuildContext& context, Nation& nation)
{
    const ClubTable& clubs = *context.GetDatabase().GetClubTable();
    // Each of the two lists has its own 50 percent chance of getting one to three regens.
    for (int list = 0; list < 2; ++list) {
        for (int32_t i = 0, count = context.Chance(50) ? context.Between(1, 3) : 0; i < count; ++i) {
            auto* regen = new FutureRegen;
            regen->SetClub(context.Chance(80) ? AnyOf(context, clubs) : nullptr);
            // The list takes the regen over when Add succeeds; a refused one still belongs to this
            // function.
            if (!nation.EnsureFutureRegens(list).Add(regen)) {
                delete regen;
                return false;
            }
        }
    }
    return true;
}

// A buy-back right of a nation over a person at a club.
void AddTransferCondition(BuildContext& context, Nation& nation)
{
    auto* buyBack = new PlayerBuyBackInfo;
    buyBack->SetCash(context.Between(100000, 5000000));
    buyBack->SetPerson(AnyOf(context, *context.GetDatabase().GetPersonTable()));
    buyBack->SetClub(AnyOf(context, *context.GetDatabase().GetClubTable()));
    if (!nation.EnsureTransferInfo().Add(buyBack))
        delete buyBack;
}

} // namespace

// What the nations refer to among the records made after them: capital,
// the national team's stadium and the nation's own, famous players and
// future regens at clubs.
bool BuildNationLinks(BuildContext& context)
{
    Database& database = context.GetDatabase();
    const NationTable& nations = *database.GetNationTable();
    const StadiumTable& stadiums = *database.GetStadiumTable();
    for (uint32_t i = 0; i < nations.GetCount(); ++i) {
        Nation* nation = nations.GetAt(static_cast<int32_t>(i));
        nation->SetCapitalCity(CapitalOf(context, *nation));
        nation->SetStadium(AnyOf(context, stadiums));
        if (context.Chance(30))
            nation->SetStoredStadium(AnyOf(context, stadiums));
        if (!AddFamousPlayers(context, *nation) || !AddFutureRegens(context, *nation))
            return false;
        if (context.Chance(20))
            AddTransferCondition(context, *nation);
    }
    // Each language is the language of a nation.
    const LanguageTable& languages = *database.GetLanguageTable();
    // The draws are independent, so languages may share a nation and a nation may be drawn by
    // none.
    for (uint32_t i = 0; i < languages.GetCount(); ++i)
        languages.GetAt(static_cast<int32_t>(i))->SetNation(AnyOf(context, nations));
    return true;
}
