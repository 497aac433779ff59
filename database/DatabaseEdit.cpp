#include "database/Database.h"

#include "people/Person.h"
#include "world/Award.h"
#include "world/City.h"
#include "world/Club.h"
#include "world/Injury.h"
#include "world/MediaSource.h"
#include "world/MediaSourceTable.h"
#include "world/Stadium.h"
#include "world/Team.h"
#include "world/Weather.h"

// Deleting records with everything that refers to them, and creating new ones.

// Each kind's cascade; a record of a kind without one (nations, national
// teams, competitions, ...) is never deleted.
void Database::DeleteRecord(DatabaseRecord* record)
{
    if (record == nullptr)
        return;
    switch (record->GetRecordType()) {
    case 3:
        DeletePerson(dynamic_cast<Person*>(record));
        break;
    case 4:
        DeleteClub(dynamic_cast<Club*>(record));
        break;
    case 5:
        DeleteTeam(dynamic_cast<Team*>(record));
        break;
    case 9:
        DeleteCity(dynamic_cast<City*>(record));
        break;
    case 11:
        DeleteStadium(dynamic_cast<Stadium*>(record));
        break;
    case 12:
        DeleteWeather(dynamic_cast<Weather*>(record));
        break;
    case 13:
        DeleteInjury(dynamic_cast<Injury*>(record));
        break;
    case 14:
        if (MediaSource* source = dynamic_cast<MediaSource*>(record)) {
            AnnounceDelete(source);
            m_mediaSources->RemoveRecord(source);
        }
        break;
    case 16:
        DeleteAward(dynamic_cast<Award*>(record));
        break;
    default:
        break;
    }
}
