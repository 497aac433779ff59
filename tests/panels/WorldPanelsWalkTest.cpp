#include "panels/PanelTestSupport.h"

#include "core/DatabaseRecord.h"
#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "database/Database.h"
#include "editor/base/DatabaseRecordPanel.h"
#include "gui/GuiTestHelpers.h"
#include "world/Award.h"
#include "world/AwardTable.h"
#include "world/ClubTable.h"
#include "world/Competition.h"
#include "world/CompetitionTable.h"
#include "world/NationTable.h"
#include "world/Team.h"
#include "world/TeamContainer.h"
#include "world/TeamTable.h"

#include <functional>
#include <map>
#include <utility>

namespace {

// A section of a kind whose panel this suite walks, with the table the
// kind's records come from, a screenshot's name and the record pictured
// (the first the rule accepts).
struct WalkedSection
{
    const char* name;
    int recordType;
    uint32_t section;
    std::function<BaseDatabaseTable*(const Database&)> table;
    std::function<bool(const DatabaseRecord&)> pictured = [](const DatabaseRecord&) { return true; };
};

// A club or nation with a home and an away kit, or a team of one.
bool WearsTwoKits(const DatabaseRecord& record)
{
    const auto* container = dynamic_cast<const TeamContainer*>(&record);
    if (const auto* team = dynamic_cast<const Team*>(&record))
        container = team->GetContainer();
    return container != nullptr && container->GetKitCount() == 2;
}

bool IsClubTeam(const DatabaseRecord& record)
{
    const auto* team = dynamic_cast<const Team*>(&record);
    return team != nullptr && team->GetClub() != nullptr && team->GetTeamType() != 0;
}

const std::vector<WalkedSection>& WalkedSections()
{
    namespace T = vex::RecordType;
    namespace S = vex::Section;
    const auto awards = [](const Database& db) -> BaseDatabaseTable* { return db.GetAwardTable(); };
    const auto competitions = [](const Database& db) -> BaseDatabaseTable* { return db.GetCompetitionTable(); };
    const auto teams = [](const Database& db) -> BaseDatabaseTable* { return db.GetTeamTable(); };
    static const std::vector<WalkedSection> sections = {
        { "AwardDetailsPanel", T::kAward, S::kAwardDetails, awards },
        { "AwardRulesPanel", T::kAward, S::kAwardRules, awards },
        { "AwardHistoryPanel", T::kAward, S::kAwardHistory, awards,
            [](const DatabaseRecord& record) { return static_cast<const Award&>(record).GetHistoryCount() > 1; } },
        { "CompetitionDetailsPanel", T::kCompetition, S::kCompetitionDetails, competitions },
        { "CompetitionHistoryPanel", T::kCompetition, S::kCompetitionHistory, competitions,
            [](const DatabaseRecord& record) { return static_cast<const Competition&>(record).GetHistoryCount() > 0; } },
        { "CompetitionTeamsPanel", T::kCompetition, S::kCompetitionTeams, competitions },
        // The team table holds national teams too: the team panels keep
        // what they showed for one, the kit panel shows its nation's kits.
        { "TeamDetailsPanel", T::kTeam, S::kTeamDetails, teams, &IsClubTeam },
        { "TeamStaffPanel", T::kTeam, S::kTeamStaffAndPlayers, teams, &IsClubTeam },
        { "TeamKitPanel", T::kTeam, S::kKitsAndColours, teams, &WearsTwoKits },
        { "ClubKitPanel", T::kClub, S::kKitsAndColours, [](const Database& db) { return db.GetClubTable(); },
            &WearsTwoKits },
        { "NationKitPanel", T::kNation, S::kKitsAndColours, [](const Database& db) { return db.GetNationTable(); },
            &WearsTwoKits },
    };
    return sections;
}

class WorldPanelsWalkTest : public RecordPanelFixture
{
};

} // namespace

// Every record of these kinds, shown in each of the sections above in
// turn, changes nothing; each panel is then pictured with a record that
// shows what it holds.
TEST_F(WorldPanelsWalkTest, ShowingEveryRecordInEverySectionLeavesTheDatabaseUnmodified)
{
    Database* db = Database::Get();
    db->SetModified(false);
    for (const WalkedSection& walked : WalkedSections()) {
        SCOPED_TRACE(walked.name);
        DatabaseRecordPanel* panel = MakePanel(walked.recordType, walked.section);
        ASSERT_NE(panel, nullptr);
        const std::vector<DatabaseRecord*> records = RecordsOf(walked.table(*db));
        ASSERT_FALSE(records.empty());
        for (DatabaseRecord* record : records) {
            panel->SetRecord(record);
            FlushEvents();
        }
        DatabaseRecord* pictured = nullptr;
        for (DatabaseRecord* record : records)
            if (pictured == nullptr && walked.pictured(*record))
                pictured = record;
        ASSERT_NE(pictured, nullptr);
        panel->SetRecord(pictured);
        EXPECT_EQ(panel->GetRecord(), pictured);
        TakeScreenshotIfAsked(walked.name);
        EXPECT_FALSE(db->IsModified());
        panel->Destroy();
    }
}
