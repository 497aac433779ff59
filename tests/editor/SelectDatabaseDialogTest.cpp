/*
 * Checks the dialog in which a user chooses a database to load, to save over or to create. The
 * fixture builds folders for the game's and the user's databases in a temporary place, and each
 * test opens the dialog in one mode, types or chooses, and calls Validate as the OK button would.
 * Validate takes over the edited texts and, for a new database, creates its folder, asking or
 * reporting through message boxes that the tests answer. Results are read from the selected
 * DatabaseInfo and from the disk.
 */
#include "database/DatabaseInfo.h"
#include "editor/base/XrcControl.h"
#include "editor/database/SelectDatabaseDialog.h"
#include "gui/DatabaseChooserFixture.h"
#include "gui/ExpectMessageBox.h"
#include "gui/GuiTestHelpers.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {
// Load passes neither of the dialog's two flags, Save the first, and SaveAsNew both.
enum class Mode { Load, Save, SaveAsNew };

// Databases of the game ("Game"), and the user's "Mine" (loaded) and
// "Other".
class SelectDatabaseDialogTest : public DatabaseChooserFixture
{
protected:
    void SetUp() override
    {
        DatabaseChooserFixture::SetUp();
        // AddDatabase returns the folder's path. The tests compare it with GetFolder, and m_mine
        // also tells the dialog which database is loaded.
        m_game = AddDatabase("program/data/db/Game", "Game", "The maker");
        m_mine = AddDatabase("user/db/Mine", "Mine", "Ann");
        m_other = AddDatabase("user/db/Other", "Other", "Bo");
    }

    SelectDatabaseDialog* Open(Mode mode)
    {
        return new SelectDatabaseDialog(nullptr, mode != Mode::Load, mode == Mode::SaveAsNew, m_mine);
    }
    static wxTextCtrl* Field(SelectDatabaseDialog& chooser, const char* name)
    {
        return FindXrcControl<wxTextCtrl>(&chooser, name);
    }
    static wxButton* DeleteButton(SelectDatabaseDialog& chooser)
    {
        return FindXrcControl<wxButton>(&chooser, "DeleteDatabase");
    }
    // Whether the user can type into the field.
    static bool Typable(SelectDatabaseDialog& chooser, const char* field)
    {
        // Both are needed: when loading, the description is enabled so that it scrolls, but it
        // cannot be edited.
        return Field(chooser, field)->IsThisEnabled() && Field(chooser, field)->IsEditable();
    }
    static void Type(SelectDatabaseDialog& chooser, const char* field, const wxString& text)
    {
        // SetValue sends a text event as typing does, so the dialog can notice the edit;
        // ChangeValue would not.
        Field(chooser, field)->SetValue(text);
    }

    wxString m_game;
    wxString m_mine;
    wxString m_other;
};

// The names in a folder, sorted.
std::vector<std::string> ListFolder(const std::string& path)
{
    std::vector<std::string> names;
    wxDir folder(wxString::FromUTF8(path));
    wxString name;
    // A folder that cannot be opened gives an empty list. The sort below is needed because a
    // folder is read in no fixed order.
    for (bool more = folder.IsOpened() && folder.GetFirst(&name); more; more = folder.GetNext(&name))
        names.push_back(name.utf8_string());
    std::sort(names.begin(), names.end());
    return names;
}

// Turned into a vector so that a list can be compared with an expected one in a single check.
std::vector<wxString> Names(const wxArrayString& names)
{
    return std::vector<wxString>(names.begin(), names.end());
}
}

