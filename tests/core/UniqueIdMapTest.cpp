/*
 * Checks the integer-keyed map of pointers in two ways: a long random run compared step by step
 * with std::map, and a short fixed run over an empty, reserved and cleared map. The map stores
 * pointers to values that the tests own.
 */
#include "core/UniqueIdMap.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <random>

namespace {

struct Value
{
    // Numbers the values; it has no connection with the key a value is stored under.
    int32_t id;
};

} // namespace

// Inserts, replacements and erasures in any order, checked against an
// ordered map: erasing must never cut another key's probe sequence, also
// where the probes wrap round the end of the array.
TEST(UniqueIdMap, AgreesWithAnOrderedMap)
{
    // Declared outside the loop so that the stored pointers stay valid for every map.
    std::vector<Value> values(4096);
    for (size_t i = 0; i < values.size(); ++i)
        values[i].id = static_cast<int32_t>(i);
    // The small range has 41 possible keys and so mostly replaces and erases, while the largest
    // has 10001 and makes the map grow.
    for (int32_t keyRange : {20, 300, 5000}) {
        UniqueIdMap<Value> map;
        std::map<int32_t, Value*> expected;
        std::mt19937 random(static_cast<uint32_t>(keyRange));
        for (int step = 0; step < 20000; ++step) {
            // The factor spaces the keys apart, negative ones included. The largest, 5000 * 7919 =
            // 39595000, still fits in 32 bits.
            const int32_t key = std::uniform_int_distribution<int32_t>(-keyRange, keyRange)(random) * 7919;
            Value* value = &values[static_cast<size_t>(step) % values.size()];
            // About one step in three erases, often a key that is absent, which must change
            // nothing.
            if (random() % 3 == 0) {
                map.Erase(key);
                expected.erase(key);
            } else {
                auto old = expected.find(key);
                // Insert returns the pointer it displaced, or null for a new key.
                EXPECT_EQ(map.Insert(key, value), old == expected.end() ? nullptr : old->second);
                expected[key] = value;
            }
            ASSERT_EQ(map.Size(), expected.size()) << step;
        }
        // Goes through the whole range, so keys that are absent must be reported as such too.
        for (int32_t key = -keyRange; key <= keyRange; ++key) {
            auto found = expected.find(key * 7919);
            ASSERT_EQ(map.Find(key * 7919), found == expected.end() ? nullptr : found->second) << key;
        }
    }
}

TEST(UniqueIdMap, EmptyReservedAndCleared)
{
    UniqueIdMap<Value> map;
    Value a{1};
    EXPECT_EQ(map.Find(0), nullptr);
    map.Erase(0);
    EXPECT_TRUE(map.Empty());
    map.Reserve(1000);
    EXPECT_EQ(map.Find(-1), nullptr);
    // -1 and INT32_MIN must work as ordinary keys, and neither may be found before it is inserted.
    EXPECT_EQ(map.Insert(-1, &a), nullptr);
    EXPECT_EQ(map.Insert(INT32_MIN, &a), nullptr);
    EXPECT_EQ(map.Find(-1), &a);
    EXPECT_EQ(map.Find(INT32_MIN), &a);
    map.Clear();
    EXPECT_TRUE(map.Empty());
    EXPECT_EQ(map.Find(-1), nullptr);
    EXPECT_EQ(map.Insert(5, &a), nullptr);
    EXPECT_EQ(map.Find(5), &a);
}
