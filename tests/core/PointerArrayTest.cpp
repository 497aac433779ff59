/*
 * Checks an array of pointers by running it beside a std::vector and comparing the two after each
 * step. Scripted runs of pushes, inserts, erases, reserves and clears move it between its inline
 * entry and a separate block. Further tests change entries through references and iterators, check
 * that the spare flag bit is left alone, and fix the size of the object.
 */
#include "core/PointerArray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Only the addresses matter; the values are never read. Runs that need more than 16 different
// pointers need a larger array here.
int g_values[16];

int* At(int n)
{
    return &g_values[n];
}

// The array and a std::vector given the same steps must hold the same
// pointers in the same order, whether the array keeps its entry inline or
// in a block.
::testing::AssertionResult SameAs(const PointerArray<int>& array, const std::vector<int*>& model)
{
    // Compared first, because the loop below indexes the array up to the size of the model.
    if (array.size() != model.size())
        return ::testing::AssertionFailure() << "size " << array.size() << ", expected " << model.size();
    if (array.empty() != model.empty())
        return ::testing::AssertionFailure() << "empty() disagrees";
    for (size_t i = 0; i < model.size(); ++i) {
        if (array[i] != model[i])
            return ::testing::AssertionFailure() << "entry " << i << " differs";
    }
    // Indexing and iterators are separate ways to the entries, so agreement in the loop above does
    // not cover begin() and end().
    if (!std::equal(array.begin(), array.end(), model.begin(), model.end()))
        return ::testing::AssertionFailure() << "iteration differs";
    return ::testing::AssertionSuccess();
}

struct Step
{
    enum Kind { kPush, kInsert, kErase, kReserve, kClear } kind;
    // The index for an insert or erase and the wanted capacity for a reserve; push and clear
    // ignore it.
    size_t position;
};

} // namespace

TEST(PointerArray, FollowsAVectorThroughInlineAndBlockStorage)
{
    // The last run, with entries named by the order they were made, goes 0; 1 0; 1 0 2 3 4; then 1
    // 0 2 3 after the erase at 4, and 1 0 5 2 3 after the insert at 2.
    const std::vector<std::vector<Step>> runs = {
        {{Step::kPush, 0}, {Step::kErase, 0}, {Step::kPush, 0}},
        {{Step::kPush, 0}, {Step::kPush, 0}, {Step::kPush, 0}, {Step::kErase, 1}, {Step::kErase, 0},
         {Step::kErase, 0}},
        {{Step::kInsert, 0}, {Step::kInsert, 0}, {Step::kInsert, 1}, {Step::kInsert, 3}, {Step::kErase, 3}},
        {{Step::kReserve, 5}, {Step::kPush, 0}, {Step::kPush, 0}, {Step::kInsert, 1}, {Step::kClear, 0},
         {Step::kPush, 0}},
        {{Step::kPush, 0}, {Step::kReserve, 1}, {Step::kInsert, 0}, {Step::kPush, 0}, {Step::kPush, 0},
         {Step::kPush, 0}, {Step::kErase, 4}, {Step::kInsert, 2}},
    };
    for (size_t r = 0; r < runs.size(); ++r) {
        PointerArray<int> array;
        std::vector<int*> model;
        // Each new entry gets the next address, so a swapped or repeated entry cannot go
        // unnoticed. Only the model's line advances it, which gives both containers the same
        // pointer.
        int next = 0;
        for (const Step& step : runs[r]) {
            switch (step.kind) {
            case Step::kPush:
                array.push_back(At(next));
                model.push_back(At(next++));
                break;
            case Step::kInsert: {
                auto inserted = array.insert(array.begin() + step.position, At(next));
                model.insert(model.begin() + static_cast<std::ptrdiff_t>(step.position), At(next++));
                EXPECT_EQ(*inserted, model[step.position]) << "run " << r;
                break;
            }
            case Step::kErase:
                array.erase(array.begin() + step.position);
                model.erase(model.begin() + static_cast<std::ptrdiff_t>(step.position));
                break;
            case Step::kReserve:
                array.reserve(step.position);
                EXPECT_GE(array.capacity(), step.position) << "run " << r;
                break;
            case Step::kClear:
                array.clear();
                model.clear();
                break;
            }
            // Checked after each step, so the failure appears at the step that caused it.
            ASSERT_TRUE(SameAs(array, model)) << "run " << r;
        }
    }
}

TEST(PointerArray, ElementsCanBeChangedThroughIndexIteratorAndBack)
{
    PointerArray<int> array;
    array.push_back(At(0));
    array[0] = At(1);
    EXPECT_EQ(array.back(), At(1));
    array.push_back(At(2));
    *array.begin() = At(3);
    array.back() = At(4);
    EXPECT_TRUE(SameAs(array, {At(3), At(4)}));
    std::reverse(array.begin(), array.end());
    EXPECT_TRUE(SameAs(array, {At(4), At(3)}));
}

// The holder's bit is its own: no operation on the entries touches it.
TEST(PointerArray, TheSpareBitSurvivesEveryChange)
{
    for (bool flag : {false, true}) {
        PointerArray<int> array;
        array.SetFlag(flag);
        // Nine entries outgrow the inline one, and the erase, insert and reserve then work on the
        // block while the flag is set.
        for (int i = 0; i < 9; ++i)
            array.push_back(At(i));
        array.erase(array.begin());
        array.insert(array.begin(), At(9));
        array.reserve(40);
        EXPECT_EQ(array.GetFlag(), flag);
        array.clear();
        EXPECT_EQ(array.GetFlag(), flag);
        EXPECT_TRUE(array.empty());
    }
}

TEST(PointerArray, SmallerThanAVectorAndItsBlock)
{
    // Two pointers' worth has to hold the entry or block address, the bookkeeping and the flag, so
    // a new member in the class would fail here.
    EXPECT_EQ(sizeof(PointerArray<int>), 2 * sizeof(void*));
}