TEST_F(SelectDatabaseDialogTest, EachModeShowsWhatItIsFor)
{
    // The game's database is offered for loading but not for saving. Saving as new starts with
    // nothing selected, so its expected name is empty.
    const struct
    {
        Mode mode;
        const char* name;
        bool listShown;
        std::vector<wxString> listed;
        bool nameEnabled;
        bool detailsEnabled;
        wxString title;
        wxString selectedName;
    } cases[] = {
        { Mode::Load, "load", true, { "Game", "Mine", "Other" }, false, false, "Load Database", "Mine" },
        { Mode::Save, "save", false, { "Mine", "Other" }, false, true, "Save Database", "Mine" },
        { Mode::SaveAsNew, "save as new", false, { "Mine", "Other" }, true, true, "Save Database", "" },
    };
    for (const auto& test : cases) {
        SelectDatabaseDialog* chooser = Open(test.mode);
        EXPECT_EQ(FindXrcControl<wxPanel>(chooser, "ListPanel")->IsShown(), test.listShown) << test.name;
        std::vector<wxString> listed = Names(ListedNames(*chooser));
        // Sorted because this test is about which databases are listed; their order has its own
        // test.
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, test.listed) << test.name;
        EXPECT_EQ(Typable(*chooser, "Name"), test.nameEnabled) << test.name;
        for (const char* field : { "Author", "Description", "Version" })
            EXPECT_EQ(Typable(*chooser, field), test.detailsEnabled) << test.name << ' ' << field;
        // Loading, a description too long for its field can still be
        // scrolled through.
        if (test.mode == Mode::Load) {
            EXPECT_TRUE(Field(*chooser, "Description")->IsThisEnabled());
        }
        EXPECT_EQ(chooser->GetTitle(), test.title) << test.name;
        const DatabaseInfo* selected = chooser->GetSelectedDatabase();
        // A missing selection counts as an empty name, which lets one check serve all three modes.
        EXPECT_EQ(selected != nullptr ? selected->GetName() : wxString(), test.selectedName) << test.name;
        EXPECT_EQ(FindXrcControl<wxListBox>(chooser, "DatabaseList")->GetStringSelection(), test.selectedName)
            << test.name;
        // Where something is selected it is Mine, whose author is Ann; otherwise the field is
        // empty.
        const wxString author = test.selectedName.empty() ? wxString() : wxString(wxS("Ann"));
        EXPECT_EQ(Field(*chooser, "Author")->GetValue(), author) << test.name;
        if (selected != nullptr) {
            EXPECT_EQ(Field(*chooser, "Description")->GetValue(), wxS("About Mine\nSecond line"))
                << test.name;
        }
        chooser->Destroy();
    }
}

TEST_F(SelectDatabaseDialogTest, DeletesOnlyAnotherDatabaseOfTheUsersAfterAsking)
{
    SelectDatabaseDialog* chooser = Open(Mode::Load);
    // The dialog opens with the loaded database selected, so the button starts disabled.
    EXPECT_FALSE(DeleteButton(*chooser)->IsThisEnabled()) << "the loaded database";
    ASSERT_TRUE(ChooseDatabase(*chooser, wxS("Game")));
    EXPECT_FALSE(DeleteButton(*chooser)->IsThisEnabled()) << "came with the game";
    EXPECT_EQ(Field(*chooser, "Author")->GetValue(), wxS("The maker"));
    ASSERT_TRUE(ChooseDatabase(*chooser, wxS("Other")));
    ASSERT_TRUE(DeleteButton(*chooser)->IsThisEnabled());

    // Answered with No first, to see that the files stay, and then with Yes.
    wxTEST_DIALOG(SendCommand(DeleteButton(*chooser), wxEVT_BUTTON),
        ExpectMessageBox(wxS("Are you sure you want to delete Other?"), wxS("Delete Database"),
            wxYES_NO | wxICON_QUESTION, wxID_NO));
    EXPECT_TRUE(PathExists(UserDb() + "/Other/Other.xml"));

    wxTEST_DIALOG(SendCommand(DeleteButton(*chooser), wxEVT_BUTTON),
        ExpectMessageBox(wxS("Are you sure you want to delete Other?"), wxS("Delete Database"),
            wxYES_NO | wxICON_QUESTION, wxID_YES));
    // The folder itself goes, not just the description in it.
    EXPECT_FALSE(PathExists(UserDb() + "/Other"));
    std::vector<wxString> listed = Names(ListedNames(*chooser));
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<wxString> { "Game", "Mine" }));
    // With the chosen database gone the selection falls back to the loaded one, which disables the
    // button again.
    EXPECT_EQ(chooser->GetSelectedDatabase()->GetName(), wxS("Mine"));
    EXPECT_FALSE(DeleteButton(*chooser)->IsThisEnabled());
    chooser->Destroy();
}

