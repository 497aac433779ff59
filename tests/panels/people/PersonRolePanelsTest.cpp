/*
 * Tests the panels for non-player, official and general person data by showing a person, sending
 * control events as a user's edits would, and reading the person's records back. Some of those
 * records exist only while they hold something: the confidence record and the job preferences come
 * with a value other than 0 and go with the last one. The competitions an Add button would get
 * from the search dialog come from a prepared queue instead. The tests also check that an edit
 * meant for one row, list or part leaves its neighbours alone.
 */
#include "panels/people/PersonPanelFixture.h"

#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "editor/base/TemplateClientData.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/search/RecordSearchRunner.h"
#include "filters/SearchData.h"
#include "people/JobPreferences.h"
#include "people/NonPlayer.h"
#include "people/Official.h"
#include "people/PersonLanguageLink.h"
#include "people/Player.h"
#include "world/ClubTable.h"
#include "world/Competition.h"
#include "world/CompetitionTable.h"
#include "world/Language.h"
#include "world/LanguageTable.h"
#include "world/Team.h"

#include <wx/combobox.h>
#include <wx/notebook.h>

namespace {

using P = ActualPerson;

class PersonRolePanelsTest : public PersonPanelFixture
{
protected:
    // at(0) throws if there is no club, and the cast relies on the club table holding Club
    // records.
    static Team* AnyClubTeam() { return static_cast<Club*>(RecordsOf(Database::Get()->GetClubTable()).at(0))->GetMainTeam(); }
    // The user changes the spin control to value.
    static bool Spin(wxWindow* panel, const char* name, int value)
    {
        // A missing control answers false, so the caller's expectation reports the name instead of
        // the test reading through null.
        auto* spin = Named<EditorSpinCtrl>(panel, name);
        if (spin == nullptr)
            return false;
        spin->SetValue(value);
        return SendControlEvent(spin, EditorSpinChanged, value);
    }
    // The user chooses the item of the drop-down holding code.
    static bool Choose(wxComboBox* box, uint8_t code)
    {
        // Items are found by the code in their client data and not by position, so the order of
        // the list does not matter. False can also mean that no item holds the code, in which case
        // nothing is sent.
        for (unsigned i = 0; i < box->GetCount(); ++i)
            if (const uint8_t* item = TemplateClientData<uint8_t>::Find(box->GetClientObject(i)); item && *item == code) {
                box->SetSelection(static_cast<int>(i));
                return SendCommand(box, wxEVT_COMBOBOX, static_cast<int>(i));
            }
        return false;
    }
    // The competitions the search dialog picks, one per Add.
    static void PickInSearches(std::vector<DatabaseRecord*> picks)
    {
        // The runner is called after this function has returned, so it shares ownership of the
        // queue; copies of the runner draw from the same one.
        auto queue = std::make_shared<std::vector<DatabaseRecord*>>(std::move(picks));
        SetRecordSearchRunner([queue](wxWindow*, SearchData& search) {
            // With no pick left the runner answers false and leaves the search untouched.
            if (queue->empty())
                return false;
            search.SetSelectedRecord(queue->front());
            queue->erase(queue->begin());
            return true;
        });
    }
};

// Gives the list as it is at the moment of the call, so it has to be called again after an edit.
std::vector<Competition*> Listed(const Official& official, bool referee)
{
    DBRecordArray records;
    if (referee)
        official.GetRefereeCompetitions(records);
    else
        official.GetAssistantCompetitions(records);
    return ItemsOf<Competition>(records);
}

} // namespace

