#include "filters/PersonFilter.h"

#include "core/RecordTypes.h"
#include "filters/FilterRuleRow.h"
#include "filters/PersonBanFilterRule.h"
#include "filters/PersonCityFilterRule.h"
#include "filters/PersonClubRule.h"
#include "filters/PersonFemaleFilterRule.h"
#include "filters/PersonFutureTransferFilterRule.h"
#include "filters/PersonInjuryFilterRule.h"
#include "filters/PersonJobRule.h"
#include "filters/PersonNationFilterRule.h"
#include "filters/PersonNationalTeamFilterRule.h"
#include "filters/PersonOnLoanFilterRule.h"
#include "filters/PersonRetirementFilterRule.h"
#include "filters/PersonTypeRule.h"

namespace {

template <class Rule> FilterRule* Make()
{
    return new Rule(false);
}

FilterRule* MakeType()
{
    return new PersonTypeRule(0, false);
}

FilterRule* MakeClub()
{
    return new PersonClubRule(nullptr, false);
}

// A range over one attribute of a player or non-player, all rated 0 to 20.
constexpr FilterRuleRow Attribute(const char* label, const char (&code)[5])
{
    return RangeRow(label, code, 0, 20);
}

// The labels name the controls of the person filter dialog ("Loyality" is
// spelled as the dialog spells it).
const FilterRuleRow kRows[] = {
    RangeRow("Ability", "pcra", 0, 200),
    RangeRow("PotentialAbility", "ppta", -10, 200),
    RangeRow("HomeReputation", "phmr", 0, 200),
    RangeRow("CurrentReputation", "pcrr", 0, 200),
    RangeRow("WorldReputation", "pwrr", 0, 200),
    OwnRow(Make<PersonNationFilterRule>),
    OwnRow(Make<PersonOnLoanFilterRule>),
    OwnRow(MakeType),
    RangeRow("Age", "age ", 0, 120),
    OwnRow(Make<PersonFemaleFilterRule>),
    RangeRow("InternationalApps", "inap", 0, 255),
    RangeRow("InternationalGoals", "ingo", 0, 255),
    RangeRow("U21Apps", "uiap", 0, 255),
    RangeRow("U21Goals", "uigo", 0, 255),
    OwnRow(Make<PersonNationalTeamFilterRule>),
    OwnRow(Make<PersonJobRule>),
    OwnRow(MakeClub),
    OwnRow(Make<PersonCityFilterRule>),
    OwnRow(Make<PersonFutureTransferFilterRule>),
    OwnRow(Make<PersonBanFilterRule>),
    OwnRow(Make<PersonRetirementFilterRule>),
    OwnRow(Make<PersonInjuryFilterRule>),
    Attribute("Adaptability", "adap"),
    Attribute("Ambition", "ambi"),
    Attribute("Loyality", "loya"),
    Attribute("Pressure", "pres"),
    Attribute("Professionalism", "prof"),
    Attribute("Sportsmanship", "spor"),
    Attribute("Temperament", "temp"),
    Attribute("Controversy", "ctrv"),
    Attribute("Crossing", "cros"),
    Attribute("Dribbling", "drib"),
    Attribute("Finishing", "fini"),
    Attribute("Heading", "head"),
    Attribute("LongShots", "lnsh"),
    Attribute("Marking", "mark"),
    Attribute("Movement", "move"),
    Attribute("Passing", "pasi"),
    Attribute("Penalties", "pena"),
    Attribute("Tackling", "tack"),
    Attribute("Vision", "visi"),
    Attribute("Handling", "hand"),
    Attribute("AerialAbility", "aeri"),
    Attribute("CommandOfArea", "cmoa"),
    Attribute("Communication", "comm"),
    Attribute("Kicking", "kick"),
    Attribute("Throwing", "thro"),
    Attribute("Anticipation", "anti"),
    Attribute("Decisions", "decs"),
    Attribute("OneOnOnes", "onon"),
    Attribute("Positioning", "posi"),
    Attribute("Reflexes", "refl"),
    Attribute("FirstTouch", "fstc"),
    Attribute("Technique", "tech"),
    Attribute("LeftFoot", "lfft"),
    Attribute("RightFoot", "rgft"),
    Attribute("Flair", "flai"),
    Attribute("Corners", "cron"),
    Attribute("Teamwork", "tmwk"),
    Attribute("WorkRate", "wkrt"),
    Attribute("LongThrows", "lnth"),
    Attribute("Eccentricity", "ecce"),
    Attribute("RushingOut", "rsho"),
    Attribute("TendencyToPunchBall", "ttpb"),
    Attribute("Acceleration", "acce"),
    Attribute("FreeKicks", "frkc"),
    Attribute("Strength", "stre"),
    Attribute("Stamina", "stam"),
    Attribute("Pace", "pace"),
    Attribute("Jumping", "jmpg"),
    Attribute("Leadership", "ldsh"),
    Attribute("Dirtiness", "dirt"),
    Attribute("Balance", "bala"),
    Attribute("Bravery", "brav"),
    Attribute("Consistency", "cons"),
    Attribute("Aggression", "aggr"),
    Attribute("Agility", "agil"),
    Attribute("ImportantMatches", "immt"),
    Attribute("InjuryProneness", "inpr"),
    Attribute("Versatility", "vers"),
    Attribute("NaturalFitness", "ntft"),
    Attribute("Determination", "dete"),
    Attribute("Composure", "cmpo"),
    Attribute("Concentration", "cnct"),
    Attribute("Goalkeeper", "goal"),
    Attribute("Sweeper", "swep"),
    Attribute("FreeRole", "frro"),
    Attribute("DefenderLeftSide", "dfls"),
    Attribute("DefenderCentral", "dfcn"),
    Attribute("DefenderRightSide", "dfrs"),
    Attribute("DefensiveMidfielderCentral", "dfmc"),
    Attribute("MidfielderLeftSide", "mils"),
    Attribute("MidfielderCentral", "micn"),
    Attribute("MidfielderRightSide", "mirs"),
    Attribute("AttackingMidfielderLeftSide", "amls"),
    Attribute("AttackingMidfielderCentral", "amcn"),
    Attribute("AttackingMidfielderRightSide", "amrs"),
    Attribute("AttackerCentral", "atcn"),
    Attribute("WingBackLeftSide", "wbls"),
    Attribute("WingBackRightSide", "wbrs"),
    Attribute("Attacking", "atta"),
    Attribute("Depth", "dept"),
    Attribute("Directness", "dire"),
    Attribute("Flamboyancy", "flam"),
    Attribute("Flexibility", "flex"),
    Attribute("FreeRoles", "uofr"),
    Attribute("NonPlayerMarking", "npma"),
    Attribute("Offside", "offs"),
    Attribute("Pressing", "uopr"),
    Attribute("SittingBack", "stbc"),
    Attribute("Tactics", "tact"),
    Attribute("Tempo", "tmpo"),
    Attribute("UseOfPlaymaker", "plmk"),
    Attribute("UseOfSubs", "uosb"),
    Attribute("Width", "widt"),
    Attribute("BuyingPlayers", "bupl"),
    Attribute("Discipline", "disc"),
    Attribute("HardnessOfTraining", "haof"),
    Attribute("Judgement", "judg"),
    Attribute("JudgingPotential", "jupp"),
    Attribute("ManHandling", "mahn"),
    Attribute("MindGames", "migm"),
    Attribute("Motivating", "moti"),
    Attribute("SquadRotation", "sqro"),
    Attribute("Youngsters", "youn"),
    Attribute("CoachingAttacking", "coat"),
    Attribute("CoachingDefending", "code"),
    Attribute("CoachingFitness", "cofi"),
    Attribute("CoachingGoalkeepers", "cogk"),
    Attribute("CoachingMental", "comn"),
    Attribute("CoachingTechnique", "cote"),
    Attribute("CoachingTactical", "cota"),
    Attribute("Business", "busi"),
    Attribute("Interference", "inte"),
    Attribute("Patience", "pati"),
    Attribute("Resources", "reso"),
    Attribute("Physiotherapy", "phys"),
    RangeRow("Height", "heig", 0, 250),
    RangeRow("Weight", "weig", 0, 200),
    RangeRow("NonPlayerAbility", "ncra", 0, 200),
    RangeRow("NonPlayerPotentialAbility", "npta", -10, 200),
    RangeRow("NonPlayerHomeReputation", "nhmr", 0, 200),
    RangeRow("NonPlayerCurrentReputation", "ncrr", 0, 200),
    RangeRow("NonPlayerWorldReputation", "nwrr", 0, 200),
};

} // namespace

PersonFilter::PersonFilter() : Filter(vex::RecordType::kPerson)
{
    AddFilterRuleRows(*this, kRows);
}
