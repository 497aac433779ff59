#include "core/EditorRecord.h"
#include "core/RecordTypes.h"
#include "database/Database.h"
#include "editor/base/DBRecordClientData.h"
#include "editor/base/EditorEvents.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/controls/EditorTextCtrl.h"
#include "editor/controls/PendingReport.h"
#include "editor/database/SelectDatabaseDialog.h"
#include "editor/frame/DBRecordListBox.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/RecordPanelCache.h"
#include "editor/frame/SectionPanel.h"
#include "editor/frame/SectionsTreeCtrl.h"
#include "filters/SearchData.h"
#include "filters/SearchRecord.h"
#include "gui/EditorDataFixture.h"
#include "gui/ExpectDialog.h"
#include "gui/ExpectMessageBox.h"
#include "gui/GuiTestHelpers.h"
#include "gui/MainFrameProbe.h"
#include "gui/StandInPanel.h"
#include "people/PersonTable.h"
#include "support/BuiltFolder.h"
#include "world/City.h"
#include "world/CityTable.h"
#include "world/Club.h"
#include "world/ClubLang.h"
#include "world/ClubTable.h"
#include "world/Language.h"
#include "world/LanguageTable.h"
#include "world/Team.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

#include <functional>
#include <set>
#include <string>

namespace {
constexpr int kPerson = 3;
constexpr int kClub = 4;
constexpr int kTeam = 5;

enum class Loaded { None, AllLanguages, OneLanguage };

// A main window over a database built by the builder, loaded afresh for
// each test (or not at all), with stand-in panels for people, clubs and
// teams.
class MainFrameDatabaseTest : public BuiltFolderSuite<60, 2317, EditorDataFixture>
{
protected:
    void SetUp() override
    {
        EditorDataFixture::SetUp();
        ASSERT_TRUE(LoadResources());
        RecordPanelCache::Get().Clear();
        EditorRecord::Get(wxS("Vex 2008 Data Editor"))->SetCurrentSection(vex::kNullCode);
        StartWith(Loaded::AllLanguages);
    }
    void TearDown() override
    {
        DestroyTopLevelWindows();
        Database::Destroy();
        EditorDataFixture::TearDown();
    }

    // A new window over a database loaded as asked.
    void StartWith(Loaded loaded)
    {
        DestroyTopLevelWindows();
        Database::Destroy();
        if (loaded != Loaded::None) {
            Database* database = Database::Get();
            database->SetLoadAllLanguages(loaded == Loaded::AllLanguages);
            ASSERT_TRUE(database->Load(wxFileName::DirName(s_folder->Path()), 0, nullptr));
        }
        m_frame = new MainFrame;
        m_frame->Show();
    }

    Person* FirstPerson() const { return Database::Get()->GetPersonTable()->GetAt(0); }
    // A club with the number of teams asked for, made with the editor's command.
    Club* ClubWithTeams(uint8_t teams)
    {
        Club* club = nullptr;
        do
            club = Database::Get()->GetClubTable()->GetAt(m_nextClub++);
        while (club != nullptr && club->GetTeamCount() > teams);
        EXPECT_NE(club, nullptr);
        m_frame->ShowRecord(club, club->GetCurrentSection());
        for (int i = 0; i < 3 && club != nullptr && club->GetTeamCount() < teams; ++i)
            SendMenuCommand(*m_frame, "AddReserveTeamMenuItem");
        if (club != nullptr) {
            EXPECT_EQ(club->GetTeamCount(), teams);
            m_frame->ShowRecord(club, club->GetCurrentSection());
        }
        return club;
    }
    static wxString NameOf(const DatabaseRecord* record)
    {
        wxString name;
        record->GetName(name);
        return name;
    }

