#include "panels/clubs/ClubPanelFixture.h"

#include "core/ShortDate.h"
#include "database/Database.h"
#include "editor/base/DBRecordClientData.h"
#include "editor/base/EditorEvents.h"
#include "editor/controls/DateClientData.h"
#include "editor/controls/DatePanel.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/controls/EditorTextCtrl.h"
#include "editor/controls/RecordPicker.h"
#include "gui/GuiTestHelpers.h"
#include "panels/clubs/ClubRecordsPanel.h"
#include "people/Person.h"
#include "people/PersonTable.h"
#include "world/Club.h"
#include "world/ClubRecordTable.h"
#include "world/ClubTable.h"
#include "world/PersonContracts.h"
#include "world/Team.h"

#include <cstring>

namespace {

// Each record holder's picker and name, with the team's getters.
const struct
{
    const char* picker;
    const char* name;
    Person* (Team::*person)() const;
    wxString (Team::*text)() const;
} kHolders[] = {
    { "MostAppsPerson", "MostAppsName", &Team::GetMostAppsPerson, &Team::GetMostAppsName },
    { "MostGoalsPerson", "MostGoalsName", &Team::GetMostGoalsPerson, &Team::GetMostGoalsName },
    { "HighestFeeSpentPerson", "HighestFeeSpentPersonName", &Team::GetHighestFeeSpentPerson,
        &Team::GetHighestFeeSpentPersonName },
    { "HighestFeeReceivedPerson", "HighestFeeReceivedPersonName", &Team::GetHighestFeeReceivedPerson,
        &Team::GetHighestFeeReceivedPersonName },
    { "YoungestPlayer", "YoungestPlayerName", &Team::GetYoungestPlayer, &Team::GetYoungestPlayerName },
    { "OldestPlayer", "OldestPlayerName", &Team::GetOldestPlayer, &Team::GetOldestPlayerName },
};

// The club-record type of a control, from the start of its name.
int8_t RecordTypeOf(const char* control)
{
    const struct
    {
        const char* prefix;
        int8_t type;
    } types[] = { { "MostApps", 1 }, { "MostGoals", 2 }, { "HighestFeeSpent", 5 }, { "HighestFeeReceived", 6 },
        { "HighestAttendance", 7 }, { "RecordWin", 8 }, { "RecordDefeat", 9 }, { "YoungestPlayer", 10 },
        { "OldestPlayer", 11 }, { "LongestWinningRun", 12 }, { "LongestLosingRun", 13 },
        { "LongestUnbeatenRun", 14 }, { "LongestRunWithoutWin", 15 } };
    for (const auto& entry : types)
        if (std::strncmp(control, entry.prefix, std::strlen(entry.prefix)) == 0)
            return entry.type;
    return -1;
}

class ClubRecordsPanelTest : public ClubPanelFixture
{
protected:
    void SetUp() override
    {
        ClubPanelFixture::SetUp();
        m_records = Place(new ClubRecordsPanel(m_panel));
    }

    // A new club of the Database: a main team without records.
    static Club* NewClub()
    {
        Club* club = Database::Get()->CreateClub();
        return club != nullptr && club->GetMainTeam() != nullptr ? club : nullptr;
    }

    // Empties the control as the user does: no record, no text, 0, no date.
    static void Clear(wxWindow* control)
    {
        if (auto* picker = dynamic_cast<RecordPicker*>(control)) {
            picker->SetRecord(nullptr);
            DBRecordClientData data;
            SendControlEvent(picker, RecordPickerChanged, 0, &data);
        } else if (auto* text = dynamic_cast<EditorTextCtrl*>(control)) {
            text->ChangeValue(wxString());
            SendControlEvent(text, EditorTextChanged, wxString());
        } else if (auto* spin = dynamic_cast<EditorSpinCtrl*>(control)) {
            spin->SetValue(0);
            SendControlEvent(spin, EditorSpinChanged, 0);
        } else if (auto* date = dynamic_cast<DatePanel*>(control)) {
            date->SetDate(ShortDate::GetNullDate());
            DateClientData data;
            data.SetDate(ShortDate::GetNullDate());
            SendControlEvent(date, DatePanelChanged, 0, &data);
        }
    }

    static void Pick(RecordPicker* picker, DatabaseRecord* record)
    {
        picker->SetRecord(record);
        DBRecordClientData data;
        data.SetRecord(record);
        SendControlEvent(picker, RecordPickerChanged, 0, &data);
    }

