// A new database made in a folder as dbtool make does: never over a
// database that is there, and never half made: a make that fails or is
// killed leaves no database's file where it was asked to build.
#include "core/FileFaultInjector.h"
#include "core/FolderLock.h"
#include "core/StagedFolder.h"
#include "database/Database.h"
#include "database/DatabaseInfo.h"
#include "tools/builder/DatabaseBuilder.h"
#include "people/PersonTable.h"
#include "world/ClubTable.h"

#include "support/BuiltFolder.h"
#include "support/ChildProcess.h"
#include "support/FolderSnapshot.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int32_t kPeople = 12;

BuildOptions Options()
{
    BuildOptions options;
    options.people = kPeople;
    options.seed = 5;
    return options;
}

bool Make(const std::string& folder, wxString* failure = nullptr)
{
    DatabaseBuilder builder(Options());
    const bool made = builder.Make(*Database::Get(), wxString::FromUTF8(folder));
    if (failure != nullptr)
        *failure = builder.GetFailure();
    return made;
}

class DatabaseMake : public BuiltFolderSuite<kPeople, 5>
{
protected:
    TempFolder work;
};

// What a build leaves in the process bears on the next one: the builds
// compared run each in a child of this same process, as the killed ones do.
// The steps the child took come back as its message.
FolderSnapshot MadeInChild(const std::string& folder, bool make, long* steps = nullptr)
{
    const ChildResult child = RunInChild([&](std::string& message) {
        FileFaultInjector::Reset();
        const bool made = make ? Make(folder)
                               : DatabaseBuilder(Options()).Build(*Database::Get(), wxString::FromUTF8(folder));
        message = std::to_string(FileFaultInjector::GetSteps());
        return made ? 0 : 1;
    });
    EXPECT_TRUE(child.exited && child.code == 0) << folder;
    if (steps != nullptr)
        *steps = std::atol(child.message.c_str());
    return TakeSnapshot(folder);
}

} // namespace

