/*
 * Loads a built database in full and compares the integer values its records hold with the limits
 * of the filter rules that search them. For each filter it finds the table by the filter's kind,
 * and for each PropertyFilterRule it asks the table's records for the rule's property.
 */
#include "core/BaseDatabaseTable.h"
#include "core/DatabaseRecord.h"
#include "core/PropertyValue.h"
#include "database/Database.h"
#include "filters/AwardFilter.h"
#include "filters/CityFilter.h"
#include "filters/ClubFilter.h"
#include "filters/CompetitionFilter.h"
#include "filters/InjuryFilter.h"
#include "filters/LanguageFilter.h"
#include "filters/NationFilter.h"
#include "filters/PersonFilter.h"
#include "filters/PropertyFilterRule.h"
#include "filters/StadiumFilter.h"
#include "support/BuiltFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

class RangeRulesReachBuiltValues : public BuiltFolderSuite<400, 23>
{
};

} // namespace

// Every value a built database holds in a field that a range rule searches
// lies inside the rule's limits, so that the user can narrow the search to
// it: the builder writes reputations up to 10,000, attractions up to 255
// and economic factors down to -10.
TEST_F(RangeRulesReachBuiltValues, EveryStoredValueLiesInsideItsRulesLimits)
{
    Database db;
    ASSERT_TRUE(LoadEverything(db, s_folder->Path()));
    // Functions returning a plain Filter let one loop handle the different filter classes. The
    // rules are read from the filter made in each pass, which stays alive until the pass ends.
    const std::vector<std::function<Filter()>> filters = {
        [] { return PersonFilter(); }, [] { return ClubFilter(); }, [] { return NationFilter(); },
        [] { return CityFilter(); }, [] { return CompetitionFilter(); }, [] { return StadiumFilter(); },
        [] { return InjuryFilter(); }, [] { return LanguageFilter(); }, [] { return AwardFilter(); },
    };
    size_t ranges = 0;
    size_t values = 0;
    for (const auto& make : filters) {
        const Filter filter = make();
        const BaseDatabaseTable* table = db.GetTableOfType(filter.GetKind());
        ASSERT_NE(table, nullptr);
        for (unsigned r = 0; r < filter.GetRuleCount(); ++r) {
            // Rules of other classes have no limits to compare and are passed over.
            const auto* rule = dynamic_cast<const PropertyFilterRule*>(filter.GetRule(r));
            if (rule == nullptr)
                continue;
            wxString label;
            rule->GetLabel(label);
            SCOPED_TRACE(label.ToStdString());
            ++ranges;
            for (uint32_t i = 0; i < table->GetCount(); ++i) {
                PropertyValue value;
                // A record without this property, or with a value that is not an integer, is
                // skipped and not counted.
                if (!table->GetRecord(static_cast<int32_t>(i))->GetProperty(rule->GetPropertyCode(), value) ||
                    !value.IsInt())
                    continue;
                ++values;
                // Both limits are inclusive, so a value equal to either one passes.
                EXPECT_GE(value.GetInt(), rule->GetLowest());
                EXPECT_LE(value.GetInt(), rule->GetHighest());
            }
        }
    }
    // These minimums stop the test from passing because the filters offered few rules or the
    // records gave few values.
    EXPECT_GT(ranges, 150u);
    EXPECT_GT(values, 10000u);
}