    // Every control shows no record: no holder, no name, no date, 0 where the
    // record can be edited and no number where it cannot; all
    // enabled, or all disabled.
    void ExpectShownEmpty(bool enabled) const
    {
        const std::vector<FoundControl> controls = FindBoundControls(m_records);
        ASSERT_EQ(controls.size(), 49u);
        for (const FoundControl& found : controls) {
            SCOPED_TRACE(found.bound.name);
            ASSERT_NE(found.control, nullptr);
            EXPECT_EQ(found.control->IsEnabled(), enabled);
            if (auto* picker = dynamic_cast<RecordPicker*>(found.control))
                EXPECT_EQ(picker->GetRecord(), nullptr);
            else if (auto* text = dynamic_cast<EditorTextCtrl*>(found.control))
                EXPECT_TRUE(text->GetValue().empty());
            else if (auto* spin = dynamic_cast<EditorSpinCtrl*>(found.control))
                EXPECT_EQ(spin->GetTextValue(), enabled ? wxString("0") : wxString());
            else if (auto* date = dynamic_cast<DatePanel*>(found.control))
                EXPECT_TRUE(date->GetDate().IsNull());
            else
                ADD_FAILURE() << "a control of another class";
        }
    }

    ClubRecordsPanel* m_records = nullptr;
};

} // namespace

// A main team without records shows every picker empty, every name empty,
// every number 0 and every date unset, with the six names open for
// typing, whatever the previous club showed and whatever records the
// club's reserve team holds. Showing changes nothing.
TEST_F(ClubRecordsPanelTest, AMainTeamWithoutRecordsShowsThemEmpty)
{
    Club* builtClub = nullptr;
    for (Club* club : Clubs())
        if (club->GetMainTeam()->GetClubRecordCount() > 0)
            builtClub = club;
    ASSERT_NE(builtClub, nullptr);
    Club* club = NewClub();
    ASSERT_NE(club, nullptr);
    Database* db = Database::Get();
    Team* reserves = db->CreateTeamForClub(club);
    ASSERT_NE(reserves, nullptr);
    reserves->SetMostApps(500);
    reserves->SetYoungestPlayerName(wxS("Kid"));
    const uint32_t tableCount = db->GetClubRecordTable()->GetCount();

    m_records->SetRecord(builtClub);
    db->SetModified(false);
    m_records->SetRecord(club);
    EXPECT_FALSE(db->IsModified());
    EXPECT_EQ(club->GetMainTeam()->GetClubRecordCount(), 0u);
    EXPECT_EQ(db->GetClubRecordTable()->GetCount(), tableCount);
    ExpectShownEmpty(true);
    EXPECT_EQ(reserves->GetMostApps(), 500);
    EXPECT_EQ(reserves->GetYoungestPlayerName(), wxS("Kid"));
}

// Setting any one field of a missing record creates the main team's
// record of that field's type, in the team and in the Database's table;
// emptying the field again drops it from both. Every field, every type (a
// holder picked names the record after the person, and that name, which
// clearing the holder keeps, is emptied too).
TEST_F(ClubRecordsPanelTest, ARecordLivesWhileOneOfItsFieldsIsSet)
{
    Club* club = NewClub();
    ASSERT_NE(club, nullptr);
    Team* team = club->GetMainTeam();
    Database* db = Database::Get();
    const uint32_t tableCount = db->GetClubRecordTable()->GetCount();
    m_records->SetRecord(club);
    for (const FoundControl& found : FindBoundControls(m_records)) {
        SCOPED_TRACE(found.bound.name);
        const int8_t type = RecordTypeOf(found.bound.name);
        ASSERT_GT(type, 0);
        db->SetModified(false);
        ASSERT_TRUE(ChangeAsUser(found.control));
        EXPECT_TRUE(db->IsModified());
        EXPECT_EQ(team->GetClubRecordCount(), 1u);
        EXPECT_NE(team->GetClubRecord(type), nullptr);
        EXPECT_EQ(db->GetClubRecordTable()->GetCount(), tableCount + 1);
        Clear(found.control);
        for (const auto& holder : kHolders)
            if (std::strcmp(holder.picker, found.bound.name) == 0)
                Clear(Find<wxWindow>(m_records, holder.name));
        EXPECT_EQ(team->GetClubRecordCount(), 0u);
        EXPECT_EQ(db->GetClubRecordTable()->GetCount(), tableCount);
    }
}

