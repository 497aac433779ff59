// The files of a database folder: every file a whole save writes is one,
// and nothing else in the folder is.
#include "core/DatabaseFolderFiles.h"
#include "database/Database.h"

#include "support/BuiltFolder.h"
#include "support/FolderSnapshot.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

class DatabaseFolderFiles : public BuiltFolderSuite<20, 7>
{
};

TEST_F(DatabaseFolderFiles, AreWhatAWholeSaveWritesAndNothingElse)
{
    // Two kinds of extra file in edt and one in lnc, each with a byte of its own; they make up the
    // last three of the files counted below.
    ASSERT_TRUE(WriteFileBytes(s_folder->MakeFolder("edt") + "/a.edt", {1}));
    ASSERT_TRUE(WriteFileBytes(s_folder->Path() + "/edt/b.ddt", {2}));
    ASSERT_TRUE(WriteFileBytes(s_folder->MakeFolder("lnc") + "/c.lnc", {3}));
    Database db;
    ASSERT_TRUE(LoadEverything(db, s_folder->Path()));
    TempFolder saved;
    ASSERT_TRUE(db.Save(wxFileName::DirName(saved.Path()), nullptr)) << db.GetLastError();
    size_t files = 0;
    for (const auto& [name, entry] : TakeSnapshot(saved.Path())) {
        // Folders have a rule of their own and stay out of the count.
        if (entry.kind == 'd') {
            EXPECT_TRUE(vex::IsExtraFileFolder(name)) << name;
            continue;
        }
        EXPECT_TRUE(vex::IsDatabaseFolderFile(name)) << name;
        ++files;
    }
    // 3 + 1 + 2 * 3 + 3 = 13. Without the count, a save that wrote too few files would pass the
    // loop above.
    EXPECT_EQ(files, 13u) << "three main files, lang_db.dat, two history trios and three extra files";

    // Near misses: a wrong extension, a hidden name, an extension without a stem, the other
    // folder's extension, a level too deep, an unknown folder, and paths that are absolute or lead
    // outside.
    for (const char* other : {"notes.txt", "Sample Database.xml", "server_db.dat.bak", "edt/.hidden.edt",
                              "edt/.edt", "edt/notes.txt", "lnc/a.edt", "edt/sub/a.edt", "mine/a.edt",
                              "../server_db.dat", "/server_db.dat", "", "edt/"})
        EXPECT_FALSE(vex::IsDatabaseFolderFile(other)) << other;
    // The database folder itself, written as an empty name or a dot, does not count as an
    // extra-file folder either.
    for (const char* other : {"", ".", "..", "mine", "edt/sub"})
        EXPECT_FALSE(vex::IsExtraFileFolder(other)) << other;
}

} // namespace