// The board and the fans judge only a manager (also a playing one) or a
// chairman of a club team: only then is the confidence tab enabled.
TEST_F(PersonRolePanelsTest, TheConfidenceTabIsForAClubsManagerOrChairman)
{
    struct Case
    {
        uint8_t type;
        uint8_t job;
        bool atClub;
        bool enabled;
    };
    // The last row repeats the first without the club, so the club alone makes the difference
    // there; the fourth keeps the club, and job 2 alone disables the tab.
    const Case cases[] = {
        { P::kNonPlayer, 16, true, true },
        { P::kPlayerNonPlayer, 17, true, true },
        { P::kNonPlayer, 4, true, true },
        { P::kNonPlayer, 2, true, false },
        { P::kNonPlayer, 16, false, false },
    };
    DatabaseRecordPanel* panel = MakePanel(vex::RecordType::kPerson, vex::Section::kPersonNonPlayerData);
    ASSERT_NE(panel, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(wxString::Format("type %d job %d", c.type, c.job).ToStdString());
        P* person = FirstWith(OfType(c.type));
        ASSERT_NE(person, nullptr);
        // Rows of one type find the same person, still carrying the job of the row before, so team
        // and job are written anew each time.
        person->SetContractedTeam(AnyClubTeam());
        person->SetClubJob(c.job);
        ASSERT_EQ(person->GetClubJob(), c.job);
        // The team is taken away only after the job has been set and read back, and before the
        // panel sees the person.
        if (!c.atClub)
            person->SetContractedTeam(nullptr);
        panel->SetRecord(person);
        EXPECT_EQ(Named(panel, "ConfidenceTab")->IsThisEnabled(), c.enabled);
        // Tactics has to stay enabled in every row: the tab is switched, not the whole panel.
        EXPECT_TRUE(Named(panel, "Tactics")->IsThisEnabled());
    }
}

// The confidences create the person's confidence record with the first
// value that is not 0 and remove it when both are 0 again.
TEST_F(PersonRolePanelsTest, ConfidencesComeAndGoWithTheirValues)
{
    DatabaseRecordPanel* panel = MakePanel(vex::RecordType::kPerson, vex::Section::kPersonNonPlayerData);
    ASSERT_NE(panel, nullptr);
    P* manager = FirstWith(OfType(P::kNonPlayer));
    ASSERT_NE(manager, nullptr);
    manager->SetContractedTeam(AnyClubTeam());
    manager->SetClubJob(16);
    // Both values are brought to 0 first, which also removes a confidence record the person may
    // have had, so the edits below start from none.
    manager->SetBoardConfidence(0);
    manager->SetFanConfidence(0);
    panel->SetRecord(manager);
    EXPECT_EQ(manager->GetConfidence(), nullptr);

    Database::Get()->SetModified(false);
    EXPECT_TRUE(Spin(panel, "BoardConfidence", 40));
    EXPECT_TRUE(Spin(panel, "FanConfidence", 75));
    EXPECT_TRUE(Database::Get()->IsModified());
    ASSERT_NE(manager->GetConfidence(), nullptr);
    EXPECT_EQ(manager->GetBoardConfidence(), 40);
    EXPECT_EQ(manager->GetFanConfidence(), 75);
    Named<wxNotebook>(panel, "NonPlayerDataNotebook")->SetSelection(2);
    TakeScreenshotIfAsked("NonPlayerDataPanelConfidence");

    // One 0 is not enough: the 75 of the fans still needs the record, so it goes with the second 0
    // and not with the first.
    EXPECT_TRUE(Spin(panel, "BoardConfidence", 0));
    EXPECT_NE(manager->GetConfidence(), nullptr);
    EXPECT_TRUE(Spin(panel, "FanConfidence", 0));
    EXPECT_EQ(manager->GetConfidence(), nullptr);
    // Shows the person again with no confidence record behind the two controls, which must then
    // read 0.
    panel->SetRecord(manager);
    EXPECT_EQ(Named<EditorSpinCtrl>(panel, "BoardConfidence")->GetValue(), 0);
    EXPECT_EQ(Named<EditorSpinCtrl>(panel, "FanConfidence")->GetValue(), 0);
    Named<wxNotebook>(panel, "NonPlayerDataNotebook")->SetSelection(0);
}

