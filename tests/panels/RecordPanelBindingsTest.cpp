/*
 * Checks the bound controls of the record panels: a change made in a control must land in the
 * record, mark the database modified and still be there when the record is shown again. A table of
 * cases gives each panel's record type and section and a function that picks two records. One test
 * walks the table, builds each panel, edits the first record through its enabled controls and uses
 * the second only to push the first off the panel. The cases share one Database and their edits
 * stay in it, so the table's order matters.
 */
#include "panels/PanelTestSupport.h"

#include "core/BaseDatabaseTable.h"
#include "core/DatabaseRecord.h"
#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "database/Database.h"
#include "editor/base/DatabaseRecordPanel.h"

#include "people/ActualPerson.h"
#include "people/PersonTable.h"
#include "people/RetiredPerson.h"
#include "world/Award.h"
#include "world/AwardTable.h"
#include "world/City.h"
#include "world/CityTable.h"
#include "world/Club.h"
#include "world/ClubTable.h"
#include "world/Competition.h"
#include "world/CompetitionTable.h"
#include "world/Continent.h"
#include "world/ContinentTable.h"
#include "world/InjuryTable.h"
#include "world/LanguageTable.h"
#include "world/MediaSourceTable.h"
#include "world/NationTable.h"
#include "world/StadiumTable.h"
#include "world/Team.h"
#include "world/TeamTable.h"
#include "world/WeatherTable.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace {

// A panel of the factory table with two records it shows in full.
struct PanelCase
{
    // Used only in the failure trace; the panel itself is found by recordType and section.
    const char* name;
    int recordType;
    uint32_t section;
    // spares keeps records the case makes outside the Database.
    std::function<std::vector<DatabaseRecord*>(const Database&, std::vector<std::unique_ptr<DatabaseRecord>>& spares)>
        records;
    // Controls left to the panel's own tests, where a change of the record
    // changes what another control offers.
    std::set<std::string> ownTests = {};
};

// The first two records of the table that the rule accepts.
std::vector<DatabaseRecord*> FirstTwo(
    const BaseDatabaseTable* table, const std::function<bool(const DatabaseRecord*)>& accept = nullptr)
{
    // May come back with one record or none when the table has too few matches; the test's size
    // check catches that. The records still belong to the table.
    std::vector<DatabaseRecord*> records;
    // The size is tested before accept, so once two records are found the rule is not run on the
    // remaining ones. An empty accept takes whatever comes first.
    for (DatabaseRecord* record : RecordsOf(table))
        if (records.size() < 2 && (!accept || accept(record)))
            records.push_back(record);
    return records;
}

bool IsPlayer(const DatabaseRecord* record)
{
    // The person table can also hold RetiredPerson records, for which this cast may give null; the
    // null test then turns them down instead of reading through the pointer.
    const auto* person = dynamic_cast<const ActualPerson*>(record);
    return person != nullptr && person->IsPlayer(true);
}

// The person type is a template argument rather than a parameter, so that &IsOfType<...> is a
// plain function of one record, the form FirstTwo accepts.
template <uint8_t Type> bool IsOfType(const DatabaseRecord* record)
{
    const auto* person = dynamic_cast<const ActualPerson*>(record);
    return person != nullptr && person->GetPersonType() == Type;
}

// Turns down records without an entry in the current language, for panels whose controls edit such
// an entry. A record of another class is turned down too, not treated as an error.
template <class Record> bool HasCurrentEntry(const DatabaseRecord* record)
{
    const auto* typed = dynamic_cast<const Record*>(record);
    return typed != nullptr && typed->GetCurrentLanguageEntry() != nullptr;
}

// A club that shows every field: names in the current language and a main
// team.
bool IsWholeClub(const DatabaseRecord* record)
{
    const auto* club = dynamic_cast<const Club*>(record);
    return club != nullptr && club->GetMainTeam() != nullptr && club->GetCurrentLanguageEntry() != nullptr;
}

// The club panels differ only in name and section, so they share one selection rule. The second
// lambda parameter is left unnamed because these cases make no spare records.
PanelCase ClubCase(const char* name, uint32_t section)
{
    return { name, vex::RecordType::kClub, section,
        [](const Database& db, auto&) { return FirstTwo(db.GetClubTable(), &IsWholeClub); } };
}

