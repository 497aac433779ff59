#ifndef VEX_TESTS_PANELS_WALK_CONTROLWALKFIXTURE_H
#define VEX_TESTS_PANELS_WALK_CONTROLWALKFIXTURE_H

#include "core/BaseDatabaseTable.h"
#include "core/ShortDate.h"
#include "gui/ControlFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

class DatabaseRecordPanel;

// The control walk's suites: every test loads the suite's built folder
// afresh as the editor's one Database and gives its fields distinct values
// (support/DistinctFields.h), so a test sees no change an earlier one made; the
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
    // The section's panel of the kind, made and showing nothing yet; a
    // failure of the test when there is none.
    DatabaseRecordPanel* PanelOf(int recordType, uint32_t section)
    {
        DatabaseRecordPanel* panel = MakePanel(recordType, section);
        EXPECT_NE(panel, nullptr) << "no panel for the section";
        return panel;
    }

    // The record at index of a table of the Database, counted round.
    template <class T> static T* At(const BaseDatabaseTable* table, size_t index)
    {
        if (table == nullptr || table->GetCount() == 0)
            return nullptr;
        return dynamic_cast<T*>(table->GetRecord(static_cast<int32_t>(index % table->GetCount())));
    }
    static ShortDate Day(int day, int year) { return ShortDate(static_cast<int16_t>(day), static_cast<uint16_t>(year)); }

private:
    static inline TempFolder* s_folder = nullptr;
};

#endif
