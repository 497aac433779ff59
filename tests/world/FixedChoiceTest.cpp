/*
 * Holds the fixed code-and-label tables to the sizes, order and labels the editor shows, then
 * checks the code that answers from them. One table of expectations drives the general checks of
 * listing and lookup in both directions. The byte lookups and the filter lists are compared with
 * the same vocabularies, so a label or code changed in one place only makes a test fail.
 */
#include "core/Vocabulary.h"
#include "filters/InjuryAgeRuleFilterRule.h"
#include "filters/NationDevelopmentFilterRule.h"
#include "filters/StadiumUsedByNationalTeamFilterRule.h"
#include "people/FormationCodes.h"
#include "people/JobCodes.h"
#include "people/KitDesignCodes.h"
#include "people/PersonTypeLabels.h"
#include "world/AwardLabels.h"
#include "world/CityLabels.h"
#include "world/ClubLabels.h"
#include "world/InjuryLabels.h"
#include "world/MediaSourceLabels.h"
#include "world/NationLabels.h"
#include "world/StadiumLabels.h"
#include "world/TeamLabels.h"
#include "world/WorldclassPlayerLabels.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using vex::Vocabulary;
using vex::VocabularyEntry;

// Each vocabulary as the editor lists it: its size and its first and last
// entries.
struct ListedCase
{
    const char* name;
    // A reference, so the checks run on the vocabulary itself and not on a copy.
    const Vocabulary& vocabulary;
    // The count cannot be worked out from the codes, which may have gaps or run out of order: the
    // team types are 12 entries between codes 1 and 18, and the professional statuses are 4
    // entries that start at 0 and end at 1.
    size_t count;
    int32_t firstCode;
    const char* firstLabel;
    int32_t lastCode;
    const char* lastLabel;
};

// A new, removed or moved entry at either end of a vocabulary must be matched here, and one in the
// middle changes the count alone.
const ListedCase kListed[] = {
    {"inhabitants", vex::kInhabitantsRanges, 16, 0, "Not Set", 15, "20000001+"},
    {"professional status", vex::kProfessionalStatuses, 4, 0, "Not Set", 1, "Professional"},
    {"debt source", vex::kDebtSources, 2, 1, "Bank", 2, "Chairman"},
    {"appearance money", vex::kAppearanceMoneyTypes, 4, 0, "After League Appearances", 3, "After League Goals"},
    {"development", vex::kStatesOfDevelopment, 4, 0, "Not Set", 3, "Third World State"},
    {"importance", vex::kGameImportances, 5, 0, "Not Set", 4, "Completely Useless"},
    {"pitch", vex::kPitchTypes, 2, 1, "Grass", 2, "Synthetic"},
    {"state", vex::kStadiumStates, 5, 1, "Very Good", 5, "Very Poor"},
    {"national use", vex::kNationalTeamUses, 5, 0, "No Matches", 4, "Minor Matches"},
    {"team type", vex::kTeamTypes, 12, 1, "Reserve Team", 18, "U20 Team"},
    {"person type", vex::kPersonTypes, 4, 2, "Player", 4, "Official"},
    {"injury category", vex::kInjuryCategories, 14, -1, "Any", 12, "Rehabilitaion"},
    {"injury cause", vex::kInjuryCauses, 10, 0, "Invalid", 9, "Catching Ball"},
    {"seriousness", vex::kInjurySeriousness, 6, 0, "Invalid", 5, "Walking Wounded"},
    {"age rule", vex::kInjuryAgeRules, 2, 1, "Over 28", 2, "Any"},
    {"season", vex::kInjuryCommonSeasons, 4, 0, "Invalid", 3, "Winter"},
    {"media type", vex::kMediaSourceTypes, 10, 0, "Not Set", 9, "Kit Sponsor"},
    {"period", vex::kMediaSourcePeriods, 15, 1, "Anytime", 15, "Saturday"},
    {"scope", vex::kMediaSourceScopes, 7, 1, "Club", 7, "Competition"},
    {"award type", vex::kAwardTypes, 25, -1, "Ignore", 43, "Comeback"},
    {"recipient", vex::kAwardRecipientTypes, 8, 0, "Not Set", 8, "Club or Nation"},
    {"position", vex::kAwardPositions, 11, 0, "Not Set", 0x4000, "Striker"},
    {"run by", vex::kAwardRunBy, 4, 0, "Not Set", 3, "Players"},
    {"side", vex::kAwardSideRules, 5, 0, "Any Side", 4, "Left or Right Side"},
    {"formation", vex::kFormations, 31, 0, "<Not Set>", 30, "5-3-2 Serbia & Montenegro"},
    {"kit design", vex::kKitDesigns, 34, 0, "Not Set", 33, "Double Vertical Stripe Centre With Space"},
    {"job", vex::kJobs, 27, 1, "Player", 55, "Player / First Team Coach"},
    {"famous player", vex::kWorldclassPlayerTypes, 59, 45, "Commanding Goalkeeper", 222,
     "Industrious Defensive Midfielder"},
    {"height", vex::kWorldclassPlayerHeights, 3, 1, "Small", 3, "Tall"},
};

} // namespace

