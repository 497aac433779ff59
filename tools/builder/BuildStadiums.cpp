/*
 * Creates the stadiums one by one, each with its sizes, flags, dates, city and names, and then any
 * later capacity changes. One capacity drawn at the start of each turn is the base for the
 * seating, expansion and change figures, which keeps them consistent. Cities have to exist first,
 * or the stadiums are left without one.
 */
#include "tools/builder/BuildContext.h"
#include "tools/builder/BuildSteps.h"
#include "tools/builder/WorldNames.h"

#include "database/Database.h"
#include "world/CityTable.h"
#include "world/Stadium.h"
#include "world/StadiumChange.h"
#include "world/StadiumChangeTable.h"
#include "world/StadiumTable.h"

// Stadiums in the cities, named in every language, some with a stadium
// nearby and dated capacity changes. Their owners come with the clubs.
bool BuildStadiums(BuildContext& context)
{
    Database& database = context.GetDatabase();
    const int32_t cities = static_cast<int32_t>(database.GetCityTable()->GetCount());
    const int32_t count = context.Scaled(5000, 20);
    for (int32_t n = 0; n < count; ++n) {
        Stadium* stadium = database.CreateStadium();
        if (stadium == nullptr)
            return false;
        const uint32_t capacity = static_cast<uint32_t>(context.Between(500, 90000));
        stadium->SetCapacity(capacity);
        // Dividing before multiplying keeps the seats at or below the capacity: 12345 / 10 = 1234,
        // and times 7 that is 8638. Even the top factor of 10 gives only 12340.
        stadium->SetSeatingCapacity(capacity / 10 * static_cast<uint32_t>(context.Between(3, 10)));
        stadium->SetExpansionCapacity(capacity + static_cast<uint32_t>(context.Between(0, 20000)));
        stadium->SetUsedCapacity(capacity);
        stadium->SetPitchLength(static_cast<uint16_t>(context.Between(95, 110)));
        stadium->SetPitchWidth(static_cast<uint16_t>(context.Between(60, 75)));
        stadium->SetDecay(static_cast<uint8_t>(context.Between(0, 10)));
        stadium->SetPitchType(static_cast<uint8_t>(context.Between(1, 2)));
        stadium->SetState(static_cast<uint8_t>(context.Between(1, 5)));
        stadium->SetUsedByNationalTeam(static_cast<uint8_t>(context.Between(0, 4)));
        stadium->SetUsedByNationalU21Team(static_cast<uint8_t>(context.Between(0, 4)));
        stadium->SetExtinct(context.Chance(3));
        stadium->SetCovered(context.Chance(40));
        stadium->SetUndersoilHeating(context.Chance(30));
        stadium->SetBuildDate(ShortDate(static_cast<int16_t>(context.Between(0, 364)),
                                        static_cast<uint16_t>(context.Between(1880, 2007))));
        // Without cities the range would be 0 to -1, so the city is left unset.
        if (cities > 0)
            stadium->SetCity(database.GetCityTable()->GetAt(context.Between(0, cities - 1)));
        // The index stops at n - 1, so in a table that started empty the pick is a stadium from an
        // earlier turn and never this one. The first stadium has none to pick from.
        if (n > 0 && context.Chance(20))
            stadium->SetNearbyStadium(database.GetStadiumTable()->GetAt(context.Between(0, n - 1)));
        const wxString name = worldnames::PlaceName(context) + " Stadium";
        for (size_t i = 0; i < stadium->GetLanguageCount(); ++i)
            stadium->GetLanguageAt(i)->SetName(worldnames::InLanguage(name, i));

        // Changes are dated one year apart from 2008, so three of them fall in 2008, 2009 and
        // 2010, after the latest possible build year of 2007.
        const int32_t changes = context.Chance(25) ? context.Between(1, 3) : 0;
        for (int32_t c = 0; c < changes; ++c) {
            StadiumChange* change = new StadiumChange(stadium);
            // Each change adds to the stadium's base capacity, not to the previous change, so a
            // later one can be smaller.
            change->SetCapacity(capacity + static_cast<uint32_t>(context.Between(1000, 10000)));
            change->SetChangeDate(ShortDate(static_cast<int16_t>(context.Between(0, 364)),
                                            static_cast<uint16_t>(2008 + c)));
            database.GetStadiumChangeTable()->AddRecord(change);
            stadium->AttachChange(change);
        }
    }
    return true;
}
