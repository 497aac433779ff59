// The editor as its user meets it, driven only through real keys and
// clicks on a virtual display: the program's own start-up, its menus, the
// database chooser, the search section, the sections tree, the panels and
// the save question on closing.
#include "core/DatabaseRecord.h"
#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "database/Database.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/frame/MainFrame.h"
#include "gui/GuiTestHelpers.h"
#include "gui/InputScript.h"
#include "gui/RealInput.h"
#include "gui/StartedEditorFixture.h"
#include "gui/UserSteps.h"
#include "panels/RecordWalk.h"
#include "people/ActualPerson.h"
#include "people/PersonTable.h"
#include "people/Player.h"
#include "support/BuiltFolder.h"
#include "world/Club.h"
#include "world/ClubTable.h"
#include "world/Team.h"
#include "world/TeamContainer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace {

class EndToEndTest : public StartedEditorFixture
{
protected:
    void SetUp() override
    {
        if (!RealInput::Available())
            GTEST_SKIP() << "xdotool is not installed (scripts/install-deps installs it)";
        StartedEditorFixture::SetUp();
    }

    // Searches the person by name and double clicks their line.
    void OpenPerson(UserSteps& user, InputScript& script, std::function<wxString()> name, std::function<int32_t()> id)
    {
        user.OpenFromSearch(std::move(name),
            [id] { return static_cast<DatabaseRecord*>(Database::Get()->GetPersonTable()->FindByID(id())); });
        script.Then(
            wxS("the person shown"),
            [this, id] {
                const DatabaseRecord* shown = m_frame->GetCurrentRecord();
                return shown != nullptr && shown->GetUniqueID() == id() && shown->GetRecordType() == vex::RecordType::kPerson;
            },
            [] {});
    }

    // File, Load, the sample database; then, once it is loaded, act.
    static void LoadSample(UserSteps& user, InputScript& script, InputScript::Act act)
    {
        user.ChooseMenuItem(wxS("f"), wxS("l"));
        user.ChooseDatabase(wxS("Sample Database"));
        script.Then(wxS("the sample database loaded"), [] { return Database::Get()->IsLoaded(); }, std::move(act));
    }

    // File, Load, the database saved under that name, loaded with no
    // dialog left open.
    void LoadSaved(UserSteps& user, InputScript& script, const wxString& database)
    {
        user.ChooseMenuItem(wxS("f"), wxS("l"));
        user.ChooseDatabase(database);
        script.Then(
            wxS("the new database loaded"),
            [this, database] {
                return Database::Get()->IsLoaded() && OpenModalDialog<wxDialog>() == nullptr
                    && m_frame->GetCurrentFolder().Contains(database);
            },
            [] {});
    }

    // The player a test changes: known once the database has loaded, so
    // the steps read it when they run.
    struct ChosenPlayer
    {
        wxString name;
        int32_t id = -1;
        int ability = 0;
    };

    // Takes the player's name and ID and an ability other than his own
    // (ability, or otherwise when he has it already).
    static void Choose(ChosenPlayer& chosen, const ActualPerson& player, int ability, int otherwise)
    {
        chosen.id = player.GetUniqueID();
        chosen.name = player.GetSecondName();
        chosen.ability = player.GetPlayer()->GetCurrentAbility() == ability ? otherwise : ability;
    }

    // Opens the player and types his new current ability into Player Data.
    void TypeAbility(UserSteps& user, InputScript& script, const ChosenPlayer& player)
    {
        OpenPerson(user, script, [&player] { return player.name; }, [&player] { return player.id; });
        user.ChooseSection(wxS("Player Data"));
        user.TypeInto("PlayingCurrentAbility", [&player] { return wxString::Format("%d", player.ability); });
        script.Then(
            wxS("the ability taken"),
            [&player] { return PlayerOf(player.id)->GetCurrentAbility() == player.ability; }, [] {});
    }

    static ActualPerson* PersonOf(int32_t id)
    {
        return dynamic_cast<ActualPerson*>(Database::Get()->GetPersonTable()->FindByID(id));
    }
    static ::Player* PlayerOf(int32_t id)
    {
        ActualPerson* person = PersonOf(id);
        return person != nullptr ? person->GetPlayer() : nullptr;
    }
};

