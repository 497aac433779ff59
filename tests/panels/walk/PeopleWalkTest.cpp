// Every control of the people's details, data and history panels against
// its own field.
#include "core/DBRecordArray.h"
#include "core/DBSectionArray.h"
#include "core/DatabaseRecordSection.h"
#include "core/SectionCodes.h"
#include "editor/base/EditorEvents.h"
#include "editor/search/PropertiedListCtrl.h"
#include "gui/ControlFixture.h"
#include "panels/walk/PeopleWalkFixture.h"
#include "panels/walk/RelationshipWalk.h"
#include "people/NonPlayingHistoryEntry.h"
#include "people/PersonLanguageLink.h"
#include "people/PlayingHistoryEntry.h"
#include "people/RetiredPerson.h"
#include "world/City.h"
#include "world/CityTable.h"
#include "world/Club.h"
#include "world/ClubTable.h"
#include "world/Language.h"
#include "world/LanguageTable.h"
#include "world/Nation.h"
#include "world/NationTable.h"
#include "world/Team.h"

#include <wx/checkbox.h>
#include <wx/frame.h>

#include <algorithm>
#include <set>

namespace {

using P = ActualPerson;

// Each test finds a person in the database by a rule, binds the person to one section panel
// through a WalkTarget and passes that target to WalkControls with a table of rows. A row names a
// control, gives a label for messages, the getter that reads the field behind the control, and the
// value to enter. Values that depend on the record, such as a toggled box or a different nation,
// are worked out before the walk starts. The class itself adds only the target for a history line,
// which needs a selection as well as a person.
class PeopleWalkTest : public PeopleWalkFixture
{
protected:
    // A history line through the panel: the person shown, the line selected.
    template <class Line>
    static WalkTarget<Line> LineTarget(DatabaseRecordPanel* panel, P* person, Line* line, const char* list)
    {
        // The subject is the line and not the person, so the getters in the rows are called on the
        // history entry. Person and line are held as plain pointers and must outlive the walk.
        WalkTarget<Line> target;
        target.window = panel;
        target.subject = [line] { return line; };
        target.show = [panel, person, line, list] {
            // The person goes first, because the line selected below is one of that person's
            // entries.
            panel->SetRecord(person);
            auto* lines = dynamic_cast<PropertiedListCtrl*>(FindNamed(panel, list));
            // ASSERT_NE returns from this lambda only, which is why the lambda must return void. A
            // missing list is recorded as a fatal failure and the selection is skipped, but the
            // caller still runs on.
            ASSERT_NE(lines, nullptr);
            lines->SelectObject(line);
        };
        // The image covers the line's own bytes, where PersonTarget takes the whole person's.
        target.image = [line] { return ImageOf(*line); };
        return target;
    }
};

// Gives the second nations as a plain vector, in the order the person holds them. The details test
// uses it twice: to read the list it extends, and as the getter of the SecondNations row.
std::vector<DatabaseRecord*> SecondNations(const P& person)
{
    DBRecordArray nations;
    person.GetSecondNations(nations);
    std::vector<DatabaseRecord*> records;
    for (size_t i = 0; i < nations.GetCount(); ++i)
        records.push_back(nations.GetAt(i));
    return records;
}

// A record of the table from index on that is not record.
DatabaseRecord* Other(const BaseDatabaseTable* table, const DatabaseRecord* record, size_t index)
{
    // The index is counted round and a hit on record moves one further. In a table of 5, index 13
    // gives record 3, or record 4 if record 3 is the one to avoid. The table needs two records or
    // more for the result to differ, and an empty one would divide by zero.
    DatabaseRecord* other = table->GetRecord(static_cast<int32_t>(index % table->GetCount()));
    return other != record ? other : table->GetRecord(static_cast<int32_t>((index + 1) % table->GetCount()));
}

std::set<uint32_t> SectionsOf(P& person)
{
    // The codes are copied into a set, so the result is a snapshot that outlives the array. After
    // a change of person type it has to be taken again.
    DBSectionArray sections(&person);
    person.GetSections(sections);
    std::set<uint32_t> codes;
    for (size_t i = 0; i < sections.GetCount(); ++i)
        codes.insert(sections.GetAt(i)->GetCode());
    return codes;
}

} // namespace

