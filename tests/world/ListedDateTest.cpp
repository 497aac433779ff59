// A date that is not set reads the same in every list: "-", where the
// calendar form of the null date, 01/01/1900, would read as a date held.
// A set date stays a date, which sorts as one.
#include "core/FourCC.h"
#include "core/PropertyValue.h"
#include "core/ShortDate.h"
#include "people/NonPlayingHistoryEntry.h"
#include "world/InternationalFriendly.h"
#include "world/StadiumChange.h"

#include <gtest/gtest.h>

#include <functional>

TEST(ListedDate, ADateNotSetReadsTheSameInEveryList)
{
    StadiumChange change;
    InternationalFriendly friendly;
    NonPlayingHistoryEntry post;
    const struct
    {
        const char* what;
        const Propertied& entry;
        uint32_t code;
        std::function<void(const ShortDate&)> set;
    } lists[] = {
        { "a capacity change", change, vex::FourCC("date"), [&](const ShortDate& date) { change.SetChangeDate(date); } },
        { "a friendly", friendly, vex::FourCC("date"), [&](const ShortDate& date) { friendly.SetDate(date); } },
        { "a post joined", post, vex::FourCC("nphj"), [&](const ShortDate& date) { post.SetDateJoined(date); } },
        { "a post left", post, vex::FourCC("nphl"), [&](const ShortDate& date) { post.SetDateLeft(date); } },
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.what);
        PropertyValue value;
        list.set(ShortDate::GetNullDate());
        ASSERT_TRUE(list.entry.GetProperty(list.code, value));
        EXPECT_EQ(value.AsString(), wxS("-"));
        list.set(ShortDate(31, 2004));
        ASSERT_TRUE(list.entry.GetProperty(list.code, value));
        ASSERT_TRUE(value.IsDate());
        EXPECT_EQ(value.GetDate().GetMonth(), wxDateTime::Feb);
        EXPECT_EQ(value.GetDate().GetYear(), 2004);
    }
}
