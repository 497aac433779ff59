/*
 * Loads one database twice through the real chooser dialog and checks that a person filter dialog
 * used between the loads does not live on with records of the first load. The fixture copies the
 * suite's built folder to where the chooser finds it, then opens a fresh main window. The
 * database, the caches and the search record are shared by the whole process, so both set-up and
 * tear-down must reset them.
 */
#include "core/EditorRecord.h"
#include "core/FourCC.h"
#include "database/Database.h"
#include "editor/FilterTestSupport.h"
#include "editor/base/EditorSettings.h"
#include "editor/controls/RecordPicker.h"
#include "editor/database/SelectDatabaseDialog.h"
#include "editor/filterdialogs/FilterDialogCache.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/RecordPanelCache.h"
#include "editor/frame/SectionPanel.h"
#include "editor/search/SearchPanel.h"
#include "editor/search/SearchRecordPanel.h"
#include "filters/SearchRecord.h"
#include "gui/DatabaseChooserFixture.h"
#include "gui/ExpectDialog.h"
#include "gui/GuiTestHelpers.h"
#include "gui/MainFrameProbe.h"
#include "support/BuiltFolder.h"
#include "world/NationTable.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/testing.h>

namespace {

// The main window loading a built database through the database chooser,
// its people searched with a nation picked in the person filter dialog.
class FilterDialogLoadTest : public BuiltFolderSuite<40, 2902, DatabaseChooserFixture>
{
protected:
    void SetUp() override
    {
        DatabaseChooserFixture::SetUp();
        const wxString path = AddDatabase("program/data/db/Sample", "Sample");
        wxArrayString files;
        wxDir::GetAllFiles(wxString::FromUTF8(s_folder->Path()), &files, wxEmptyString, wxDIR_FILES);
        // GetAllFiles gives full paths, so the bare file name is taken from each and joined to the
        // target folder, whose path has to end in a separator.
        for (const wxString& file : files)
            ASSERT_TRUE(wxCopyFile(file, path + wxFileName(file).GetFullName()));
        EditorSettings::Get().SetLoadAllLanguages(true);
        // What an earlier test left in the shared objects goes before the window is made, so that
        // it starts with no database, no cached panels and no remembered section.
        Database::Destroy();
        RecordPanelCache::Get().Clear();
        EditorRecord::Get(wxS("Vex 2008 Data Editor"))->SetCurrentSection(vex::kNullCode);
        SearchRecord::Get().SetCurrentSection(vex::kNullCode);
        m_frame = new MainFrame;
        m_frame->Show();
    }
    // The filter dialogs and windows go while the database still exists, because their pickers can
    // point at its records. The search record lets go of the database before that is destroyed.
    void TearDown() override
    {
        FilterDialogCache::Get().DestroyAll();
        RecordPicker::SetSearchRunner(nullptr);
        DestroyTopLevelWindows();
        SearchRecord::Get().SetDatabase(nullptr);
        Database::Destroy();
        DatabaseChooserFixture::TearDown();
    }

    void Load()
    {
        // The hook plays the user's part where the modal dialog would otherwise wait for input,
        // and reports a failure if the dialog never appears.
        wxTEST_DIALOG(SendMenuCommand(*m_frame, "LoadDatabaseMenuItem"),
            ExpectDialog<SelectDatabaseDialog>([](SelectDatabaseDialog& chooser) {
                EXPECT_TRUE(ChooseDatabase(chooser, wxS("Sample")));
                return PressOk(chooser);
            }));
        ASSERT_TRUE(Database::Get()->IsLoaded());
    }

    // Needs the search section on screen, since the button is looked up in the current panel. A
    // failed assertion here ends this helper, not the test that called it.
    void PressFilter(std::function<int(FilterDialog&)> play)
    {
        auto* panel = dynamic_cast<SearchRecordPanel*>(m_frame->GetSectionPanel()->GetCurrentPanel());
        ASSERT_NE(panel, nullptr);
        wxWindow* button = panel->GetSearchPanel()->FindWindow(XRCID("Filter"));
        ASSERT_NE(button, nullptr);
        wxTEST_DIALOG(SendCommand(button, wxEVT_BUTTON), ExpectDialog<FilterDialog>(std::move(play)));
    }

    MainFrame* m_frame = nullptr;
};

TEST_F(FilterDialogLoadTest, AfterALoadNoFilterDialogHoldsPickerResultsOrRecordsOfTheOldDatabase)
{
    Load();
    // The user searches for a nation through the person filter's picker.
    RecordPicker::SetSearchRunner([](wxWindow*, SearchData& search) {
        // Stands in for the picker's search window: it runs the search with no window and takes
        // the first result. False, for an empty result, means that nothing was picked.
        search.Search(nullptr);
        if (search.GetResults().GetCount() == 0)
            return false;
        search.SetSelectedRecord(search.GetResults().GetAt(0));
        return true;
    });
    PressFilter([](FilterDialog& dialog) {
        RecordPicker* nation = Named<RecordPicker>(dialog, "Nation");
        PressButton(*nation, "SelectRecordButton");
        EXPECT_NE(nation->GetRecord(), nullptr);
        EXPECT_GT(nation->GetSearch().GetResults().GetCount(), 0u);
        return PressOk(dialog);
    });
    // OK closes the dialog but leaves it in the cache, still holding the picked nation and the
    // results when the second load begins.
    ASSERT_EQ(FilterDialogCache::Get().GetCount(), 1u);

    Load();
    EXPECT_EQ(FilterDialogCache::Get().GetCount(), 0u) << "the dialogs of the old database are gone";
    SendMenuCommand(*m_frame, "SearchMenuItem");
    PressFilter([](FilterDialog& dialog) {
        RecordPicker* nation = Named<RecordPicker>(dialog, "Nation");
        EXPECT_EQ(nation->GetRecord(), nullptr);
        EXPECT_EQ(nation->GetSearch().GetResults().GetCount(), 0u);
        // The database was replaced, so the picker of the new dialog has to search the nation
        // table that exists now.
        EXPECT_EQ(nation->GetSearch().GetTable(), Database::Get()->GetNationTable());
        return wxID_CANCEL;
    });
}

} // namespace
