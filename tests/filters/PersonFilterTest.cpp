/*
 * Checks the person filter's full list of rules and then the behaviour of its special rules. The
 * kRules table states what a new PersonFilter must contain, position by position, and the first
 * test walks both side by side. Later tests set a choice, a record or a flag on a rule, which
 * makes it active, and then offer it actual persons, retired persons, unrelated records and null.
 * Positions matter beyond the table, since the city of birth test fetches its rule by index.
 */
#include "filters/BooleanFilterRule.h"
#include "filters/PersonClubRule.h"
#include "filters/PersonFilter.h"
#include "filters/PersonJobRule.h"
#include "filters/PersonTypeRule.h"
#include "filters/PropertyFilterRule.h"
#include "filters/SearchData.h"
#include "people/ActualPerson.h"
#include "people/JobCodes.h"
#include "people/RetiredPerson.h"
#include "world/City.h"
#include "world/Club.h"
#include "PropertyRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <typeinfo>

namespace {

// One expected rule; its place in kRules is the index the filter must give it.
struct RuleRow
{
    const char* label;
    const char* code;  // the property a range asks for; null for the person's own rules
    // The limits are compared only in rows with a code; the other rows hold 0 and 0 as filler.
    int32_t lowest;
    int32_t highest;
    int kind;
};

// Short names for the rule kinds, used in the last column of kRules. Rows of kind R carry a
// property code, and rows of the other three kinds have a null one.
constexpr int R = FilterRule::kMinMaxKind;
constexpr int D = FilterRule::kRecordKind;
constexpr int B = FilterRule::kBooleanKind;
constexpr int L = FilterRule::kListKind;

// The limits of a range rule are its field's whole type range: the
// attributes are signed bytes, abilities, reputations, height and weight
// signed 16-bit, the caps unsigned bytes.
constexpr int32_t kS8Low = INT8_MIN;
constexpr int32_t kS8 = INT8_MAX;
// Paired with a lowest value of 0, so the caps and goals rows span 0 to 255, whereas the signed
// byte rows span -128 to 127.
constexpr int32_t kU8 = UINT8_MAX;
constexpr int32_t kS16Low = INT16_MIN;
constexpr int32_t kS16 = INT16_MAX;

// The person filter's rules in the order of its dialog.
const RuleRow kRules[] = {
    {"Ability", "pcra", kS16Low, kS16, R}, {"PotentialAbility", "ppta", kS16Low, kS16, R},
    {"HomeReputation", "phmr", kS16Low, kS16, R}, {"CurrentReputation", "pcrr", kS16Low, kS16, R},
    {"WorldReputation", "pwrr", kS16Low, kS16, R}, {"Nation", nullptr, 0, 0, D}, {"OnLoan", nullptr, 0, 0, B},
    {"PersonType", nullptr, 0, 0, L}, {"Age", "age ", kS8Low, kS8, R}, {"Female", nullptr, 0, 0, B},
    {"InternationalApps", "inap", 0, kU8, R}, {"InternationalGoals", "ingo", 0, kU8, R},
    {"U21Apps", "uiap", 0, kU8, R}, {"U21Goals", "uigo", 0, kU8, R}, {"NationalTeam", nullptr, 0, 0, D},
    {"ClubJob", nullptr, 0, 0, L}, {"Club", nullptr, 0, 0, D}, {"CityOfBirth", nullptr, 0, 0, D},
    {"FutureTransfer", nullptr, 0, 0, B}, {"Ban", nullptr, 0, 0, B}, {"Retirement", nullptr, 0, 0, B},
    {"Injury", nullptr, 0, 0, B},
    {"Adaptability", "adap", kS8Low, kS8, R}, {"Ambition", "ambi", kS8Low, kS8, R}, {"Loyality", "loya", kS8Low, kS8, R},
    {"Pressure", "pres", kS8Low, kS8, R}, {"Professionalism", "prof", kS8Low, kS8, R}, {"Sportsmanship", "spor", kS8Low, kS8, R},
    {"Temperament", "temp", kS8Low, kS8, R}, {"Controversy", "ctrv", kS8Low, kS8, R}, {"Crossing", "cros", kS8Low, kS8, R},
    {"Dribbling", "drib", kS8Low, kS8, R}, {"Finishing", "fini", kS8Low, kS8, R}, {"Heading", "head", kS8Low, kS8, R},
    {"LongShots", "lnsh", kS8Low, kS8, R}, {"Marking", "mark", kS8Low, kS8, R}, {"Movement", "move", kS8Low, kS8, R},
    {"Passing", "pasi", kS8Low, kS8, R}, {"Penalties", "pena", kS8Low, kS8, R}, {"Tackling", "tack", kS8Low, kS8, R},
    {"Vision", "visi", kS8Low, kS8, R}, {"Handling", "hand", kS8Low, kS8, R}, {"AerialAbility", "aeri", kS8Low, kS8, R},
    {"CommandOfArea", "cmoa", kS8Low, kS8, R}, {"Communication", "comm", kS8Low, kS8, R}, {"Kicking", "kick", kS8Low, kS8, R},
    {"Throwing", "thro", kS8Low, kS8, R}, {"Anticipation", "anti", kS8Low, kS8, R}, {"Decisions", "decs", kS8Low, kS8, R},
    {"OneOnOnes", "onon", kS8Low, kS8, R}, {"Positioning", "posi", kS8Low, kS8, R}, {"Reflexes", "refl", kS8Low, kS8, R},
    {"FirstTouch", "fstc", kS8Low, kS8, R}, {"Technique", "tech", kS8Low, kS8, R}, {"LeftFoot", "lfft", kS8Low, kS8, R},
    {"RightFoot", "rgft", kS8Low, kS8, R}, {"Flair", "flai", kS8Low, kS8, R}, {"Corners", "cron", kS8Low, kS8, R},
    {"Teamwork", "tmwk", kS8Low, kS8, R}, {"WorkRate", "wkrt", kS8Low, kS8, R}, {"LongThrows", "lnth", kS8Low, kS8, R},
    {"Eccentricity", "ecce", kS8Low, kS8, R}, {"RushingOut", "rsho", kS8Low, kS8, R},
    {"TendencyToPunchBall", "ttpb", kS8Low, kS8, R}, {"Acceleration", "acce", kS8Low, kS8, R},
    {"FreeKicks", "frkc", kS8Low, kS8, R}, {"Strength", "stre", kS8Low, kS8, R}, {"Stamina", "stam", kS8Low, kS8, R},
    {"Pace", "pace", kS8Low, kS8, R}, {"Jumping", "jmpg", kS8Low, kS8, R}, {"Leadership", "ldsh", kS8Low, kS8, R},
    {"Dirtiness", "dirt", kS8Low, kS8, R}, {"Balance", "bala", kS8Low, kS8, R}, {"Bravery", "brav", kS8Low, kS8, R},
    {"Consistency", "cons", kS8Low, kS8, R}, {"Aggression", "aggr", kS8Low, kS8, R}, {"Agility", "agil", kS8Low, kS8, R},
    {"ImportantMatches", "immt", kS8Low, kS8, R}, {"InjuryProneness", "inpr", kS8Low, kS8, R},
    {"Versatility", "vers", kS8Low, kS8, R}, {"NaturalFitness", "ntft", kS8Low, kS8, R},
    {"Determination", "dete", kS8Low, kS8, R}, {"Composure", "cmpo", kS8Low, kS8, R}, {"Concentration", "cnct", kS8Low, kS8, R},
    {"Goalkeeper", "goal", kS8Low, kS8, R}, {"Sweeper", "swep", kS8Low, kS8, R}, {"FreeRole", "frro", kS8Low, kS8, R},
    {"DefenderLeftSide", "dfls", kS8Low, kS8, R}, {"DefenderCentral", "dfcn", kS8Low, kS8, R},
    {"DefenderRightSide", "dfrs", kS8Low, kS8, R}, {"DefensiveMidfielderCentral", "dfmc", kS8Low, kS8, R},
    {"MidfielderLeftSide", "mils", kS8Low, kS8, R}, {"MidfielderCentral", "micn", kS8Low, kS8, R},
    {"MidfielderRightSide", "mirs", kS8Low, kS8, R}, {"AttackingMidfielderLeftSide", "amls", kS8Low, kS8, R},
    {"AttackingMidfielderCentral", "amcn", kS8Low, kS8, R}, {"AttackingMidfielderRightSide", "amrs", kS8Low, kS8, R},
    {"AttackerCentral", "atcn", kS8Low, kS8, R}, {"WingBackLeftSide", "wbls", kS8Low, kS8, R},
    {"WingBackRightSide", "wbrs", kS8Low, kS8, R}, {"Attacking", "atta", kS8Low, kS8, R}, {"Depth", "dept", kS8Low, kS8, R},
    {"Directness", "dire", kS8Low, kS8, R}, {"Flamboyancy", "flam", kS8Low, kS8, R}, {"Flexibility", "flex", kS8Low, kS8, R},
    {"FreeRoles", "uofr", kS8Low, kS8, R}, {"NonPlayerMarking", "npma", kS8Low, kS8, R}, {"Offside", "offs", kS8Low, kS8, R},
    {"Pressing", "uopr", kS8Low, kS8, R}, {"SittingBack", "stbc", kS8Low, kS8, R}, {"Tactics", "tact", kS8Low, kS8, R},
    {"Tempo", "tmpo", kS8Low, kS8, R}, {"UseOfPlaymaker", "plmk", kS8Low, kS8, R}, {"UseOfSubs", "uosb", kS8Low, kS8, R},
    {"Width", "widt", kS8Low, kS8, R}, {"BuyingPlayers", "bupl", kS8Low, kS8, R}, {"Discipline", "disc", kS8Low, kS8, R},
    {"HardnessOfTraining", "haof", kS8Low, kS8, R}, {"Judgement", "judg", kS8Low, kS8, R},
    {"JudgingPotential", "jupp", kS8Low, kS8, R}, {"ManHandling", "mahn", kS8Low, kS8, R}, {"MindGames", "migm", kS8Low, kS8, R},
    {"Motivating", "moti", kS8Low, kS8, R}, {"SquadRotation", "sqro", kS8Low, kS8, R}, {"Youngsters", "youn", kS8Low, kS8, R},
    {"CoachingAttacking", "coat", kS8Low, kS8, R}, {"CoachingDefending", "code", kS8Low, kS8, R},
    {"CoachingFitness", "cofi", kS8Low, kS8, R}, {"CoachingGoalkeepers", "cogk", kS8Low, kS8, R},
    {"CoachingMental", "comn", kS8Low, kS8, R}, {"CoachingTechnique", "cote", kS8Low, kS8, R},
    {"CoachingTactical", "cota", kS8Low, kS8, R}, {"Business", "busi", kS8Low, kS8, R}, {"Interference", "inte", kS8Low, kS8, R},
    {"Patience", "pati", kS8Low, kS8, R}, {"Resources", "reso", kS8Low, kS8, R}, {"Physiotherapy", "phys", kS8Low, kS8, R},
    {"Height", "heig", kS16Low, kS16, R}, {"Weight", "weig", kS16Low, kS16, R}, {"NonPlayerAbility", "ncra", kS16Low, kS16, R},
    {"NonPlayerPotentialAbility", "npta", kS16Low, kS16, R}, {"NonPlayerHomeReputation", "nhmr", kS16Low, kS16, R},
    {"NonPlayerCurrentReputation", "ncrr", kS16Low, kS16, R}, {"NonPlayerWorldReputation", "nwrr", kS16Low, kS16, R},
};

// Packs four characters into one number with the first in the highest byte: "pcra" gives
// 0x70637261. The text must have at least four characters, which is why the age code ends in a
// blank. Going through uint8_t keeps a character above 127 from being sign-extended over the other
// bytes, and widening before the shift keeps the top byte out of the sign bit of an int.
uint32_t Code(const char* text)
{
    return (static_cast<uint32_t>(static_cast<uint8_t>(text[0])) << 24) |
           (static_cast<uint32_t>(static_cast<uint8_t>(text[1])) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(text[2])) << 8) | static_cast<uint8_t>(text[3]);
}

} // namespace