// Choosing the stored formation changes nothing; another is stored. A code
// without a label leaves the box on its previous choice. The staff marking
// is the non-player's, not the player's of a person who is both.
TEST_F(PersonRolePanelsTest, FormationsAndStaffAttributes)
{
    DatabaseRecordPanel* panel = MakePanel(vex::RecordType::kPerson, vex::Section::kPersonNonPlayerData);
    ASSERT_NE(panel, nullptr);
    P* both = FirstWith(OfType(P::kPlayerNonPlayer));
    ASSERT_NE(both, nullptr);
    NonPlayer* staff = both->GetNonPlayer();
    // The formation is stored before the person is shown, so the box starts on code 3 and the
    // first choice below repeats it.
    staff->SetPreferredFormation(3);
    panel->SetRecord(both);
    auto* preferred = Named<wxComboBox>(panel, "PreferredFormation");
    ASSERT_NE(preferred, nullptr);
    EXPECT_EQ(preferred->GetCount(), 31u);
    EXPECT_EQ(preferred->GetString(0), wxS("<Not Set>"));

    Database* db = Database::Get();
    db->SetModified(false);
    // Choose sends the event even for the item already selected, so this checks that an equal
    // value leaves the flag clear.
    EXPECT_TRUE(Choose(preferred, 3));
    EXPECT_FALSE(db->IsModified());
    EXPECT_TRUE(Choose(preferred, 7));
    EXPECT_TRUE(db->IsModified());
    EXPECT_EQ(staff->GetPreferredFormation(), 7);

    // Code 31 is written straight to the record, and no item stands for it. Once the person is
    // shown again the box has no selection at all, not the 7 chosen before. The record gets its 7
    // back afterwards.
    staff->SetPreferredFormation(31);
    panel->SetRecord(both);
    EXPECT_EQ(preferred->GetSelection(), wxNOT_FOUND);
    staff->SetPreferredFormation(7);

    // A person who is both has two markings. The player's is kept here to show that the panel's
    // control writes only the other.
    const int8_t playerMarking = both->GetPlayer()->GetMarking();
    // Takes 10 if 9 is stored and 9 otherwise, so the edit is a real change in either case.
    const int marking = staff->GetMarking() == 9 ? 10 : 9;
    EXPECT_TRUE(Spin(panel, "NonPlayerMarking", marking));
    EXPECT_EQ(staff->GetMarking(), marking);
    EXPECT_EQ(both->GetPlayer()->GetMarking(), playerMarking);
    TakeScreenshotIfAsked("NonPlayerDataPanel");
    Named<wxNotebook>(panel, "NonPlayerDataNotebook")->SetSelection(1);
    TakeScreenshotIfAsked("NonPlayerDataPanelAttributes");
    Named<wxNotebook>(panel, "NonPlayerDataNotebook")->SetSelection(0);
}