    MainFrame* m_frame = nullptr;
    int32_t m_nextClub = 0;
    StandInPanels<> m_people { kPerson };
    StandInPanels<> m_clubs { kClub };
    StandInPanels<> m_teams { kTeam };
    StandInPanels<> m_stadiums { vex::RecordType::kStadium };
    StandInPanels<> m_injuries { vex::RecordType::kInjury };
    StandInPanels<> m_mediaSources { vex::RecordType::kMediaSource };
    StandInPanels<> m_awards { vex::RecordType::kAward };
};

// While in scope, no panel serves records of a type.
class WithoutPanels
{
public:
    explicit WithoutPanels(int recordType)
        : m_saved(RecordPanelCache::Get().GetFactories())
    {
        std::vector<RecordPanelFactory> kept;
        for (const RecordPanelFactory& factory : m_saved)
            if (factory.recordType != recordType)
                kept.push_back(factory);
        RecordPanelCache::Get().SetFactories(kept);
    }
    ~WithoutPanels() { RecordPanelCache::Get().SetFactories(m_saved); }

    WithoutPanels(const WithoutPanels&) = delete;
    WithoutPanels& operator=(const WithoutPanels&) = delete;

private:
    std::vector<RecordPanelFactory> m_saved;
};

using Items = std::set<std::string>;

const Items kAlways
    = { "LoadDatabaseMenuItem", "OptionsMenuItem", "ExitMenuItem", "HelpMenuItem", "AboutMenuItem" };
const Items kLoaded = { "SaveDatabaseMenuItem", "SaveDatabaseAsMenuItem", "SearchMenuItem", "EditSubMenu",
    "CreatePersonMenuItem", "CreateRetiredPersonMenuItem", "CreateWeatherMenuItem" };
const Items kAllLanguages = { "CreateClubMenuItem", "CreateCityMenuItem", "CreateStadiumMenuItem",
    "CreateInjuryMenuItem", "CreateMediaSourceMenuItem", "CreateAwardMenuItem" };

Items Join(std::initializer_list<Items> parts)
{
    Items all;
    for (const Items& part : parts)
        all.insert(part.begin(), part.end());
    return all;
}
}

// A taller window gives its height to the sections tree: on a screen of
// 1280 by 800 every section of the search shows without scrolling, and the
// recent items keep their height.
TEST_F(MainFrameDatabaseTest, ATallerWindowGivesItsHeightToTheSectionsTree)
{
    SectionsTreeCtrl* tree = m_frame->GetSectionsTree();
    wxWindow* recent = m_frame->FindWindow(XRCID("Bookmarks"));
    ASSERT_NE(recent, nullptr);
    FlushEvents();
    const int recentHeight = recent->GetSize().y;
    m_frame->SetSize(1280, 800);
    FlushEvents();
    const wxTreeItemId last = tree->GetLastChild(tree->GetRootItem());
    ASSERT_TRUE(last.IsOk());
    EXPECT_EQ(tree->GetItemText(last), wxS("Stage Names"));
    wxRect shown;
    ASSERT_TRUE(tree->GetBoundingRect(last, shown));
    EXPECT_LE(shown.GetBottom(), tree->GetClientSize().y);
    EXPECT_EQ(recent->GetSize().y, recentHeight);
}

