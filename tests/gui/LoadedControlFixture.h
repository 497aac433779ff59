#ifndef VEX_TESTS_GUI_LOADEDCONTROLFIXTURE_H
#define VEX_TESTS_GUI_LOADEDCONTROLFIXTURE_H

#include "database/Database.h"
#include "gui/ControlFixture.h"
#include "support/BuiltFolder.h"

#include <cstdint>

// A ControlFixture over a database built by the builder and loaded, with
// every language, as the editor's one Database. Each test loads its own
// from a folder built once for the process, and the Database is destroyed
// after it: what a test changes, no other test sees.
template <int32_t People, uint32_t Seed> class LoadedControlFixture : public ControlFixture
{
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        const TempFolder* folder = BuiltFolderOnce(People, Seed);
        ASSERT_NE(folder, nullptr) << "the builder failed";
        Database::Destroy();
        ASSERT_TRUE(LoadEverything(*Database::Get(), folder->Path())) << "the built folder did not load";
    }
    // After the frame and everything on it went, which may hold records.
    void TearDown() override
    {
        ControlFixture::TearDown();
        Database::Destroy();
    }
};

#endif
