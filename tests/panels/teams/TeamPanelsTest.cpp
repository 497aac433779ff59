/*
 * Checks the team details and staff panels against records from the database: what they show, what
 * they write and what they refuse. The static helpers pick suitable teams and persons, find
 * controls by name and send record events, so a test can act in the user's place. A test shows a
 * record through SetRecord, sends an event to a control and reads the team, its club or the
 * modified flag, which has to be cleared before a step whose effect it should show. The records
 * belong to the shared database, so some tests put changed values back.
 */
#include "panels/PanelTestSupport.h"

#include "database/Database.h"
#include "editor/base/DBRecordClientData.h"
#include "editor/base/EditorEvents.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/controls/LanguageDialog.h"
#include "editor/controls/RecordListPanel.h"
#include "editor/controls/RecordPicker.h"
#include "filters/PersonTypeRule.h"
#include "gui/ExpectDialog.h"
#include "gui/GuiTestHelpers.h"
#include "panels/teams/TeamDetailsPanel.h"
#include "panels/teams/TeamStaffPanel.h"
#include "people/ActualPerson.h"
#include "people/PersonTable.h"
#include "world/Club.h"
#include "world/TeamTable.h"

#include <wx/combobox.h>
#include <wx/textctrl.h>

#include <functional>

namespace {

class TeamPanelsTest : public RecordPanelFixture
{
protected:
    // A club's team other than its first, whose club has names in every
    // language.
    static Team* OtherTeam(size_t skip = 0)
    {
        // skip-- stands last in the condition, so it counts down only for teams that pass the
        // other tests. With skip 0 the first such team is returned; with skip 1 the first match
        // compares 1 with 0 and is passed over, and the second is returned.
        for (DatabaseRecord* record : RecordsOf(Database::Get()->GetTeamTable()))
            if (auto* team = static_cast<Team*>(record); team->GetTeamType() != Team::kFirstTeam
                && team->GetClub() != nullptr && team->GetClub()->GetLanguageCount() > 1 && skip-- == 0)
                return team;
        return nullptr;
    }
    // Returns the first team that fits, or null when none does, which the callers assert against
    // before use.
    static Team* FindTeam(const std::function<bool(const Team&)>& rule)
    {
        for (DatabaseRecord* record : RecordsOf(Database::Get()->GetTeamTable()))
            if (rule(*static_cast<Team*>(record)))
                return static_cast<Team*>(record);
        return nullptr;
    }
    // A living person of the type (1 non-player, 2 player) the rule accepts.
    static ActualPerson* PersonOfType(int32_t type, const std::function<bool(const ActualPerson&)>& rule = nullptr)
    {
        const PersonTypeRule kind(type, true);
        // A record that is not an ActualPerson is passed over, and an empty rule accepts whoever
        // matches the type.
        for (DatabaseRecord* record : RecordsOf(Database::Get()->GetPersonTable()))
            if (auto* person = dynamic_cast<ActualPerson*>(record);
                person != nullptr && kind.Matches(person) && (!rule || rule(*person)))
                return person;
        return nullptr;
    }
    template <class T = wxWindow> static T* Named(wxWindow* panel, const char* name)
    {
        return dynamic_cast<T*>(panel->FindWindow(wxXmlResource::GetXRCID(name)));
    }
    // The record travels as client data, and a null record stands for a cleared choice. data is a
    // local, so a handler may use it only during the call.
    static void Report(wxWindow* control, wxEventType type, DatabaseRecord* record)
    {
        DBRecordClientData data;
        data.SetRecord(record);
        SendControlEvent(control, type, 0, &data);
    }
    static bool Listed(wxWindow* panel, const char* list, const DatabaseRecord* record)
    {
        const DBRecordArray& records = Named<RecordListPanel>(panel, list)->GetRecords();
        for (size_t i = 0; i < records.GetCount(); ++i)
            if (records.GetAt(i) == record)
                return true;
        return false;
    }
};

} // namespace

