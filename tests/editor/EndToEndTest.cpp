// The editor as its user meets it, driven only through real keys and
// clicks on a virtual display: the program's own start-up, its menus, the
// database chooser, the search section, the sections tree, the panels and
// the save question on closing.
#include "core/Database.h"
#include "core/DatabaseRecord.h"
#include "core/FourCC.h"
#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "editor/app/EditorApplication.h"
#include "editor/app/EditorSettings.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/controls/LanguageDialog.h"
#include "editor/database/DatabaseCatalogue.h"
#include "editor/database/SelectDatabaseDialog.h"
#include "editor/filterdialogs/FilterDialogCache.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/RecordPanelCache.h"
#include "editor/frame/SectionPanel.h"
#include "editor/frame/SectionsTreeCtrl.h"
#include "editor/search/DBRecordListCtrl.h"
#include "editor/search/RecordSearchRunner.h"
#include "editor/search/SearchDialog.h"
#include "editor/search/SearchFilterEditor.h"
#include "editor/search/SearchPanel.h"
#include "editor/search/SearchRecordPanel.h"
#include "filters/SearchRecord.h"
#include "gui/EditorDataFixture.h"
#include "gui/GuiTestHelpers.h"
#include "gui/InputScript.h"
#include "gui/RealInput.h"
#include "people/ActualPerson.h"
#include "people/PersonTable.h"
#include "panels/RecordWalk.h"
#include "people/Player.h"
#include "world/Club.h"
#include "world/ClubTable.h"
#include "world/Team.h"
#include "world/TeamContainer.h"
#include "support/BuiltFolder.h"
#include "tools/builder/DatabaseBuilder.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// What scripts/editor starts with: the build's sample database among
// those that came with the game.
constexpr int32_t kSamplePeople = 2000;
constexpr uint32_t kSampleSeed = 2008;

class EndToEndTest : public EditorDataFixture
{
protected:
    static void SetUpTestSuite()
    {
        s_sample = new TempFolder;
        BuildOptions options;
        options.people = kSamplePeople;
        options.seed = kSampleSeed;
        Database builder;
        ASSERT_TRUE(DatabaseBuilder(options).Build(builder, s_sample->Path()));
    }
    static void TearDownTestSuite()
    {
        delete s_sample;
        s_sample = nullptr;
    }

    void SetUp() override
    {
        if (!RealInput::Available())
            GTEST_SKIP() << "xdotool is not installed (scripts/install-deps installs it)";
        EditorDataFixture::SetUp();
        // The program's folder, with the sample database where the
        // catalogue finds the databases that came with the game.
        const std::string program = m_root.MakeFolder("program");
        CopySample(m_root.MakeFolder("program/data/db/Sample Database"));
        m_user = wxString::FromUTF8(m_root.MakeFolder("user")) + wxS("/");
        m_savedUserData = EditorSettings::Get().GetUserDataFolder();
        EditorSettings::Get().SetUserDataFolder(m_user);
        m_cwd = std::make_unique<CurrentFolderGuard>(wxString::FromUTF8(program));
        Database::Destroy();
        RecordPanelCache::Get().Clear();
        SearchRecord::Get().SetDatabase(nullptr);
        // As at the program's start: the search opens at its first section.
        SearchRecord::Get().SetCurrentSection(vex::kNullCode);
        ASSERT_TRUE(wxGetApp().OnInit()) << "the editor did not start";
        m_frame = FindMainFrame();
        ASSERT_NE(m_frame, nullptr);
        m_frame->Bind(wxEVT_MENU_OPEN, [this](wxMenuEvent& event) {
            m_menuOpen = true;
            event.Skip();
        });
    }
    void TearDown() override
    {
        DestroyTopLevelWindows();
        FilterDialogCache::Get().DestroyAll();
        RecordPanelCache::Get().Clear();
        SearchRecord::Get().SetDatabase(nullptr);
        Database::Destroy();
        SetRecordSearchRunner(nullptr);
        SearchFilterEditor::Set(nullptr);
        DatabaseCatalogue::Get().Clear();
        m_cwd.reset();
        EditorSettings::Get().SetUserDataFolder(m_savedUserData);
        EditorDataFixture::TearDown();
    }