TEST_F(MainFrameDatabaseTest, MenuItemsFollowTheDatabaseAndTheRecordShown)
{
    const Items deleteItem = { "DeleteItemMenuItem" };
    const Items addTeam = { "AddReserveTeamMenuItem" };
    const Items deleteTeam = { "DeleteReserveTeamMenuItem" };
    // What is shown: the editor's page, a person (deleted at any time), or
    // a club of one, two or three teams (deleted only with every language).
    const struct
    {
        const char* name;
        Loaded loaded;
        int shown; // 0 the About page, 3 a person, 1..3 teams of a club (negative)
        Items enabled;
    } cases[] = {
        { "no database", Loaded::None, 0, kAlways },
        { "all languages, editor page", Loaded::AllLanguages, 0, Join({ kAlways, kLoaded, kAllLanguages }) },
        { "one language, editor page", Loaded::OneLanguage, 0, Join({ kAlways, kLoaded }) },
        { "all languages, a person", Loaded::AllLanguages, 3,
            Join({ kAlways, kLoaded, kAllLanguages, deleteItem }) },
        { "one language, a person", Loaded::OneLanguage, 3, Join({ kAlways, kLoaded, deleteItem }) },
        { "one language, a club", Loaded::OneLanguage, -1, Join({ kAlways, kLoaded }) },
        { "club of one team", Loaded::AllLanguages, -1,
            Join({ kAlways, kLoaded, kAllLanguages, deleteItem, addTeam }) },
        { "club of two teams", Loaded::AllLanguages, -2,
            Join({ kAlways, kLoaded, kAllLanguages, deleteItem, addTeam, deleteTeam }) },
        { "club of three teams", Loaded::AllLanguages, -3,
            Join({ kAlways, kLoaded, kAllLanguages, deleteItem, deleteTeam }) },
    };
    for (const auto& test : cases) {
        StartWith(test.loaded);
        if (test.shown == kPerson)
            m_frame->ShowRecord(FirstPerson(), FirstPerson()->GetCurrentSection());
        else if (test.shown < 0)
            ClubWithTeams(static_cast<uint8_t>(-test.shown));
        EXPECT_EQ(EnabledMenuItems(*m_frame), test.enabled) << test.name;
    }
}

TEST_F(MainFrameDatabaseTest, ShowingAPersonTitlesTheWindowAndAddsARecentItemWithoutReenteringItself)
{
    int selections = 0;
    m_frame->GetSectionsTree()->Bind(SectionSelected, [&](wxCommandEvent& event) {
        ++selections;
        event.Skip();
    });
    Person* person = FirstPerson();
    const uint32_t section = person->GetDefaultSection();
    m_frame->ShowRecord(person, person->GetCurrentSection());

    wxString sectionTitle;
    ASSERT_TRUE(person->GetSectionTitle(section, sectionTitle));
    EXPECT_EQ(m_frame->GetTitle(),
        wxS("Vex 2008 Data Editor v8.0.2 - ") + NameOf(person) + wxS(" - ") + sectionTitle);
    EXPECT_EQ(m_frame->GetCurrentRecord(), person);
    EXPECT_EQ(
        m_frame->GetSectionsTree()->GetItemText(m_frame->GetSectionsTree()->GetRootItem()), NameOf(person));
    EXPECT_EQ(SelectedSection(*m_frame), sectionTitle);
    EXPECT_EQ(selections, 0);
    // The search section, shown at the start, stays first.
    EXPECT_EQ(RecentItemLines(*m_frame), (std::vector<wxString> { wxS("Search"), NameOf(person) + wxS("*") }));
    auto* panel = static_cast<StandInPanel*>(m_frame->GetSectionPanel()->GetCurrentPanel());
    EXPECT_EQ(panel->pages, std::vector<uint32_t> { section });
    TakeScreenshotIfAsked(wxS("record-shown"));

    // The editor's pages leave the recent items without a selection.
    SendMenuCommand(*m_frame, "AboutMenuItem");
    EXPECT_EQ(RecentItemLines(*m_frame), (std::vector<wxString> { wxS("Search"), NameOf(person) }));
    // Choosing the recent item shows the person again.
    m_frame->GetRecentItems()->SetSelection(1);
    SendCommand(m_frame->GetRecentItems(), wxEVT_LISTBOX, 1);
    EXPECT_EQ(m_frame->GetCurrentRecord(), person);
    EXPECT_EQ(selections, 0);
}

