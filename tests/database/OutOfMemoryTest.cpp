// Memory that runs out at any moment of a load or a save, also on the
// threads that inflate and deflate the bodies or in a pool that needs a new
// block: the operation fails, saying which file it was at and that memory
// ran out, and the process goes on.
#include "database/Database.h"

#include "support/BuiltFolder.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

size_t AddressSpaceInUse()
{
    unsigned long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lu", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    return pages * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
}

// Leaves the process spare bytes of address space and no free block in its
// heap: whatever asks for more afterwards is refused. Everything is given
// back when it ends.
class MemoryHog
{
public:
    explicit MemoryHog(size_t spare)
    {
        ::getrlimit(RLIMIT_AS, &m_limit);
        rlimit limit = m_limit;
        limit.rlim_cur = AddressSpaceInUse() + spare;
        m_chunks.reserve(spare / kChunk + 4096);
        ::setrlimit(RLIMIT_AS, &limit);
        while (m_chunks.size() < m_chunks.capacity()) {
            void* chunk = ::mmap(nullptr, kChunk, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (chunk == MAP_FAILED)
                break;
            m_chunks.push_back(chunk);
        }
        for (size_t size : {size_t{64} << 10, size_t{4} << 10, size_t{256}, size_t{32}}) {
            while (void* block = std::malloc(size)) {
                *static_cast<void**>(block) = m_blocks;
                m_blocks = block;
            }
        }
        for (size_t freed = 0; freed + kChunk <= spare && !m_chunks.empty(); freed += kChunk) {
            ::munmap(m_chunks.back(), kChunk);
            m_chunks.pop_back();
        }
    }
    ~MemoryHog()
    {
        while (m_blocks != nullptr) {
            void* next = *static_cast<void**>(m_blocks);
            std::free(m_blocks);
            m_blocks = next;
        }
        for (void* chunk : m_chunks)
            ::munmap(chunk, kChunk);
        ::setrlimit(RLIMIT_AS, &m_limit);
    }

    MemoryHog(const MemoryHog&) = delete;
    MemoryHog& operator=(const MemoryHog&) = delete;

private:
    static constexpr size_t kChunk = size_t{1} << 20;
    rlimit m_limit{};
    std::vector<void*> m_chunks;
    void* m_blocks = nullptr;
};

struct MemoryCase
{
    const char* name;
    bool save;
};

class OutOfMemory : public BuiltFolderSuite<300, 11, ::testing::TestWithParam<MemoryCase>>
{
};

TEST_P(OutOfMemory, WhateverIsLeftTheOperationSucceedsOrFailsSayingSo)
{
    if (IsSanitized())
        GTEST_SKIP() << "no address-space limit under a sanitizer";
    const bool save = GetParam().save;
    const std::regex told(std::string("(, [A-Za-z ]+)?: there is not enough memory to ") +
                          (save ? "save" : "load") + " it\\.");
    int failed = 0;
    int succeeded = 0;
    // Fine steps where small allocations fail, coarser ones where the
    // threads, the ring of inflated blocks and the pools' chunks ask.
    for (size_t spare = 0; spare <= (size_t{48} << 20); spare += spare < (size_t{2} << 20) ? 256 << 10 : 4 << 20) {
        TempFolder target;
        const ChildResult child = RunInChild([&](std::string& message) {
            // A loaded database holds its records, so the second load's
            // pools must grow.
            Database held;
            Database db;
            if (!LoadEverything(held, s_folder->Path())) {
                message = held.GetLastError().utf8_str().data();
                return 3;
            }
            db.SetLoadAllLanguages(true);
            db.SetLoadPlayingHistories(true);
            db.SetLoadNonPlayingHistories(true);
            const wxFileName saveInto = wxFileName::DirName(target.Path());
            const wxFileName loadFrom = wxFileName::DirName(s_folder->Path());
            bool done;
            {
                MemoryHog hog(spare);
                done = save ? held.Save(saveInto, nullptr) : db.Load(loadFrom, 0, nullptr);
            }
            message = (save ? held : db).GetLastError().utf8_str().data();
            return done ? 0 : 1;
        });
        ASSERT_TRUE(child.exited) << spare << " bytes left: ended by signal " << child.signal;
        ASSERT_TRUE(child.code == 0 || child.code == 1) << spare << " bytes left: exit " << child.code << ", "
                                                         << child.message;
        if (child.code == 0) {
            ++succeeded;
            continue;
        }
        ++failed;
        // The file under way, or the folder before the first file and while
        // resolving or sorting.
        const std::string folder = save ? target.Path() : s_folder->Path();
        std::smatch file;
        const bool named = child.message.rfind(folder, 0) == 0 ||
                           std::regex_search(child.message, file, std::regex("^[a-z_]+\\.dat"));
        const size_t rest = child.message.rfind(folder, 0) == 0 ? folder.size() : file.length(0);
        EXPECT_TRUE(named && std::regex_match(child.message.substr(rest), told))
            << spare << " bytes left: " << child.message;
    }
    EXPECT_GT(failed, 0) << "memory never ran out";
    EXPECT_GT(succeeded, 0) << "memory always ran out";
}

INSTANTIATE_TEST_SUITE_P(Operations, OutOfMemory,
                         ::testing::Values(MemoryCase{"Load", false}, MemoryCase{"Save", true}),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