// Every field of the details of each person type; the international boxes
// only for the types that play, the others have them disabled.
TEST_F(PeopleWalkTest, DetailsOfEveryPersonType)
{
    // PanelOf only records a missing panel and still returns null, so the assertion below is what
    // stops the test before the panel is used.
    DatabaseRecordPanel* panel = PanelOf(vex::Section::kPersonDetails);
    ASSERT_NE(panel, nullptr);
    Database* db = Database::Get();
    // One panel serves all four types, so each pass after the first also makes it switch over from
    // a person of another type.
    for (uint8_t type : { P::kNonPlayer, P::kPlayer, P::kPlayerNonPlayer, P::kOfficial }) {
        SCOPED_TRACE(wxString::Format("person type %d", type).utf8_string());
        P* person = FirstWith(OfType(type));
        ASSERT_NE(person, nullptr);
        std::vector<DatabaseRecord*> nations = SecondNations(*person);
        // Looks for a nation that is neither a second nation yet nor the person's own. If record
        // 11 is already a second nation and record 12 is the person's own, record 13 is taken. The
        // search ends only if the table has such a nation.
        size_t next = 11;
        while (std::count(nations.begin(), nations.end(), At<Nation>(db->GetNationTable(), next))
            || At<Nation>(db->GetNationTable(), next) == person->GetNation())
            ++next;
        nations.push_back(At<Nation>(db->GetNationTable(), next));
        // The rows are rebuilt for each person, because the nation and the city are chosen to
        // differ from the ones this person has now.
        std::vector<WalkRow<P>> rows = {
            { "FirstName", "first name", &P::GetFirstName, "Walked First" },
            { "SecondName", "second name", &P::GetSecondName, "Walked Second" },
            { "CommonName", "common name", &P::GetCommonName, "Walked Common" },
            { "FullName", "full name", &P::GetFullName, "Walked Full Name" },
            { "Nation", "nation", &P::GetNation, Other(db->GetNationTable(), person->GetNation(), 13) },
            { "SecondNations", "second nations", &SecondNations, nations },
            { "DateOfBirth", "date of birth", &P::GetDateOfBirth, Day(200, 1984) },
            { "CityOfBirth", "city of birth", &P::GetCityOfBirth,
                Other(db->GetCityTable(), person->GetCityOfBirth(), 4) },
            { "InternationalApps", "international apps", &P::GetInternationalAppearances, 70 },
            { "InternationalGoals", "international goals", &P::GetInternationalGoals, 21 },
            { "U21InternationalApps", "under-21 apps", &P::GetU21InternationalAppearances, 33 },
            { "U21InternationalGoals", "under-21 goals", &P::GetU21InternationalGoals, 8 },
        };
        // Entering a value needs an enabled control, so these two rows are added only for types
        // that play. Negating the present state makes sure that each entry is a change.
        if (P::IsPlayerType(type)) {
            rows.push_back({ "DeclaredForNation", "declared for nation", &P::IsDeclaredForNation,
                !person->IsDeclaredForNation() });
            rows.push_back({ "InternationalRetirement", "international retirement",
                &P::IsInternationallyRetired, !person->IsInternationallyRetired() });
        }
        WalkControls(PersonTarget(panel, person), rows);
        // The person is shown afresh so that the enabled states read next come from SetRecord and
        // not from whatever the last row left in the panel.
        panel->SetRecord(person);
        for (const char* name : { "DeclaredForNation", "InternationalRetirement" })
            EXPECT_EQ(FindNamed(panel, name)->IsEnabled(), P::IsPlayerType(type)) << name;
    }
}