TEST(FixedChoices, EachVocabularyListsItsEntriesOnceInOrder)
{
    for (const ListedCase& c : kListed) {
        const Vocabulary& vocabulary = c.vocabulary;
        // The size is asserted because the checks below index with it. A wrong size ends the whole
        // test, so the vocabularies after it in the list are not checked in that run.
        ASSERT_EQ(vocabulary.GetCount(), c.count) << c.name;
        EXPECT_EQ(vocabulary.GetCode(0), c.firstCode) << c.name;
        EXPECT_EQ(vocabulary.GetLabel(0), c.firstLabel) << c.name;
        EXPECT_EQ(vocabulary.GetCode(c.count - 1), c.lastCode) << c.name;
        EXPECT_EQ(vocabulary.GetLabel(c.count - 1), c.lastLabel) << c.name;
        std::set<int32_t> codes;
        for (const VocabularyEntry& entry : vocabulary) {
            // The insertion reports false for a code already in the set. Codes must be unique, or
            // FindIndex could not return each entry's own index below.
            EXPECT_TRUE(codes.insert(entry.code).second) << c.name << " repeats " << entry.code;
            EXPECT_NE(std::string(entry.label), "") << c.name;
        }
        // A label's lookup finds the entry listed; a code outside does not.
        for (size_t i = 0; i < vocabulary.GetCount(); ++i) {
            wxString label;
            ASSERT_TRUE(vocabulary.GetLabelOf(vocabulary.GetCode(i), label)) << c.name;
            EXPECT_EQ(label, vocabulary.GetLabel(i)) << c.name;
            EXPECT_EQ(vocabulary.FindIndex(vocabulary.GetCode(i)), static_cast<int>(i)) << c.name;
        }
        wxString untouched = "untouched";
        // The code 100000 lies far above the largest last code listed, 0x4000 or 16384. A failed
        // lookup must leave the caller's string as it was, so a caller may fill in a fallback
        // first.
        EXPECT_FALSE(vocabulary.GetLabelOf(100000, untouched)) << c.name;
        EXPECT_EQ(untouched, "untouched");
        EXPECT_EQ(vocabulary.FindIndex(100000), -1) << c.name;
        // The index just past the end gives an empty label, which no listed entry has, as checked
        // above.
        EXPECT_EQ(vocabulary.GetLabel(c.count), "") << c.name;
    }
}

// Here the code equals the index, so the position of a label in the array is also its stored code:
// "1001 - 2500" stands third and has code 2. Inserting a range in the middle would shift the
// meaning of the codes after it.
TEST(FixedChoices, InhabitantsRangesRunFromZeroToFifteen)
{
    const char* const labels[] = {"Not Set", "0 - 1000", "1001 - 2500", "2501 - 5000", "5001 - 10000",
        "10001 - 25000", "25001 - 50000", "50001 - 100000", "100001 - 250000", "250001 - 500000",
        "500001 - 1000000", "1000001 - 2500000", "2500001 - 5000000", "5000001 - 10000000",
        "10000001 - 20000000", "20000001+"};
    ASSERT_EQ(vex::kInhabitantsRanges.GetCount(), std::size(labels));
    for (size_t code = 0; code < std::size(labels); ++code) {
        EXPECT_EQ(vex::kInhabitantsRanges.GetCode(code), static_cast<int32_t>(code));
        EXPECT_EQ(vex::kInhabitantsRanges.GetLabel(code), labels[code]);
    }
    wxString label;
    // The first code past the table, 16, is unknown; it is not rounded down to the open-ended last
    // range.
    EXPECT_FALSE(vex::kInhabitantsRanges.GetLabelOf(16, label));
}

