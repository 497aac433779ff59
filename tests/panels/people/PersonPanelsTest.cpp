/*
 * Plays the user on the person panels: a test makes the panel of one section, finds a person of
 * the built database by a rule, shows it with SetRecord and then sends control events by hand.
 * What an event did is read back from the person's records, from the controls and, where it
 * matters, from the database's modified flag, which is cleared before the step under test. The
 * panels edit the database's own records, so several tests first bring a person into a known
 * state, and some undo their edits at the end.
 */
#include "panels/people/PersonPanelFixture.h"

#include "core/DBSectionArray.h"
#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "core/ShortDate.h"
#include "database/Database.h"
#include "editor/base/EditorEvents.h"
#include "editor/base/TemplateClientData.h"
#include "editor/controls/DatePanel.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/controls/RelationshipPanel.h"
#include "editor/controls/SpinCtrlPanel.h"
#include "gui/GuiTestHelpers.h"
#include "panels/people/PersonDetailsPanel.h"
#include "panels/people/PlayerDataPanel.h"
#include "people/ActualPerson.h"
#include "people/PersonTable.h"
#include "people/Player.h"
#include "people/Relationship.h"
#include "people/RetiredPerson.h"
#include "people/StartingInjury.h"
#include "world/Ban.h"
#include "world/ClubTable.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/notebook.h>
#include <wx/scrolwin.h>

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace {

class PersonPanelsTest : public PersonPanelFixture
{
};

} // namespace

// Choosing another person type rebuilds the person's parts and sections
// and asks the main window to show the person again; choosing the type the
// person has changes nothing and sends nothing.
TEST_F(PersonPanelsTest, AnotherPersonTypeRebuildsThePartsAndShowsThePersonAgain)
{
    // The cast gives null both for no panel and for a panel of another class, so one assertion
    // covers both.
    auto* panel = dynamic_cast<PersonDetailsPanel*>(MakePanel(vex::RecordType::kPerson, vex::Section::kPersonDetails));
    ASSERT_NE(panel, nullptr);
    ActualPerson* person = FirstWith([](const ActualPerson& p) { return p.GetPersonType() == ActualPerson::kPlayer; });
    ASSERT_NE(person, nullptr);
    panel->SetRecord(person);
    auto* types = dynamic_cast<wxComboBox*>(panel->GetBoundControl("PersonType"));
    ASSERT_EQ(types->GetCount(), 4u);
    EXPECT_EQ(types->GetSelection(), 0) << "Player";
    // The recorder starts after SetRecord and before the first command, so it holds only what
    // choosing a type sends.
    EventRecorder shown(m_frame, { ShowRecordRequested });

    Database::Get()->SetModified(false);
    // Item 0 is the type the person already has: the command is still taken, but no modified flag,
    // no event and no lost player part may follow.
    EXPECT_TRUE(SendCommand(types, wxEVT_COMBOBOX, 0));
    EXPECT_FALSE(Database::Get()->IsModified());
    EXPECT_TRUE(shown.Events().empty());
    EXPECT_NE(person->GetPlayer(), nullptr);

    // SetSelection sends no event of its own in wxWidgets, so the command has to follow by hand;
    // index 3 is the item for kOfficial.
    types->SetSelection(3);
    EXPECT_TRUE(SendCommand(types, wxEVT_COMBOBOX, 3));
    EXPECT_EQ(person->GetPersonType(), ActualPerson::kOfficial);
    EXPECT_EQ(person->GetPlayer(), nullptr);
    EXPECT_NE(person->GetOfficial(), nullptr);
    EXPECT_TRUE(Database::Get()->IsModified());
    ASSERT_EQ(shown.Events().size(), 1u);
    EXPECT_EQ(shown.Events()[0].record, person);
    EXPECT_EQ(shown.Events()[0].object, panel);
    // The sections are asked of the person, not of the panel, so this checks the rebuilt record
    // itself.
    const std::set<uint32_t> sections = SectionsOf(*person);
    EXPECT_EQ(sections.count(vex::Section::kPersonPlayerData), 0u);
    EXPECT_EQ(sections.count(vex::Section::kPersonContract), 0u);
    EXPECT_EQ(sections.count(vex::Section::kPersonOfficialData), 1u);
    // The edit went to the database's own record, so the type is set back here, directly and
    // without the panel.
    person->SetPersonType(ActualPerson::kPlayer);
}

