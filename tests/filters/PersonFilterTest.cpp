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

#include <memory>
#include <typeinfo>

namespace {

struct RuleRow
{
    const char* label;
    const char* code;  // the property a range asks for; null for the person's own rules
    int32_t lowest;
    int32_t highest;
    int kind;
};

constexpr int R = FilterRule::kMinMaxKind;
constexpr int D = FilterRule::kRecordKind;
constexpr int B = FilterRule::kBooleanKind;
constexpr int L = FilterRule::kListKind;

// The person filter's rules in the order of its dialog.
const RuleRow kRules[] = {
    {"Ability", "pcra", 0, 200, R}, {"PotentialAbility", "ppta", -10, 200, R},
    {"HomeReputation", "phmr", 0, 200, R}, {"CurrentReputation", "pcrr", 0, 200, R},
    {"WorldReputation", "pwrr", 0, 200, R}, {"Nation", nullptr, 0, 0, D}, {"OnLoan", nullptr, 0, 0, B},
    {"PersonType", nullptr, 0, 0, L}, {"Age", "age ", 0, 120, R}, {"Female", nullptr, 0, 0, B},
    {"InternationalApps", "inap", 0, 255, R}, {"InternationalGoals", "ingo", 0, 255, R},
    {"U21Apps", "uiap", 0, 255, R}, {"U21Goals", "uigo", 0, 255, R}, {"NationalTeam", nullptr, 0, 0, D},
    {"ClubJob", nullptr, 0, 0, L}, {"Club", nullptr, 0, 0, D}, {"CityOfBirth", nullptr, 0, 0, D},
    {"FutureTransfer", nullptr, 0, 0, B}, {"Ban", nullptr, 0, 0, B}, {"Retirement", nullptr, 0, 0, B},
    {"Injury", nullptr, 0, 0, B},
    {"Adaptability", "adap", 0, 20, R}, {"Ambition", "ambi", 0, 20, R}, {"Loyality", "loya", 0, 20, R},
    {"Pressure", "pres", 0, 20, R}, {"Professionalism", "prof", 0, 20, R}, {"Sportsmanship", "spor", 0, 20, R},
    {"Temperament", "temp", 0, 20, R}, {"Controversy", "ctrv", 0, 20, R}, {"Crossing", "cros", 0, 20, R},
    {"Dribbling", "drib", 0, 20, R}, {"Finishing", "fini", 0, 20, R}, {"Heading", "head", 0, 20, R},
    {"LongShots", "lnsh", 0, 20, R}, {"Marking", "mark", 0, 20, R}, {"Movement", "move", 0, 20, R},
    {"Passing", "pasi", 0, 20, R}, {"Penalties", "pena", 0, 20, R}, {"Tackling", "tack", 0, 20, R},
    {"Vision", "visi", 0, 20, R}, {"Handling", "hand", 0, 20, R}, {"AerialAbility", "aeri", 0, 20, R},
    {"CommandOfArea", "cmoa", 0, 20, R}, {"Communication", "comm", 0, 20, R}, {"Kicking", "kick", 0, 20, R},
    {"Throwing", "thro", 0, 20, R}, {"Anticipation", "anti", 0, 20, R}, {"Decisions", "decs", 0, 20, R},
    {"OneOnOnes", "onon", 0, 20, R}, {"Positioning", "posi", 0, 20, R}, {"Reflexes", "refl", 0, 20, R},
    {"FirstTouch", "fstc", 0, 20, R}, {"Technique", "tech", 0, 20, R}, {"LeftFoot", "lfft", 0, 20, R},
    {"RightFoot", "rgft", 0, 20, R}, {"Flair", "flai", 0, 20, R}, {"Corners", "cron", 0, 20, R},
    {"Teamwork", "tmwk", 0, 20, R}, {"WorkRate", "wkrt", 0, 20, R}, {"LongThrows", "lnth", 0, 20, R},
    {"Eccentricity", "ecce", 0, 20, R}, {"RushingOut", "rsho", 0, 20, R},
    {"TendencyToPunchBall", "ttpb", 0, 20, R}, {"Acceleration", "acce", 0, 20, R},
    {"FreeKicks", "frkc", 0, 20, R}, {"Strength", "stre", 0, 20, R}, {"Stamina", "stam", 0, 20, R},
    {"Pace", "pace", 0, 20, R}, {"Jumping", "jmpg", 0, 20, R}, {"Leadership", "ldsh", 0, 20, R},
    {"Dirtiness", "dirt", 0, 20, R}, {"Balance", "bala", 0, 20, R}, {"Bravery", "brav", 0, 20, R},
    {"Consistency", "cons", 0, 20, R}, {"Aggression", "aggr", 0, 20, R}, {"Agility", "agil", 0, 20, R},
    {"ImportantMatches", "immt", 0, 20, R}, {"InjuryProneness", "inpr", 0, 20, R},
    {"Versatility", "vers", 0, 20, R}, {"NaturalFitness", "ntft", 0, 20, R},
    {"Determination", "dete", 0, 20, R}, {"Composure", "cmpo", 0, 20, R}, {"Concentration", "cnct", 0, 20, R},
    {"Goalkeeper", "goal", 0, 20, R}, {"Sweeper", "swep", 0, 20, R}, {"FreeRole", "frro", 0, 20, R},
    {"DefenderLeftSide", "dfls", 0, 20, R}, {"DefenderCentral", "dfcn", 0, 20, R},
    {"DefenderRightSide", "dfrs", 0, 20, R}, {"DefensiveMidfielderCentral", "dfmc", 0, 20, R},
    {"MidfielderLeftSide", "mils", 0, 20, R}, {"MidfielderCentral", "micn", 0, 20, R},
    {"MidfielderRightSide", "mirs", 0, 20, R}, {"AttackingMidfielderLeftSide", "amls", 0, 20, R},
    {"AttackingMidfielderCentral", "amcn", 0, 20, R}, {"AttackingMidfielderRightSide", "amrs", 0, 20, R},
    {"AttackerCentral", "atcn", 0, 20, R}, {"WingBackLeftSide", "wbls", 0, 20, R},
    {"WingBackRightSide", "wbrs", 0, 20, R}, {"Attacking", "atta", 0, 20, R}, {"Depth", "dept", 0, 20, R},
    {"Directness", "dire", 0, 20, R}, {"Flamboyancy", "flam", 0, 20, R}, {"Flexibility", "flex", 0, 20, R},
    {"FreeRoles", "uofr", 0, 20, R}, {"NonPlayerMarking", "npma", 0, 20, R}, {"Offside", "offs", 0, 20, R},
    {"Pressing", "uopr", 0, 20, R}, {"SittingBack", "stbc", 0, 20, R}, {"Tactics", "tact", 0, 20, R},
    {"Tempo", "tmpo", 0, 20, R}, {"UseOfPlaymaker", "plmk", 0, 20, R}, {"UseOfSubs", "uosb", 0, 20, R},
    {"Width", "widt", 0, 20, R}, {"BuyingPlayers", "bupl", 0, 20, R}, {"Discipline", "disc", 0, 20, R},
    {"HardnessOfTraining", "haof", 0, 20, R}, {"Judgement", "judg", 0, 20, R},
    {"JudgingPotential", "jupp", 0, 20, R}, {"ManHandling", "mahn", 0, 20, R}, {"MindGames", "migm", 0, 20, R},
    {"Motivating", "moti", 0, 20, R}, {"SquadRotation", "sqro", 0, 20, R}, {"Youngsters", "youn", 0, 20, R},
    {"CoachingAttacking", "coat", 0, 20, R}, {"CoachingDefending", "code", 0, 20, R},
    {"CoachingFitness", "cofi", 0, 20, R}, {"CoachingGoalkeepers", "cogk", 0, 20, R},
    {"CoachingMental", "comn", 0, 20, R}, {"CoachingTechnique", "cote", 0, 20, R},
    {"CoachingTactical", "cota", 0, 20, R}, {"Business", "busi", 0, 20, R}, {"Interference", "inte", 0, 20, R},
    {"Patience", "pati", 0, 20, R}, {"Resources", "reso", 0, 20, R}, {"Physiotherapy", "phys", 0, 20, R},
    {"Height", "heig", 0, 250, R}, {"Weight", "weig", 0, 200, R}, {"NonPlayerAbility", "ncra", 0, 200, R},
    {"NonPlayerPotentialAbility", "npta", -10, 200, R}, {"NonPlayerHomeReputation", "nhmr", 0, 200, R},
    {"NonPlayerCurrentReputation", "ncrr", 0, 200, R}, {"NonPlayerWorldReputation", "nwrr", 0, 200, R},
};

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
    ASSERT_EQ(filter.GetRuleCount(), std::size(kRules));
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
        EXPECT_EQ(range != nullptr, row.code != nullptr) << row.label;
        if (range == nullptr)
            continue;
        EXPECT_EQ(range->GetPropertyCode(), Code(row.code)) << row.label;
        EXPECT_EQ(range->GetLowest(), row.lowest) << row.label;
        EXPECT_EQ(range->GetHighest(), row.highest) << row.label;
    }
}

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

