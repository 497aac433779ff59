/*
 * Plays the user of the club staff panel and checks what reaches the club, its persons and the
 * database's modified flag. A test places the panel, shows a club with SetRecord and then either
 * presses a button inside a named control or sends the control's change event directly. Where a
 * button opens a person search, code in the test answers it in place of a dialog. The modified
 * flag belongs to the one shared database, so it is cleared just before the step it is meant to
 * judge.
 */
#include "panels/clubs/ClubPanelFixture.h"

#include "database/Database.h"
#include "editor/base/DBRecordClientData.h"
#include "editor/base/EditorEvents.h"
#include "editor/controls/RecordListPanel.h"
#include "editor/controls/RecordPicker.h"
#include "editor/search/RecordSearchRunner.h"
#include "filters/SearchData.h"
#include "gui/GuiTestHelpers.h"
#include "panels/clubs/ClubStaffPanel.h"
#include "people/ActualPerson.h"
#include "people/PersonTable.h"
#include "world/Club.h"
#include "world/Team.h"

#include <memory>
#include <set>

namespace {

class ClubStaffPanelTest : public ClubPanelFixture
{
protected:
    // The living persons whose type has every bit of the given one.
    static std::set<DatabaseRecord*> PersonsOfType(uint8_t bits)
    {
        // The mask test accepts further bits: a person of type 3 is in the result for 1 and also
        // for 2, since 3 & 1 is 1 and 3 & 2 is 2. Records that are not an ActualPerson fail the
        // cast and are left out.
        std::set<DatabaseRecord*> persons;
        for (DatabaseRecord* record : RecordsOf(Database::Get()->GetPersonTable()))
            if (auto* person = dynamic_cast<ActualPerson*>(record);
                person != nullptr && (person->GetPersonType() & bits) == bits)
                persons.insert(person);
        return persons;
    }
};

} // namespace

// The two pickers and the five lists search only non-players, except the
// players' list, which searches only players.
TEST_F(ClubStaffPanelTest, EachSearchOffersOnlyThePersonsItsFilterAllows)
{
    auto* panel = Place(new ClubStaffPanel(m_panel));
    panel->SetRecord(Clubs().front());
    std::set<DatabaseRecord*> offered;
    // This has to come before the first button press, because the loop below reads from this set
    // what each search offered.
    NoteOfferedRecords(offered);
    const std::set<DatabaseRecord*> nonPlayers = PersonsOfType(1);
    const std::set<DatabaseRecord*> players = PersonsOfType(2);
    // Without these guards the loop could prove nothing: a search offering nobody would equal an
    // empty set, and two equal sets could not tell the filters apart.
    ASSERT_FALSE(nonPlayers.empty());
    ASSERT_FALSE(players.empty());
    ASSERT_NE(nonPlayers, players);
    const struct
    {
        const char* control;
        const char* button;
        // Refers to one of the two sets above, so both must outlive the table.
        const std::set<DatabaseRecord*>& persons;
    } cases[] = {
        { "Chairman", "SelectRecordButton", nonPlayers },
        { "BoardMembers", "AddButton", nonPlayers },
        { "Manager", "SelectRecordButton", nonPlayers },
        { "Coaches", "AddButton", nonPlayers },
        { "Scouts", "AddButton", nonPlayers },
        { "Physios", "AddButton", nonPlayers },
        { "Players", "AddButton", players },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        wxWindow* control = Find(panel, c.control);
        ASSERT_NE(control, nullptr);
        // Several neighbouring cases expect the same set, so without clearing, a button that
        // started no search would pass on the persons left from the case before.
        offered.clear();
        // The button is looked up inside its own control because the lists share the name
        // AddButton; a lookup from the panel would find just the first of them.
        EXPECT_TRUE(SendCommand(control->FindWindow(wxXmlResource::GetXRCID(c.button)), wxEVT_BUTTON));
        EXPECT_EQ(offered, c.persons);
    }
    panel->Destroy();
}

// A player added through the list joins the club's main team; a manager
// picked becomes the club's, and clearing the picker releases him.
TEST_F(ClubStaffPanelTest, AddedPlayersJoinTheMainTeamAndAClearedManagerGoes)
{
    Club* club = Clubs().front();
    ActualPerson* newcomer = nullptr;
    ActualPerson* coach = nullptr;
    for (DatabaseRecord* record : RecordsOf(Database::Get()->GetPersonTable()))
        if (auto* person = dynamic_cast<ActualPerson*>(record); person != nullptr && person->GetContractedClub() != club) {
            // The type must match exactly here, so a person with both bits set is taken for
            // neither part. Later matches replace earlier ones, and persons without a club qualify
            // too.
            if (person->GetPersonType() == 2)
                newcomer = person;
            else if (person->GetPersonType() == 1)
                coach = person;
        }
    ASSERT_TRUE(newcomer != nullptr && coach != nullptr);
    auto* panel = Place(new ClubStaffPanel(m_panel));
    panel->SetRecord(club);
    // Returning true with a selected record stands for a confirmed search.
    SetRecordSearchRunner([newcomer](wxWindow*, SearchData& search) {
        search.SetSelectedRecord(newcomer);
        return true;
    });
    Database* db = Database::Get();
    // Cleared after the panel has loaded the club, so that the flag speaks for the addition alone.
    db->SetModified(false);
    EXPECT_TRUE(SendCommand(Find(panel, "Players")->FindWindow(wxXmlResource::GetXRCID("AddButton")), wxEVT_BUTTON));
    EXPECT_TRUE(db->IsModified());
    // Both directions of the link are checked: the team the person is contracted to, and the
    // players the team holds.
    EXPECT_EQ(newcomer->GetContractedTeam(), club->GetMainTeam());
    EXPECT_TRUE(club->GetMainTeam()->HasPlayer(newcomer));

    // The picker's change event carries the person as client data, so this path needs no search.
    DBRecordClientData picked;
    picked.SetRecord(coach);
    EXPECT_TRUE(SendControlEvent(Find(panel, "Manager"), RecordPickerChanged, 0, &picked));
    EXPECT_EQ(club->GetManager(), coach);
    // No record is set on this data, which is how the event reports an emptied picker.
    DBRecordClientData cleared;
    EXPECT_TRUE(SendControlEvent(Find(panel, "Manager"), RecordPickerChanged, 0, &cleared));
    EXPECT_EQ(club->GetManager(), nullptr);
    // Clearing must end the contract as well as empty the manager's post.
    EXPECT_NE(coach->GetContractedClub(), club);
    panel->Destroy();
}