// A record holder picked as a person disables the holder's name at once,
// which then shows the person's name in place of the one typed; clearing
// the picker opens the name for typing again and keeps the name the user
// sees, stored. A picker that holds no one, cleared, leaves a typed name
// alone and is no edit. Each of the six holders.
TEST_F(ClubRecordsPanelTest, AHolderPickedAsAPersonDisablesTheName)
{
    Club* club = NewClub();
    ASSERT_NE(club, nullptr);
    Team* team = club->GetMainTeam();
    Database* db = Database::Get();
    const std::vector<DatabaseRecord*> people = RecordsOf(db->GetPersonTable());
    ASSERT_FALSE(people.empty());
    auto* person = dynamic_cast<Person*>(people.front());
    const wxString personName = vex::GetPersonFullDisplayName(person);
    ASSERT_FALSE(personName.empty());
    const wxString typed = wxS("Typed Holder");
    m_records->SetRecord(club);
    for (const auto& holder : kHolders) {
        SCOPED_TRACE(holder.picker);
        auto* picker = Find<RecordPicker>(m_records, holder.picker);
        auto* name = Find<EditorTextCtrl>(m_records, holder.name);
        ASSERT_TRUE(picker != nullptr && name != nullptr);
        name->ChangeValue(typed);
        SendControlEvent(name, EditorTextChanged, typed);
        db->SetModified(false);
        Pick(picker, nullptr);
        EXPECT_FALSE(db->IsModified()) << "no holder to clear";
        EXPECT_EQ(name->GetValue(), typed);
        EXPECT_EQ((team->*holder.text)(), typed);

        Pick(picker, person);
        EXPECT_EQ((team->*holder.person)(), person);
        EXPECT_FALSE(name->IsEnabled());
        EXPECT_EQ(name->GetValue(), personName);
        EXPECT_EQ((team->*holder.text)(), personName);
        db->SetModified(false);
        Pick(picker, nullptr);
        EXPECT_TRUE(db->IsModified());
        EXPECT_EQ((team->*holder.person)(), nullptr);
        EXPECT_TRUE(name->IsEnabled());
        EXPECT_EQ(name->GetValue(), personName);
        EXPECT_EQ((team->*holder.text)(), personName);
        Clear(name);
    }
    EXPECT_EQ(team->GetClubRecordCount(), 0u);
}

// A club picked as the opposition stores its main team, which the picker
// then shows under the club's name; picking the same club again writes
// nothing, and clearing the picker stores none.
TEST_F(ClubRecordsPanelTest, AClubPickedStandsForItsMainTeam)
{
    const std::vector<Club*> clubs = Clubs();
    ASSERT_GE(clubs.size(), 2u);
    Club* club = NewClub();
    ASSERT_NE(club, nullptr);
    Team* team = club->GetMainTeam();
    Club* opponent = clubs[1];
    m_records->SetRecord(club);
    auto* picker = Find<RecordPicker>(m_records, "RecordWinOpposition");
    ASSERT_NE(picker, nullptr);
    Database* db = Database::Get();

    db->SetModified(false);
    Pick(picker, opponent);
    EXPECT_TRUE(db->IsModified());
    EXPECT_EQ(team->GetRecordWinOpposition(), opponent->GetMainTeam());
    m_records->SetRecord(clubs[0]);
    m_records->SetRecord(club);
    EXPECT_EQ(picker->GetRecord(), opponent->GetMainTeam());
    wxString teamName;
    wxString clubName;
    opponent->GetMainTeam()->GetName(teamName);
    opponent->GetName(clubName);
    EXPECT_EQ(teamName, clubName);

    db->SetModified(false);
    Pick(picker, opponent);
    EXPECT_FALSE(db->IsModified()) << "the same club again";
    Pick(picker, nullptr);
    EXPECT_TRUE(db->IsModified());
    EXPECT_EQ(team->GetRecordWinOpposition(), nullptr);
    EXPECT_EQ(team->GetClubRecordCount(), 0u);
}

// A club without teams has no records: every control shows none, shown
// first (no date of today) or after a club with records (none of that
// club's), disabled, and a change reaches nothing.
TEST_F(ClubRecordsPanelTest, AClubWithoutTeamsShowsAndEditsNothing)
{
    Club withoutTeams;
    m_records->SetRecord(&withoutTeams);
    ExpectShownEmpty(false);
    Club* withRecords = nullptr;
    for (Club* club : Clubs())
        if (club->GetMainTeam()->GetClubRecordCount() > 0 && !club->GetMainTeam()->GetRecordWinDate().IsNull())
            withRecords = club;
    ASSERT_NE(withRecords, nullptr);
    m_records->SetRecord(withRecords);
    m_records->SetRecord(&withoutTeams);
    ExpectShownEmpty(false);
    TakeScreenshotIfAsked(wxS("club-records-without-teams"));

    Database* db = Database::Get();
    db->SetModified(false);
    for (const FoundControl& found : FindBoundControls(m_records)) {
        SCOPED_TRACE(found.bound.name);
        EXPECT_FALSE(found.control->IsEnabled());
        ChangeAsUser(found.control);
    }
    EXPECT_FALSE(db->IsModified());
}