    static void CopySample(const std::string& to)
    {
        wxArrayString files;
        wxDir::GetAllFiles(wxString::FromUTF8(s_sample->Path()), &files, wxEmptyString, wxDIR_FILES);
        for (const wxString& file : files)
            ASSERT_TRUE(wxCopyFile(file, wxString::FromUTF8(to) + wxS("/") + wxFileName(file).GetFullName()));
        wxFileName description(SourceResourcesFolder());
        description.RemoveLastDir();
        description.AppendDir(wxS("cmake"));
        description.SetFullName(wxS("SampleDatabase.xml"));
        ASSERT_TRUE(wxCopyFile(description.GetFullPath(), wxString::FromUTF8(to) + wxS("/Sample Database.xml")));
    }

    static MainFrame* FindMainFrame()
    {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* frame = dynamic_cast<MainFrame*>(window); frame != nullptr && !frame->IsBeingDeleted())
                return frame;
        return nullptr;
    }

    // The modal dialog of class T open now; null when none.
    template <class T> static T* OpenDialog()
    {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<T*>(window); dialog != nullptr && dialog->IsModal())
                return dialog;
        return nullptr;
    }

    SearchPanel* Search() const
    {
        auto* panel = dynamic_cast<SearchRecordPanel*>(m_frame->GetSectionPanel()->GetCurrentPanel());
        return panel != nullptr ? panel->GetSearchPanel() : nullptr;
    }

    // Alt and the menu's letter, then, once the menu is open, the item's.
    void ChooseMenuItem(InputScript& script, const wxString& menuKey, const wxString& itemKey)
    {
        script.Then(wxS("open the menu ") + menuKey, [this, menuKey] {
            m_menuOpen = false;
            RealInput::FocusWindowOf(m_frame);
            RealInput::Keys(wxS("alt+") + menuKey);
        });
        script.Then(
            wxS("choose the item ") + itemKey, [this] { return m_menuOpen; },
            [itemKey] { RealInput::Keys(itemKey); });
    }

    // In the chooser: clicks the first line, goes down to the database of
    // that name with the arrow key, and presses OK.
    void ChooseDatabase(InputScript& script, const wxString& name)
    {
        script.Then(
            wxS("the chooser lists ") + name,
            [&script, name] {
                auto* chooser = OpenDialog<SelectDatabaseDialog>();
                auto* list = chooser != nullptr ? dynamic_cast<wxListBox*>(chooser->FindWindow(XRCID("DatabaseList")))
                                                : nullptr;
                return script.Settled(list) && list->FindString(name) != wxNOT_FOUND;
            },
            [name] {
                auto* chooser = OpenDialog<SelectDatabaseDialog>();
                auto* list = dynamic_cast<wxListBox*>(chooser->FindWindow(XRCID("DatabaseList")));
                RealInput::FocusWindowOf(chooser);
                RealInput::Click(list, wxPoint(30, 8));
                for (int line = 0; line < list->FindString(name); ++line)
                    RealInput::Keys(wxS("Down"));
            });
        script.Then(
            wxS("choose ") + name,
            [name] {
                auto* chooser = OpenDialog<SelectDatabaseDialog>();
                auto* list = chooser != nullptr ? dynamic_cast<wxListBox*>(chooser->FindWindow(XRCID("DatabaseList")))
                                                : nullptr;
                return list != nullptr && list->GetStringSelection() == name;
            },
            [] { RealInput::Click(OpenDialog<SelectDatabaseDialog>()->FindWindow(wxID_OK)); });
    }

    // Types the text in the search box and presses Return, then double
    // clicks the line of the person.
    void OpenFromSearch(
        InputScript& script, std::function<wxString()> text, std::function<DatabaseRecord*()> person)
    {
        script.Then(
            wxS("the search section"), [this, &script] { return Search() != nullptr && script.Settled(Search()); },
            [this, text] {
                RealInput::FocusWindowOf(m_frame);
                RealInput::Click(Search()->GetSearchBox());
                RealInput::Keys(wxS("ctrl+a"));
                RealInput::Type(text());
                RealInput::Keys(wxS("Return"));
            });
        script.Then(
            wxS("the person listed"),
            [this, &script, person] {
                return Search() != nullptr && script.Settled(Search()->GetResultList())
                    && Search()->GetResultList()->FindObjectRow(person()) >= 0;
            },
            [this, person] { DoubleClickRow(Search()->GetResultList(), person()); });
    }

    // Clicks the item of the sections tree with that title.
    void ChooseSection(InputScript& script, const wxString& title)
    {
        script.Then(
            wxS("the section ") + title,
            [this, &script, title] { return script.Settled(m_frame->GetSectionsTree()) && FindSectionItem(title).IsOk(); },
            [this, title] {
                wxRect rect;
                SectionsTreeCtrl* tree = m_frame->GetSectionsTree();
                tree->GetBoundingRect(FindSectionItem(title), rect, true);
                RealInput::Click(tree, wxPoint(rect.x + 5, rect.y + rect.height / 2));
            });
    }

    wxTreeItemId FindSectionItem(const wxString& title) const
    {
        SectionsTreeCtrl* tree = m_frame->GetSectionsTree();
        return tree->IsEmpty() ? wxTreeItemId() : FindItem(tree, tree->GetRootItem(), title);
    }

    static wxTreeItemId FindItem(wxTreeCtrl* tree, const wxTreeItemId& item, const wxString& title)
    {
        if (tree->GetItemText(item) == title)
            return item;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree->GetFirstChild(item, cookie); child.IsOk();
             child = tree->GetNextChild(item, cookie))
            if (wxTreeItemId found = FindItem(tree, child, title); found.IsOk())
                return found;
        return wxTreeItemId();
    }

    // Searches the person by name and double clicks their line.
    void OpenPerson(InputScript& script, std::function<wxString()> name, std::function<int32_t()> id)
    {
        OpenFromSearch(script, std::move(name),
            [id] { return static_cast<DatabaseRecord*>(Database::Get()->GetPersonTable()->FindByID(id())); });
        script.Then(
            wxS("the person shown"),
            [this, id] {
                const DatabaseRecord* shown = m_frame->GetCurrentRecord();
                return shown != nullptr && shown->GetUniqueID() == id() && shown->GetRecordType() == vex::RecordType::kPerson;
            },
            [] {});
    }

    // Clicks into the spin control of the panel shown, then, once it has
    // the keyboard, selects what it holds, types the text and leaves with
    // Tab.
    void TypeInto(InputScript& script, const char* control, std::function<wxString()> text)
    {
        script.Then(
            wxString(wxS("the control ")) + control,
            [this, &script, control] {
                auto* spin = ShownControl<EditorSpinCtrl>(control);
                return script.Settled(spin) && spin->IsEnabled();
            },
            [this, control] {
                auto* spin = ShownControl<EditorSpinCtrl>(control);
                RealInput::Click(spin, wxPoint(10, spin->GetClientSize().y / 2));
            });
        script.Then(
            wxString(wxS("the keyboard in ")) + control,
            [this, control] {
                wxWindow* focus = wxWindow::FindFocus();
                return focus != nullptr && focus == ShownControl<EditorSpinCtrl>(control);
            },
            [text] {
                RealInput::Keys(wxS("ctrl+a"));
                RealInput::Type(text());
                RealInput::Keys(wxS("Tab"));
            });
    }

    // Presses the search button of a record picker of the panel shown,
    // searches the text in the search dialog and double clicks the
    // record's line.
    void PickRecord(InputScript& script, const char* picker, std::function<wxString()> text,
        std::function<DatabaseRecord*()> record)
    {
        script.Then(
            wxString(wxS("the picker ")) + picker,
            [this, &script, picker] { return script.Settled(ShownControl<wxWindow>(picker));
            },
            [this, picker] { RealInput::Click(ShownControl<wxWindow>(picker)->FindWindow(XRCID("SelectRecordButton"))); });
        script.Then(
            wxS("the search dialog"),
            [&script] {
                SearchDialog* dialog = OpenDialog<SearchDialog>();
                return dialog != nullptr && script.Settled(dialog->GetSearchPanel()->GetSearchBox());
            },
            [text] {
                SearchDialog* dialog = OpenDialog<SearchDialog>();
                RealInput::FocusWindowOf(dialog);
                RealInput::Click(dialog->GetSearchPanel()->GetSearchBox());
                RealInput::Type(text());
                RealInput::Keys(wxS("Return"));
            });
        script.Then(
            wxS("the record found"),
            [&script, record] {
                SearchDialog* dialog = OpenDialog<SearchDialog>();
                return dialog != nullptr && script.Settled(dialog->GetSearchPanel()->GetResultList())
                    && dialog->GetSearchPanel()->GetResultList()->FindObjectRow(record()) >= 0;
            },
            [record] { DoubleClickRow(OpenDialog<SearchDialog>()->GetSearchPanel()->GetResultList(), record()); });
        script.Then(wxS("the search dialog closed"), [] { return OpenDialog<SearchDialog>() == nullptr; }, [] {});
    }

    // In the chooser of Save As: the new database's name, then OK.
    void NameAndSave(InputScript& script, const wxString& name)
    {
        script.Then(
            wxS("the chooser to save"),
            [&script] {
                auto* chooser = OpenDialog<SelectDatabaseDialog>();
                return chooser != nullptr && script.Settled(chooser->FindWindow(XRCID("Name")));
            },
            [name] {
                auto* chooser = OpenDialog<SelectDatabaseDialog>();
                RealInput::FocusWindowOf(chooser);
                RealInput::Click(chooser->FindWindow(XRCID("Name")));
                RealInput::Keys(wxS("ctrl+a"));
                RealInput::Type(name);
                RealInput::Click(chooser->FindWindow(wxID_OK));
            });
        script.Then(
            wxS("the database saved"),
            [] { return OpenDialog<wxDialog>() == nullptr && !Database::Get()->IsModified(); }, [] {});
    }

    static void DoubleClickRow(DBRecordListCtrl* list, DatabaseRecord* record)
    {
        const long row = list->FindObjectRow(record);
        list->EnsureVisible(row);
        wxRect rect;
        list->GetItemRect(row, rect);
        RealInput::DoubleClick(list, wxPoint(rect.x + 20, rect.y + rect.height / 2));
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

    // The save question of the main window (the toolkit's own message box):
    // given the keyboard, then answered with the keys.
    void AnswerSaveQuestion(InputScript& script, const wxString& keys)
    {
        script.Then(
            wxS("the save question"), [] { return RealInput::FocusWindowTitled(wxS("Save Changes?")); },
            [keys] { RealInput::Keys(keys); });
        script.Then(
            wxS("the save question answered"), [] { return !RealInput::IsWindowTitled(wxS("Save Changes?")); },
            [] {});
    }

    // Presses the Edit button of a text kept per language and types the
    // text for every language of the dialog, then OK.
    void EditNames(InputScript& script, const char* button, const wxString& text)
    {
        script.Then(
            wxString(wxS("the button ")) + button, [this, &script, button] { return script.Settled(ShownControl<wxButton>(button)); },
            [this, button] { RealInput::Click(ShownControl<wxButton>(button)); });
        script.Then(
            wxS("the language dialog"), [&script] { return script.Settled(FirstTextOf(OpenDialog<LanguageDialog>())); },
            [text] {
                LanguageDialog* dialog = OpenDialog<LanguageDialog>();
                RealInput::FocusWindowOf(dialog);
                for (wxWindow* child : dialog->GetChildren()) {
                    if (dynamic_cast<wxTextCtrl*>(child) == nullptr || !child->IsEnabled())
                        continue;
                    RealInput::Click(child);
                    RealInput::Keys(wxS("ctrl+a"));
                    RealInput::Type(text);
                }
                RealInput::Click(dialog->FindWindow(wxID_OK));
            });
        script.Then(wxS("the language dialog closed"), [] { return OpenDialog<LanguageDialog>() == nullptr; }, [] {});
    }

    static wxWindow* FirstTextOf(wxWindow* window)
    {
        if (window == nullptr)
            return nullptr;
        for (wxWindow* child : window->GetChildren())
            if (dynamic_cast<wxTextCtrl*>(child) != nullptr)
                return child;
        return nullptr;
    }

    // The control of that XRC name in the panel shown.
    template <class T> T* ShownControl(const char* name) const
    {
        DatabaseRecordPanel* panel = m_frame->GetSectionPanel()->GetCurrentPanel();
        return panel != nullptr ? dynamic_cast<T*>(panel->FindWindow(XRCID(name))) : nullptr;
    }

    static inline TempFolder* s_sample = nullptr;
    MainFrame* m_frame = nullptr;
    bool m_menuOpen = false;
    wxString m_user;
    wxString m_savedUserData;
    std::unique_ptr<CurrentFolderGuard> m_cwd;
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
    wxString name;
    int ability = 0;
    int32_t playerId = -1;
    int32_t clubId = -1;
    wxString clubName;
    InputScript script;
    ChooseMenuItem(script, wxS("f"), wxS("l"));
    ChooseDatabase(script, wxS("Sample Database"));
    script.Then(
        wxS("the sample database loaded"), [] { return Database::Get()->IsLoaded(); },
        [&] {
            ActualPerson* player = FindPlayer(*Database::Get());
            ASSERT_NE(player, nullptr);
            playerId = player->GetUniqueID();
            name = player->GetSecondName();
            ability = player->GetPlayer()->GetCurrentAbility() == 150 ? 151 : 150;
            Club* club = FindOtherClub(*Database::Get(), *player);
            ASSERT_NE(club, nullptr);
            clubId = club->GetUniqueID();
            clubName = club->GetName();
        });
    OpenPerson(script, [&] { return name; }, [&] { return playerId; });
    ChooseSection(script, wxS("Player Data"));
    TypeInto(script, "PlayingCurrentAbility", [&] { return wxString::Format("%d", ability); });
    script.Then(
        wxS("the ability taken"), [&] { return PlayerOf(playerId)->GetCurrentAbility() == ability; }, [] {});
    if (contracts) {
        ChooseSection(script, wxS("Contract"));
        PickRecord(script, "ClubContracted", [&] { return clubName; },
            [&] { return Database::Get()->GetClubTable()->FindByID(clubId)->GetMainTeam(); });
    }
    ChooseMenuItem(script, wxS("f"), wxS("a"));
    NameAndSave(script, newDatabase);
    ChooseMenuItem(script, wxS("f"), wxS("l"));
    ChooseDatabase(script, newDatabase);
    script.Then(
        wxS("the new database loaded"),
        [&] {
            return Database::Get()->IsLoaded() && OpenDialog<wxDialog>() == nullptr
                && m_frame->GetCurrentFolder().Contains(newDatabase);
        },
        [] {});
    OpenPerson(script, [&] { return name; }, [&] { return playerId; });
    ChooseSection(script, wxS("Player Data"));
    script.Then(
        wxS("the player data shown"),
        [this] {
            auto* spin = ShownControl<EditorSpinCtrl>("PlayingCurrentAbility");
            return spin != nullptr && spin->IsShownOnScreen();
        },
        [] {});
    ASSERT_TRUE(script.Run());
    TakeScreenshotIfAsked(wxS("end-to-end-player-data"));

    ActualPerson* reloaded = PersonOf(playerId);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(m_frame->GetCurrentRecord(), reloaded);
    EXPECT_EQ(reloaded->GetPlayer()->GetCurrentAbility(), ability);
    EXPECT_EQ(ShownControl<EditorSpinCtrl>("PlayingCurrentAbility")->GetValue(), ability);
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
    ChooseMenuItem(script, wxS("f"), wxS("l"));
    ChooseDatabase(script, wxS("Sample Database"));
    script.Then(
        wxS("the sample database loaded"), [] { return Database::Get()->IsLoaded(); },
        [&] { clubs = Database::Get()->GetClubTable()->GetCount(); });
    // Create is a sub-menu of Edit: its letter opens it, the next one
    // chooses the club.
    ChooseMenuItem(script, wxS("e"), wxS("c"));
    script.Then(wxS("the Create menu"), [this] { return m_menuOpen; }, [this] {
        m_menuOpen = false;
        RealInput::Keys(wxS("c"));
    });
    script.Then(
        wxS("the new club shown"),
        [&] {
            const DatabaseRecord* shown = m_frame->GetCurrentRecord();
            return Database::Get()->GetClubTable()->GetCount() == clubs + 1 && shown != nullptr
                && shown == Database::Get()->GetClubTable()->GetAt(static_cast<int32_t>(clubs));
        },
        [&] { clubId = m_frame->GetCurrentRecord()->GetUniqueID(); });
    EditNames(script, "EditName", clubName);
    ChooseMenuItem(script, wxS("f"), wxS("s"));
    NameAndSave(script, newDatabase);
    ChooseMenuItem(script, wxS("f"), wxS("l"));
    ChooseDatabase(script, newDatabase);
    script.Then(
        wxS("the new database loaded"),
        [&] {
            return Database::Get()->IsLoaded() && OpenDialog<wxDialog>() == nullptr
                && m_frame->GetCurrentFolder().Contains(newDatabase);
        },
        [] {});
    ChooseSection(script, wxS("Clubs"));
    OpenFromSearch(script, [&] { return clubName; },
        [&] { return static_cast<DatabaseRecord*>(Database::Get()->GetClubTable()->FindByID(clubId)); });
    script.Then(
        wxS("the club shown"),
        [&] {
            const DatabaseRecord* shown = m_frame->GetCurrentRecord();
            return shown != nullptr && shown->GetUniqueID() == clubId && script.Settled(ShownControl<wxTextCtrl>("Name"));
        },
        [] {});
    ASSERT_TRUE(script.Run());
    TakeScreenshotIfAsked(wxS("end-to-end-new-club"));
    EXPECT_EQ(Database::Get()->GetClubTable()->GetCount(), clubs + 1);
    EXPECT_EQ(ShownControl<wxTextCtrl>("Name")->GetValue(), clubName);
}

