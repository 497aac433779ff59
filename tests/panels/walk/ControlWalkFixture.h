#ifndef VEX_TESTS_PANELS_WALK_CONTROLWALKFIXTURE_H
#define VEX_TESTS_PANELS_WALK_CONTROLWALKFIXTURE_H

#include "gui/ControlFixture.h"
#include "support/TempFolder.h"

#include <cstdint>

class DatabaseRecordPanel;

// The control walk's suites: every test loads the suite's built folder
// afresh as the editor's one Database and gives its fields distinct values
// (DistinctFields.h), so a test sees no change an earlier one made; the
// Database goes after the test.
class ControlWalkFixture : public ControlFixture
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A new panel from the record panel cache's factory table, placed in
    // the frame and laid out.
    DatabaseRecordPanel* MakePanel(int recordType, uint32_t section);

private:
    static inline TempFolder* s_folder = nullptr;
};

#endif
