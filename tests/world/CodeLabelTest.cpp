/*
 * Checks the functions that turn stored injury and media source codes into label text, with one
 * loop over a table of cases. The functions share a signature: they return whether the code is
 * known and fill the label only then. The cases sit at the edges of each table, so a row added or
 * lost there shows up.
 */
#include "world/InjuryLabels.h"
#include "world/MediaSourceLabels.h"

#include <gtest/gtest.h>

namespace {

using LabelFunction = bool (*)(uint8_t, wxString&);

struct LabelCase
{
    const char* table;
    LabelFunction function;
    // Kept as an int so that a failure message prints a number; a uint8_t would be streamed as a
    // character.
    int code;
    const char* label; // null: outside the table
};

const LabelCase kCases[] = {
    {"category", GetInjuryCategoryName, 0, "Internal"},
    {"category", GetInjuryCategoryName, 12, "Rehabilitaion"},
    {"category", GetInjuryCategoryName, 13, nullptr},
    {"category", GetInjuryCategoryName, 254, nullptr},
    {"category", GetInjuryCategoryName, 255, "Any"},
    {"cause", GetInjuryCauseName, 0, "Invalid"},
    {"cause", GetInjuryCauseName, 9, "Catching Ball"},
    {"cause", GetInjuryCauseName, 10, nullptr},
    {"seriousness", GetInjurySeriousnessName, 1, "Potentially Career Threatening"},
    {"seriousness", GetInjurySeriousnessName, 5, "Walking Wounded"},
    {"seriousness", GetInjurySeriousnessName, 6, nullptr},
    {"type", GetMediaSourceTypeName, 0, "Not Set"},
    {"type", GetMediaSourceTypeName, 9, "Kit Sponsor"},
    {"type", GetMediaSourceTypeName, 10, nullptr},
    {"period", GetMediaSourcePeriodName, 0, nullptr},
    {"period", GetMediaSourcePeriodName, 1, "Anytime"},
    {"period", GetMediaSourcePeriodName, 15, "Saturday"},
    {"period", GetMediaSourcePeriodName, 16, nullptr},
    {"scope", GetMediaSourceScopeName, 0, nullptr},
    {"scope", GetMediaSourceScopeName, 2, "Local"},
    {"scope", GetMediaSourceScopeName, 6, "Worldwide"},
    {"scope", GetMediaSourceScopeName, 7, "Competition"},
    {"scope", GetMediaSourceScopeName, 8, nullptr},
};

} // namespace

TEST(CodeLabels, EveryTableAnswersItsCodesAndRefusesOthers)
{
    for (const LabelCase& c : kCases) {
        // Set anew for each case, so a label left by the case before can't pass for an answer, and
        // a refused code must leave this text standing.
        wxString label = "untouched";
        const bool known = c.function(static_cast<uint8_t>(c.code), label);
        EXPECT_EQ(known, c.label != nullptr) << c.table << " " << c.code;
        EXPECT_EQ(label, c.label != nullptr ? wxString(c.label) : wxString("untouched")) << c.table << " " << c.code;
    }
}

TEST(CodeLabels, StoredCategoryMinusOneIsAny)
{
    // The cast turns -1 into 255, the code the category table keeps for "Any".
    const int8_t stored = -1;
    wxString label;
    ASSERT_TRUE(GetInjuryCategoryName(static_cast<uint8_t>(stored), label));
    EXPECT_EQ(label, "Any");
}
