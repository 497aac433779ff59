// A database large enough that people_db.dat's body is deflated in several
// blocks on several threads: what the save writes loads back and saves to
// the same bytes, and a failed write of any block fails the save.
#include "core/BodyDeflater.h"
#include "core/FileFaultInjector.h"
#include "database/Database.h"
#include "people/PersonTable.h"

#include "support/BuiltFolder.h"
#include "support/FolderSnapshot.h"
#include "support/StreamHelpers.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <zlib.h>

#include <string>
#include <vector>

namespace {

wxFileName Folder(const std::string& path)
{
    return wxFileName::DirName(path);
}

// The plain size of a main file's body, inflated by zlib itself; 0 when
// zlib does not read it as one complete stream.
size_t InflatedBodySize(const std::string& path)
{
    const std::vector<uint8_t> file = ReadFileBytes(path);
    if (file.size() < 9)
        return 0;
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return 0;
    std::vector<uint8_t> chunk(1 << 16);
    z.next_in = const_cast<Bytef*>(file.data() + 9);
    z.avail_in = static_cast<uInt>(file.size() - 9);
    size_t total = 0;
    int result = Z_OK;
    while (result == Z_OK) {
        z.next_out = chunk.data();
        z.avail_out = static_cast<uInt>(chunk.size());
        result = inflate(&z, Z_NO_FLUSH);
        total += chunk.size() - z.avail_out;
    }
    const bool whole = result == Z_STREAM_END && z.avail_in == 0;
    inflateEnd(&z);
    return whole ? total : 0;
}

class BlockedBodySave : public BuiltFolderSuite<5000, 41>
{
};

TEST_F(BlockedBodySave, LoadsBackAndSavesTheSameBytesAgain)
{
    Database first;
    ASSERT_TRUE(LoadEverything(first, s_folder->Path()));
    TempFolder saved;
    ASSERT_TRUE(first.Save(Folder(saved.Path()), nullptr));
    EXPECT_GT(InflatedBodySize(saved / "people_db.dat"), 3 * BodyDeflater::kBlockSize);
    EXPECT_GT(InflatedBodySize(saved / "server_db.dat"), 0u);

    Database second;
    ASSERT_TRUE(LoadEverything(second, saved.Path()));
    EXPECT_EQ(second.GetPersonTable()->GetCount(), first.GetPersonTable()->GetCount());
    TempFolder again;
    ASSERT_TRUE(second.Save(Folder(again.Path()), nullptr));
    EXPECT_TRUE(SameSnapshot(TakeSnapshot(saved.Path()), TakeSnapshot(again.Path())));
}

TEST_F(BlockedBodySave, AFailedWriteOfAnyBlockFailsTheSave)
{
    Database db;
    ASSERT_TRUE(LoadEverything(db, s_folder->Path()));
    TempFolder target;
    ASSERT_TRUE(db.Save(Folder(target.Path()), nullptr));
    // Every save from here on is in place, as the counted one.
    FileFaultInjector::Reset();
    ASSERT_TRUE(db.Save(Folder(target.Path()), nullptr));
    const long operations = FileFaultInjector::GetCount();
    const FolderSnapshot before = TakeSnapshot(target.Path());
    for (long n = 1; n <= operations; ++n) {
        FileFaultInjector::Reset();
        FileFaultInjector::FailOperation(n);
        db.SetModified(true);
        EXPECT_FALSE(db.Save(Folder(target.Path()), nullptr)) << "operation " << n;
        EXPECT_TRUE(db.IsModified()) << "operation " << n;
        EXPECT_TRUE(SameSnapshot(before, TakeSnapshot(target.Path()))) << "operation " << n;
    }
    FileFaultInjector::Reset();
    ASSERT_TRUE(db.Save(Folder(target.Path()), nullptr));
    EXPECT_TRUE(SameSnapshot(before, TakeSnapshot(target.Path())));
}

} // namespace