// The byte lookups answer from the same tables: a signed code stored as a
// byte finds its entry, every other byte nothing.
TEST(FixedChoices, ByteLookupsAnswerFromTheVocabularies)
{
    struct ByteCase
    {
        const char* name;
        // The five lookups share this signature, which lets one loop try all 256 byte values on
        // each of them.
        bool (*lookup)(uint8_t, wxString&);
        const Vocabulary& vocabulary;
    };
    const ByteCase cases[] = {
        {"category", GetInjuryCategoryName, vex::kInjuryCategories},
        {"cause", GetInjuryCauseName, vex::kInjuryCauses},
        {"award type", GetAwardTypeName, vex::kAwardTypes},
        {"voting", GetAwardVotingName, vex::kAwardVotings},
        {"media scope", GetMediaSourceScopeName, vex::kMediaSourceScopes},
    };
    for (const ByteCase& c : cases) {
        int found = 0;
        for (int byte = 0; byte < 256; ++byte) {
            wxString label = "untouched";
            const bool known = c.lookup(static_cast<uint8_t>(byte), label);
            // The byte is taken as signed before the search. Byte 255 becomes -1 and finds the
            // "Any" of the injury categories, while byte 200 becomes -56.
            const int index = c.vocabulary.FindIndex(static_cast<int8_t>(byte));
            EXPECT_EQ(known, index >= 0) << c.name << " " << byte;
            if (known) {
                EXPECT_EQ(label, c.vocabulary.GetLabel(index)) << c.name << " " << byte;
                ++found;
            }
        }
        // Equal counts prove that each code of the vocabulary can be reached through a byte. A
        // code outside -128 to 127, such as the 0x4000 among the award positions, would leave the
        // number found one short.
        EXPECT_EQ(found, static_cast<int>(c.vocabulary.GetCount())) << c.name;
    }
}

// Filter lists put their own "Any" first, then the vocabulary's labels in
// the order the filter asks for them.
TEST(FixedChoices, FilterListsTakeTheirLabelsFromTheVocabularies)
{
    struct FilterCase
    {
        const char* name;
        // Points at the rules declared below, which therefore have to outlive the cases.
        ListFilterRule* rule;
        std::vector<int32_t> values;
        std::vector<const char*> labels;
    };
    InjuryAgeRuleFilterRule ageRule(false);
    NationDevelopmentFilterRule development(false);
    StadiumUsedByNationalTeamFilterRule nationalUse(0, wxS("UsedByNationalTeam"), false);
    // The value behind "Any" differs by filter. The age rule uses 2, the vocabulary's own code for
    // it; development uses 0, which the vocabulary labels "Not Set"; national use needs -1,
    // because 0 already stands for "No Matches".
    const FilterCase cases[] = {
        {"age rule", &ageRule, {2, 1}, {"Any", "Over 28"}},
        {"development", &development, {0, 3, 2, 1}, {"Any", "Third World State", "Developing State", "Developed State"}},
        {"national use", &nationalUse, {-1, 0, 4, 3, 2, 1},
         {"Any", "No Matches", "Minor Matches", "Medium Matches", "Major Matches", "All Matches"}},
    };
    for (const FilterCase& c : cases) {
        // The loop runs to the rule's own count, so a longer rule would read past the expected
        // values if this did not stop the test.
        ASSERT_EQ(c.rule->GetCount(), static_cast<int>(c.values.size())) << c.name;
        for (int i = 0; i < c.rule->GetCount(); ++i) {
            EXPECT_EQ(c.rule->GetValueAt(i), c.values[i]) << c.name << " " << i;
            EXPECT_EQ(c.rule->GetLabelAt(i), c.labels[i]) << c.name << " " << i;
        }
    }
}