TEST_F(SelectDatabaseDialogTest, SavingAsNewMakesAFolderNamedAfterTheCleanedName)
{
    SelectDatabaseDialog* chooser = Open(Mode::SaveAsNew);
    // No name, blanks only, or nothing a description can hold: the chooser
    // says what is missing, stays, and makes nothing.
    for (const wxString& name : { wxString(), wxString(wxS("   ")), wxString(wxS("\x01\x02 \v")) }) {
        // The third name has characters in it, but cleaning leaves nothing except blanks, so it is
        // refused like the empty one.
        Type(*chooser, "Name", name);
        wxTEST_DIALOG(EXPECT_FALSE(chooser->Validate()),
            ExpectMessageBox(wxS("Please type a name for the new database."), wxS("Save Database"),
                wxOK | wxICON_EXCLAMATION));
        EXPECT_EQ(chooser->GetSelectedDatabase(), nullptr);
    }
    // Three refusals must not leave a folder behind.
    EXPECT_EQ(ListFolder(UserDb()), (std::vector<std::string> { "Mine", "Other" }));

    // A line break pasted into the name is a blank in the folder's name too.
    Type(*chooser, "Name", wxS("Pasted\vName\x01"));
    ASSERT_TRUE(chooser->Validate());
    ASSERT_NE(chooser->GetSelectedDatabase(), nullptr);
    // The \v turns into a blank and the \x01 is dropped, so "Pasted\vName\x01" becomes "Pasted
    // Name", here both as folder and as name.
    const wxString pasted = wxString::FromUTF8(UserDb()) + wxS("/Pasted Name/");
    EXPECT_EQ(chooser->GetSelectedDatabase()->GetFolder(), pasted);
    EXPECT_EQ(chooser->GetSelectedDatabase()->GetName(), wxS("Pasted Name"));

    // The same dialog is validated again with another name, which makes a second folder.
    Type(*chooser, "Name", wxS("  My DB: v2?  "));
    Type(*chooser, "Author", wxS("Ann"));
    Type(*chooser, "Description", wxS("First\nSecond"));
    Type(*chooser, "Version", wxS("2"));
    ASSERT_TRUE(chooser->Validate());
    const DatabaseInfo* made = chooser->GetSelectedDatabase();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsNew());
    // For the folder the outer blanks are trimmed, and the colon and the question mark each become
    // an underscore: "  My DB: v2?  " gives "My DB_ v2_".
    EXPECT_EQ(made->GetFolder(), wxString::FromUTF8(UserDb()) + wxS("/My DB_ v2_/"));
    // The texts as typed, for the caller to write with the database.
    EXPECT_EQ(made->GetName(), wxS("  My DB: v2?  "));
    EXPECT_EQ(made->GetAuthor(), wxS("Ann"));
    EXPECT_EQ(made->GetDescription(), wxS("First\nSecond"));
    EXPECT_EQ(made->GetVersion(), wxS("2"));
    // Until then the new folder holds no description: it is written after
    // the database's files.
    DatabaseInfo written(false, false);
    // A second DatabaseInfo set to the same folder looks at what is on the disk, apart from the
    // texts that the chooser holds in memory.
    written.SetFolder(made->GetFolder());
    EXPECT_TRUE(wxDirExists(made->GetFolder()));
    EXPECT_FALSE(written.HasDescriptionFile());
    chooser->Destroy();
}