// "Female" is enabled only for a physio; the two international flags only
// for a person with the player side.
TEST_F(PersonPanelsTest, DetailsEnablingFollowsTheTypeAndTheJob)
{
    struct Case
    {
        uint8_t type;
        uint8_t job; // 0: as built
        bool female;
        bool international;
    };
    // Rows two and three differ only in the job, 12 against 2, and flip Female alone; rows two and
    // four differ only in the type and flip the international flags alone.
    const Case cases[] = {
        { ActualPerson::kPlayer, 0, false, true },
        { ActualPerson::kNonPlayer, 12, true, false },
        { ActualPerson::kNonPlayer, 2, false, false },
        { ActualPerson::kPlayerNonPlayer, 12, true, true },
        { ActualPerson::kPlayerNonPlayer, 1, false, true },
        { ActualPerson::kOfficial, 0, false, false },
    };
    auto* panel = MakePanel(vex::RecordType::kPerson, vex::Section::kPersonDetails);
    ASSERT_NE(panel, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(wxString::Format("type %d job %d", c.type, c.job).ToStdString());
        // A row with a job looks for a person with a contracted team, while job 0 takes the first
        // person of the type. Rows with a job and the same type find the same person, so each
        // round has to write its own job.
        ActualPerson* person = FirstWith([&](const ActualPerson& p) {
            return p.GetPersonType() == c.type && (c.job == 0 || p.GetContractedTeam() != nullptr);
        });
        ASSERT_NE(person, nullptr);
        if (c.job != 0) {
            person->SetClubJob(c.job);
            ASSERT_EQ(person->GetClubJob(), c.job);
        }
        // The job is in place before the person is shown, because the enabled states are read
        // right after SetRecord.
        panel->SetRecord(person);
        // IsThisEnabled gives the control's own state, whatever its parents are. FirstName is the
        // counterpart that stays enabled in every row.
        EXPECT_EQ(Named(panel, "Female")->IsThisEnabled(), c.female);
        EXPECT_EQ(Named(panel, "DeclaredForNation")->IsThisEnabled(), c.international);
        EXPECT_EQ(Named(panel, "InternationalRetirement")->IsThisEnabled(), c.international);
        EXPECT_TRUE(Named(panel, "FirstName")->IsThisEnabled());
    }
    TakeScreenshotIfAsked("PersonDetailsPanel");
}

// A player attribute edit is stored and marks the database; the same event
// while a person without the player side is shown changes nothing, and
// the controls show no player's values, disabled.
TEST_F(PersonPanelsTest, PlayerAttributesAreEditedOnlyForAPlayer)
{
    auto* panel = MakePanel(vex::RecordType::kPerson, vex::Section::kPersonPlayerData);
    ASSERT_NE(panel, nullptr);
    ActualPerson* player = FirstWith(&IsPlayer);
    ActualPerson* other = FirstWith([](const ActualPerson& p) { return !p.IsPlayer(true); });
    ASSERT_NE(player, nullptr);
    ASSERT_NE(other, nullptr);
    panel->SetRecord(player);
    auto* finishing = Named<EditorSpinCtrl>(panel, "Finishing");
    ASSERT_NE(finishing, nullptr);
    EXPECT_EQ(finishing->GetValue(), player->GetPlayer()->GetFinishing());
    EXPECT_EQ(Named<EditorSpinCtrl>(panel, "PlayingPotentialAbility")->GetValue(),
        player->GetPlayer()->GetPotentialAbility());

    Database::Get()->SetModified(false);
    // The event is sent by hand with the number the control was set to, so control and event agree
    // as after a real edit.
    finishing->SetValue(17);
    EXPECT_TRUE(SendControlEvent(finishing, EditorSpinChanged, 17));
    EXPECT_EQ(player->GetPlayer()->GetFinishing(), 17);
    EXPECT_TRUE(Database::Get()->IsModified());

    // The controls outlast the change of person, which is why the pointer found above is still
    // used. The control must now show an empty text, neither the former 17 nor a 0.
    panel->SetRecord(other);
    EXPECT_EQ(panel->GetRecord(), other);
    EXPECT_FALSE(finishing->IsThisEnabled());
    EXPECT_EQ(finishing->GetTextValue(), wxString());
    Database::Get()->SetModified(false);
    // The event is still taken, but its 3 must not land: the former player keeps 17, and the clear
    // flag shows that nothing was marked as changed.
    EXPECT_TRUE(SendControlEvent(finishing, EditorSpinChanged, 3));
    EXPECT_EQ(player->GetPlayer()->GetFinishing(), 17);
    EXPECT_FALSE(Database::Get()->IsModified());
}