TEST(PersonFilter, ListsItsRulesInDialogOrder)
{
    PersonFilter filter;
    EXPECT_EQ(filter.GetKind(), 3);
    // This has to stop the test on a mismatch, because the loop runs to the filter's count and
    // would read beyond the end of kRules if the filter had more rules.
    ASSERT_EQ(filter.GetRuleCount(), std::size(kRules));
    // Pins the number itself, so adding or dropping a rule in both the filter and the table still
    // calls for a deliberate change here.
    ASSERT_EQ(std::size(kRules), 144u);
    for (unsigned int i = 0; i < filter.GetRuleCount(); ++i) {
        const RuleRow& row = kRules[i];
        const FilterRule* rule = filter.GetRule(i);
        wxString label;
        EXPECT_TRUE(rule->GetLabel(label)) << i;
        EXPECT_EQ(label, row.label) << i;
        EXPECT_EQ(rule->GetKind(), row.kind) << row.label;
        EXPECT_FALSE(rule->IsHidden()) << row.label;
        EXPECT_FALSE(rule->IsActive()) << row.label;
        const auto* range = dynamic_cast<const PropertyFilterRule*>(rule);
        // Works in both directions: a range rule must have a code in its row, and a row with a
        // code must meet a range rule. The code and limits can then be compared without a null
        // pointer on either side.
        EXPECT_EQ(range != nullptr, row.code != nullptr) << row.label;
        if (range == nullptr)
            continue;
        EXPECT_EQ(range->GetPropertyCode(), Code(row.code)) << row.label;
        EXPECT_EQ(range->GetLowest(), row.lowest) << row.label;
        EXPECT_EQ(range->GetHighest(), row.highest) << row.label;
    }
}

