// A description being written by another program while this one loads and
// saves the folder: the writer, stopped half way in a child process, still
// holds its temporary file, which the load and the save leave alone; let go
// on, it renames its file into place.
#include "core/DescriptionTemporary.h"
#include "core/FileFaultInjector.h"
#include "database/Database.h"

#include "support/DatabaseFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

std::vector<std::string> Temporaries(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    while (const dirent* item = dir != nullptr ? ::readdir(dir) : nullptr) {
        if (std::strncmp(item->d_name, vex::kDescriptionTemporaryPrefix, std::strlen(vex::kDescriptionTemporaryPrefix))
            == 0)
            names.emplace_back(item->d_name);
    }
    if (dir != nullptr)
        ::closedir(dir);
    return names;
}

} // namespace

TEST(HeldDescription, AWriterHalfWaySurvivesAnotherProgramsLoadAndSave)
{
    // The writer's steps: 1 once it holds its temporary, before a byte is
    // written; 2 once the text is written and synced, before the rename.
    for (const long stopAt : { 1L, 2L }) {
        SCOPED_TRACE(stopAt);
        TempFolder dir;
        ASSERT_TRUE(DatabaseFixture().WriteTo(dir.Path()));
        const std::string description = dir / "Mine.xml";
        const wxString path = wxString::FromUTF8(description);
        const std::string text = "<?xml version=\"1.0\"?><properties/>";

        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            FileFaultInjector::Reset();
            FileFaultInjector::StopAtStep(stopAt);
            ::_exit(vex::ReplaceFileThroughTemporary(path, text.data(), text.size()) ? 0 : 1);
        }
        // A writer left stopped by a failed assertion goes with the test.
        struct Reaper
        {
            pid_t pid;
            ~Reaper()
            {
                if (pid > 0 && ::kill(pid, SIGKILL) == 0)
                    ::waitpid(pid, nullptr, 0);
            }
        } reaper{writer};
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, WUNTRACED), writer);
        if (!WIFSTOPPED(status)) {
            reaper.pid = -1;
            FAIL() << "the writer did not stop at step " << stopAt;
        }
        ASSERT_EQ(Temporaries(dir.Path()).size(), 1u);

        Database db;
        EXPECT_TRUE(db.Load(wxFileName::DirName(dir.Path()), 8, nullptr)) << db.GetLastError();
        EXPECT_EQ(Temporaries(dir.Path()).size(), 1u) << "after a load";
        EXPECT_TRUE(db.Save(wxFileName::DirName(dir.Path()), nullptr)) << db.GetLastError();
        EXPECT_EQ(Temporaries(dir.Path()).size(), 1u) << "after a save";

        ASSERT_EQ(::kill(writer, SIGCONT), 0);
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        reaper.pid = -1;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the writer's rename failed";
        const std::vector<uint8_t> written = ReadFileBytes(description);
        EXPECT_EQ(std::string(written.begin(), written.end()), text);
        EXPECT_TRUE(Temporaries(dir.Path()).empty());
    }
}