const std::vector<PanelCase>& PanelCases()
{
    namespace Type = vex::RecordType;
    // Built on the first call and kept. The record functions run only when the test reaches their
    // case, so a record changed by an earlier case is judged by its changed state, not by how the
    // database started.
    static const std::vector<PanelCase> cases = {
        { "LanguagePanel", Type::kLanguage, vex::Section::kLanguageDetails,
            [](const Database& db, auto&) { return FirstTwo(db.GetLanguageTable()); } },
        { "CityPanel", Type::kCity, vex::Section::kCityDetails,
            [](const Database& db, auto&) { return FirstTwo(db.GetCityTable(), &HasCurrentEntry<City>); } },
        { "ContinentPanel", Type::kContinent, vex::Section::kContinentDetails,
            [](const Database& db, auto&) { return FirstTwo(db.GetContinentTable(), &HasCurrentEntry<Continent>); } },
        { "WeatherPanel", Type::kWeather, vex::Section::kWeatherDetails,
            [](const Database& db, auto&) { return FirstTwo(db.GetWeatherTable()); } },
        { "AwardDetailsPanel", Type::kAward, vex::Section::kAwardDetails,
            [](const Database& db, auto&) { return FirstTwo(db.GetAwardTable(), &HasCurrentEntry<Award>); } },
        { "AwardRulesPanel", Type::kAward, vex::Section::kAwardRules,
            [](const Database& db, auto&) { return FirstTwo(db.GetAwardTable()); } },
        { "CompetitionDetailsPanel", Type::kCompetition, vex::Section::kCompetitionDetails,
            [](const Database& db, auto&) { return FirstTwo(db.GetCompetitionTable(), &HasCurrentEntry<Competition>); } },
        { "TeamDetailsPanel", Type::kTeam, vex::Section::kTeamDetails,
            [](const Database& db, auto&) {
                return FirstTwo(db.GetTeamTable(), [](const DatabaseRecord* record) {
                    // The unchecked cast relies on the team table holding nothing but Team
                    // objects.
                    const auto* team = static_cast<const Team*>(record);
                    // Wants a team that is not the first team and that has a club to refer to.
                    return team->GetTeamType() != Team::kFirstTeam && team->GetClub() != nullptr;
                });
            } },
        { "PersonDataPanel", Type::kPerson, vex::Section::kPersonData,
            [](const Database& db, auto&) { return FirstTwo(db.GetPersonTable(), &IsOfType<ActualPerson::kNonPlayer>); } },
        { "NonPlayerDataPanel", Type::kPerson, vex::Section::kPersonNonPlayerData,
            [](const Database& db, auto&) {
                return FirstTwo(db.GetPersonTable(), &IsOfType<ActualPerson::kPlayerNonPlayer>);
            } },
        { "OfficialDataPanel", Type::kPerson, vex::Section::kPersonOfficialData,
            [](const Database& db, std::vector<std::unique_ptr<DatabaseRecord>>& spares) {
                // With two officials in the table no spare is made. With none the list stays
                // empty, and the size check in the test fails rather than running on made-up
                // records alone.
                std::vector<DatabaseRecord*> records = FirstTwo(db.GetPersonTable(), &IsOfType<ActualPerson::kOfficial>);
                // A built database may hold a single official: the second
                // one lives outside the Database.
                if (records.size() == 1) {
                    // A spare is enough here because the test sends its edits to the first record;
                    // the second is only displayed in between.
                    auto spare = std::make_unique<ActualPerson>(ActualPerson::kNonPlayer);
                    spare->SetPersonType(ActualPerson::kOfficial);
                    // The raw pointer is taken before the move below, which leaves spare empty.
                    // The record keeps its address when its ownership passes to spares.
                    records.push_back(spare.get());
                    spares.push_back(std::move(spare));
                }
                return records;
            } },
        { "PersonContractPanel", Type::kPerson, vex::Section::kPersonContract,
            [](const Database& db, auto&) { return FirstTwo(db.GetPersonTable(), &IsOfType<ActualPerson::kPlayer>); },
            // A player holds one club job; the links are PersonContractPanelTest's.
            { "ClubJob", "ClubContracted", "LoanClub", "FutureTransferClub", "CoownedBy" } },
        { "NationDetailsPanel", Type::kNation, vex::Section::kNationDetails,
            [](const Database& db, auto&) { return FirstTwo(db.GetNationTable(), &HasCurrentEntry<Nation>); } },
        { "NationInformationPanel", Type::kNation, vex::Section::kNationInformation,
            [](const Database& db, auto&) { return FirstTwo(db.GetNationTable()); } },
        { "NationTacticalAttributesPanel", Type::kNation, vex::Section::kNationTacticalAttributes,
            [](const Database& db, auto&) { return FirstTwo(db.GetNationTable()); } },
        { "StadiumDetailsPanel", Type::kStadium, vex::Section::kStadiumDetails,
            [](const Database& db, auto&) { return FirstTwo(db.GetStadiumTable(), &HasCurrentEntry<Stadium>); } },
        { "InjuryPanel", Type::kInjury, vex::Section::kInjuryDetails,
            [](const Database& db, auto&) { return FirstTwo(db.GetInjuryTable(), &HasCurrentEntry<Injury>); } },
        { "MediaSourcePanel", Type::kMediaSource, vex::Section::kMediaSourceDetails,
            [](const Database& db, auto&) {
                // A source whose scope offers an area, so that every control is editable.
                return FirstTwo(db.GetMediaSourceTable(), [](const DatabaseRecord* record) {
                    const auto* source = dynamic_cast<const MediaSource*>(record);
                    // HasCurrentEntry comes first on purpose: it is false for a null record or
                    // another class, so source is not read unless the cast above succeeded.
                    return HasCurrentEntry<MediaSource>(record) && source->GetScope() != MediaSource::kWorldwideScope
                        && source->GetScope() >= MediaSource::kClubScope
                        && source->GetScope() <= MediaSource::kCompetitionScope;
                });
            } },
        { "PlayerDataPanel", Type::kPerson, vex::Section::kPersonPlayerData,
            [](const Database& db, auto&) { return FirstTwo(db.GetPersonTable(), &IsPlayer); } },
        // Last: its person type changes a player into a non-player.
        { "PersonDetailsPanel", Type::kPerson, vex::Section::kPersonDetails,
            [](const Database& db, auto&) { return FirstTwo(db.GetPersonTable(), &IsPlayer); } },
        { "RetiredPersonDetailsPanel", Type::kPerson, vex::Section::kRetiredPersonDetails,
            [](const Database& db, std::vector<std::unique_ptr<DatabaseRecord>>& spares) {
                // Retired people share the person table with the active ones, so the class of the
                // record decides here, not a person type.
                std::vector<DatabaseRecord*> records = FirstTwo(db.GetPersonTable(),
                    [](const DatabaseRecord* record) { return dynamic_cast<const RetiredPerson*>(record) != nullptr; });
                // A built database may hold a single retired person: the
                // second one lives outside the Database.
                if (records.size() == 1) {
                    auto spare = std::make_unique<RetiredPerson>();
                    spare->SetFirstName(wxS("Spare"));
                    // As with the officials, the pointer goes into the list before ownership moves
                    // to spares, which has to outlive the use of the list.
                    records.push_back(spare.get());
                    spares.push_back(std::move(spare));
                }
                return records;
            } },
        ClubCase("ClubDetailsPanel", vex::Section::kClubDetails),
        ClubCase("ClubStadiumPanel", vex::Section::kClubStadium),
        ClubCase("ClubFinancePanel", vex::Section::kClubFinances),
        ClubCase("ClubCompetitionPanel", vex::Section::kClubCompetitions),
        ClubCase("ClubTacticalAttributesPanel", vex::Section::kClubTacticalAttributes),
        ClubCase("ClubStaffPanel", vex::Section::kClubStaffAndPlayers),
        ClubCase("ClubRecordsPanel", vex::Section::kClubRecords),
    };
    return cases;
}