// The first player whose second name is typed with plain keys (xdotool
// types letters of other alphabets through remapped keys, which the
// virtual display may lose).
ActualPerson* FindPlayer(Database& db)
{
    for (uint32_t i = 0; i < db.GetPersonTable()->GetCount(); ++i) {
        auto* person = dynamic_cast<ActualPerson*>(db.GetPersonTable()->GetAt(static_cast<int32_t>(i)));
        if (person != nullptr && person->IsPlayer(true) && person->GetPlayer() != nullptr
            && person->GetSecondName().IsAscii() && !person->GetSecondName().empty())
            return person;
    }
    return nullptr;
}

// A club with a first team, a name of plain letters and not the club of
// the person's contract.
Club* FindOtherClub(Database& db, const ActualPerson& person)
{
    const Team* current = person.GetContractedTeam();
    for (uint32_t i = 0; i < db.GetClubTable()->GetCount(); ++i) {
        Club* club = db.GetClubTable()->GetAt(static_cast<int32_t>(i));
        if (club->GetMainTeam() != nullptr && club->GetName().IsAscii() && !club->GetName().empty()
            && (current == nullptr || current->GetContainer() != club))
            return club;
    }
    return nullptr;
}

} // namespace

// Load the sample database, find a player in the search section, change
// his current ability and his club, save as a new database, load that
// one and find both changes.
TEST_F(EndToEndTest, ChangesMadeWithKeysAndClicksAreSavedAsANewDatabaseAndLoadedBack)
{
    const bool contracts = HasPanel(vex::RecordType::kPerson, vex::Section::kPersonContract);
    if (!contracts)
        std::fprintf(stderr, "No contract panel yet: the player's club is not changed.\n");
    const wxString newDatabase = wxS("End To End");
    ChosenPlayer chosen;
    int32_t clubId = -1;
    wxString clubName;
    InputScript script;
    UserSteps user(script, *m_frame);
    LoadSample(user, script, [&] {
        ActualPerson* player = FindPlayer(*Database::Get());
        ASSERT_NE(player, nullptr);
        Choose(chosen, *player, 150, 151);
        Club* club = FindOtherClub(*Database::Get(), *player);
        ASSERT_NE(club, nullptr);
        clubId = club->GetUniqueID();
        clubName = club->GetName();
    });
    TypeAbility(user, script, chosen);
    if (contracts) {
        user.ChooseSection(wxS("Contract"));
        user.PickRecord("ClubContracted", [&] { return clubName; },
            [&] { return Database::Get()->GetClubTable()->FindByID(clubId)->GetMainTeam(); });
    }
    user.ChooseMenuItem(wxS("f"), wxS("a"));
    user.NameAndSave(newDatabase);
    LoadSaved(user, script, newDatabase);
    OpenPerson(user, script, [&] { return chosen.name; }, [&] { return chosen.id; });
    user.ChooseSection(wxS("Player Data"));
    script.Then(
        wxS("the player data shown"),
        [&] { return script.Settled(user.ShownControl<EditorSpinCtrl>("PlayingCurrentAbility")); },
        [] {});
    ASSERT_TRUE(script.Run());
    TakeScreenshotIfAsked(wxS("end-to-end-player-data"));

    ActualPerson* reloaded = PersonOf(chosen.id);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(m_frame->GetCurrentRecord(), reloaded);
    EXPECT_EQ(reloaded->GetPlayer()->GetCurrentAbility(), chosen.ability);
    EXPECT_EQ(user.ShownControl<EditorSpinCtrl>("PlayingCurrentAbility")->GetValue(), chosen.ability);
    if (contracts) {
        ASSERT_NE(reloaded->GetContractedTeam(), nullptr);
        EXPECT_EQ(reloaded->GetContractedTeam()->GetContainer()->GetUniqueID(), clubId);
    }
    EXPECT_FALSE(Database::Get()->IsModified());
}

