// A save of a whole database killed at each of its steps, each write and
// each move of a file among them: the folder the next load opens holds
// wholly the old database or wholly the new one, and nothing the killed
// save left behind.
#include "core/FileFaultInjector.h"
#include "database/Database.h"
#include "people/ActualPerson.h"
#include "people/NonPlayingHistoryEntry.h"
#include "people/PersonTable.h"
#include "people/PlayingHistoryEntry.h"
#include "world/City.h"
#include "world/CityLang.h"
#include "world/CityTable.h"
#include "world/Language.h"
#include "world/LanguageTable.h"

#include "support/BuiltFolder.h"
#include "support/ChildProcess.h"
#include "support/FolderSnapshot.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

wxFileName Folder(const std::string& path)
{
    return wxFileName::DirName(path);
}

bool HasPrivateFolder(const FolderSnapshot& snapshot)
{
    for (const auto& entry : snapshot) {
        if (entry.first.rfind(".vex-", 0) == 0)
            return true;
    }
    return false;
}

struct KillCase
{
    const char* name;
    bool inPlace; // else into a folder holding the old database, copying what was not loaded
    bool everything; // every language and both histories
};

class SaveKill : public BuiltFolderSuite<30, 19, ::testing::TestWithParam<KillCase>>
{
protected:
    void SetUp() override
    {
        FileFaultInjector::Reset();
        // The extra files a save into another folder carries over.
        ASSERT_TRUE(WriteFileBytes(s_folder->MakeFolder("edt") + "/a.edt", { 1, 2 }));
        ASSERT_TRUE(WriteFileBytes(s_folder->MakeFolder("lnc") + "/b.lnc", { 3 }));
        old = TakeSnapshot(s_folder->Path());
    }
    void TearDown() override { FileFaultInjector::Reset(); }

    bool Load(Database& db, const std::string& folder) const
    {
        db.SetLoadAllLanguages(GetParam().everything);
        db.SetLoadPlayingHistories(GetParam().everything);
        db.SetLoadNonPlayingHistories(GetParam().everything);
        return db.Load(Folder(folder), 8, nullptr);
    }

    // Changes something in every file the save writes, so that a file of
    // the old database beside one of the new shows.
    static void Edit(Database& db)
    {
        db.GetLanguageTable()->GetAt(0)->SetName("Changed");
        CityLang* name = db.GetCityTable()->GetAt(0)->FindLanguageEntry(db.GetSelectedLanguage());
        if (name != nullptr)
            name->SetName("Changed City");
        for (uint32_t i = 0; i < db.GetPersonTable()->GetCount(); ++i) {
            ActualPerson* person = db.GetPersonTable()->GetAt(static_cast<int32_t>(i))->AsActualPerson();
            if (person == nullptr)
                continue;
            person->SetDateOfBirth(ShortDate(17, 1981));
            auto* line = new PlayingHistoryEntry;
            line->SetYear(1999);
            if (!person->AddPlayingHistoryEntry(line))
                delete line;
            auto* staff = new NonPlayingHistoryEntry;
            if (!person->AddNonPlayingHistoryEntry(staff))
                delete staff;
            break;
        }
        db.SetModified(true);
    }

    // Loads the source, edits and saves into target; in a child, killed at
    // the given step (0: never).
    bool EditAndSave(const std::string& source, const std::string& target, long killAt) const
    {
        Database db;
        if (!Load(db, source))
            return false;
        Edit(db);
        FileFaultInjector::Reset();
        FileFaultInjector::KillAtStep(killAt);
        return db.Save(Folder(target), nullptr);
    }

    FolderSnapshot old;
};

TEST_P(SaveKill, KilledAtEachStepTheNextLoadFindsWhollyOldOrWhollyNew)
{
    // The save done whole, in folders like the ones the kills happen in.
    TempFolder scratchSource;
    TempFolder scratchTarget;
    ASSERT_TRUE(RestoreSnapshot(scratchSource.Path(), old));
    ASSERT_TRUE(RestoreSnapshot(scratchTarget.Path(), old));
    const std::string& scratch = GetParam().inPlace ? scratchSource.Path() : scratchTarget.Path();
    ASSERT_TRUE(EditAndSave(scratchSource.Path(), scratch, 0));
    const long steps = FileFaultInjector::GetSteps();
    const FolderSnapshot saved = TakeSnapshot(scratch);
    ASSERT_FALSE(HasPrivateFolder(saved));
    const char* const rewritten[] = { "server_db.dat", "client_db.dat", "people_db.dat" };
    for (const char* file : rewritten)
        ASSERT_NE(saved.at(file).bytes, old.at(file).bytes) << file << " shows which save it came from";
    if (GetParam().everything) {
        for (const char* file : { "lang_db.dat", "pl_hist_dt.dat", "non_pl_hist_dt.dat" })
            ASSERT_NE(saved.at(file).bytes, old.at(file).bytes) << file << " shows which save it came from";
    }

    TempFolder source;
    TempFolder target;
    const std::string& folder = GetParam().inPlace ? source.Path() : target.Path();
    ASSERT_GT(steps, 20);
    int sawOld = 0;
    int sawNew = 0;
    for (long n = 1; n <= steps; ++n) {
        ASSERT_TRUE(RestoreSnapshot(source.Path(), old));
        ASSERT_TRUE(RestoreSnapshot(target.Path(), old));
        const ChildResult child
            = RunInChild([&](std::string&) { return EditAndSave(source.Path(), folder, n) ? 0 : 1; });
        ASSERT_EQ(child.signal, SIGKILL) << "step " << n;

        Database db;
        ASSERT_TRUE(Load(db, folder)) << "step " << n << ": " << db.GetLastError();
        const FolderSnapshot now = TakeSnapshot(folder);
        EXPECT_FALSE(HasPrivateFolder(now)) << "step " << n;
        const bool isOld = SameSnapshot(old, now);
        const bool isNew = SameSnapshot(saved, now);
        EXPECT_TRUE(isOld || isNew) << "step " << n << ": " << SameSnapshot(saved, now).message();
        sawOld += isOld ? 1 : 0;
        sawNew += isNew ? 1 : 0;
        EXPECT_EQ(db.GetLanguageTable()->GetAt(0)->GetNameText() == "Changed", isNew) << "step " << n;
    }
    EXPECT_GT(sawOld, 0);
    EXPECT_GT(sawNew, 0);

    // The next save of a folder a kill left behind leaves no private
    // folder either.
    ASSERT_TRUE(RestoreSnapshot(target.Path(), old));
    ASSERT_TRUE(RestoreSnapshot(source.Path(), old));
    const ChildResult child
        = RunInChild([&](std::string&) { return EditAndSave(source.Path(), folder, steps / 2) ? 0 : 1; });
    ASSERT_EQ(child.signal, SIGKILL);
    ASSERT_TRUE(HasPrivateFolder(TakeSnapshot(folder))) << "the kill left the save's folder";
    Database db;
    ASSERT_TRUE(Load(db, source.Path()));
    ASSERT_TRUE(db.Save(Folder(folder), nullptr)) << db.GetLastError();
    EXPECT_FALSE(HasPrivateFolder(TakeSnapshot(folder)));
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveKill,
    ::testing::Values(KillCase { "InPlaceWithEverything", true, true },
        KillCase { "IntoAnotherFolderCopying", false, false }),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
