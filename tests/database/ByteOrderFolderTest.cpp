// A database folder written on a big-endian machine holds every value the
// other way round and says so in each file's header; it loads to the same
// records as the little-endian folder the editor writes, histories too.
#include "database/Database.h"

#include "support/BuiltFolder.h"
#include "support/FolderSnapshot.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

const char* const kFiles[] = {"server_db.dat", "people_db.dat", "lang_db.dat", "client_db.dat",
                              "pl_hist_index.dat", "pl_hist_id.dat", "pl_hist_dt.dat",
                              "non_pl_hist_index.dat", "non_pl_hist_id.dat", "non_pl_hist_dt.dat"};
// The header byte that names the byte order: 1 little-endian, 0 big-endian.
constexpr size_t kByteOrderAt = 1;

class OtherByteOrder : public BuiltFolderSuite<300, 47>
{
};

TEST_F(OtherByteOrder, ABigEndianFolderLoadsToTheSameRecords)
{
    Database original;
    ASSERT_TRUE(LoadEverything(original, s_folder->Path()));
    TempFolder little;
    TempFolder big;
    ASSERT_TRUE(original.Save(wxFileName::DirName(little.Path()), nullptr));
    ASSERT_TRUE(SaveInOtherByteOrder(original, big.Path()));
    for (const char* name : kFiles) {
        const std::vector<uint8_t> bigBytes = ReadFileBytes(big / name);
        const std::vector<uint8_t> littleBytes = ReadFileBytes(little / name);
        ASSERT_GT(bigBytes.size(), kByteOrderAt) << name;
        EXPECT_EQ(littleBytes[kByteOrderAt], 1) << name;
        EXPECT_EQ(bigBytes[kByteOrderAt], 0) << name;
        EXPECT_NE(bigBytes, littleBytes) << name;
    }

    Database swapped;
    ASSERT_TRUE(LoadEverything(swapped, big.Path()));
    TempFolder again;
    ASSERT_TRUE(swapped.Save(wxFileName::DirName(again.Path()), nullptr));
    EXPECT_TRUE(SameSnapshot(TakeSnapshot(little.Path()), TakeSnapshot(again.Path())));
}

} // namespace
