/*
 * Checks the numeric codes for jobs, formations and kit designs: which ones have a label, and
 * which predicates hold for a job code. A lookup answers through a bool and a wxString, so the
 * label tests compare both for each row. Job predicates are tested with a table of chosen codes
 * and with sweeps over the 256 byte values.
 */
#include "people/FormationCodes.h"
#include "people/JobCodes.h"
#include "people/KitDesignCodes.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct LabelCase
{
    // An int rather than a byte, so that rows can pass values outside 0 to 255, such as -1 or 256
    // + 16.
    int code;
    bool found;
    const char* label;
};

TEST(JobCodes, LabelsByCode)
{
    const LabelCase cases[] = {
        {0, false, ""},
        {1, true, "Player"},
        {3, true, "Player / Coach"},
        {5, false, ""},
        {17, true, "Player / Manager"},
        {24, true, "General Manager"},
        {40, true, "U21 Team Manager"},
        {41, false, ""},
        {55, true, "Player / First Team Coach"},
        {56, false, ""},
        {256 + 16, true, "Manager"}, // taken as a byte
    };
    for (const LabelCase& c : cases) {
        // Filled beforehand to show that a failed lookup leaves the caller's string alone: code 5
        // must answer false with the text still "untouched".
        wxString text = "untouched";
        EXPECT_EQ(c.found, GetJobName(c.code, text)) << c.code;
        EXPECT_EQ(c.found ? wxString(c.label) : wxString("untouched"), text) << c.code;
    }
}

TEST(JobCodes, EveryLabelledCodeIsAStaffPostPlayerOrPlayerStaff)
{
    int labelled = 0;
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never
    // end.
    for (int code = 0; code < 256; ++code) {
        wxString text;
        if (!GetJobName(code, text))
            continue;
        ++labelled;
        const uint8_t c = static_cast<uint8_t>(code);
        EXPECT_TRUE(IsPlayerJob(c) || IsStaffJob(c) || IsPlayerStaffJob(c)) << code;
    }
    // Labelling a further code or dropping a label changes this count, even if the predicates
    // above still hold.
    EXPECT_EQ(27, labelled);
}

// The predicate table: for each code, which predicates hold.
TEST(JobCodes, PredicatesAgainstTheTable)
{
    struct Row
    {
        uint8_t code;
        bool staff, playerStaff, manager, coaching, club, nation, contracted;
    };
    // Club and nation are not opposites: both hold for 16, nation alone for 36 and club alone for
    // 48. Codes without a label, 0 and 41, have expected answers too.
    const Row rows[] = {
        {0, false, false, false, false, true, true, true},
        {1, false, false, false, false, true, true, true},
        {2, true, false, false, true, true, true, true},
        {3, false, true, false, true, true, true, true},
        {4, true, false, false, false, true, true, false},
        {12, true, false, false, false, true, true, true},
        {16, true, false, true, false, true, true, true},
        {17, false, true, true, false, true, true, true},
        {24, true, false, false, false, true, true, false},
        {36, true, false, false, true, false, true, true},
        {37, false, true, false, true, false, true, true},
        {40, true, false, false, true, false, true, true},
        {41, false, false, false, true, true, true, true},
        {48, true, false, false, true, true, false, true},
        {49, false, true, false, true, true, false, true},
        {54, true, false, false, true, true, true, true},
        {55, false, true, false, true, true, false, true},
    };
    for (const Row& r : rows) {
        // Cast to int because a uint8_t would be printed as a character in the failure message.
        EXPECT_EQ(r.staff, IsStaffJob(r.code)) << int(r.code);
        EXPECT_EQ(r.playerStaff, IsPlayerStaffJob(r.code)) << int(r.code);
        EXPECT_EQ(r.manager, IsManagerJob(r.code)) << int(r.code);
        EXPECT_EQ(r.coaching, IsCoachingJob(r.code)) << int(r.code);
        EXPECT_EQ(r.club, IsClubJob(r.code)) << int(r.code);
        EXPECT_EQ(r.nation, IsNationJob(r.code)) << int(r.code);
        EXPECT_EQ(r.contracted, IsContractedJob(r.code)) << int(r.code);
    }
}

TEST(JobCodes, SingleCodePredicates)
{
    for (int code = 0; code < 256; ++code) {
        const uint8_t c = static_cast<uint8_t>(code);
        EXPECT_EQ(code == 0, IsNoJob(c));
        EXPECT_EQ(code == 1, IsPlayerJob(c));
        EXPECT_EQ(code == 12, IsPhysioJob(c));
        EXPECT_EQ(code == 14, IsScoutJob(c));
        EXPECT_EQ(code == 4, IsChairmanJob(c));
        EXPECT_EQ(code == 6 || code == 8 || code == 10 || code == 24, IsDirectorJob(c));
        EXPECT_EQ(code == 16 || code == 17, IsManagerJob(c));
    }
}

TEST(JobCodes, PlayerStaffVariants)
{
    // Holds both codes of each pair, the even one and the odd one after it, so 16 and 17 answer
    // alike.
    const std::set<int> expected = {2, 3, 16, 17, 20, 21, 26, 27, 34, 35, 36, 37, 38, 39, 48, 49, 54, 55};
    for (int code = 0; code < 256; ++code)
        EXPECT_EQ(expected.count(code) == 1, HasPlayerStaffVariant(static_cast<uint8_t>(code))) << code;
}

TEST(JobCodes, ToStaffJob)
{
    // Odd codes such as 55 drop to the even one below, 16 stays as it is, and 0, 1, 18 and 255
    // come out as 2.
    const std::pair<uint8_t, uint8_t> cases[] = {
        {3, 2}, {21, 20}, {55, 54}, {5, 4}, {18, 2}, {17, 16}, {41, 40}, {1, 2}, {0, 2}, {16, 16}, {255, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.second, ToStaffJob(c.first)) << int(c.first);
}

TEST(FormationCodes, Labels)
{
    // Unlike job codes, 0 has a label here. 256 + 2 is read by its low byte, 2, and -1 has the
    // same low byte as 255.
    const LabelCase cases[] = {
        {0, true, "<Not Set>"},
        {3, true, "4-4-2"},
        {21, true, "4-2-3-1 Denmark"},
        {30, true, "5-3-2 Serbia & Montenegro"},
        {31, false, ""},
        {255, false, ""},
        {-1, false, ""},
        {256 + 2, true, "5-3-2"},
    };
    for (const LabelCase& c : cases) {
        wxString text = "untouched";
        EXPECT_EQ(c.found, GetFormationName(c.code, text)) << c.code;
        EXPECT_EQ(c.found ? wxString(c.label) : wxString("untouched"), text) << c.code;
    }
}

TEST(KitDesignCodes, Labels)
{
    const LabelCase cases[] = {
        {0, true, "Not Set"},
        {9, true, "Stripe Ajax"},
        {26, true, "Plain One Sleave Right"},
        {33, true, "Double Vertical Stripe Centre With Space"},
        {34, false, ""},
        {127, false, ""},
        {200, false, ""}, // the signed byte -56
        {-1, false, ""},
        {256 + 1, true, "Plain"},
    };
    for (const LabelCase& c : cases) {
        wxString text = "untouched";
        EXPECT_EQ(c.found, GetKitDesignName(c.code, text)) << c.code;
        EXPECT_EQ(c.found ? wxString(c.label) : wxString("untouched"), text) << c.code;
    }
}

} // namespace
