// A Save As killed at each step of its save: the chooser never lists a
// database that cannot load.
#include "core/FileFaultInjector.h"
#include "database/Database.h"
#include "editor/base/EditorSettings.h"
#include "editor/database/DatabaseCatalogue.h"
#include "gui/GuiTestHelpers.h"
#include "support/BuiltFolder.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {
// What the main window's Save As does once the chooser was confirmed with
// a new name: the catalogue's new folder, the database's save into it, its
// description last. The process kills itself at the save's step killAt (0:
// never).
int SaveAsNew(const std::string& source, long killAt)
{
    DatabaseCatalogue& catalogue = DatabaseCatalogue::Get();
    catalogue.Refresh();
    DatabaseInfo* entry = catalogue.CreateDatabase(wxS("Cut"));
    Database db;
    if (entry == nullptr || !LoadEverything(db, source))
        return 2;
    db.SetModified(true);
    FileFaultInjector::Reset();
    FileFaultInjector::KillAtStep(killAt);
    if (!db.Save(wxFileName::DirName(entry->GetFolder()), nullptr))
        return 1;
    entry->SetName(wxS("Cut Name"));
    return entry->WriteDescription() ? 0 : 3;
}
}

TEST(SaveAsKillTest, KilledAtAnyStepTheChooserListsOnlyWhatLoads)
{
    const TempFolder* built = BuiltFolderOnce(30, 19);
    ASSERT_NE(built, nullptr);
    TempFolder root;
    const wxString savedUserData = EditorSettings::Get().GetUserDataFolder();
    EditorSettings::Get().SetUserDataFolder(wxString::FromUTF8(root.MakeFolder("user")) + wxS("/"));
    CurrentFolderGuard cwd(wxString::FromUTF8(root.MakeFolder("program")));
    DatabaseCatalogue& catalogue = DatabaseCatalogue::Get();

    // The steps of a whole save into another folder.
    long steps = 0;
    {
        TempFolder scratch;
        Database db;
        ASSERT_TRUE(LoadEverything(db, built->Path()));
        FileFaultInjector::Reset();
        ASSERT_TRUE(db.Save(wxFileName::DirName(scratch.Path()), nullptr));
        steps = FileFaultInjector::GetSteps();
        FileFaultInjector::Reset();
    }
    ASSERT_GT(steps, 20);
    int listed = 0;
    for (long n = 1; n <= steps + 1; ++n) {
        RemoveFolderTree(root / "user/db/Cut");
        const ChildResult child = RunInChild([&](std::string&) { return SaveAsNew(built->Path(), n <= steps ? n : 0); });
        if (n <= steps)
            ASSERT_EQ(child.signal, SIGKILL) << "step " << n;
        else
            ASSERT_EQ(child.code, 0) << "the save done whole";
        catalogue.Refresh();
        ASSERT_LE(catalogue.GetCount(), 1u) << "step " << n;
        if (catalogue.GetCount() == 0)
            continue;
        ++listed;
        const DatabaseInfo* entry = catalogue.GetAt(0);
        EXPECT_EQ(entry->GetName(), n <= steps ? wxS("Cut") : wxS("Cut Name")) << "step " << n;
        Database db;
        EXPECT_TRUE(LoadEverything(db, entry->GetFolder().utf8_string())) << "step " << n << ": " << db.GetLastError();
    }
    EXPECT_GT(listed, 1) << "the kills after the files were in are listed";
    catalogue.Clear();
    EditorSettings::Get().SetUserDataFolder(savedUserData);
}