TEST(PersonTypeRule, ChoiceKeepsPersonsWithAllOfItsBits)
{
    struct Case
    {
        int32_t choice;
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
        other.m_streamKind = 2;
        EXPECT_FALSE(rule.Matches(&other)) << c.choice;
        EXPECT_FALSE(rule.Matches(nullptr)) << c.choice;
    }
    PersonTypeRule any(0, false);
    EXPECT_FALSE(any.IsActive());
    const int32_t values[] = {0, 2, 1, 3, 4};
    const char* labels[] = {"Any", "Player", "Non Player", "Player/Non Player", "Official"};
    ASSERT_EQ(any.GetCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(any.GetValueAt(i), values[i]);
        EXPECT_EQ(any.GetLabelAt(i), labels[i]);
    }
}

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
    EXPECT_EQ(rule.Matches(&person), rule.MatchesJob(person.GetClubJob()));
}

TEST(PersonJobRule, OffersAnyThenEveryLabelledJob)
{
    PersonJobRule rule(false);
    EXPECT_FALSE(rule.IsActive());
    ASSERT_GT(rule.GetCount(), 1);
    EXPECT_EQ(rule.GetValueAt(0), 0);
    EXPECT_EQ(rule.GetLabelAt(0), "Any");
    int at = 1;
    for (int code = 0; code <= 255; ++code) {
        wxString name;
        if (!GetJobName(code, name))
            continue;
        EXPECT_EQ(rule.GetValueAt(at), code);
        EXPECT_EQ(rule.GetLabelAt(at), name);
        ++at;
    }
    EXPECT_EQ(rule.GetCount(), at);
}