TEST_F(MainFrameDatabaseTest, ATeamAskedForIsShownAsItsClub)
{
    Club* club = ClubWithTeams(2);
    DBRecordClientData data;
    data.SetRecord(club->GetTeam(1));
    SendControlEvent(m_frame->GetSectionPanel(), ShowRecordRequested, 0, &data);
    EXPECT_EQ(m_frame->GetCurrentRecord(), club);
    EXPECT_EQ(RecentItemLines(*m_frame), (std::vector<wxString> { wxS("Search"), NameOf(club) + wxS("*") }));

    // Shown directly, a team keeps its club's tree and recent item.
    m_frame->ShowRecord(club->GetTeam(1), club->GetTeam(1)->GetCurrentSection());
    EXPECT_EQ(m_frame->GetCurrentRecord(), club->GetTeam(1));
    EXPECT_EQ(m_frame->GetSectionsTree()->GetOwnerRecord(), club);
    EXPECT_EQ(RecentItemLines(*m_frame), (std::vector<wxString> { wxS("Search"), NameOf(club) + wxS("*") }));
}

// The club's teams are freed with it: nothing the window, its panels or a
// search holds may point at any of them afterwards.
TEST_F(MainFrameDatabaseTest, DeletingAClubLetsEveryHolderGoOfItAndItsTeams)
{
    Club* club = ClubWithTeams(3);
    Team* reserves = club->GetTeam(1);
    Person* person = FirstPerson();
    m_frame->ShowRecord(person, person->GetCurrentSection());
    m_frame->ShowRecord(reserves, reserves->GetCurrentSection());
    m_frame->ShowRecord(club, club->GetCurrentSection());
    SearchData search;
    search.AddResult(club);
    search.AddResult(reserves);
    search.AddResult(person);
    search.SetSelectedRecord(reserves);
    const wxString name = NameOf(club);
    const size_t clubs = Database::Get()->GetClubTable()->GetCount();
    Database::Get()->SetModified(false);

    wxTEST_DIALOG(SendMenuCommand(*m_frame, "DeleteItemMenuItem"),
        ExpectMessageBox(wxS("Are you sure you want to delete ") + name + wxS("?"), wxS("Delete Item"),
            wxYES_NO | wxICON_QUESTION, wxID_YES));

    EXPECT_EQ(Database::Get()->GetClubTable()->GetCount(), clubs - 1);
    EXPECT_TRUE(Database::Get()->IsModified());
    // The search section is shown in the club's place.
    EXPECT_EQ(RecentItemLines(*m_frame), (std::vector<wxString> { wxS("Search*"), NameOf(person) }));
    EXPECT_EQ(m_frame->GetRecentItems()->GetCurrentRecord(), &SearchRecord::Get());
    EXPECT_EQ(RecordPanelCache::Get().FindPanel(kClub, vex::kNullCode)->GetRecord(), nullptr);
    EXPECT_EQ(RecordPanelCache::Get().FindPanel(kTeam, vex::kNullCode)->GetRecord(), nullptr);
    EXPECT_EQ(RecordPanelCache::Get().FindPanel(kPerson, vex::kNullCode)->GetRecord(), person);
    EXPECT_EQ(m_frame->GetSectionsTree()->GetOwnerRecord(), &SearchRecord::Get());
    EXPECT_EQ(m_frame->GetCurrentRecord(), &SearchRecord::Get());
    EXPECT_EQ(search.GetResults().GetCount(), 1u);
    EXPECT_EQ(search.GetResults().GetAt(0), person);
    EXPECT_EQ(search.GetSelectedRecord(), nullptr);

    // Everything still works on what is left.
    FlushEvents();
    EnabledMenuItems(*m_frame);
    SendMenuCommand(*m_frame, "HelpMenuItem");
    m_frame->GetRecentItems()->SetSelection(1);
    SendCommand(m_frame->GetRecentItems(), wxEVT_LISTBOX, 1);
    EXPECT_EQ(m_frame->GetCurrentRecord(), person);
}