// A club's other team shows its club's attendances and writes them to the
// club; a national team, whose club cannot be found, keeps the previous
// team's values on screen, disabled, and changes nothing.
TEST_F(TeamPanelsTest, ATeamShowsItsClubsAttendancesAndANationalTeamKeepsThePreviousValues)
{
    Database* db = Database::Get();
    Team* team = OtherTeam();
    ASSERT_NE(team, nullptr);
    Club* club = team->GetClub();
    Team* national = FindTeam([](const Team& t) { return t.IsNationalTeam(); });
    ASSERT_NE(national, nullptr);
    auto* panel = Place(new TeamDetailsPanel(m_panel));
    panel->SetRecord(team);
    auto* attendance = Named<EditorSpinCtrl>(panel, "Attendance");
    EXPECT_EQ(attendance->GetValue(), club->GetAttendance());
    EXPECT_EQ(Named<wxTextCtrl>(panel, "Name")->GetValue(), team->GetDisplayName());
    // Kept for the end of the test, because the edit below changes a club in the shared database.
    const int32_t before = club->GetAttendance();
    SendControlEvent(attendance, EditorSpinChanged, 12345);
    EXPECT_EQ(club->GetAttendance(), 12345);

    panel->SetRecord(national);
    EXPECT_EQ(panel->GetRecord(), national);
    EXPECT_EQ(Named<wxTextCtrl>(panel, "Name")->GetValue(), team->GetDisplayName());
    for (const char* name : { "Attendance", "Reputation", "TeamType", "Stadium", "EditName" })
        EXPECT_FALSE(Named(panel, name)->IsThisEnabled()) << name;
    // The events go straight to disabled controls, which a user could not do, so this shows that
    // the handlers themselves write nothing. Neither the previous team's club, still at 12345, nor
    // the national team may take 777.
    db->SetModified(false);
    SendControlEvent(attendance, EditorSpinChanged, 777);
    SendControlEvent(Named(panel, "Reputation"), EditorSpinChanged, 777);
    EXPECT_FALSE(db->IsModified());
    EXPECT_EQ(club->GetAttendance(), 12345);
    EXPECT_NE(national->GetReputation(), 777);
    club->SetAttendance(before);
    panel->Destroy();
}

