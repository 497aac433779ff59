#include "core/LinkUpEach.h"
#include "database/Database.h"
#include "support/CountingProgress.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Linked
{
    int links = 0;
    void LinkUp(DatabaseTables&) { ++links; }
};

} // namespace

// Every object is linked once, null ones are counted without being
// touched, and the part gauge ends full; no progress is no report.
TEST(LinkUpEach, LinksEveryObjectAndFillsThePartGauge)
{
    Database database;
    Linked first;
    Linked last;
    const std::vector<Linked*> objects = {&first, nullptr, &last};
    const auto at = [&objects](size_t i) { return objects[i]; };

    CountingProgress progress;
    vex::LinkUpEach(objects.size(), at, database, &progress);
    EXPECT_EQ(first.links, 1);
    EXPECT_EQ(last.links, 1);
    EXPECT_EQ(progress.partCounts, std::vector<int32_t>{3});
    EXPECT_EQ(progress.partValues, (std::vector<int32_t>{1, 2, 3}));

    vex::LinkUpEach(objects.size(), at, database, nullptr);
    EXPECT_EQ(first.links, 2);

    CountingProgress empty;
    vex::LinkUpEach(0, at, database, &empty);
    EXPECT_EQ(empty.partCounts, std::vector<int32_t>{0});
    EXPECT_TRUE(empty.partValues.empty());
}
