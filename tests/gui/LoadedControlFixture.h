#ifndef VEX_TESTS_GUI_LOADEDCONTROLFIXTURE_H
#define VEX_TESTS_GUI_LOADEDCONTROLFIXTURE_H

#include "database/Database.h"
#include "gui/ControlFixture.h"
#include "support/BuiltFolder.h"

#include <cstdint>

// A ControlFixture whose suite shares a database built by the builder and
// loaded, with every language, as the editor's one Database; it is
// destroyed after the suite's last test.
template <int32_t People, uint32_t Seed> class LoadedControlFixture : public ControlFixture
{
protected:
    static void SetUpTestSuite()
    {
        s_folder = MakeBuiltFolder(People, Seed);
        ASSERT_NE(s_folder, nullptr) << "the builder failed";
        ASSERT_TRUE(LoadEverything(*Database::Get(), s_folder->Path())) << "the built folder did not load";
    }
    static void TearDownTestSuite()
    {
        Database::Destroy();
        delete s_folder;
        s_folder = nullptr;
    }

    static inline TempFolder* s_folder = nullptr;
};

#endif