// A new filter has no active rule, so nothing refuses. The retired person matters here, because
// the person's own rules do refuse that class once they are active.
TEST(PersonFilter, FreshFilterAcceptsEveryPerson)
{
    PersonFilter filter;
    RetiredPerson retired;
    EXPECT_TRUE(filter.Matches(&retired));
    for (uint8_t type = 1; type <= 4; ++type) {
        ActualPerson person(type);
        EXPECT_TRUE(filter.Matches(&person)) << int(type);
    }
}

// The person's type is treated as a set of bits, and a person is kept when every bit of the choice
// is set in it. Type 3 has bits 1 and 2, so choices 1, 2 and 3 all keep it; type 1 lacks bit 2, so
// choice 3 refuses it.
TEST(PersonTypeRule, ChoiceKeepsPersonsWithAllOfItsBits)
{
    struct Case
    {
        int32_t choice;
        // Types start at 1, so the lookup subtracts one, and index 4 is left for the retired
        // person, whom every choice in the table refuses.
        bool kept[5]; // types 1 to 4, then a retired person
    };
    const Case cases[] = {
        {2, {false, true, true, false, false}},
        {1, {true, false, true, false, false}},
        {3, {false, false, true, false, false}},
        {4, {false, false, false, true, false}},
    };
    for (const Case& c : cases) {
        PersonTypeRule rule(c.choice, true);
        EXPECT_TRUE(rule.IsActive()) << c.choice;
        for (uint8_t type = 1; type <= 4; ++type) {
            ActualPerson person(type);
            EXPECT_EQ(rule.Matches(&person), c.kept[type - 1]) << c.choice << " type " << int(type);
        }
        RetiredPerson retired;
        EXPECT_EQ(rule.Matches(&retired), c.kept[4]) << c.choice;
        PropertyRecord other;
        // A record of another class must be refused even though it reports 2 as its stream kind, a
        // number that is also one of the choices.
        other.m_streamKind = 2;
        EXPECT_FALSE(rule.Matches(&other)) << c.choice;
        EXPECT_FALSE(rule.Matches(nullptr)) << c.choice;
    }
    PersonTypeRule any(0, false);
    EXPECT_FALSE(any.IsActive());
    // The list order is not the numeric order: position 1 holds value 2 and position 2 holds value
    // 1. Code that sets a choice must therefore go through GetValueAt and not use the position as
    // the value.
    const int32_t values[] = {0, 2, 1, 3, 4};
    const char* labels[] = {"Any", "Player", "Non Player", "Player/Non Player", "Official"};
    ASSERT_EQ(any.GetCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(any.GetValueAt(i), values[i]);
        EXPECT_EQ(any.GetLabelAt(i), labels[i]);
    }
}