TEST_F(SelectDatabaseDialogTest, SavingAsNewAsksBeforeReplacingAndReportsWhatCannotBeMade)
{
    SelectDatabaseDialog* chooser = Open(Mode::SaveAsNew);
    const wxString question
        = wxS("The database Mine already exists. Do you want to replace the existing database?");
    // The user's folder already has a "Mine", so the new database would land in the loaded one's
    // folder.
    Type(*chooser, "Name", wxS("Mine"));
    Type(*chooser, "Author", wxS("Cy"));
    wxTEST_DIALOG(EXPECT_FALSE(chooser->Validate()),
        ExpectMessageBox(
            question, wxS("Save Database"), wxYES_NO | wxNO_DEFAULT | wxICON_EXCLAMATION, wxID_NO));
    // The same question answered with Yes: the existing folder is taken, and the author typed
    // above goes with it.
    wxTEST_DIALOG(EXPECT_TRUE(chooser->Validate()),
        ExpectMessageBox(question, wxS("Save Database"), wxYES_NO | wxICON_EXCLAMATION, wxID_YES));
    EXPECT_EQ(chooser->GetSelectedDatabase()->GetFolder(), m_mine);
    EXPECT_EQ(chooser->GetSelectedDatabase()->GetAuthor(), wxS("Cy"));

    // Names no folder can have, and a file in the way.
    std::ofstream(UserDb() + "/Taken") << "a file";
    // The first is the parent folder, the second the file just written, and the third has 300
    // characters, more than the 255 that common file systems allow in one name.
    for (const wxString& name : { wxString(wxS("..")), wxString(wxS("Taken")), wxString(300, 'n') }) {
        Type(*chooser, "Name", name);
        wxTEST_DIALOG(EXPECT_FALSE(chooser->Validate()),
            ExpectMessageBox(wxS("Unable to create the folder for the new database."),
                wxS("Error Creating New Folder"), wxOK | wxICON_ERROR));
    }
    chooser->Destroy();
}

TEST_F(SelectDatabaseDialogTest, SavingTheLoadedDatabaseTakesItsEditedTexts)
{
    SelectDatabaseDialog* chooser = Open(Mode::Save);
    Type(*chooser, "Description", wxS("Changed"));
    // Saving over the loaded database asks nothing, so no message box is expected here.
    ASSERT_TRUE(chooser->Validate());
    EXPECT_EQ(chooser->GetSelectedDatabase()->GetFolder(), m_mine);
    EXPECT_EQ(chooser->GetSelectedDatabase()->GetName(), wxS("Mine"));
    EXPECT_EQ(chooser->GetSelectedDatabase()->GetDescription(), wxS("Changed"));
    chooser->Destroy();

    // Without the loaded database in the list there is nothing to save to.
    SelectDatabaseDialog* elsewhere = new SelectDatabaseDialog(nullptr, true, false, wxS("/nowhere/"));
    // No listed database has that folder, so nothing is selected and Validate has to refuse.
    EXPECT_EQ(elsewhere->GetSelectedDatabase(), nullptr);
    EXPECT_FALSE(elsewhere->Validate());
    elsewhere->Destroy();
}

TEST_F(SelectDatabaseDialogTest, ADoubleClickChoosesAsOkDoes)
{
    SelectDatabaseDialog* chooser = Open(Mode::Load);
    ASSERT_TRUE(ChooseDatabase(*chooser, wxS("Other")));
    auto* list = FindXrcControl<wxListBox>(chooser, "DatabaseList");
    // The event carries the row that ChooseDatabase selected, as a real double click would.
    SendCommand(list, wxEVT_LISTBOX_DCLICK, list->GetSelection());
    // The dialog was never run modally, so its return code is what shows that it was accepted.
    EXPECT_EQ(chooser->GetReturnCode(), wxID_OK);
    EXPECT_EQ(chooser->GetSelectedDatabase()->GetFolder(), m_other);
    chooser->Destroy();
}

// A description of a few sentences shows whole beside the list, to its
// last line.
TEST_F(SelectDatabaseDialogTest, ADescriptionOfAFewLinesShowsWhole)
{
    const wxString text = wxS("A game-size world made by dbtool make: 250,000 people of every type, 15,000 "
                              "clubs with about 32,000 teams, 240 nations, 1,200 competitions, 6,000 cities "
                              "and 5,000 stadiums.\nEvery name in it is made up by the builder from its seed."
                              "\nUse it to try the editor at the size of the real game.");
    DatabaseInfo* mine = nullptr;
    {
        // This chooser is made just to reach Mine and write its description. It is gone before the
        // one under test opens, which therefore has to read the text from the disk.
        SelectDatabaseDialog writer(nullptr, true, false, m_mine);
        mine = writer.GetSelectedDatabase();
        ASSERT_NE(mine, nullptr);
        mine->SetDescription(text);
        ASSERT_TRUE(mine->WriteDescription());
    }
    SelectDatabaseDialog* chooser = Open(Mode::Load);
    chooser->Show();
    // The field has its final size and line breaks only after the window is shown and laid out;
    // measuring earlier would give other numbers.
    FlushEvents();
    wxTextCtrl* description = Field(*chooser, "Description");
    ASSERT_EQ(description->GetValue(), text);
    const wxPoint end = description->PositionToCoords(description->GetLastPosition());
    // The default position would mean that no place was found for the last character, and the
    // comparison below would then prove nothing.
    ASSERT_NE(end, wxDefaultPosition);
    // The coordinate is the top of the last line, so a line's height is added to reach its bottom.
    EXPECT_LE(end.y + description->GetCharHeight(), description->GetClientSize().y)
        << "the last line is below the field's bottom";
    TakeScreenshotIfAsked(wxS("chooser-description"));
    chooser->Destroy();
}