// An official's competition lists: a competition picked with Add joins the
// list it was added to, once; a removed one leaves it. A person who is no
// official edits nothing through the panel.
TEST_F(PersonRolePanelsTest, AnOfficialsCompetitionListsAreEdited)
{
    DatabaseRecordPanel* panel = MakePanel(vex::RecordType::kPerson, vex::Section::kPersonOfficialData);
    ASSERT_NE(panel, nullptr);
    P* person = FirstWith(OfType(P::kOfficial));
    ASSERT_NE(person, nullptr);
    Official* official = person->GetOfficial();
    const std::vector<DatabaseRecord*> competitions = RecordsOf(Database::Get()->GetCompetitionTable());
    ASSERT_GE(competitions.size(), 2u);
    auto* first = static_cast<Competition*>(competitions[0]);
    auto* second = static_cast<Competition*>(competitions[1]);
    // Both picks leave the referee list so that their counts below start from 0. The first also
    // leaves the assistants' list, whose size is taken only after that.
    official->RemoveRefereeCompetition(first);
    official->RemoveRefereeCompetition(second);
    official->RemoveAssistantCompetition(first);
    panel->SetRecord(person);
    const size_t assisted = Listed(*official, false).size();

    Database* db = Database::Get();
    db->SetModified(false);
    // Both lists have an AddButton with the same id, so the search for the button starts at the
    // list and not at the panel.
    wxWindow* referee = Named(panel, "RefereeCompetitions");
    // The first competition is offered twice: three presses give two new entries, and the repeated
    // one is still taken as a command.
    PickInSearches({ first, first, second });
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(SendCommand(referee->FindWindow(XRCID("AddButton")), wxEVT_BUTTON));
    EXPECT_TRUE(db->IsModified());
    std::vector<Competition*> listed = Listed(*official, true);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), first), 1);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), second), 1);
    EXPECT_EQ(Listed(*official, false).size(), assisted);

    // The same competition is in the referee list by now and still joins the assistants: the bar
    // on duplicates holds within one list, not across both.
    PickInSearches({ first });
    EXPECT_TRUE(SendCommand(Named(panel, "AssistantCompetitions")->FindWindow(XRCID("AddButton")), wxEVT_BUTTON));
    EXPECT_EQ(Listed(*official, false).size(), assisted + 1);

    DBRecordClientData removed;
    removed.SetRecord(first);
    EXPECT_TRUE(SendControlEvent(referee, RecordListRemoved, 0, &removed));
    // The earlier vector is a copy from before the removal, so the list is fetched anew. This copy
    // is compared again at the end of the test.
    listed = Listed(*official, true);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), first), 0);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), second), 1);
    panel->SetRecord(person);
    TakeScreenshotIfAsked("OfficialDataPanel");

    P* player = FirstWith(OfType(P::kPlayer));
    panel->SetRecord(player);
    EXPECT_FALSE(Named(panel, "OfficialRefereeing")->IsThisEnabled());
    db->SetModified(false);
    const int8_t refereeing = official->GetRefereeing();
    // The official's record belongs to the person shown before. The event carries 6 if 5 is stored
    // and 5 otherwise, so a write that reached it would be seen.
    EXPECT_TRUE(SendControlEvent(Named(panel, "OfficialRefereeing"), EditorSpinChanged, refereeing == 5 ? 6 : 5));
    // The second competition is still in the list, so a removal that reached the official would be
    // seen as well.
    removed.SetRecord(second);
    EXPECT_TRUE(SendControlEvent(referee, RecordListRemoved, 0, &removed));
    EXPECT_EQ(official->GetRefereeing(), refereeing);
    EXPECT_EQ(Listed(*official, true), listed);
    EXPECT_FALSE(db->IsModified());
}

