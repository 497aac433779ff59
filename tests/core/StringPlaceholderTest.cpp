/*
 * Runs ReplaceStringPlaceholder over a table of texts and checks both its return value and the
 * text it edits in place, which must stay untouched when the result is false.
 */
#include "core/StringPlaceholder.h"

#include <gtest/gtest.h>

TEST(StringPlaceholder, ReplaceStringPlaceholder)
{
    struct Case
    {
        const char* text;
        const char* replacement;
        int number;
        bool result;
        const char* expected;
    };
    // The number is matched by its leading digits, so asking for 1 also takes "[%string#12
    // twelve]". A replacement that looks like a placeholder itself goes in once and is not
    // expanded again.
    const std::vector<Case> cases = {
        {"Are you sure you want to delete [%string#1 - name of the database]?", "Lisbon", 1, true,
            "Are you sure you want to delete Lisbon?"},
        {"Are you sure you want to delete [%string#1 - name of the database]?", "Lisbon", 2, false,
            "Are you sure you want to delete [%string#1 - name of the database]?"},
        {"[%string#1 a] and [%string#2 b] and [%string#1 c]", "X", 1, true, "X and [%string#2 b] and X"},
        {"Search - [%string#1 - kind]", "[%string#1 - again]", 1, true, "Search - [%string#1 - again]"},
        {"[%string#1 ok] then [%string#1 never closed", "Y", 1, true, "Y then [%string#1 never closed"},
        {"[%string#1 never closed", "Y", 1, false, "[%string#1 never closed"},
        {"[%string#12 twelve]", "Z", 1, true, "Z"},
        {"", "Z", 1, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh copy for each row, because the call edits its first argument.
        wxString text = c.text;
        EXPECT_EQ(ReplaceStringPlaceholder(text, c.replacement, c.number), c.result);
        EXPECT_EQ(text, c.expected);
    }
}
