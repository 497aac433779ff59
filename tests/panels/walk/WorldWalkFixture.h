#ifndef VEX_TESTS_PANELS_WALK_WORLDWALKFIXTURE_H
#define VEX_TESTS_PANELS_WALK_WORLDWALKFIXTURE_H

#include "core/BaseDatabaseTable.h"
#include "core/ShortDate.h"
#include "database/Database.h"
#include "editor/base/DatabaseRecordPanel.h"
#include "panels/walk/ControlWalk.h"
#include "panels/walk/ControlWalkFixture.h"
#include "support/WorldDistinctFields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// The world kinds' walks (nations, competitions, awards, stadiums, weather
// and the kinds of one section): the world records' fields made distinct
// over the people's, records of a table by index, and a target over one
// record shown in its section's panel.
class WorldWalkFixture : public ControlWalkFixture
{
protected:
    void SetUp() override
    {
        ControlWalkFixture::SetUp();
        if (HasFatalFailure())
            return;
        MakeWorldFieldsDistinct(*Database::Get());
        Database::Get()->SetModified(false);
    }


    // The record's own fields through the panel, its bytes put back after
    // each row.
    template <class R> static WalkTarget<R> RecordTarget(DatabaseRecordPanel* panel, R* record)
    {
        WalkTarget<R> target;
        target.window = panel;
        target.subject = [record] { return record; };
        target.show = [panel, record] { panel->SetRecord(record); };
        target.image = [record] { return ImageOf(*record); };
        return target;
    }
    // Controls that only show their field (a name in the current language,
    // edited through its language dialog): each shows its own.
    template <class R> struct ShownRow
    {
        const char* control;
        WalkValue (*get)(const R&);
    };
    template <class R>
    static void ExpectShown(wxWindow* window, const R& record, const std::vector<ShownRow<R>>& rows)
    {
        std::vector<WalkValue> values;
        for (const ShownRow<R>& row : rows) {
            SCOPED_TRACE(row.control);
            wxWindow* control = FindNamed(window, row.control);
            ASSERT_NE(control, nullptr) << "no control of that name";
            const WalkValue value = row.get(record);
            EXPECT_EQ(ShownValue(control, value.GetKind()), value) << "the control does not show its field";
            for (const WalkValue& other : values)
                EXPECT_NE(other, value) << "the fixture's values are alike";
            values.push_back(value);
        }
    }
};

#endif