// The language grid: Add gives a row without a language and proficiency 0;
// a pick in one row changes that row's link alone, though every row's
// picker has the same id; deleting ticked rows 0 and 2 of three leaves the
// former row 1 as row 0.
TEST_F(PersonRolePanelsTest, LanguageLinksAreAddedPickedAndDeleted)
{
    DatabaseRecordPanel* panel = MakePanel(vex::RecordType::kPerson, vex::Section::kPersonData);
    ASSERT_NE(panel, nullptr);
    P* person = FirstWith([](const P& p) { return !p.IsOfficial(); });
    ASSERT_NE(person, nullptr);
    // Starts from no links, so the three added below have the indexes 0 to 2.
    person->DeleteAllLanguages();
    panel->SetRecord(person);
    wxWindow* grid = Named(panel, "LanguagesScrolledWindow");
    EXPECT_EQ(Named(panel, "LanguageSelected0"), nullptr);

    Database* db = Database::Get();
    db->SetModified(false);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(SendCommand(Named(panel, "AddLanguage"), wxEVT_BUTTON));
    EXPECT_TRUE(db->IsModified());
    ASSERT_EQ(person->GetLanguageCount(), 3u);
    EXPECT_EQ(person->GetLanguageAt(2)->GetLanguage(), nullptr);
    EXPECT_EQ(person->GetLanguageAt(2)->GetProficiency(), 0);

    // The row of each link: its picker and its proficiency.
    auto cellOf = [grid](const char* column, PersonLanguageLink* link) -> wxWindow* {
        // The id narrows the children down to one column and the link in the client object to one
        // row; the answer is null if there is no such cell.
        for (wxWindow* child : grid->GetChildren())
            if (child->GetId() == XRCID(column))
                if (auto* const* named = TemplateClientData<PersonLanguageLink*>::Find(child->GetClientObject());
                    named != nullptr && *named == link)
                    return child;
        return nullptr;
    };
    PersonLanguageLink* middle = person->GetLanguageAt(1);
    auto* language = static_cast<Language*>(RecordsOf(Database::Get()->GetLanguageTable()).at(0));
    auto* picker = dynamic_cast<RecordPicker*>(cellOf("LanguageLinkLanguage", middle));
    ASSERT_NE(picker, nullptr);
    // The fixture's Pick searches by name and could not tell the rows apart, so its steps are
    // repeated here on the middle row's picker.
    picker->SetRecord(language);
    DBRecordClientData picked;
    picked.SetRecord(language);
    EXPECT_TRUE(SendControlEvent(picker, RecordPickerChanged, 0, &picked));
    EXPECT_EQ(middle->GetLanguage(), language);
    EXPECT_EQ(person->GetLanguageAt(0)->GetLanguage(), nullptr);
    EXPECT_EQ(person->GetLanguageAt(2)->GetLanguage(), nullptr);
    auto* proficiency = dynamic_cast<EditorSpinCtrl*>(cellOf("LanguageProficiency", middle));
    ASSERT_NE(proficiency, nullptr);
    EXPECT_EQ(proficiency->GetMin(), -1);
    EXPECT_EQ(proficiency->GetMax(), 10);
    // The range reaches below 0, and its lowest value, -1, has to arrive in the link unchanged.
    EXPECT_TRUE(SendControlEvent(proficiency, EditorSpinChanged, -1));
    EXPECT_EQ(middle->GetProficiency(), -1);
    EXPECT_EQ(person->GetLanguageAt(0)->GetProficiency(), 0);
    TakeScreenshotIfAsked("PersonDataPanel");

    // The middle link moves from index 1 to 0 when the one before it goes. The row's checkbox must
    // follow, as its client object shows, and no checkbox named for row 1 may stay.
    DeleteTicked(panel, "LanguageSelected%d", "DeleteLanguage", { 0, 2 });
    ASSERT_EQ(person->GetLanguageCount(), 1u);
    EXPECT_EQ(person->GetLanguageAt(0), middle);
    EXPECT_EQ(*TemplateClientData<PersonLanguageLink*>::Find(Named(panel, "LanguageSelected0")->GetClientObject()),
        middle);
    EXPECT_EQ(Named(panel, "LanguageSelected1"), nullptr);
}

// Job preferences live in a part of their own while one is not 0; setting
// the last one to 0 removes it, and they all show 0.
TEST_F(PersonRolePanelsTest, JobPreferencesAllZeroRemoveTheirPart)
{
    DatabaseRecordPanel* panel = MakePanel(vex::RecordType::kPerson, vex::Section::kPersonData);
    ASSERT_NE(panel, nullptr);
    P* person = FirstWith([](const P& p) { return !p.IsOfficial(); });
    ASSERT_NE(person, nullptr);
    const char* const preferences[] = { "JobPreferenceManager", "JobPreferenceAssistantManager", "JobPreferenceCoach",
        "JobPreferencePhysio", "JobPreferenceScout", "JobPreferenceGoalkeepingCoach", "JobPreferenceFitnessCoach" };
    panel->SetRecord(person);
    // Whatever the person had before, a scout preference of 12 makes sure that the part exists.
    EXPECT_TRUE(Spin(panel, "JobPreferenceScout", 12));
    EXPECT_EQ(person->GetJobPreferenceScout(), 12);
    ASSERT_NE(person->GetJobPreferences(), nullptr);
    // Every preference is written, whatever it held. If the scout's 12 is the only value, the part
    // goes with the fifth write, and the two after it must still be taken without one.
    for (const char* name : preferences)
        EXPECT_TRUE(Spin(panel, name, 0)) << name;
    EXPECT_EQ(person->GetJobPreferences(), nullptr);
    panel->SetRecord(person);
    for (const char* name : preferences)
        EXPECT_EQ(Named<EditorSpinCtrl>(panel, name)->GetValue(), 0) << name;

    // A value outside the preferences can still be edited after their part is gone. The control is
    // looked up by exactly this spelling.
    EXPECT_TRUE(Spin(panel, "Loyality", 17));
    EXPECT_EQ(person->GetLoyalty(), 17);
}