// A choice keeps its own job code and, for some codes, further codes that include it. Choice 2
// keeps jobs 2 and 3, but choice 3 refuses job 2, so the relation runs one way. Choice 1 keeps 1,
// 3, 17 and 55 yet refuses 2 and 16, and choice 16 stops at 17.
TEST(PersonJobRule, StaffChoicesKeepTheirPlayingVariant)
{
    struct Case
    {
        int32_t choice;
        uint8_t job;
        bool kept;
    };
    const Case cases[] = {
        {2, 2, true},   {2, 3, true},   {2, 4, false},  {2, 1, false},  {1, 1, true},
        {1, 3, true},   {1, 17, true},  {1, 55, true},  {1, 2, false},  {1, 16, false},
        {16, 16, true}, {16, 17, true}, {16, 18, false}, {12, 12, true}, {12, 13, true},
        {3, 3, true},   {3, 2, false},  {4, 0, false},
    };
    // One rule serves all the cases; SetValue replaces the previous choice, so the order of the
    // rows has no effect.
    PersonJobRule rule(false);
    for (const Case& c : cases) {
        rule.SetValue(c.choice);
        EXPECT_EQ(rule.MatchesJob(c.job), c.kept) << c.choice << " job " << int(c.job);
    }
    // Any person record of another class is refused; an actual person's job
    // is tested.
    rule.SetValue(1);
    RetiredPerson retired;
    EXPECT_FALSE(rule.Matches(&retired));
    EXPECT_FALSE(rule.Matches(nullptr));
    ActualPerson person;
    // Compares the two methods instead of a fixed answer, so the test does not depend on which job
    // a newly built person has.
    EXPECT_EQ(rule.Matches(&person), rule.MatchesJob(person.GetClubJob()));
}