// Only a change of the club's staff is an edit: a person added again to
// the place the person holds, or one the club refuses (a player as a
// scout), changes nothing and marks nothing, and the list shows what the
// club holds. A club without teams takes no one: every list and picker
// then stays empty, and no person changes.
TEST_F(ClubStaffPanelTest, ARefusedOrRepeatedAdditionIsNoEdit)
{
    Club* club = Clubs().front();
    ActualPerson* newcomer = nullptr;
    ActualPerson* player = nullptr;
    for (DatabaseRecord* record : RecordsOf(Database::Get()->GetPersonTable()))
        if (auto* person = dynamic_cast<ActualPerson*>(record); person != nullptr && person->GetContractedClub() != club) {
            if (person->GetPersonType() == 1)
                newcomer = person;
            else if (person->GetPersonType() == 2)
                player = person;
        }
    ASSERT_TRUE(newcomer != nullptr && player != nullptr);
    auto* panel = Place(new ClubStaffPanel(m_panel));
    panel->SetRecord(club);
    Database* db = Database::Get();
    // Sends the control's event without its button or search, so that even a person the search
    // filter would hold back, such as a player for the scouts, reaches the panel's own handling.
    auto report = [panel](const char* control, wxEventType type, DatabaseRecord* person) {
        DBRecordClientData data;
        data.SetRecord(person);
        SendControlEvent(Find(panel, control), type, 0, &data);
    };

    db->SetModified(false);
    report("Scouts", RecordListAdded, newcomer);
    EXPECT_TRUE(db->IsModified());
    ASSERT_TRUE(club->HasScout(newcomer));
    // The first addition has set the flag, so it is cleared again to judge the repeated one by
    // itself.
    db->SetModified(false);
    report("Scouts", RecordListAdded, newcomer);
    EXPECT_FALSE(db->IsModified()) << "a scout added as a scout again";
    // Kept for comparison, as a refused player must stay with the team held before.
    const Team* playerTeam = player->GetContractedTeam();
    report("Scouts", RecordListAdded, player);
    EXPECT_FALSE(db->IsModified()) << "a player as a scout";
    EXPECT_EQ(player->GetContractedTeam(), playerTeam);
    EXPECT_EQ(Find<RecordListPanel>(panel, "Scouts")->GetRecords().Index(player), wxNOT_FOUND);
    // Whatever the club holds as manager is reported back, so this is a repeat even when there is
    // none.
    report("Manager", RecordPickerChanged, club->GetManager());
    EXPECT_FALSE(db->IsModified()) << "the manager picked again";

    // The panel shows this club until the end of the test, so the club must stay alive until the
    // panel is destroyed.
    auto teamless = std::make_unique<Club>();
    panel->SetRecord(teamless.get());
    db->SetModified(false);
    // By now the newcomer is a scout of the first club; job and club are compared at the end to
    // show that the teamless club took nothing over.
    const uint8_t job = newcomer->GetClubJob();
    const struct
    {
        const char* list;
        ActualPerson* person;
    } additions[] = { { "BoardMembers", newcomer }, { "Coaches", newcomer }, { "Scouts", newcomer },
        { "Physios", newcomer }, { "Players", player } };
    for (const auto& addition : additions) {
        SCOPED_TRACE(addition.list);
        SetRecordSearchRunner([&addition](wxWindow*, SearchData& search) {
            search.SetSelectedRecord(addition.person);
            return true;
        });
        auto* list = Find<RecordListPanel>(panel, addition.list);
        // Pressing the real button runs the list's own handling too, so the count of 0 below
        // covers a row the list might have added itself.
        EXPECT_TRUE(SendCommand(list->FindWindow(wxXmlResource::GetXRCID("AddButton")), wxEVT_BUTTON));
        EXPECT_FALSE(db->IsModified());
        EXPECT_EQ(list->GetRecords().GetCount(), 0u);
    }
    for (const char* picker : { "Chairman", "Manager" }) {
        SCOPED_TRACE(picker);
        // The picker is filled first, as after a real choice. Finding it empty afterwards then
        // shows that the panel took the refused person out.
        Find<RecordPicker>(panel, picker)->SetRecord(newcomer);
        report(picker, RecordPickerChanged, newcomer);
        EXPECT_FALSE(db->IsModified());
        EXPECT_EQ(Find<RecordPicker>(panel, picker)->GetRecord(), nullptr);
    }
    EXPECT_EQ(newcomer->GetClubJob(), job);
    EXPECT_EQ(newcomer->GetContractedClub(), club);
    EXPECT_EQ(player->GetContractedTeam(), playerTeam);
    panel->Destroy();
}