// Choosing another person type rebuilds the person's parts, asks for the
// person to be shown again (its sections change) and changes what the
// panel enables; choosing the type the person has changes nothing. Only a
// physio's sex can be ticked.
TEST_F(PeopleWalkTest, PersonTypeAndSexFollowTheirRules)
{
    DatabaseRecordPanel* panel = PanelOf(vex::Section::kPersonDetails);
    ASSERT_NE(panel, nullptr);
    P* person = FirstWith(OfType(P::kPlayer));
    ASSERT_NE(person, nullptr);
    panel->SetRecord(person);
    wxWindow* type = FindNamed(panel, "PersonType");
    ASSERT_NE(type, nullptr);
    // The type list reads as number 2 for a player. The same 2 is entered below as the choice that
    // changes nothing.
    EXPECT_EQ(ShownValue(type, WalkValue::kNumber), WalkValue(2));
    EXPECT_TRUE(FindNamed(panel, "DeclaredForNation")->IsEnabled());
    // This is the starting point for the later check: the section must be there now for its
    // absence to prove anything.
    ASSERT_TRUE(SectionsOf(*person).count(vex::Section::kPersonPlayerData));

    Database* db = Database::Get();
    // The recorder has to listen before the first choice. It counts over both choices, so none
    // after the repeated type and one after the real change add up to exactly one.
    EventRecorder shown(m_frame, { ShowRecordRequested });
    // Cleared first, so that the flag tells only what the next entry did.
    db->SetModified(false);
    ASSERT_TRUE(EnterValue(type, 2));
    EXPECT_FALSE(db->IsModified()) << "the type the person has";
    EXPECT_TRUE(shown.Events().empty());

    ASSERT_TRUE(EnterValue(type, P::kNonPlayer));
    EXPECT_TRUE(db->IsModified());
    EXPECT_EQ(person->GetPersonType(), P::kNonPlayer);
    EXPECT_EQ(person->GetPlayer(), nullptr);
    EXPECT_NE(person->GetNonPlayer(), nullptr);
    ASSERT_EQ(shown.Events().size(), 1u);
    EXPECT_EQ(shown.Events()[0].record, person);
    // The set is read again from the same person, since only the parts were replaced and the
    // pointer still holds.
    const std::set<uint32_t> sections = SectionsOf(*person);
    EXPECT_FALSE(sections.count(vex::Section::kPersonPlayerData));
    EXPECT_TRUE(sections.count(vex::Section::kPersonNonPlayerData));
    // The recorded event is only a request, so the test shows the person itself before it reads
    // the controls.
    panel->SetRecord(person);
    EXPECT_FALSE(FindNamed(panel, "DeclaredForNation")->IsEnabled());
    EXPECT_FALSE(FindNamed(panel, "InternationalRetirement")->IsEnabled());

    ASSERT_TRUE(EnterValue(type, P::kOfficial));
    EXPECT_NE(person->GetOfficial(), nullptr);
    EXPECT_FALSE(SectionsOf(*person).count(vex::Section::kPersonContract));
    EXPECT_TRUE(SectionsOf(*person).count(vex::Section::kPersonOfficialData));

    // The sex box follows the club job.
    P* staff = FirstWith(
        [](const P& p) { return p.GetPersonType() == P::kNonPlayer && p.GetContractedTeam() != nullptr; });
    // The search runs over the people as they are now, after the type changes above. A contracted
    // team is required because the sex box depends on a job at a club.
    ASSERT_NE(staff, nullptr);
    // The job is set on the record, behind the panel's back, so SetRecord must follow each change
    // of job before the box is read.
    staff->SetClubJob(2);
    panel->SetRecord(staff);
    auto* female = dynamic_cast<wxCheckBox*>(FindNamed(panel, "Female"));
    ASSERT_NE(female, nullptr);
    EXPECT_FALSE(female->IsEnabled()) << "a coach";
    staff->SetClubJob(12);
    // Read back so that a refused job fails here and not as a wrongly disabled box.
    ASSERT_EQ(staff->GetClubJob(), 12);
    panel->SetRecord(staff);
    EXPECT_TRUE(female->IsEnabled()) << "a physio";
    // The walk comes last, while the job is still 12 and the box can be ticked.
    WalkControls(PersonTarget(panel, staff), { { "Female", "female", &P::IsFemale, !staff->IsFemale() } });
}