TEST_F(MainFrameDatabaseTest, DeletingAReserveTeamShowsItsClubAgain)
{
    Club* club = ClubWithTeams(2);
    Team* reserves = club->GetTeam(1);
    m_frame->ShowRecord(reserves, reserves->GetCurrentSection());
    wxTEST_DIALOG(SendMenuCommand(*m_frame, "DeleteReserveTeamMenuItem"),
        ExpectMessageBox(wxS("Are you sure you want to delete ") + NameOf(reserves) + wxS("?"),
            wxS("Delete Item"), wxYES_NO | wxICON_QUESTION, wxID_YES));
    EXPECT_EQ(club->GetTeamCount(), 1u);
    EXPECT_EQ(m_frame->GetCurrentRecord(), club);
    EXPECT_EQ(RecordPanelCache::Get().FindPanel(kTeam, vex::kNullCode)->GetRecord(), nullptr);

    // Saying no deletes nothing.
    m_frame->ShowRecord(FirstPerson(), FirstPerson()->GetCurrentSection());
    const size_t people = Database::Get()->GetPersonTable()->GetCount();
    wxTEST_DIALOG(SendMenuCommand(*m_frame, "DeleteItemMenuItem"),
        ExpectMessageBox(wxS("Are you sure you want to delete ") + NameOf(FirstPerson()) + wxS("?"),
            wxS("Delete Item"), wxYES_NO | wxICON_QUESTION, wxID_NO));
    EXPECT_EQ(Database::Get()->GetPersonTable()->GetCount(), people);
}

// A kind is created only where a panel shows the new record: without one,
// the command is disabled and makes nothing (a record nobody could see
// would be saved unseen).
TEST_F(MainFrameDatabaseTest, CreatingARecordShowsItAndMarksTheDatabaseModifiedWhereAPanelShowsIt)
{
    const struct
    {
        const char* item;
        int recordType;
    } commands[] = {
        { "CreatePersonMenuItem", kPerson },
        { "CreateRetiredPersonMenuItem", kPerson },
        { "CreateClubMenuItem", kClub },
        { "CreateCityMenuItem", vex::RecordType::kCity },
        { "CreateStadiumMenuItem", vex::RecordType::kStadium },
        { "CreateWeatherMenuItem", vex::RecordType::kWeather },
        { "CreateInjuryMenuItem", vex::RecordType::kInjury },
        { "CreateMediaSourceMenuItem", vex::RecordType::kMediaSource },
        { "CreateAwardMenuItem", vex::RecordType::kAward },
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.item);
        const BaseDatabaseTable* table = Database::Get()->GetTableOfType(command.recordType);
        ASSERT_NE(table, nullptr);
        const size_t count = table->GetCount();
        m_frame->ShowRecord(FirstPerson(), FirstPerson()->GetCurrentSection());
        Database::Get()->SetModified(false);
        {
            WithoutPanels none(command.recordType);
            EXPECT_EQ(EnabledMenuItems(*m_frame).count(command.item), 0u);
            SendMenuCommand(*m_frame, command.item);
            EXPECT_EQ(table->GetCount(), count);
            EXPECT_EQ(m_frame->GetCurrentRecord(), FirstPerson());
            EXPECT_FALSE(Database::Get()->IsModified());
        }
        EXPECT_EQ(EnabledMenuItems(*m_frame).count(command.item), 1u);
        SendMenuCommand(*m_frame, command.item);
        ASSERT_EQ(table->GetCount(), count + 1);
        EXPECT_EQ(m_frame->GetCurrentRecord(), table->GetRecord(static_cast<int32_t>(count)));
        EXPECT_TRUE(Database::Get()->IsModified());
    }

    // A reserve team likewise needs a panel to show it.
    Club* club = ClubWithTeams(1);
    {
        WithoutPanels none(kTeam);
        EXPECT_EQ(EnabledMenuItems(*m_frame).count("AddReserveTeamMenuItem"), 0u);
        SendMenuCommand(*m_frame, "AddReserveTeamMenuItem");
        EXPECT_EQ(club->GetTeamCount(), 1u);
    }

    // Clubs have names in every language: not without all of them loaded.
    StartWith(Loaded::OneLanguage);
    const size_t clubs = Database::Get()->GetClubTable()->GetCount();
    SendMenuCommand(*m_frame, "CreateClubMenuItem");
    EXPECT_EQ(Database::Get()->GetClubTable()->GetCount(), clubs);
    EXPECT_FALSE(Database::Get()->IsModified());
}