// A name and texts as long as a description file holds are shown cut, so
// the chooser stays on a 1280-pixel screen with its buttons in sight; a
// save writes back whole whatever the user did not edit.
TEST_F(SelectDatabaseDialogTest, LongTextsAreShownCutAndWrittenBackWhole)
{
    // Name and description use different letters, so a cut text can be matched to the one it came
    // from.
    const wxString name = wxString(12000, 'W');
    const wxString description = wxString(30000, 'd');
    {
        // Writes the long texts to the disk through a chooser of its own, so that the next one
        // meets them as it would any stored description.
        SelectDatabaseDialog writer(nullptr, true, false, m_mine);
        DatabaseInfo* mine = writer.GetSelectedDatabase();
        ASSERT_NE(mine, nullptr);
        mine->SetName(name);
        mine->SetAuthor(name);
        mine->SetDescription(description);
        ASSERT_TRUE(mine->WriteDescription());
    }
    SelectDatabaseDialog* chooser = Open(Mode::Load);
    chooser->Show();
    FlushEvents();
    // Cut well short, and seen to be.
    const wxString ellipsis(wxUniChar(0x2026));
    // The four places where the long texts show: the entry in the list and the three fields.
    const wxString shown[] = { FindXrcControl<wxListBox>(chooser, "DatabaseList")->GetStringSelection(),
        Field(*chooser, "Name")->GetValue(), Field(*chooser, "Author")->GetValue(),
        Field(*chooser, "Description")->GetValue() };
    for (const wxString& text : shown) {
        wxString kept;
        // EndsWith also puts what stands before the ellipsis into kept, which the next check
        // compares with the start of the full texts.
        EXPECT_TRUE(text.EndsWith(ellipsis, &kept)) << text.length();
        EXPECT_TRUE(name.StartsWith(kept) || description.StartsWith(kept));
        EXPECT_LE(text.length(), 5000u);
    }
    // The entry in the list has a tighter limit than the fields, as a list box asks for width
    // according to its longest entry.
    EXPECT_LE(shown[0].length(), 200u);
    // Its natural width, which a screen wider than the test's would give it.
    EXPECT_LE(chooser->GetBestSize().x, 1280);
    EXPECT_LE(chooser->GetSize().x, 1280);
    // Taken in screen coordinates, like the buttons' rectangles, since the two can be compared
    // only in the same system.
    const wxRect dialog = chooser->GetScreenRect();
    for (wxWindowID button : { wxID_OK, wxID_CANCEL })
        EXPECT_TRUE(dialog.Contains(chooser->FindWindow(button)->GetScreenRect())) << button;
    TakeScreenshotIfAsked(wxS("chooser-long-name"));
    chooser->Destroy();

    chooser = Open(Mode::Save);
    // Nothing was edited, so the full texts have to come back although the fields hold cut ones.
    ASSERT_TRUE(chooser->Validate());
    EXPECT_EQ(chooser->GetSelectedDatabase()->GetName(), name);
    EXPECT_EQ(chooser->GetSelectedDatabase()->GetAuthor(), name);
    EXPECT_EQ(chooser->GetSelectedDatabase()->GetDescription(), description);
    // An edited field counts as it stands: the author becomes the cut text with "!" added, while
    // the untouched name and description stay whole.
    Type(*chooser, "Author", Field(*chooser, "Author")->GetValue() + wxS("!"));
    ASSERT_TRUE(chooser->Validate());
    EXPECT_EQ(chooser->GetSelectedDatabase()->GetName(), name);
    EXPECT_EQ(chooser->GetSelectedDatabase()->GetAuthor(), Field(*chooser, "Author")->GetValue());
    EXPECT_EQ(chooser->GetSelectedDatabase()->GetDescription(), description);
    chooser->Destroy();
}

