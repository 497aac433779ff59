/*
 * Gathers the clubs that panel tests can use without null checks on the main team or the
 * current-language names, leaving out every other record.
 */
#include "panels/clubs/ClubPanelFixture.h"

#include "database/Database.h"
#include "world/Club.h"
#include "world/ClubTable.h"

std::vector<Club*> ClubPanelFixture::Clubs()
{
    std::vector<Club*> clubs;
    for (DatabaseRecord* record : RecordsOf(Database::Get()->GetClubTable()))
        if (auto* club = dynamic_cast<Club*>(record);
            club != nullptr && club->GetMainTeam() != nullptr && club->GetCurrentLanguageEntry() != nullptr)
            clubs.push_back(club);
    return clubs;
}