// The injury and ban grids: Add gives the record's defaults; ticking rows 0
// and 2 of three leaves the former row 1 as row 0; a ban type outside the
// list shows no selection; for a person without the player side the
// buttons act on nothing.
TEST_F(PersonPanelsTest, InjuriesAndBansAreAddedEditedAndDeleted)
{
    auto* panel = MakePanel(vex::RecordType::kPerson, vex::Section::kPersonPlayerData);
    ASSERT_NE(panel, nullptr);
    // The player must start with no injury and no ban, as the counts and row numbers below are
    // exact.
    ActualPerson* player = FirstWith([](const ActualPerson& p) {
        return p.IsPlayer(true) && p.GetStartingInjuryCount() == 0 && p.GetBanCount() == 0;
    });
    ASSERT_NE(player, nullptr);
    panel->SetRecord(player);
    Named<wxNotebook>(panel, "PlayerDataNotebook")->SetSelection(3);

    Database::Get()->SetModified(false);
    EXPECT_TRUE(SendCommand(Named(panel, "AddInjury"), wxEVT_BUTTON));
    ASSERT_EQ(player->GetStartingInjuryCount(), 1u);
    EXPECT_TRUE(Database::Get()->IsModified());
    StartingInjury* injury = player->GetStartingInjuryAt(0);
    // These controls belong to the row that Add made, so they are looked up after it. They show
    // the new record's defaults: 181 and 211 of 2007, which lie 30 apart.
    auto* start = Named<DatePanel>(panel, "InjuryStartDate");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->GetDate(), ShortDate(181, 2007));
    EXPECT_EQ(Named<DatePanel>(panel, "InjuryEndDate")->GetDate(), ShortDate(211, 2007));
    EXPECT_EQ(Named<EditorSpinCtrl>(panel, "InjurySeverity")->GetValue(), 0);
    EXPECT_EQ(Named<EditorSpinCtrl>(panel, "InjurySeverity")->GetMin(), -30);
    // The severity travels only in the event here; -12 is above the control's minimum of -30 and
    // reaches the record with its sign.
    EXPECT_TRUE(SendControlEvent(Named(panel, "InjurySeverity"), EditorSpinChanged, -12));
    EXPECT_EQ(injury->GetSeverity(), -12);

    // Three bans are the fewest that let two rows around a kept one be deleted. The rows share
    // control names and a search by name gives one match, so the checks below read a single row's
    // defaults.
    for (int i = 0; i < 3; ++i)
        SendCommand(Named(panel, "AddBan"), wxEVT_BUTTON);
    ASSERT_EQ(player->GetBanCount(), 3u);
    EXPECT_EQ(ShownValue(Named(panel, "BanType")), wxS("item 0"));
    EXPECT_EQ(Named<wxComboBox>(panel, "BanType")->GetStringSelection(), wxS("Global Ban"));
    EXPECT_EQ(Named<DatePanel>(panel, "BanEndDate")->GetDate(), ShortDate(364, 2007));
    EXPECT_FALSE(Named<SpinCtrlPanel>(panel, "BanNumberMatches")->IsSet());
    Ban* middle = player->GetBanAt(1);
    // Type 9 is written straight to the record and not through the panel, so the person is shown
    // again before the rows are read.
    middle->SetBanType(9);
    panel->SetRecord(player);
    wxComboBox* shownType = nullptr;
    // The drop-downs of all rows are children of one scrolled window, so the ban held in the
    // client object tells which one is the middle row's. Find can give null, hence the test before
    // the pointer is read.
    for (wxWindow* child : Named(panel, "BansScrolledWindow")->GetChildren())
        if (auto* box = dynamic_cast<wxComboBox*>(child))
            if (Ban* const* ban = TemplateClientData<Ban*>::Find(box->GetClientObject()); ban != nullptr && *ban == middle)
                shownType = box;
    ASSERT_NE(shownType, nullptr);
    EXPECT_EQ(shownType->GetSelection(), wxNOT_FOUND);
    // A row without a selection can still be given a type: item 4 stores kContinentalBan in place
    // of 9.
    shownType->SetSelection(4);
    EXPECT_TRUE(SendCommand(shownType, wxEVT_COMBOBOX, 4));
    EXPECT_EQ(middle->GetBanType(), Ban::kContinentalBan);

    // Two rows with a gap between them catch deletion by outdated positions: once ban 0 is gone,
    // former ban 2 stands at 1. The survivor is therefore checked by pointer, both in the person
    // and in the client object of the renumbered row.
    DeleteTicked(panel, "BanSelected%d", "DeleteBan", { 0, 2 });
    ASSERT_EQ(player->GetBanCount(), 1u);
    EXPECT_EQ(player->GetBanAt(0), middle);
    auto* row0 = Named<wxCheckBox>(panel, "BanSelected0");
    ASSERT_NE(row0, nullptr);
    EXPECT_EQ(*TemplateClientData<Ban*>::Find(row0->GetClientObject()), middle);
    EXPECT_EQ(Named(panel, "BanSelected1"), nullptr);
    TakeScreenshotIfAsked("PlayerDataPanelInjuries");

    // Another person without the player side: no row of the player stays,
    // and neither button reaches the player's records.
    ActualPerson* other = FirstWith([](const ActualPerson& p) { return !p.IsPlayer(true); });
    ASSERT_NE(other, nullptr);
    panel->SetRecord(other);
    FlushEvents();
    // IsEnabled also counts disabled parents, unlike IsThisEnabled, so this holds whether the
    // button or a window around it is disabled.
    EXPECT_FALSE(Named(panel, "AddInjury")->IsEnabled());
    EXPECT_EQ(Named(panel, "InjurySelected0"), nullptr);
    EXPECT_EQ(Named(panel, "BanSelected0"), nullptr);
    Database::Get()->SetModified(false);
    // Only the effect of the two commands is checked, not their answers: the player keeps one
    // injury and one ban, the shown person gets no ban, and the flag stays clear.
    SendCommand(Named(panel, "DeleteInjury"), wxEVT_BUTTON);
    SendCommand(Named(panel, "AddBan"), wxEVT_BUTTON);
    EXPECT_EQ(player->GetStartingInjuryCount(), 1u);
    EXPECT_EQ(player->GetBanCount(), 1u);
    EXPECT_EQ(other->GetBanCount(), 0u);
    EXPECT_FALSE(Database::Get()->IsModified());

    // Removes the two records left, so the player again has no injury and no ban, as when it was
    // chosen.
    player->DeleteStartingInjury(injury);
    player->DeleteBan(middle);
}