// The list in the catalogue's order; a name two databases share is
// followed by the folder, and by as much of its path as tells them apart
// where the folders' names are the same too (the user's copy of the game's
// database). A folder whose save
// was cut before its description is listed under its name.
TEST_F(SelectDatabaseDialogTest, ANameTwoDatabasesShareIsShownWithTheirFolders)
{
    // This one and the fixture's "Other" share a name but not a folder name, while the next shares
    // both with the game's database.
    const wxString copy = AddDatabase("user/db/Other Copy", "Other");
    const wxString usersGame = AddDatabase("user/db/Game", "Game");
    // A folder with data files but no description, as an interrupted save leaves it.
    const std::string cut = m_root.MakeFolder("user/db/Cut Short");
    for (const char* file : { "server_db.dat", "people_db.dat", "lang_db.dat" })
        std::ofstream(cut + "/" + file) << "x";
    EXPECT_EQ(usersGame, wxString::FromUTF8(UserDb()) + wxS("/Game/"));

    SelectDatabaseDialog* chooser = Open(Mode::Load);
    // Not sorted here, since the order is part of the check. The two called Other differ in their
    // folder's name, so that is enough. The two called Game are both in "db/Game", so the path
    // shown goes one step further up, to "data" and "user".
    EXPECT_EQ(Names(ListedNames(*chooser)),
        (std::vector<wxString> { wxS("Game (\u2026/data/db/Game)"), "Cut Short", wxS("Game (\u2026/user/db/Game)"),
            "Mine", "Other (Other Copy)", "Other (Other)" }));
    // Chosen by the label in the list; the Name field still shows the plain name, without the
    // folder.
    ASSERT_TRUE(ChooseDatabase(*chooser, wxS("Other (Other Copy)")));
    EXPECT_EQ(chooser->GetSelectedDatabase()->GetFolder(), copy);
    EXPECT_EQ(Field(*chooser, "Name")->GetValue(), wxS("Other"));
    ASSERT_TRUE(ChooseDatabase(*chooser, wxS("Cut Short")));
    EXPECT_EQ(Field(*chooser, "Author")->GetValue(), wxS(""));
    // A missing description does not keep the user from deleting the database.
    EXPECT_TRUE(DeleteButton(*chooser)->IsThisEnabled());
    chooser->Show();
    TakeScreenshotIfAsked(wxS("chooser-shared-names"));
    chooser->Destroy();

    // Saving, the game's databases are not listed: the user's one alone
    // has its name.
    chooser = Open(Mode::Save);
    // With the game's databases left out, "Game" is unique and needs no folder, while the two
    // called Other are still told apart.
    EXPECT_EQ(Names(ListedNames(*chooser)),
        (std::vector<wxString> { "Cut Short", "Game", "Mine", "Other (Other Copy)", "Other (Other)" }));
    chooser->Destroy();
}

TEST_F(SelectDatabaseDialogTest, Screenshots)
{
    // Checks nothing itself: it opens two modes with typical contents so that pictures can be
    // taken when asked for.
    for (Mode mode : { Mode::Load, Mode::SaveAsNew }) {
        SelectDatabaseDialog* chooser = Open(mode);
        if (mode == Mode::Load)
            ChooseDatabase(*chooser, wxS("Game"));
        else
            Type(*chooser, "Name", wxS("My DB: v2?"));
        chooser->Show();
        TakeScreenshotIfAsked(mode == Mode::Load ? wxS("chooser-load") : wxS("chooser-save"));
        chooser->Destroy();
        // Lets the destroyed dialog really go before the next one opens, so that it is not in the
        // next picture.
        FlushEvents();
    }
}
