// What a load does on its other threads: the lang_db.dat helper leaves no
// toolkit state behind, and memory running out on the loading thread while
// the people link up on every core fails the load like any other shortage.
#include "core/ParallelFor.h"
#include "database/Database.h"

#include "support/BuiltFolder.h"
#include "support/ChildProcess.h"
#include "support/CountingProgress.h"
#include "support/HeapInUse.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>

namespace {

wxFileName Folder(const std::string& path)
{
    return wxFileName::DirName(path);
}

// More people than one run of the link-up takes, so that it runs on
// several threads.
class LoadThreads : public BuiltFolderSuite<5000, 23>
{
};

// Every load reads lang_db.dat on a helper thread; 300 loads leave the heap
// as they found it (a plain thread had left some 1.7 KB of the toolkit's
// per-thread state each time).
TEST_F(LoadThreads, ThreeHundredLoadsLeaveNoToolkitStateBehind)
{
    if (vex::UsableCoreCount() < 2)
        GTEST_SKIP() << "lang_db.dat is read on the loading thread on one core";
    const std::unique_ptr<TempFolder> small(MakeBuiltFolder(10, 3));
    ASSERT_NE(small, nullptr);
    Database db;
    auto load = [&](int times) {
        for (int i = 0; i < times; ++i)
            ASSERT_TRUE(db.Load(Folder(small->Path()), 8, nullptr)) << db.GetLastError();
    };
    load(10);
    const size_t before = HeapBytesInUse();
    load(300);
    const size_t after = HeapBytesInUse();
    const double perLoad = after > before ? static_cast<double>(after - before) / 300 : 0.0;
    RecordProperty("heap_bytes_per_load", std::to_string(perLoad));
    EXPECT_LT(perLoad, 100.0) << "the heap grew by " << (after - before) << " bytes over 300 loads";
}

// Drawing the gauge runs out of memory on the loading thread while the
// other threads link people up.
class ProgressOutOfMemory : public CountingProgress
{
public:
    void SetPartValue(int32_t value) override
    {
        CountingProgress::SetPartValue(value);
        if (!messages.empty() && messages.back() == "Resolving Person Pointers")
            throw std::bad_alloc();
    }
};

TEST_F(LoadThreads, MemoryRunningOutWhilePeopleLinkUpFailsTheLoad)
{
    const ChildResult child = RunInChild([](std::string& message) {
        Database db;
        ProgressOutOfMemory progress;
        const bool loaded = db.Load(Folder(s_folder->Path()), 8, &progress);
        message = db.GetLastError().utf8_str().data();
        return loaded ? 1 : 0;
    });
    ASSERT_TRUE(child.exited) << "the load ended the process (signal " << child.signal << ")";
    EXPECT_EQ(child.code, 0) << "the load did not fail";
    EXPECT_EQ(child.message, Folder(s_folder->Path()).GetPath().utf8_str().data() +
                                 std::string(", Resolving Person Pointers: there is not enough memory to load it."));
}

} // namespace