TEST_F(MainFrameDatabaseTest, ClosingWithUnsavedChangesAsksAndCancelKeepsTheWindow)
{
    wxWeakRef<MainFrame> frame(m_frame);
    Database::GetForChange();
    wxTEST_DIALOG(m_frame->Close(false),
        ExpectMessageBox(wxS("Save changes to the database?"), wxS("Save Changes?"),
            wxYES_NO | wxCANCEL | wxICON_EXCLAMATION, wxID_CANCEL));
    FlushEvents();
    ASSERT_TRUE(frame);

    // A close that cannot be refused asks nothing.
    m_frame->Close(true);
    FlushEvents();
    EXPECT_FALSE(frame);
}

// A value typed into a control that reports on losing the focus is taken
// before the command goes on: it counts as a change to save, and it lands
// in the record shown, not in the next one (a new record the same panel
// shows) or another database.
TEST_F(MainFrameDatabaseTest, AValueStillBeingTypedIsTakenBeforeCloseSaveLoadDeleteAndCreate)
{
    const struct
    {
        const char* name;
        std::function<void(MainFrame&)> command;
        bool club = false; // typed for a club, else for a person
    } cases[] = {
        { "close",
            [](MainFrame& frame) {
                wxTEST_DIALOG(frame.Close(false),
                    ExpectMessageBox(wxS("Save changes to the database?"), wxS("Save Changes?"),
                        wxYES_NO | wxCANCEL | wxICON_EXCLAMATION, wxID_CANCEL));
            } },
        { "the save question before a load",
            [](MainFrame& frame) {
                wxTEST_DIALOG(EXPECT_TRUE(frame.AskSaveChanges()),
                    ExpectMessageBox(wxS("Save changes to the database?"), wxS("Save Changes?"),
                        wxYES_NO | wxCANCEL | wxICON_EXCLAMATION, wxID_NO));
            } },
        { "save",
            [](MainFrame& frame) {
                wxTEST_DIALOG(EXPECT_FALSE(frame.SaveDatabase(false)),
                    ExpectDialog<SelectDatabaseDialog>([](SelectDatabaseDialog&) { return wxID_CANCEL; }));
            } },
        { "delete",
            [](MainFrame& frame) {
                wxTEST_DIALOG(SendMenuCommand(frame, "DeleteItemMenuItem"),
                    ExpectMessageBox(
                        wxS("Are you sure you want to delete ") + NameOf(frame.GetCurrentRecord()) + wxS("?"),
                        wxS("Delete Item"), wxYES_NO | wxICON_QUESTION, wxID_NO));
            } },
        { "create", [](MainFrame& frame) { SendMenuCommand(frame, "CreatePersonMenuItem"); } },
        { "add a reserve team", [](MainFrame& frame) { SendMenuCommand(frame, "AddReserveTeamMenuItem"); },
            true },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        DatabaseRecord* typedFor = FirstPerson();
        if (test.club)
            typedFor = ClubWithTeams(1);
        m_frame->ShowRecord(typedFor, typedFor->GetCurrentSection());
        Database::Get()->SetModified(false);
        auto* panel = static_cast<StandInPanel*>(m_frame->GetSectionPanel()->GetCurrentPanel());
        const size_t commits = panel->commits.size();
        panel->GetEditor()->SetFocus();
        panel->GetEditor()->WriteText(wxS("17"));
        panel->GetEditor()->MarkDirty();
        ASSERT_EQ(wxWindow::FindFocus(), panel->GetEditor());

        test.command(*m_frame);
        ASSERT_EQ(panel->commits.size(), commits + 1);
        EXPECT_EQ(panel->commits.back(), typedFor);
        EXPECT_TRUE(Database::Get()->IsModified());
    }
}