// The personality, the job preferences and both rows of the languages
// grid.
TEST_F(PeopleWalkTest, PersonData)
{
    DatabaseRecordPanel* panel = PanelOf(vex::Section::kPersonData);
    ASSERT_NE(panel, nullptr);
    for (uint8_t type : { P::kNonPlayer, P::kPlayer, P::kPlayerNonPlayer }) {
        SCOPED_TRACE(wxString::Format("person type %d", type).utf8_string());
        P* person = FirstWith(OfType(type));
        ASSERT_NE(person, nullptr);
        WalkControls<P>(PersonTarget(panel, person),
            {
                { "Adaptability", "adaptability", &P::GetAdaptability, 20 },
                { "Ambition", "ambition", &P::GetAmbition, 20 },
                { "Controversy", "controversy", &P::GetControversy, 20 },
                { "Determination", "determination", &P::GetDetermination, 20 },
                { "Loyality", "loyalty", &P::GetLoyalty, 20 },
                { "Pressure", "pressure", &P::GetPressure, 20 },
                { "Professionalism", "professionalism", &P::GetProfessionalism, 20 },
                { "Sportsmanship", "sportsmanship", &P::GetSportsmanship, 20 },
                { "Temperament", "temperament", &P::GetTemperament, 20 },
                { "JobPreferenceManager", "manager preference", &P::GetJobPreferenceManager, 20 },
                { "JobPreferenceAssistantManager", "assistant manager preference",
                    &P::GetJobPreferenceAssistantManager, 20 },
                { "JobPreferenceCoach", "coach preference", &P::GetJobPreferenceCoach, 20 },
                { "JobPreferencePhysio", "physio preference", &P::GetJobPreferencePhysio, 20 },
                { "JobPreferenceScout", "scout preference", &P::GetJobPreferenceScout, 20 },
                { "JobPreferenceGoalkeepingCoach", "goalkeeping coach preference",
                    &P::GetJobPreferenceGoalkeepingCoach, 20 },
                { "JobPreferenceFitnessCoach", "fitness coach preference", &P::GetJobPreferenceFitnessCoach,
                    20 },
            });
        // The loop below reads languages 0 and 1, so a person with fewer would have no item for
        // the second row.
        ASSERT_GE(person->GetLanguageCount(), 2);
        using L = PersonLanguageLink;
        // Both rows of the grid hold controls of the same names. RowTarget finds them by the link
        // their cells carry, so the second pass fails if a cell edits the first language instead.
        for (size_t row = 0; row < 2; ++row)
            WalkControls<L>(RowTarget(panel, person, person->GetLanguageAt(row)),
                {
                    { "LanguageLinkLanguage", "language", &L::GetLanguage,
                        Other(Database::Get()->GetLanguageTable(), person->GetLanguageAt(row)->GetLanguage(),
                            6) },
                    { "LanguageProficiency", "proficiency", &L::GetProficiency, 9 },
                });
    }
}

// A retired person's two names.
TEST_F(PeopleWalkTest, RetiredPersonDetails)
{
    // FirstWith sees only ActualPerson records, so the table is scanned here for the other class.
    // The loop stops at the first match.
    RetiredPerson* retired = nullptr;
    const PersonTable* table = Database::Get()->GetPersonTable();
    for (uint32_t i = 0; i < table->GetCount() && retired == nullptr; ++i)
        retired = dynamic_cast<RetiredPerson*>(table->GetRecord(static_cast<int32_t>(i)));
    ASSERT_NE(retired, nullptr);
    DatabaseRecordPanel* panel = MakePanel(vex::RecordType::kPerson, vex::Section::kRetiredPersonDetails);
    ASSERT_NE(panel, nullptr);
    // PersonTarget takes an ActualPerson, so the same four parts are filled in by hand for this
    // class.
    WalkTarget<RetiredPerson> target;
    target.window = panel;
    target.subject = [retired] { return retired; };
    target.show = [panel, retired] { panel->SetRecord(retired); };
    target.image = [retired] { return ImageOf(*retired); };
    using R = RetiredPerson;
    WalkControls<R>(target,
        {
            { "FirstName", "first name", &R::GetFirstName, "Walked First" },
            { "SecondName", "second name", &R::GetSecondName, "Walked Second" },
        });
}