// The first player shown builds one box per named move, in move order;
// another player only re-ticks them. Ticking a move sets its bit alone.
// Clearing the retirement date removes the record; setting it makes one.
TEST_F(PersonPanelsTest, PreferredMovesAndRetirement)
{
    auto* panel = MakePanel(vex::RecordType::kPerson, vex::Section::kPersonPlayerData);
    ASSERT_NE(panel, nullptr);
    ActualPerson* first = FirstWith(&IsPlayer);
    ActualPerson* second = FirstWith(&IsPlayer, 1);
    // A second match means that there was a first, so this one assertion covers both.
    ASSERT_NE(second, nullptr);
    // The two players get opposite states for move 3, so a box that was not ticked anew would
    // show.
    first->GetPlayer()->SetPreferredMove(3, true);
    second->GetPlayer()->SetPreferredMove(3, false);
    panel->SetRecord(first);
    wxWindow* moves = Named(panel, "PreferredMovesScroll");
    std::vector<wxCheckBox*> boxes;
    for (wxWindow* child : moves->GetChildren())
        if (auto* box = dynamic_cast<wxCheckBox*>(child))
            boxes.push_back(box);
    ASSERT_EQ(boxes.size(), 48u);
    // Each box carries its move's number as client data, so box i must hold i, from 0 to 47.
    for (size_t i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(*TemplateClientData<int32_t>::Find(boxes[i]->GetClientObject()), static_cast<int32_t>(i));
    EXPECT_TRUE(boxes[3]->IsChecked());
    panel->SetRecord(second);
    // Still 48 children means that no second set of boxes was added. The pointers in boxes are
    // used on from here, so the boxes must be the same ones.
    EXPECT_EQ(moves->GetChildren().size(), 48u);
    EXPECT_FALSE(boxes[3]->IsChecked());

    // The whole mask is compared, so a change to any other bit fails too: move 7 adds 128 to a
    // mask that lacked it and leaves a mask that had it as it was.
    const uint64_t before = second->GetPlayer()->GetPreferredMoves();
    boxes[7]->SetValue(true);
    EXPECT_TRUE(SendCommand(boxes[7], wxEVT_CHECKBOX, 1));
    EXPECT_EQ(second->GetPlayer()->GetPreferredMoves(), before | (uint64_t { 1 } << 7));
    auto* pages = Named<wxNotebook>(panel, "PlayerDataNotebook");
    const char* const shots[] = { "PlayerDataPanel", "PlayerDataPanelTechnical", "PlayerDataPanelMentalAndPhysical" };
    for (size_t page = 0; page < 3; ++page) {
        pages->SetSelection(page);
        TakeScreenshotIfAsked(shots[page]);
    }
    // Page 3 holds the injuries and bans, whose screenshot is taken in the test of those grids, so
    // the pages go from 2 to 4.
    pages->SetSelection(4);
    TakeScreenshotIfAsked("PlayerDataPanelMoves");

    auto* retirement = Named<DatePanel>(panel, "RetirementDate");
    DateClientData date;
    // The date travels only in the event's client data; the control itself is not set.
    date.SetDate(ShortDate(100, 2010));
    EXPECT_TRUE(SendControlEvent(retirement, DatePanelChanged, 0, &date));
    EXPECT_NE(second->GetPlayingRetirement(), nullptr);
    date.SetDate(ShortDate());
    EXPECT_TRUE(SendControlEvent(retirement, DatePanelChanged, 0, &date));
    EXPECT_EQ(second->GetPlayingRetirement(), nullptr);
}

// Every person of the built database (every type among them), shown in
// each of its sections that has a panel, leaves the database unmodified;
// a retired person leaves a person panel as it was.
TEST_F(PersonPanelsTest, ShowingEveryPersonLeavesTheDatabaseUnmodified)
{
    const uint32_t sections[] = { vex::Section::kPersonDetails, vex::Section::kPersonContract,
        vex::Section::kPersonData, vex::Section::kPersonPlayerData, vex::Section::kPersonNonPlayerData,
        vex::Section::kPersonOfficialData, vex::Section::kPersonRelationships, vex::Section::kPersonPlayingHistory,
        vex::Section::kPersonNonPlayingHistory };
    // The panels run parallel to the sections: index i means the same section in both, which the
    // loop over the people relies on.
    std::vector<DatabaseRecordPanel*> panels;
    for (uint32_t section : sections)
        panels.push_back(MakePanel(vex::RecordType::kPerson, section));
    std::set<uint8_t> types;
    // The flag is cleared once, after the panels are made, and read only after the last showing
    // and the flush, so a change by any person in any panel is caught.
    Database::Get()->SetModified(false);
    for (ActualPerson* person : People()) {
        types.insert(person->GetPersonType());
        const std::set<uint32_t> offered = SectionsOf(*person);
        for (size_t i = 0; i < panels.size(); ++i)
            if (offered.count(sections[i]) != 0) {
                panels[i]->SetRecord(person);
                EXPECT_EQ(panels[i]->GetRecord(), person);
            }
    }
    FlushEvents();
    // The pass says little unless each type took part, so the types met on the way are compared
    // with the full set.
    EXPECT_EQ(types, (std::set<uint8_t> { 1, 2, 3, 4 }));
    EXPECT_FALSE(Database::Get()->IsModified());

    RetiredPerson retired;
    for (DatabaseRecordPanel* panel : panels) {
        // A null here would mean that no person ever filled this panel, and the check after
        // SetRecord would then only compare null with null.
        DatabaseRecord* shown = panel->GetRecord();
        EXPECT_NE(shown, nullptr) << "a section no person offers";
        panel->SetRecord(&retired);
        EXPECT_EQ(panel->GetRecord(), shown);
    }
}

// The four editors each show the person's relationships of their own type,
// in the person's order: favourite people (type 1), disliked people (2),
// favourite clubs (3), disliked clubs (4).
TEST_F(PersonPanelsTest, TheRelationshipEditorsShowThePersonsRelationships)
{
    auto* panel = MakePanel(vex::RecordType::kPerson, vex::Section::kPersonRelationships);
    ASSERT_NE(panel, nullptr);
    ActualPerson* person = FirstWith(&IsPlayer);
    ASSERT_NE(person, nullptr);
    // Relationships the person already has would add rows to the editors. Index 0 is valid as long
    // as the count is above 0.
    while (person->GetRelationshipCount() > 0)
        person->RemoveRelationshipAt(0);
    // Skipping one to four matches keeps the person itself, the match with skip 0, out of its own
    // targets.
    const std::vector<ActualPerson*> players
        = { FirstWith(&IsPlayer, 1), FirstWith(&IsPlayer, 2), FirstWith(&IsPlayer, 3), FirstWith(&IsPlayer, 4) };
    const std::vector<DatabaseRecord*> clubs = RecordsOf(Database::Get()->GetClubTable());
    ASSERT_GE(clubs.size(), 3u);
    for (ActualPerson* player : players)
        ASSERT_NE(player, nullptr);
    struct Held
    {
        uint8_t type;
        DatabaseRecord* target;
        int8_t level;
    };
    // The types are mixed, so an editor has to filter and still keep the order. Sorting by level
    // would fail in either direction: the favourite people rise from 60 to 70, the favourite clubs
    // fall from 90 to 80.
    const Held held[] = { { 2, players[0], 15 }, { 1, players[1], 60 }, { 4, clubs[0], 5 }, { 1, players[2], 70 },
        { 3, clubs[1], 90 }, { 2, players[3], 25 }, { 3, clubs[2], 80 } };
    for (const Held& h : held) {
        auto relationship = std::make_unique<Relationship>();
        relationship->SetType(h.type);
        relationship->SetLevel(h.level);
        relationship->SetTarget(h.target);
        // After release() the test no longer owns the relationship; it is handed over to the
        // person.
        ASSERT_TRUE(person->AddRelationship(relationship.release()));
    }
    panel->SetRecord(person);

    struct Shown
    {
        DatabaseRecord* target;
        int level;
    };
    struct Editor
    {
        const char* name;
        std::vector<Shown> rows;
    };
    // Each list is what remains of held for one type: type 2, for example, leaves its first and
    // sixth entries, players[0] with 15 and players[3] with 25.
    const Editor editors[] = {
        { "FavouritePeople", { { players[1], 60 }, { players[2], 70 } } },
        { "DislikedPeople", { { players[0], 15 }, { players[3], 25 } } },
        { "FavouriteClubs", { { clubs[1], 90 }, { clubs[2], 80 } } },
        { "DislikedClubs", { { clubs[0], 5 } } },
    };
    for (const Editor& expected : editors) {
        SCOPED_TRACE(expected.name);
        auto* editor = Named<RelationshipPanel>(panel, expected.name);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->GetRecord(), person);
        std::vector<RecordPicker*> pickers;
        std::vector<EditorSpinCtrl*> levels;
        // Pickers and spin controls are direct children of one scroll window, with no window per
        // row, so they are split into two lists in which position i is row i.
        for (wxWindow* child : editor->GetScrollWindow()->GetChildren()) {
            if (auto* picker = dynamic_cast<RecordPicker*>(child))
                pickers.push_back(picker);
            else if (auto* level = dynamic_cast<EditorSpinCtrl*>(child))
                levels.push_back(level);
        }
        // The sizes are asserted, not just expected, because the loop below indexes both lists by
        // the expected rows.
        ASSERT_EQ(pickers.size(), expected.rows.size());
        ASSERT_EQ(levels.size(), expected.rows.size());
        for (size_t i = 0; i < expected.rows.size(); ++i) {
            EXPECT_EQ(pickers[i]->GetRecord(), expected.rows[i].target) << "row " << i;
            EXPECT_EQ(levels[i]->GetValue(), expected.rows[i].level) << "row " << i;
        }
    }
    TakeScreenshotIfAsked("PersonRelationshipPanel");
}
