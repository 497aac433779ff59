#include "core/EditorRecord.h"
#include "database/Database.h"
#include "editor/base/EditorSettings.h"
#include "editor/base/XrcControl.h"
#include "editor/database/SelectDatabaseDialog.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/RecordPanelCache.h"
#include "filters/SearchRecord.h"
#include "gui/DatabaseChooserFixture.h"
#include "gui/ExpectDialog.h"
#include "gui/GuiTestHelpers.h"
#include "gui/MainFrameProbe.h"
#include "people/PersonTable.h"
#include "support/BuiltFolder.h"
#include "support/ChildProcess.h"
#include "support/FolderSnapshot.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include <string>

namespace {
// The question before a save in place over files another program saved:
// its text names the folder and each changed file and says what each
// answer does; answered with answer.
class ExpectChangedFilesQuestion : public ExpectDialog<wxMessageDialog>
{
public:
    ExpectChangedFilesQuestion(const wxString& folder, std::vector<wxString> files, int answer)
        : ExpectDialog<wxMessageDialog>([folder, files, answer](wxMessageDialog& box) {
            const wxString text = box.GetMessage();
            EXPECT_TRUE(text.Contains(folder)) << text;
            for (const wxString& file : files)
                EXPECT_TRUE(text.Contains(wxS("    ") + file + wxS("\n"))) << file << "\n" << text;
            EXPECT_TRUE(text.Contains(wxS("Overwrite saves"))) << text;
            EXPECT_TRUE(text.Contains(wxS("Cancel saves nothing"))) << text;
            EXPECT_EQ(box.GetCaption(), wxS("Database Files Changed"));
            // GTK keeps the label with its own mnemonic mark.
            wxString ok = box.GetOKLabel();
            ok.Replace(wxS("_"), wxS("&"));
            EXPECT_EQ(ok, wxS("&Overwrite"));
            const long style = box.GetMessageDialogStyle();
            EXPECT_TRUE((style & wxCANCEL) && (style & wxCANCEL_DEFAULT) && (style & wxICON_WARNING)) << style;
            return answer;
        })
    {
    }
};

// The main window over a built database of the user's ("Mine"), loaded.
class SaveOverChangesTest : public BuiltFolderSuite<40, 2411, DatabaseChooserFixture>
{
protected:
    void SetUp() override
    {
        DatabaseChooserFixture::SetUp();
        m_mine = AddDatabase("user/db/Mine", "Mine");
        wxArrayString files;
        wxDir::GetAllFiles(wxString::FromUTF8(s_folder->Path()), &files, wxEmptyString, wxDIR_FILES);
        for (const wxString& file : files)
            ASSERT_TRUE(wxCopyFile(file, m_mine + wxFileName(file).GetFullName()));
        EditorSettings::Get().SetLoadAllLanguages(true);
        Database::Destroy();
        RecordPanelCache::Get().Clear();
        EditorRecord::Get(wxS("Vex 2008 Data Editor"))->SetCurrentSection(vex::kNullCode);
        m_frame = new MainFrame;
        m_frame->Show();
        wxTEST_DIALOG(SendMenuCommand(*m_frame, "LoadDatabaseMenuItem"),
            ExpectDialog<SelectDatabaseDialog>([](SelectDatabaseDialog& chooser) {
                EXPECT_TRUE(ChooseDatabase(chooser, wxS("Mine")));
                return PressOk(chooser);
            }));
        ASSERT_TRUE(Database::Get()->IsLoaded());
        m_people = Database::Get()->GetPersonTable()->GetCount();
    }
    void TearDown() override
    {
        DestroyTopLevelWindows();
        SearchRecord::Get().SetDatabase(nullptr);
        SearchRecord::Get().SetCurrentSection(vex::kNullCode);
        Database::Destroy();
        DatabaseChooserFixture::TearDown();
    }

