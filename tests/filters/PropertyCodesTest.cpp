// Every property code a record answers (the list columns show them, the
// range and check rules test them, the search sorts by them) follows its
// own getter, over records whose fields all hold distinct values, so that
// a code answering a neighbouring field fails.
#include "DistinctRecords.h"
#include "PropertyTables.h"

#include "database/Database.h"
#include "people/ActualPerson.h"
#include "people/StageNameTable.h"
#include "world/Award.h"
#include "world/AwardTable.h"
#include "world/City.h"
#include "world/CityTable.h"
#include "world/Club.h"
#include "world/Competition.h"
#include "world/CompetitionTable.h"
#include "world/Continent.h"
#include "world/ContinentTable.h"
#include "world/Injury.h"
#include "world/InjuryTable.h"
#include "world/Language.h"
#include "world/LanguageTable.h"
#include "world/MediaSource.h"
#include "world/MediaSourceTable.h"
#include "world/Nation.h"
#include "world/NationTable.h"
#include "world/RegionTable.h"
#include "world/Stadium.h"
#include "world/StadiumTable.h"
#include "world/Team.h"
#include "world/WeatherTable.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using PropertyCodes = DistinctRecords;

TEST_F(PropertyCodes, OfAPersonFollowTheirGetters)
{
    ActualPerson* person = DistinctPerson();
    ASSERT_NE(person, nullptr);
    ExpectPropertiesFollowGetters(*person, PersonProperties());
}

// The club's division codes are its main team's current and next
// divisions, which the fixture sets apart from the last and the other.
TEST_F(PropertyCodes, OfAClubAndItsTeamFollowTheirGetters)
{
    Team* team = m_club->GetMainTeam();
    ASSERT_NE(team, nullptr);
    const Competition* divisions[] = {team->GetDivision(), team->GetLastDivision(), team->GetNextDivision(),
                                      team->GetOtherDivision()};
    for (size_t i = 0; i < std::size(divisions); ++i) {
        ASSERT_NE(divisions[i], nullptr) << i;
        for (size_t k = i + 1; k < std::size(divisions); ++k)
            ASSERT_NE(divisions[i], divisions[k]) << i << " and " << k;
    }
    // The styles apart from the training and youth ratings.
    for (int style = 0; style < static_cast<int>(TeamContainer::kStyleCount); ++style)
        m_club->SetStyle(static_cast<TeamContainer::Style>(style), static_cast<int8_t>(41 + style));
    ExpectPropertiesFollowGetters(*m_club, ClubProperties());
    ExpectPropertiesFollowGetters(*team, TeamProperties());
}

TEST_F(PropertyCodes, OfTheWorldKindsFollowTheirGetters)
{
    const World world = DistinctWorld();
    ASSERT_FALSE(HasFailure());
    ExpectPropertiesFollowGetters(*world.nation, NationProperties());
    ExpectPropertiesFollowGetters(*world.city, CityProperties());
    ExpectPropertiesFollowGetters(*world.competition, CompetitionProperties());
    ExpectPropertiesFollowGetters(*world.stadium, StadiumProperties());
    ExpectPropertiesFollowGetters(*world.injury, InjuryProperties());
    ExpectPropertiesFollowGetters(*world.source, MediaSourceProperties());
    ExpectPropertiesFollowGetters(*world.language, LanguageProperties());
    ExpectPropertiesFollowGetters(*world.award, AwardProperties());

    const BaseDatabaseTable* const baseKinds[] = {Db().GetContinentTable(), Db().GetWeatherTable(),
                                                  Db().GetStageNameTable(), Db().GetRegionTable()};
    for (const BaseDatabaseTable* table : baseKinds) {
        const DatabaseRecord* record = At<DatabaseRecord>(table, 0);
        ASSERT_NE(record, nullptr);
        ExpectPropertiesFollowGetters(*record, BaseProperties());
    }
}

// A column shows a code of its kind's table; a code no table holds would
// show a field no test pins.
TEST(PropertyColumns, EveryListedCodeIsInItsKindsTable)
{
    const std::vector<ListedColumn> columns = ListedColumns();
    EXPECT_GT(columns.size(), 30u);
    for (const ListedColumn& column : columns) {
        const std::vector<std::string> codes = TableCodesOfListKind(column.kind);
        EXPECT_NE(std::find(codes.begin(), codes.end(), column.code), codes.end())
            << column.kind << " lists the column " << column.code << ", which its table lacks";
    }
}

} // namespace