class RecordPanelBindingsTest : public RecordPanelFixture
{
};

} // namespace

// Every plain binding of the table-built panels that the record enables:
// the user's change reaches the record and marks the database modified,
// and the record shows it when it is shown again after another one.
TEST_F(RecordPanelBindingsTest, EveryChangeIsStoredMarkedAndShownAgain)
{
    // The same Database serves the picked records and the modified flag that the edits are
    // expected to set.
    Database* db = Database::Get();
    for (const PanelCase& c : PanelCases()) {
        SCOPED_TRACE(c.name);
        // Lives for one pass of the loop, so a record made outside the Database stays alive
        // through the showings and comparisons below and is freed before the next case.
        std::vector<std::unique_ptr<DatabaseRecord>> spares;
        const std::vector<DatabaseRecord*> records = c.records(*db, spares);
        // Both indexes are used below. A failed ASSERT leaves the whole test, so the cases after
        // this one do not run.
        ASSERT_EQ(records.size(), 2u);
        DatabaseRecordPanel* panel = MakePanel(c.recordType, c.section);
        ASSERT_NE(panel, nullptr);
        // The record is shown before the controls are gathered, because which controls are enabled
        // can depend on the record.
        panel->SetRecord(records[0]);
        size_t driven = 0;
        for (const FoundControl& found : FindBoundControls(panel)) {
            // Enabled is asked at each control's turn, not once at the start, so a control that an
            // earlier edit switched off is passed over. Controls named in ownTests are skipped
            // here as well.
            if (!IsEditingControl(found.control) || !found.control->IsEnabled() || c.ownTests.count(found.bound.name))
                continue;
            SCOPED_TRACE(found.bound.name);
            // Cleared for every control, so that a flag left by the previous edit cannot pass for
            // this one's.
            db->SetModified(false);
            ASSERT_TRUE(ChangeAsUser(found.control));
            EXPECT_TRUE(db->IsModified()) << "the change did not mark the database modified";
            // Compared as UTF-8 so that a failure prints the texts (a
            // wxString prints as its character codes).
            const std::string changed = ShownValue(found.control).utf8_string();
            // Showing the other record replaces what the panel displays, so going back has to read
            // the first record again. Say a control is set to 7 but its binding writes another
            // field: on return the control shows its own field's old value, and the comparison
            // with 7 fails.
            panel->SetRecord(records[1]);
            panel->SetRecord(records[0]);
            EXPECT_EQ(ShownValue(found.control).utf8_string(), changed)
                << "shown again, the record does not show what was entered: another field took it";
            // Counts controls that went through the full round, not those skipped above.
            ++driven;
        }
        // Without this a panel whose controls were all skipped would pass with nothing checked.
        EXPECT_GT(driven, 0u);
        // Each case builds its own panel, so the finished one is removed before the next is made.
        panel->Destroy();
    }
}