TEST(PersonFilter, OwnRulesRefuseRecordsThatAreNotActualPersons)
{
    PersonFilter filter;
    City city;
    Club club;
    for (unsigned int i = 0; i < filter.GetRuleCount(); ++i) {
        FilterRule* rule = filter.GetRule(i);
        if (auto* record = dynamic_cast<DBRecordFilterRule*>(rule))
            record->SetRecord(&city);
        else if (auto* check = dynamic_cast<BooleanFilterRule*>(rule))
            check->SetValue(1);
        else if (auto* list = dynamic_cast<ListFilterRule*>(rule))
            list->SetValue(list->GetValueAt(1));
        else
            continue;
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
    auto* rule = dynamic_cast<DBRecordFilterRule*>(filter.GetRule(17));
    ASSERT_NE(rule, nullptr);
    rule->SetRecord(&oslo);
    EXPECT_TRUE(filter.Matches(&person));
    rule->SetRecord(&bergen);
    EXPECT_FALSE(filter.Matches(&person));
}

TEST(PersonClubRule, BuiltWithAClubRestrictsUntilTheClubIsDeleted)
{
    Club club;
    SearchData search;
    search.GetFixedFilter().AddRule(new PersonClubRule(&club, true));
    FilterRule* rule = search.GetFixedFilter().GetRule(0);
    EXPECT_TRUE(rule->IsActive());
    EXPECT_TRUE(rule->IsHidden());
    EXPECT_EQ(static_cast<DBRecordFilterRule*>(rule)->GetRecord(), &club);
    ActualPerson unattached;
    EXPECT_FALSE(rule->Matches(&unattached));

    SearchData::RemoveRecordFromAllSearches(&club);
    EXPECT_FALSE(rule->IsActive());
    EXPECT_FALSE(PersonClubRule(nullptr, false).IsActive());
}