// A season of the playing history and a post of the non-playing history,
// each the second line of three (the first could hide a panel that always
// edits the first).
TEST_F(PeopleWalkTest, HistoryLines)
{
    DatabaseRecordPanel* seasons = PanelOf(vex::Section::kPersonPlayingHistory);
    ASSERT_NE(seasons, nullptr);
    // Any type of person will do. Three lines leave entry 1 a neighbour on each side.
    P* player = FirstWith([](const P& p) { return p.GetPlayingHistoryCount() >= 3; });
    ASSERT_NE(player, nullptr);
    using L = PlayingHistoryEntry;
    // The control named Club edits a team here, so its value is the main team of a club. In the
    // non-playing history below, the control of the same name takes the club itself.
    WalkControls<L>(LineTarget(seasons, player, player->GetPlayingHistoryEntryAt(1), "PlayingHistoryList"),
        {
            { "Year", "year", &L::GetYear, 1987 },
            { "Club", "team", &L::GetTeam, At<Club>(Database::Get()->GetClubTable(), 7)->GetMainTeam() },
            { "OnLoan", "on loan", &L::IsOnLoan, false },
            { "Apps", "apps", &L::GetApps, 29 },
            { "Goals", "goals", &L::GetGoals, 12 },
            { "TransferFee", "transfer fee", &L::GetTransferFee, 480000 },
        });

    DatabaseRecordPanel* posts = PanelOf(vex::Section::kPersonNonPlayingHistory);
    ASSERT_NE(posts, nullptr);
    P* staff = FirstWith([](const P& p) { return p.GetNonPlayingHistoryCount() >= 3; });
    ASSERT_NE(staff, nullptr);
    using N = NonPlayingHistoryEntry;
    // The posts have their own panel and their own list, and the list name must match that panel
    // or nothing is selected. The two dates are far apart, so joined and left cannot be mistaken
    // for each other.
    WalkControls<N>(LineTarget(posts, staff, staff->GetNonPlayingHistoryEntryAt(1), "NonPlayingHistoryList"),
        {
            { "Club", "club", &N::GetClub, At<Club>(Database::Get()->GetClubTable(), 9) },
            { "Job", "job", &N::GetJob, 16 },
            { "DateJoined", "date joined", &N::GetDateJoined, Day(45, 1993) },
            { "DateLeft", "date left", &N::GetDateLeft, Day(300, 2001) },
        });
}

// Each of the four relationship editors shows the relationships of its own
// type: the person's relationship of that type is a row of that editor,
// and its target and level are its own.
TEST_F(PeopleWalkTest, Relationships)
{
    P* person = FirstWith(OfType(P::kPlayer));
    ASSERT_NE(person, nullptr);
    // The people are taken from the end of the list while FirstWith searches from the front, which
    // keeps them apart from the person unless he is one of the last two. Clubs 12 and 13 differ in
    // any table of at least two, even when counted round.
    WalkRelationshipEditors(PanelOf(vex::Section::kPersonRelationships), person, *person,
        {
            { "FavouritePeople", 1, People().back() },
            { "DislikedPeople", 2, People().at(People().size() - 2) },
            { "FavouriteClubs", 3, At<Club>(Database::Get()->GetClubTable(), 12) },
            { "DislikedClubs", 4, At<Club>(Database::Get()->GetClubTable(), 13) },
        });
}