// The user's own keys in a panel of the editor: a value typed into a spin
// control and not yet reported when Create is chosen stays with the record
// it was typed for, and the new record shown in the same panel starts
// without it.
TEST_F(MainFrameDatabaseTest, AnAltitudeTypedJustBeforeCreateCityStaysWithItsCity)
{
    CityTable* cities = Database::Get()->GetCityTable();
    ASSERT_GE(cities->GetCount(), 1u);
    City* city = cities->GetAt(0);
    city->SetAltitude(120);
    m_frame->ShowRecord(city, city->GetCurrentSection());
    auto* altitude = dynamic_cast<EditorSpinCtrl*>(m_frame->GetSectionPanel()->FindWindow(XRCID("Altitude")));
    ASSERT_NE(altitude, nullptr);
    altitude->SetFocus();
    FlushEvents();
    wxUIActionSimulator().Text("777");
    FlushEvents();
    // Create comes before the pause that would have reported the value.
    altitude->GetReportTimer().Stop();
    ASSERT_EQ(city->GetAltitude(), 120) << "the typed value was reported before Create";

    const size_t count = cities->GetCount();
    SendMenuCommand(*m_frame, "CreateCityMenuItem");
    FlushEvents();
    ASSERT_EQ(cities->GetCount(), count + 1);
    City* created = cities->GetAt(static_cast<int32_t>(count));
    EXPECT_EQ(m_frame->GetCurrentRecord(), created);
    EXPECT_EQ(city->GetAltitude(), 777);
    EXPECT_EQ(created->GetAltitude(), 0);
    EXPECT_EQ(altitude->GetValue(), 0);
}

// A name typed into a panel, and a record renamed elsewhere: the window
// title, the root of the sections tree and the recent items show each
// record's current name once the window is idle, and the selection stays.
TEST_F(MainFrameDatabaseTest, TheTitleTreeAndRecentItemsFollowARename)
{
    LanguageTable* languages = Database::Get()->GetLanguageTable();
    ASSERT_GE(languages->GetCount(), 2u);
    Language* first = languages->GetAt(0);
    Language* second = languages->GetAt(1);
    m_frame->ShowRecord(first, first->GetCurrentSection());
    m_frame->ShowRecord(second, second->GetCurrentSection());
    wxString section;
    ASSERT_TRUE(second->GetSectionTitle(second->GetCurrentSection(), section));

    auto* name = dynamic_cast<EditorTextCtrl*>(m_frame->GetSectionPanel()->FindWindow(XRCID("Name")));
    ASSERT_NE(name, nullptr);
    name->SetFocus();
    FlushEvents();
    name->SelectAll();
    wxUIActionSimulator().Text("Tongue");
    FlushEvents();
    PendingReport::ReportAll();
    ASSERT_EQ(second->GetNameText(), wxS("Tongue"));
    first->SetName(wxS("Speech"));
    FlushEvents();

    EXPECT_EQ(m_frame->GetTitle(), wxS("Vex 2008 Data Editor v8.0.2 - Tongue - ") + section);
    EXPECT_EQ(m_frame->GetSectionsTree()->GetItemText(m_frame->GetSectionsTree()->GetRootItem()), wxS("Tongue"));
    EXPECT_EQ(RecentItemLines(*m_frame),
        (std::vector<wxString> { wxS("Search"), wxS("Speech"), wxS("Tongue*") }));
}

