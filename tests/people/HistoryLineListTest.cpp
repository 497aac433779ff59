/*
 * Tests the list template behind the career histories: order after moves, the limit of 255 lines,
 * and ownership. Fill numbers the lines by year, and Years reads them back in list order, so one
 * comparison shows the whole arrangement. The list owns the lines it accepts, which is checked
 * through the used count of the entry pool.
 */
#include "people/HistoryLineList.h"
#include "people/PlayingHistoryEntry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Lines = HistoryLineList<PlayingHistoryEntry>;

// Lines whose years are 0, 1, 2, ... so that an order reads as years.
std::vector<PlayingHistoryEntry*> Fill(Lines& list, int count)
{
    std::vector<PlayingHistoryEntry*> lines;
    for (int i = 0; i < count; ++i) {
        lines.push_back(new PlayingHistoryEntry);
        lines.back()->SetYear(static_cast<uint16_t>(i));
        EXPECT_TRUE(list.Add(lines.back())) << i;
    }
    // These pointers are for looking lines up; the list owns them, and a pointer is dead once its
    // line is removed.
    return lines;
}

std::vector<int> Years(const Lines& list)
{
    std::vector<int> years;
    for (size_t i = 0; i < list.GetCount(); ++i)
        years.push_back(list.GetAt(i)->GetYear());
    return years;
}

// A move answers whether the line changed place: not for a line already
// there (past the end is the last place) or one the list does not hold.
TEST(HistoryLineList, MovesKeepEveryOtherLineInOrder)
{
    const struct
    {
        int line;
        size_t position;
        std::vector<int> years;
        bool moved;
    } cases[] = {
        {0, 4, {1, 2, 3, 4, 0}, true},   {0, 255, {1, 2, 3, 4, 0}, true}, {4, 0, {4, 0, 1, 2, 3}, true},
        {1, 3, {0, 2, 3, 1, 4}, true},   {3, 1, {0, 3, 1, 2, 4}, true},   {2, 2, {0, 1, 2, 3, 4}, false},
        {4, 255, {0, 1, 2, 3, 4}, false}, {-1, 0, {0, 1, 2, 3, 4}, false},
    };
    for (const auto& c : cases) {
        Lines list;
        const auto lines = Fill(list, 5);
        PlayingHistoryEntry stranger;
        EXPECT_EQ(list.MoveTo(c.line >= 0 ? lines[static_cast<size_t>(c.line)] : &stranger, c.position), c.moved)
            << c.line << " to " << c.position;
        EXPECT_EQ(Years(list), c.years) << c.line << " to " << c.position;
    }
}

TEST(HistoryLineList, HoldsAtMost255AndDeletesWhatItRemoves)
{
    const int32_t used = PlayingHistoryEntry::GetPool().GetUsedCount();
    {
        Lines list;
        EXPECT_FALSE(list.Add(nullptr));
        const auto lines = Fill(list, 255);
        ASSERT_EQ(list.GetCount(), 255u);
        // This entry lives on the stack, so it must be refused: a list that took it would later
        // delete it.
        PlayingHistoryEntry extra;
        EXPECT_FALSE(list.Add(&extra));
        EXPECT_EQ(list.GetCount(), 255u);
        EXPECT_EQ(list.GetAt(255), nullptr);
        EXPECT_EQ(list.Index(&extra), -1);
        EXPECT_EQ(list.Index(lines[200]), 200);

        list.RemoveAt(0);
        list.Remove(lines[100]);
        list.RemoveAt(255); // past the end: nothing
        ASSERT_EQ(list.GetCount(), 253u);
        EXPECT_EQ(list.GetAt(0), lines[1]);
        EXPECT_EQ(list.GetAt(99), lines[101]);
        EXPECT_EQ(list.GetAt(252), lines[254]);
        EXPECT_EQ(PlayingHistoryEntry::GetPool().GetUsedCount(), used + 253);

        list.DeleteAll();
        EXPECT_TRUE(list.IsEmpty());
        EXPECT_EQ(PlayingHistoryEntry::GetPool().GetUsedCount(), used);
        // The list can be filled again after DeleteAll, and these four lines are left for its
        // destructor.
        Fill(list, 4);
        EXPECT_EQ(Years(list), (std::vector<int>{0, 1, 2, 3}));
    }
    // The list deletes its remaining lines with itself.
    EXPECT_EQ(PlayingHistoryEntry::GetPool().GetUsedCount(), used);
}

} // namespace
