#ifndef VEX_TESTS_GUI_LOADEDDATABASESUITE_H
#define VEX_TESTS_GUI_LOADEDDATABASESUITE_H

#include "database/Database.h"
#include "support/BuiltFolder.h"

#include <gtest/gtest.h>

// A suite whose tests see a database built by the builder and loaded, with
// every language and both histories, as the editor's one Database. The
// Database is destroyed after the suite's last test.
template <int32_t People, uint32_t Seed> class LoadedDatabaseSuite : public BuiltFolderSuite<People, Seed>
{
protected:
    using Folder = BuiltFolderSuite<People, Seed>;

    static void SetUpTestSuite()
    {
        Folder::SetUpTestSuite();
        ASSERT_NE(Folder::s_folder, nullptr);
        ASSERT_TRUE(LoadEverything(*Database::Get(), Folder::s_folder->Path()))
            << "the built folder did not load";
    }
    static void TearDownTestSuite()
    {
        Database::Destroy();
        Folder::TearDownTestSuite();
    }
};

#endif