// A make gives the same files as a build into a folder of its own, with
// the description named after the folder, and leaves the folder's other
// files alone.
TEST_F(DatabaseMake, MakesTheBuiltDatabaseAndItsDescription)
{
    const std::string folder = work.MakeFolder("Mine");
    ASSERT_TRUE(WriteFileBytes(folder + "/notes.txt", {1, 2, 3}));
    FolderSnapshot expected = MadeInChild(work / "built", false);
    const FolderSnapshot made = MadeInChild(folder, true);
    ASSERT_EQ(made.count("Mine.xml"), 1u);
    expected["Mine.xml"] = made.at("Mine.xml");
    expected["notes.txt"] = made.at("notes.txt");
    EXPECT_EQ(made.at("notes.txt").bytes, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_TRUE(SameSnapshot(expected, made));
    DatabaseInfo description(false, false);
    description.SetFolder(wxString::FromUTF8(folder + "/"));
    ASSERT_TRUE(description.ReadDescription());
    EXPECT_EQ(description.GetName(), "Mine");
}

// Over anything of a database (a database whole, or any one of its files,
// whatever stands under the name, or its description alone) a make is
// refused, saying what it found, and the folder is left as it was.
TEST_F(DatabaseMake, AFolderHoldingAnyOfADatabasesFilesIsRefusedAndLeftAsItWas)
{
    const struct
    {
        const char* holds;
        std::function<void(const std::string&)> plant;
        const char* named;
    } cases[] = {
        {"a whole database", [](const std::string& f) { RestoreSnapshot(f, TakeSnapshot(s_folder->Path())); },
         "client_db.dat"},
        {"people_db.dat alone", [](const std::string& f) { WriteFileBytes(f + "/people_db.dat", {}); },
         "people_db.dat"},
        {"a link named lang_db.dat", [](const std::string& f) { ::symlink("nowhere", (f + "/lang_db.dat").c_str()); },
         "lang_db.dat"},
        {"a history file", [](const std::string& f) { WriteFileBytes(f + "/non_pl_hist_id.dat", {7}); },
         "non_pl_hist_id.dat"},
        {"an extra file", [](const std::string& f) { WriteFileBytes(f + "/edt/a.edt", {7}); }, "edt/a.edt"},
        {"the description", [](const std::string& f) { WriteFileBytes(f + "/Old.xml", {'<'}); }, "Old.xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.holds);
        TempFolder scratch;
        const std::string folder = scratch.MakeFolder("Old");
        scratch.MakeFolder("Old/edt");
        c.plant(folder);
        const FolderSnapshot before = TakeSnapshot(folder);
        wxString failure;
        EXPECT_FALSE(Make(folder, &failure));
        const wxString told = wxString::FromUTF8(folder) + ": the folder already holds a database (";
        EXPECT_TRUE(failure.StartsWith(told)) << failure;
        EXPECT_TRUE(failure.Contains(wxString::FromUTF8(c.named) + ")")) << failure;
        EXPECT_TRUE(SameSnapshot(before, TakeSnapshot(folder)));
    }
}

// A make whose writes fail, at its first one, half way or at the commit
// itself, leaves nothing of a database: a folder it made goes again, one
// that was there is left as it was.
TEST_F(DatabaseMake, AFailedMakeLeavesNoDatabase)
{
    FileFaultInjector::Reset();
    ASSERT_TRUE(Make(work / "counted"));
    const long operations = FileFaultInjector::GetCount();
    ASSERT_GT(operations, 10);
    for (const long failing : {1L, operations / 2, operations - 2, operations}) {
        for (const bool existed : {false, true}) {
            SCOPED_TRACE(testing::Message() << "operation " << failing << (existed ? ", folder there" : ""));
            TempFolder scratch;
            const std::string folder = scratch / "New";
            if (existed) {
                ASSERT_TRUE(WriteFileBytes(scratch.MakeFolder("New") + "/notes.txt", {1}));
            }
            const FolderSnapshot before = TakeSnapshot(scratch.Path());
            FileFaultInjector::Reset();
            FileFaultInjector::FailOperation(failing);
            wxString failure;
            EXPECT_FALSE(Make(folder, &failure));
            FileFaultInjector::Reset();
            EXPECT_FALSE(failure.empty());
            EXPECT_TRUE(SameSnapshot(before, TakeSnapshot(scratch.Path())));
        }
    }
}

// The data is there, the description cannot be written (its name is longer
// than a name may be): the make fails, naming the file and why, and takes
// its files away again.
TEST_F(DatabaseMake, ADescriptionThatCannotBeWrittenTakesTheDatabaseAway)
{
    const std::string name(252, 'n');
    const std::string folder = work.MakeFolder(name);
    wxString failure;
    EXPECT_FALSE(Make(folder, &failure));
    EXPECT_EQ(failure, wxString::FromUTF8(folder + "/" + name) + ".xml: it cannot be written (File name too long).");
    EXPECT_TRUE(TakeSnapshot(folder).empty());
}

// A make killed at each of its steps, into a new folder: the folder then
// holds no database's file, or the whole database (a kill after the commit,
// before the description), never a part; the next load or save of the
// folder leaves nothing of the make's own.
TEST_F(DatabaseMake, AMakeKilledAtAnyStepLeavesNoPartOfADatabase)
{
    long steps = 0;
    FolderSnapshot built = MadeInChild(work / "Whole", true, &steps);
    ASSERT_GT(steps, 10);
    ASSERT_EQ(built.erase("Whole.xml"), 1u);
    std::vector<std::string> builtNames;
    for (const auto& entry : built)
        builtNames.push_back(entry.first);
    Database whole;
    ASSERT_TRUE(LoadEverything(whole, work / "Whole"));
    const uint32_t people = whole.GetPersonTable()->GetCount();
    const uint32_t clubs = whole.GetClubTable()->GetCount();
    int sawNothing = 0;
    int sawWhole = 0;
    for (long n = 1; n <= steps; ++n) {
        SCOPED_TRACE(testing::Message() << "step " << n);
        TempFolder scratch;
        const std::string folder = scratch / "Whole";
        const ChildResult child = RunInChild([&](std::string&) {
            FileFaultInjector::Reset();
            FileFaultInjector::KillAtStep(n);
            return Make(folder) ? 0 : 1;
        });
        ASSERT_EQ(child.signal, SIGKILL);

        FolderLock lock;
        wxString failure;
        ASSERT_TRUE(StagedFolder::LockAndRecover(lock, wxString::FromUTF8(folder), true, failure)) << failure;
        lock.Release();
        const FolderSnapshot left = TakeSnapshot(folder);
        if (left.empty()) {
            ++sawNothing;
            continue;
        }
        // The files a build in this process writes are not the same byte
        // for byte from one child to the next: the same names, loading the
        // same world.
        std::vector<std::string> names;
        for (const auto& entry : left)
            names.push_back(entry.first);
        EXPECT_EQ(names, builtNames);
        ++sawWhole;
        Database db;
        EXPECT_TRUE(LoadEverything(db, folder)) << db.GetLastError();
        EXPECT_EQ(db.GetPersonTable()->GetCount(), people);
        EXPECT_EQ(db.GetClubTable()->GetCount(), clubs);
    }
    EXPECT_GT(sawNothing, 0);
    EXPECT_GT(sawWhole, 0);
}