// The team type list offers the types of a club's other teams: a first
// team's type selects none (not the type of the team shown before);
// clearing the stadium stores none.
TEST_F(TeamPanelsTest, AFirstTeamsTypeSelectsNoneAndAClearedStadiumStoresNone)
{
    Team* team = OtherTeam();
    Team* first = FindTeam([](const Team& t) { return t.GetTeamType() == Team::kFirstTeam && t.FindClub() != nullptr; });
    ASSERT_NE(team, nullptr);
    ASSERT_NE(first, nullptr);
    auto* panel = Place(new TeamDetailsPanel(m_panel));
    // The other team comes first so that the list has a selection, which the first team must then
    // clear.
    panel->SetRecord(team);
    auto* type = Named<wxComboBox>(panel, "TeamType");
    EXPECT_EQ(type->GetCount(), 12u);
    const int shown = type->GetSelection();
    EXPECT_NE(shown, wxNOT_FOUND);
    panel->SetRecord(first);
    EXPECT_EQ(type->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(type->GetValue(), wxString());
    // Selecting none must not write a type back to the record.
    EXPECT_EQ(first->GetTeamType(), Team::kFirstTeam);

    Stadium* stadium = first->GetStadium();
    Report(Named(panel, "Stadium"), RecordPickerChanged, nullptr);
    EXPECT_EQ(first->GetStadium(), nullptr);
    first->SetStadium(stadium);
    panel->Destroy();
}

// The name buttons edit the club's names. Cancel changes nothing at all;
// OK stores the club's names, gives the team its club's current name as
// its own and marks the database.
TEST_F(TeamPanelsTest, TheNameDialogChangesNothingWhenCancelledAndWritesWhenConfirmed)
{
    Database* db = Database::Get();
    // The team has no name of its own yet, so the name it takes from its club on OK is a visible
    // change.
    Team* first = FindTeam([](const Team& t) {
        return t.GetTeamType() == Team::kFirstTeam && t.FindClub() != nullptr && t.GetOwnName().empty();
    });
    ASSERT_NE(first, nullptr);
    Club* club = TeamPanel::ClubOf(*first);
    auto* panel = Place(new TeamDetailsPanel(m_panel));
    panel->SetRecord(first);
    const wxString name = club->GetCurrentLanguageEntry()->GetName();

    db->SetModified(false);
    // wxTEST_DIALOG answers the modal dialog with the lambda's result, so the test does not wait
    // for a user, and it fails if the expected dialog does not appear.
    wxTEST_DIALOG(SendCommand(Named(panel, "EditName"), wxEVT_BUTTON),
        ExpectDialog<LanguageDialog>([](LanguageDialog&) { return wxID_CANCEL; }));
    EXPECT_FALSE(db->IsModified());
    EXPECT_EQ(first->GetOwnName(), wxString());
    EXPECT_EQ(club->GetCurrentLanguageEntry()->GetName(), name);

    wxTEST_DIALOG(SendCommand(Named(panel, "EditName"), wxEVT_BUTTON),
        ExpectDialog<LanguageDialog>([](LanguageDialog& dialog) {
            // Each text field among the dialog's direct children gets the suffix, so the current
            // language's name changes whichever field holds it. ChangeValue sets the text without
            // sending a text event.
            for (wxWindow* child : dialog.GetChildren())
                if (auto* text = dynamic_cast<wxTextCtrl*>(child))
                    text->ChangeValue(text->GetValue() + wxS(" City"));
            return wxID_OK;
        }));
    EXPECT_TRUE(db->IsModified());
    EXPECT_EQ(club->GetCurrentLanguageEntry()->GetName(), name + wxS(" City"));
    EXPECT_EQ(first->GetOwnName(), name + wxS(" City"));
    EXPECT_EQ(Named<wxTextCtrl>(panel, "Name")->GetValue(), name + wxS(" City"));
    panel->Destroy();
}

// The manager picker and the add searches offer only the persons the team
// takes; a person the team refuses, or one it already holds, is no edit,
// and the lists show what the team holds.
TEST_F(TeamPanelsTest, TheStaffChangesThroughTheTeamsOwnOperations)
{
    Database* db = Database::Get();
    Team* team = OtherTeam(1);
    ASSERT_NE(team, nullptr);
    // A person who matched both types could pass both filters below, so each of the two is chosen
    // to match only one. The coach must also be neither a coach nor the manager of this team yet,
    // so that adding and appointing are real edits.
    ActualPerson* player = PersonOfType(2, [](const ActualPerson& p) { return !PersonTypeRule(1, true).Matches(&p); });
    ActualPerson* coach = PersonOfType(1, [team](const ActualPerson& p) {
        return !PersonTypeRule(2, true).Matches(&p) && !team->HasCoach(&p) && team->GetManager() != &p;
    });
    ASSERT_NE(player, nullptr);
    ASSERT_NE(coach, nullptr);
    auto* panel = Place(new TeamStaffPanel(m_panel));
    panel->SetRecord(team);
    auto* manager = Named<RecordPicker>(panel, "Manager");
    EXPECT_FALSE(manager->GetSearch().GetFixedFilter().Matches(player));
    EXPECT_TRUE(manager->GetSearch().GetFixedFilter().Matches(coach));
    EXPECT_FALSE(Named<RecordListPanel>(panel, "Coaches")->GetAddSearch().GetFixedFilter().Matches(player));
    EXPECT_FALSE(Named<RecordListPanel>(panel, "Players")->GetAddSearch().GetFixedFilter().Matches(coach));

    db->SetModified(false);
    // The event goes to the list directly, past its add search, so the refusal tested here is made
    // when the event is handled.
    Report(Named<RecordListPanel>(panel, "Players"), RecordListAdded, coach);
    EXPECT_FALSE(db->IsModified());
    EXPECT_FALSE(Listed(panel, "Players", coach));

    Report(Named<RecordListPanel>(panel, "Coaches"), RecordListAdded, coach);
    EXPECT_TRUE(db->IsModified());
    EXPECT_TRUE(team->HasCoach(coach));
    EXPECT_TRUE(Listed(panel, "Coaches", coach));
    db->SetModified(false);
    Report(Named<RecordListPanel>(panel, "Coaches"), RecordListAdded, coach);
    EXPECT_FALSE(db->IsModified());
    Report(Named<RecordListPanel>(panel, "Coaches"), RecordListRemoved, coach);
    EXPECT_TRUE(db->IsModified());
    EXPECT_FALSE(team->HasCoach(coach));
    EXPECT_FALSE(Listed(panel, "Coaches", coach));

    db->SetModified(false);
    Report(manager, RecordPickerChanged, coach);
    EXPECT_TRUE(db->IsModified());
    EXPECT_EQ(team->GetManager(), coach);
    // The casts give both entries one type, which the braced list needs. The null entry shows that
    // clearing the picker does not remove the manager.
    for (DatabaseRecord* refused : { static_cast<DatabaseRecord*>(player), static_cast<DatabaseRecord*>(nullptr) }) {
        db->SetModified(false);
        // Puts the refused record into the picker, as a user's choice would, so the last check
        // shows that the panel brings the coach back there.
        manager->SetRecord(refused);
        Report(manager, RecordPickerChanged, refused);
        EXPECT_FALSE(db->IsModified());
        EXPECT_EQ(team->GetManager(), coach);
        EXPECT_EQ(manager->GetRecord(), coach);
    }
    panel->Destroy();
}