// With a change not saved, Exit asks whether to save: Cancel keeps the
// window and the change; Yes saves (as a new database, the sample having
// come with the game) and closes.
TEST_F(EndToEndTest, ClosingWithAChangeAsksCancelKeepsItAndYesSavesIt)
{
    const wxString newDatabase = wxS("Saved On Closing");
    wxString name;
    int ability = 0;
    int32_t playerId = -1;
    InputScript script;
    ChooseMenuItem(script, wxS("f"), wxS("l"));
    ChooseDatabase(script, wxS("Sample Database"));
    script.Then(
        wxS("the sample database loaded"), [] { return Database::Get()->IsLoaded(); },
        [&] {
            ActualPerson* player = FindPlayer(*Database::Get());
            ASSERT_NE(player, nullptr);
            playerId = player->GetUniqueID();
            name = player->GetSecondName();
            ability = player->GetPlayer()->GetCurrentAbility() == 99 ? 98 : 99;
        });
    OpenPerson(script, [&] { return name; }, [&] { return playerId; });
    ChooseSection(script, wxS("Player Data"));
    TypeInto(script, "PlayingCurrentAbility", [&] { return wxString::Format("%d", ability); });
    script.Then(
        wxS("the ability taken"), [&] { return PlayerOf(playerId)->GetCurrentAbility() == ability; }, [] {});
    ChooseMenuItem(script, wxS("f"), wxS("x"));
    AnswerSaveQuestion(script, wxS("Escape"));
    script.Then(wxS("the window kept"), [&] {
        EXPECT_EQ(FindMainFrame(), m_frame);
        EXPECT_TRUE(Database::Get()->IsModified());
    });
    ChooseMenuItem(script, wxS("f"), wxS("x"));
    AnswerSaveQuestion(script, wxS("alt+y"));
    NameAndSave(script, newDatabase);
    script.Then(wxS("the window closed"), [] { return FindMainFrame() == nullptr; }, [] {});
    ASSERT_TRUE(script.Run());

    Database::Destroy();
    ASSERT_TRUE(LoadEverything(*Database::Get(), std::string((m_user + wxS("db/") + newDatabase).utf8_str())));
    ASSERT_NE(PlayerOf(playerId), nullptr);
    EXPECT_EQ(PlayerOf(playerId)->GetCurrentAbility(), ability);
}