TEST(PersonJobRule, OffersAnyThenEveryLabelledJob)
{
    PersonJobRule rule(false);
    EXPECT_FALSE(rule.IsActive());
    // With no labelled job the loop below would compare nothing and still pass, so at least one
    // entry after "Any" is required.
    ASSERT_GT(rule.GetCount(), 1);
    EXPECT_EQ(rule.GetValueAt(0), 0);
    EXPECT_EQ(rule.GetLabelAt(0), "Any");
    // The next list position to check. It starts after "Any" and moves on only for codes that have
    // a name, so unnamed codes leave no gap in the list.
    int at = 1;
    // The counter is an int because an 8-bit one would wrap from 255 to 0 and the loop would not
    // end.
    for (int code = 0; code <= 255; ++code) {
        wxString name;
        if (!GetJobName(code, name))
            continue;
        EXPECT_EQ(rule.GetValueAt(at), code);
        EXPECT_EQ(rule.GetLabelAt(at), name);
        ++at;
    }
    // Catches surplus entries: after the last named code the position must equal the count.
    EXPECT_EQ(rule.GetCount(), at);
}

TEST(PersonFilter, OwnRulesRefuseRecordsThatAreNotActualPersons)
{
    PersonFilter filter;
    City city;
    Club club;
    for (unsigned int i = 0; i < filter.GetRuleCount(); ++i) {
        // Each class of rule is switched on by its own setter. A city serves for every record
        // rule, whatever its label, since all that is needed is a record to make the rule active.
        // A list rule takes entry 1 because entry 0 is the inactive "Any". Range rules match none
        // of the casts and are skipped.
        FilterRule* rule = filter.GetRule(i);
        if (auto* record = dynamic_cast<DBRecordFilterRule*>(rule))
            record->SetRecord(&city);
        else if (auto* check = dynamic_cast<BooleanFilterRule*>(rule))
            check->SetValue(1);
        else if (auto* list = dynamic_cast<ListFilterRule*>(rule))
            list->SetValue(list->GetValueAt(1));
        else
            continue;
        // The refusals below say something only about an active rule, so a setter that failed to
        // switch the rule on ends the test here.
        ASSERT_TRUE(rule->IsActive()) << i;
        RetiredPerson retired;
        PropertyRecord other;
        EXPECT_FALSE(rule->Matches(&retired)) << i;
        EXPECT_FALSE(rule->Matches(&other)) << i;
        EXPECT_FALSE(rule->Matches(nullptr)) << i;
    }
}

TEST(PersonFilter, CityOfBirthRuleFollowsThePerson)
{
    City oslo;
    City bergen;
    ActualPerson person;
    person.SetCityOfBirth(&oslo);
    PersonFilter filter;
    // Index 17 is the CityOfBirth row of kRules, counted from 0, and must change with the table.
    // The null check notices a rule of another class, but not a neighbouring record rule such as
    // Club at 16.
    auto* rule = dynamic_cast<DBRecordFilterRule*>(filter.GetRule(17));
    ASSERT_NE(rule, nullptr);
    rule->SetRecord(&oslo);
    // The other rules are still inactive, so this one alone decides the filter's answer.
    EXPECT_TRUE(filter.Matches(&person));
    rule->SetRecord(&bergen);
    EXPECT_FALSE(filter.Matches(&person));
}

TEST(PersonClubRule, BuiltWithAClubRestrictsUntilTheClubIsDeleted)
{
    Club club;
    SearchData search;
    // The fixed filter takes ownership of the rule, so the test fetches it back by index and does
    // not delete it.
    search.GetFixedFilter().AddRule(new PersonClubRule(&club, true));
    FilterRule* rule = search.GetFixedFilter().GetRule(0);
    EXPECT_TRUE(rule->IsActive());
    EXPECT_TRUE(rule->IsHidden());
    EXPECT_EQ(static_cast<DBRecordFilterRule*>(rule)->GetRecord(), &club);
    ActualPerson unattached;
    // An active club rule refuses a person who has no club.
    EXPECT_FALSE(rule->Matches(&unattached));

    // The call is static and is not given the search, yet it must reach the rule inside it. The
    // rule holds the club by address, so it has to let go of a club that is being deleted; it then
    // stops restricting.
    SearchData::RemoveRecordFromAllSearches(&club);
    EXPECT_FALSE(rule->IsActive());
    EXPECT_FALSE(PersonClubRule(nullptr, false).IsActive());
}