// A club made by Create has no name in any language; named with Edit Name
// (its long name alone, in every language) it is shown by that name in the
// title, the sections tree and the recent items, and the delete question
// names it as the tree does, "No Name" included.
TEST_F(MainFrameDatabaseTest, ACreatedClubGivenOnlyItsLongNameIsShownAndAskedAboutByIt)
{
    ClubTable* clubs = Database::Get()->GetClubTable();
    const size_t count = clubs->GetCount();
    SendMenuCommand(*m_frame, "CreateClubMenuItem");
    ASSERT_EQ(clubs->GetCount(), count + 1);
    Club* club = clubs->GetAt(static_cast<int32_t>(count));
    ASSERT_EQ(m_frame->GetCurrentRecord(), club);
    SectionsTreeCtrl* tree = m_frame->GetSectionsTree();
    EXPECT_EQ(tree->GetItemText(tree->GetRootItem()), wxS("No Name"));
    wxTEST_DIALOG(SendMenuCommand(*m_frame, "DeleteItemMenuItem"),
        ExpectMessageBox(wxS("Are you sure you want to delete No Name?"), wxS("Delete Item"),
            wxYES_NO | wxICON_QUESTION, wxID_NO));

    // What the language dialog does on OK.
    for (size_t i = 0; i < club->GetLanguageCount(); ++i)
        club->GetLanguageAt(i)->SetName(wxS("Vexford Athletic"));
    Database::GetForChange();
    FlushEvents();

    wxString section;
    ASSERT_TRUE(club->GetSectionTitle(club->GetCurrentSection(), section));
    EXPECT_EQ(m_frame->GetTitle(), wxS("Vex 2008 Data Editor v8.0.2 - Vexford Athletic - ") + section);
    EXPECT_EQ(tree->GetItemText(tree->GetRootItem()), wxS("Vexford Athletic"));
    EXPECT_EQ(RecentItemLines(*m_frame).back(), wxS("Vexford Athletic*"));
    wxTEST_DIALOG(SendMenuCommand(*m_frame, "DeleteItemMenuItem"),
        ExpectMessageBox(wxS("Are you sure you want to delete Vexford Athletic?"), wxS("Delete Item"),
            wxYES_NO | wxICON_QUESTION, wxID_NO));
    EXPECT_EQ(clubs->GetCount(), count + 1);
}

// The program builds panels ahead while its main loop is idle over a loaded
// database: the panel a person is shown in is then built already, hidden,
// and showing the person builds nothing.
TEST_F(MainFrameDatabaseTest, IdleOverALoadedDatabaseBuildsPanelsAheadHidden)
{
    RecordPanelCache& cache = RecordPanelCache::Get();
    Person* person = FirstPerson();
    const uint32_t section = person->GetCurrentSection();
    ASSERT_EQ(cache.FindPanel(kPerson, section), nullptr);
    cache.SetBuildsAhead(true);
    int passes = 0;
    const auto untilBuilt = [&](wxIdleEvent& event) {
        event.Skip();
        if (cache.FindPanel(kPerson, section) != nullptr || ++passes > 1000)
            wxTheApp->ExitMainLoop();
        else
            event.RequestMore();
    };
    wxTheApp->Bind(wxEVT_IDLE, untilBuilt);
    wxTheApp->MainLoop();
    wxTheApp->Unbind(wxEVT_IDLE, untilBuilt);
    cache.SetBuildsAhead(false);

    DatabaseRecordPanel* built = cache.FindPanel(kPerson, section);
    ASSERT_NE(built, nullptr);
    EXPECT_FALSE(built->IsShown());
    EXPECT_EQ(built->GetParent(), m_frame->GetSectionPanel());
    const int before = StandInPanel::built;
    m_frame->ShowRecord(person, section);
    EXPECT_EQ(m_frame->GetSectionPanel()->GetCurrentPanel(), built);
    EXPECT_TRUE(built->IsShown());
    EXPECT_EQ(StandInPanel::built, before);
}