    // Another editor on the same folder, a process of its own with the
    // database as this one loaded it: it adds a person and saves.
    void AnotherEditorAddsAPerson() const
    {
        const wxFileName folder = wxFileName::DirName(m_mine);
        const ChildResult child = RunInChild([&folder](std::string& message) {
            Database* database = Database::Get();
            const bool saved = database->CreatePerson() != nullptr && database->Save(folder, nullptr);
            message = database->GetLastError().utf8_string();
            return saved ? 0 : 1;
        });
        ASSERT_EQ(child.code, 0) << child.message;
    }
    // The people in the folder, as a load in another process finds them.
    size_t PeopleOnDisk() const
    {
        const wxFileName folder = wxFileName::DirName(m_mine);
        const ChildResult child = RunInChild([&folder](std::string& message) {
            Database* database = Database::Get();
            if (!database->Load(folder, 8, nullptr))
                return 1;
            message = std::to_string(database->GetPersonTable()->GetCount());
            return 0;
        });
        EXPECT_EQ(child.code, 0);
        return child.code == 0 ? std::stoul(child.message) : 0;
    }
    static ExpectDialog<SelectDatabaseDialog> ConfirmChooser()
    {
        return ExpectDialog<SelectDatabaseDialog>([](SelectDatabaseDialog& chooser) { return PressOk(chooser); });
    }

    MainFrame* m_frame = nullptr;
    wxString m_mine;
    size_t m_people = 0;
};
}

// Two editors on one folder: the first adds a person and saves; the second,
// unchanged, saves. It is asked, and only Overwrite undoes the first's save.
TEST_F(SaveOverChangesTest, ASaveOverAnotherEditorsSaveAsksFirst)
{
    AnotherEditorAddsAPerson();
    ASSERT_EQ(PeopleOnDisk(), m_people + 1);
    const FolderSnapshot saved = TakeSnapshot(m_mine.utf8_string());
    const std::vector<wxString> changed = { wxS("server_db.dat"), wxS("people_db.dat"), wxS("lang_db.dat") };
    const wxString folder = wxFileName::DirName(m_mine).GetPath();

    wxTEST_DIALOG(EXPECT_FALSE(m_frame->SaveDatabase(false)), ConfirmChooser(),
        ExpectChangedFilesQuestion(folder, changed, wxID_CANCEL));
    EXPECT_TRUE(SameSnapshot(saved, TakeSnapshot(m_mine.utf8_string()))) << "cancelled: nothing written";
    EXPECT_EQ(m_frame->GetCurrentFolder(), m_mine);

    wxTEST_DIALOG(EXPECT_TRUE(m_frame->SaveDatabase(false)), ConfirmChooser(),
        ExpectChangedFilesQuestion(folder, changed, wxID_OK));
    EXPECT_EQ(PeopleOnDisk(), m_people);
    // What it wrote is what it knows: the next save asks nothing (an
    // unexpected dialog fails the test).
    Database::GetForChange();
    wxTEST_DIALOG(EXPECT_TRUE(m_frame->SaveDatabase(false)), ConfirmChooser());
}

// Nothing changed since the load: no question. A file put back as another
// one (a copy renamed over it, as another program's save does) counts, and
// the question before closing stops the close when the answer is Cancel.
// (A file gone takes the folder out of the chooser, so no save reaches it.)
TEST_F(SaveOverChangesTest, OnlyAChangedFolderAsksAndCancelKeepsTheWindow)
{
    Database::GetForChange();
    wxTEST_DIALOG(EXPECT_TRUE(m_frame->SaveDatabase(false)), ConfirmChooser());

    Database::GetForChange();
    const wxString lang = m_mine + wxS("lang_db.dat");
    ASSERT_TRUE(wxCopyFile(lang, lang + wxS(".copy")));
    ASSERT_TRUE(wxRenameFile(lang + wxS(".copy"), lang));
    const FolderSnapshot replaced = TakeSnapshot(m_mine.utf8_string());
    wxTEST_DIALOG(EXPECT_FALSE(m_frame->AskSaveChanges()),
        ExpectDialog<wxMessageDialog>([](wxMessageDialog&) { return wxID_YES; }), ConfirmChooser(),
        ExpectChangedFilesQuestion(wxFileName::DirName(m_mine).GetPath(), { wxS("lang_db.dat") }, wxID_CANCEL));
    EXPECT_TRUE(Database::Get()->IsModified());
    EXPECT_TRUE(SameSnapshot(replaced, TakeSnapshot(m_mine.utf8_string()))) << "cancelled: nothing written";
}