// Create a club, name it, save, load the saved database and find the club
// by its name in the search section.
TEST_F(EndToEndTest, ACreatedAndNamedClubIsSavedAndFoundAfterLoading)
{
    if (!HasPanel(vex::RecordType::kClub, vex::Section::kClubDetails))
        GTEST_SKIP() << "No club details panel yet: a club cannot be created.";
    const wxString newDatabase = wxS("New Club");
    const wxString clubName = wxS("Harbour Rovers");
    size_t clubs = 0;
    int32_t clubId = -1;
    InputScript script;
    UserSteps user(script, *m_frame);
    LoadSample(user, script, [&] { clubs = Database::Get()->GetClubTable()->GetCount(); });
    // Create is a sub-menu of Edit: its letter opens it, the next one
    // chooses the club.
    user.ChooseMenuItem(wxS("e"), wxS("c"));
    user.ChooseSubMenuItem(wxS("c"));
    script.Then(
        wxS("the new club shown"),
        [&] {
            const DatabaseRecord* shown = m_frame->GetCurrentRecord();
            return Database::Get()->GetClubTable()->GetCount() == clubs + 1 && shown != nullptr
                && shown == Database::Get()->GetClubTable()->GetAt(static_cast<int32_t>(clubs));
        },
        [&] { clubId = m_frame->GetCurrentRecord()->GetUniqueID(); });
    user.EditNames("EditName", clubName);
    user.ChooseMenuItem(wxS("f"), wxS("s"));
    user.NameAndSave(newDatabase);
    LoadSaved(user, script, newDatabase);
    user.ChooseSection(wxS("Clubs"));
    user.OpenFromSearch([&] { return clubName; },
        [&] { return static_cast<DatabaseRecord*>(Database::Get()->GetClubTable()->FindByID(clubId)); });
    script.Then(
        wxS("the club shown"),
        [&] {
            const DatabaseRecord* shown = m_frame->GetCurrentRecord();
            return shown != nullptr && shown->GetUniqueID() == clubId && script.Settled(user.ShownControl<wxTextCtrl>("Name"));
        },
        [] {});
    ASSERT_TRUE(script.Run());
    TakeScreenshotIfAsked(wxS("end-to-end-new-club"));
    EXPECT_EQ(Database::Get()->GetClubTable()->GetCount(), clubs + 1);
    EXPECT_EQ(user.ShownControl<wxTextCtrl>("Name")->GetValue(), clubName);
}

// With a change not saved, Exit asks whether to save: Cancel keeps the
// window and the change; Yes saves (as a new database, the sample having
// come with the game) and closes.
TEST_F(EndToEndTest, ClosingWithAChangeAsksCancelKeepsItAndYesSavesIt)
{
    const wxString newDatabase = wxS("Saved On Closing");
    ChosenPlayer chosen;
    InputScript script;
    UserSteps user(script, *m_frame);
    LoadSample(user, script, [&] {
        ActualPerson* player = FindPlayer(*Database::Get());
        ASSERT_NE(player, nullptr);
        Choose(chosen, *player, 99, 98);
    });
    TypeAbility(user, script, chosen);
    user.ChooseMenuItem(wxS("f"), wxS("x"));
    user.AnswerSaveQuestion(wxS("Escape"));
    script.Then(wxS("the window kept"), [&] {
        EXPECT_EQ(FindMainFrame(), m_frame);
        EXPECT_TRUE(Database::Get()->IsModified());
    });
    user.ChooseMenuItem(wxS("f"), wxS("x"));
    user.AnswerSaveQuestion(wxS("alt+y"));
    user.NameAndSave(newDatabase);
    script.Then(wxS("the window closed"), [] { return FindMainFrame() == nullptr; }, [] {});
    ASSERT_TRUE(script.Run());

    Database::Destroy();
    ASSERT_TRUE(LoadEverything(*Database::Get(), std::string((m_user + wxS("db/") + newDatabase).utf8_str())));
    ASSERT_NE(PlayerOf(chosen.id), nullptr);
    EXPECT_EQ(PlayerOf(chosen.id)->GetCurrentAbility(), chosen.ability);
}
