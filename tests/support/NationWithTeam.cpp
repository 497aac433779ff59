/*
 * Creates a nation and a national team set up for it, links the two and adds each to its table.
 */
#include "support/NationWithTeam.h"

#include "database/Database.h"
#include "world/Nation.h"
#include "world/NationTable.h"
#include "world/NationalTeam.h"
#include "world/TeamTable.h"

#include <gtest/gtest.h>

Nation* AddNationWithTeam(Database& database)
{
    Nation* nation = new Nation;
    // A failed EXPECT marks the test as failed but does not stop, so a nation is still returned.
    EXPECT_TRUE(nation->CreateNew());
    database.GetNationTable()->AddRecord(nation);
    NationalTeam* team = new NationalTeam;
    team->InitForContainer(nation);
    EXPECT_TRUE(nation->AddTeam(team));
    database.GetTeamTable()->AddRecord(team);
    return nation;
}
