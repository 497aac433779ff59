#ifndef VEX_TESTS_SUPPORT_BUILTFOLDER_H
#define VEX_TESTS_SUPPORT_BUILTFOLDER_H

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

class Database;

// Makes a database folder with the builder: the given number of people and
// the world that goes with them, from a seed. Null when the build failed.
TempFolder* MakeBuiltFolder(int32_t people, uint32_t seed);

// The folder MakeBuiltFolder makes for the people and the seed, made on the
// first call and kept until the process ends, so that the suites asking for
// the same one build it once. Tests only read it: each loads its own
// Database from it. Null when the build failed.
const TempFolder* BuiltFolderOnce(int32_t people, uint32_t seed);

// Loads a folder with every language and both history trios.
bool LoadEverything(Database& db, const std::string& folder);

// Saves the database into the folder with every file big-endian, as a
// big-endian machine writes them.
bool SaveInOtherByteOrder(Database& db, const std::string& folder);

// A test suite sharing one built folder, made before its first test and
// removed after its last. Base is ::testing::Test or a TestWithParam.
template <int32_t People, uint32_t Seed, class Base = ::testing::Test> class BuiltFolderSuite : public Base
{
protected:
    static void SetUpTestSuite()
    {
        s_folder = MakeBuiltFolder(People, Seed);
        ASSERT_NE(s_folder, nullptr) << "the builder failed";
    }
    static void TearDownTestSuite()
    {
        delete s_folder;
        s_folder = nullptr;
    }

    static inline TempFolder* s_folder = nullptr;
};

#endif
