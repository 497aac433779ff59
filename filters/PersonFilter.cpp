/*
 * Builds the starting set of rules for a person search from one constant table. A row of kRows is
 * either a range over a getter, given by label, four-character code and member function, or a
 * factory for a rule class of its own. The PersonFilter constructor sets the record type and
 * passes the whole table to AddFilterRuleRows. The getters belong to several classes, among them
 * Player, NonPlayer and ActualPerson, so one person need not have a value for each row. A further
 * rule takes a further row, and the constructor stays as it is.
 */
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
#include "people/ActualPerson.h"
#include "people/BaseNonPlayingData.h"
#include "people/BasePlayingData.h"
#include "people/NonPlayer.h"
#include "people/PersonData.h"
#include "people/Player.h"

namespace {

// Gives OwnRow a plain function to point at, one instantiation per rule class and all with the
// same signature. It fits classes whose constructor can be called with a single bool;
// PersonTypeRule and PersonClubRule need another argument and so have MakeType and MakeClub.
template <class Rule> FilterRule* Make()
{
    // The argument is the hidden flag, so these rules start out not hidden. Each call makes a new
    // object, which keeps the choice made in one filter out of another filter's rule.
    return new Rule(false);
}

FilterRule* MakeType()
{
    // Type 0 is the "Any" entry and asks for no type bits. With 2 here, every new person filter
    // would start out restricted to players, since 2 & 1 is 0 for a plain non-player.
    return new PersonTypeRule(0, false);
}

FilterRule* MakeClub()
{
    // No club is chosen at the start; code that wants one club's players builds PersonClubRule
    // directly with that club.
    return new PersonClubRule(nullptr, false);
}


// The attributes of a person's personal data, of a player's playing data
// and of a non-player's staff data: every one a signed byte.
constexpr FilterRuleRow PersonalAttribute(const char* label, const char (&code)[5])
{
    // All personal rows share GetAttribute, so the code is what tells one row's attribute from
    // another's. The array of five chars counts the terminating null: "adap" fits, while a literal
    // of three or five letters does not compile.
    return FieldRangeRow(label, code, &PersonData::GetAttribute);
}

// Position ratings such as Sweeper go through here too, because they are read with the same
// GetByte as skills such as Passing. Determination stands among these rows in the table but is
// read from ActualPerson, so it uses FieldRangeRow directly.
constexpr FilterRuleRow PlayingAttribute(const char* label, const char (&code)[5])
{
    return FieldRangeRow(label, code, &BasePlayingData::GetByte);
}

// Marking occurs in both playing and staff data, so the staff row has its own label and code,
// NonPlayerMarking with "npma" beside Marking with "mark", which keeps the two rules
// distinguishable.
constexpr FilterRuleRow StaffAttribute(const char* label, const char (&code)[5])
{
    return FieldRangeRow(label, code, &BaseNonPlayingData::GetByte);
}

// The labels name the controls of the person filter dialog ("Loyality" is
// spelled as the dialog spells it).
const FilterRuleRow kRows[] = {
    FieldRangeRow("Ability", "pcra", &Player::GetCurrentAbility),
    FieldRangeRow("PotentialAbility", "ppta", &Player::GetPotentialAbility),
    FieldRangeRow("HomeReputation", "phmr", &Player::GetHomeReputation),
    FieldRangeRow("CurrentReputation", "pcrr", &Player::GetCurrentReputation),
    FieldRangeRow("WorldReputation", "pwrr", &Player::GetWorldReputation),
    OwnRow(Make<PersonNationFilterRule>),
    OwnRow(Make<PersonOnLoanFilterRule>),
    OwnRow(MakeType),
    FieldRangeRow("Age", "age ", &ActualPerson::GetAge),
    OwnRow(Make<PersonFemaleFilterRule>),
    FieldRangeRow("InternationalApps", "inap", &ActualPerson::GetInternationalAppearances),
    FieldRangeRow("InternationalGoals", "ingo", &ActualPerson::GetInternationalGoals),
    FieldRangeRow("U21Apps", "uiap", &ActualPerson::GetU21InternationalAppearances),
    FieldRangeRow("U21Goals", "uigo", &ActualPerson::GetU21InternationalGoals),
    OwnRow(Make<PersonNationalTeamFilterRule>),
    OwnRow(Make<PersonJobRule>),
    OwnRow(MakeClub),
    OwnRow(Make<PersonCityFilterRule>),
    OwnRow(Make<PersonFutureTransferFilterRule>),
    OwnRow(Make<PersonBanFilterRule>),
    OwnRow(Make<PersonRetirementFilterRule>),
    OwnRow(Make<PersonInjuryFilterRule>),
    PersonalAttribute("Adaptability", "adap"),
    PersonalAttribute("Ambition", "ambi"),
    PersonalAttribute("Loyality", "loya"),
    PersonalAttribute("Pressure", "pres"),
    PersonalAttribute("Professionalism", "prof"),
    PersonalAttribute("Sportsmanship", "spor"),
    PersonalAttribute("Temperament", "temp"),
    PersonalAttribute("Controversy", "ctrv"),
    PlayingAttribute("Crossing", "cros"),
    PlayingAttribute("Dribbling", "drib"),
    PlayingAttribute("Finishing", "fini"),
    PlayingAttribute("Heading", "head"),
    PlayingAttribute("LongShots", "lnsh"),
    PlayingAttribute("Marking", "mark"),
    PlayingAttribute("Movement", "move"),
    PlayingAttribute("Passing", "pasi"),
    PlayingAttribute("Penalties", "pena"),
    PlayingAttribute("Tackling", "tack"),
    PlayingAttribute("Vision", "visi"),
    PlayingAttribute("Handling", "hand"),
    PlayingAttribute("AerialAbility", "aeri"),
    PlayingAttribute("CommandOfArea", "cmoa"),
    PlayingAttribute("Communication", "comm"),
    PlayingAttribute("Kicking", "kick"),
    PlayingAttribute("Throwing", "thro"),
    PlayingAttribute("Anticipation", "anti"),
    PlayingAttribute("Decisions", "decs"),
    PlayingAttribute("OneOnOnes", "onon"),
    PlayingAttribute("Positioning", "posi"),
    PlayingAttribute("Reflexes", "refl"),
    PlayingAttribute("FirstTouch", "fstc"),
    PlayingAttribute("Technique", "tech"),
    PlayingAttribute("LeftFoot", "lfft"),
    PlayingAttribute("RightFoot", "rgft"),
    PlayingAttribute("Flair", "flai"),
    PlayingAttribute("Corners", "cron"),
    PlayingAttribute("Teamwork", "tmwk"),
    PlayingAttribute("WorkRate", "wkrt"),
    PlayingAttribute("LongThrows", "lnth"),
    PlayingAttribute("Eccentricity", "ecce"),
    PlayingAttribute("RushingOut", "rsho"),
    PlayingAttribute("TendencyToPunchBall", "ttpb"),
    PlayingAttribute("Acceleration", "acce"),
    PlayingAttribute("FreeKicks", "frkc"),
    PlayingAttribute("Strength", "stre"),
    PlayingAttribute("Stamina", "stam"),
    PlayingAttribute("Pace", "pace"),
    PlayingAttribute("Jumping", "jmpg"),
    PlayingAttribute("Leadership", "ldsh"),
    PlayingAttribute("Dirtiness", "dirt"),
    PlayingAttribute("Balance", "bala"),
    PlayingAttribute("Bravery", "brav"),
    PlayingAttribute("Consistency", "cons"),
    PlayingAttribute("Aggression", "aggr"),
    PlayingAttribute("Agility", "agil"),
    PlayingAttribute("ImportantMatches", "immt"),
    PlayingAttribute("InjuryProneness", "inpr"),
    PlayingAttribute("Versatility", "vers"),
    PlayingAttribute("NaturalFitness", "ntft"),
    FieldRangeRow("Determination", "dete", &ActualPerson::GetDetermination),
    PlayingAttribute("Composure", "cmpo"),
    PlayingAttribute("Concentration", "cnct"),
    PlayingAttribute("Goalkeeper", "goal"),
    PlayingAttribute("Sweeper", "swep"),
    PlayingAttribute("FreeRole", "frro"),
    PlayingAttribute("DefenderLeftSide", "dfls"),
    PlayingAttribute("DefenderCentral", "dfcn"),
    PlayingAttribute("DefenderRightSide", "dfrs"),
    PlayingAttribute("DefensiveMidfielderCentral", "dfmc"),
    PlayingAttribute("MidfielderLeftSide", "mils"),
    PlayingAttribute("MidfielderCentral", "micn"),
    PlayingAttribute("MidfielderRightSide", "mirs"),
    PlayingAttribute("AttackingMidfielderLeftSide", "amls"),
    PlayingAttribute("AttackingMidfielderCentral", "amcn"),
    PlayingAttribute("AttackingMidfielderRightSide", "amrs"),
    PlayingAttribute("AttackerCentral", "atcn"),
    PlayingAttribute("WingBackLeftSide", "wbls"),
    PlayingAttribute("WingBackRightSide", "wbrs"),
    StaffAttribute("Attacking", "atta"),
    StaffAttribute("Depth", "dept"),
    StaffAttribute("Directness", "dire"),
    StaffAttribute("Flamboyancy", "flam"),
    StaffAttribute("Flexibility", "flex"),
    StaffAttribute("FreeRoles", "uofr"),
    StaffAttribute("NonPlayerMarking", "npma"),
    StaffAttribute("Offside", "offs"),
    StaffAttribute("Pressing", "uopr"),
    StaffAttribute("SittingBack", "stbc"),
    StaffAttribute("Tactics", "tact"),
    StaffAttribute("Tempo", "tmpo"),
    StaffAttribute("UseOfPlaymaker", "plmk"),
    StaffAttribute("UseOfSubs", "uosb"),
    StaffAttribute("Width", "widt"),
    StaffAttribute("BuyingPlayers", "bupl"),
    StaffAttribute("Discipline", "disc"),
    StaffAttribute("HardnessOfTraining", "haof"),
    StaffAttribute("Judgement", "judg"),
    StaffAttribute("JudgingPotential", "jupp"),
    StaffAttribute("ManHandling", "mahn"),
    StaffAttribute("MindGames", "migm"),
    StaffAttribute("Motivating", "moti"),
    StaffAttribute("SquadRotation", "sqro"),
    StaffAttribute("Youngsters", "youn"),
    StaffAttribute("CoachingAttacking", "coat"),
    StaffAttribute("CoachingDefending", "code"),
    StaffAttribute("CoachingFitness", "cofi"),
    StaffAttribute("CoachingGoalkeepers", "cogk"),
    StaffAttribute("CoachingMental", "comn"),
    StaffAttribute("CoachingTechnique", "cote"),
    StaffAttribute("CoachingTactical", "cota"),
    StaffAttribute("Business", "busi"),
    StaffAttribute("Interference", "inte"),
    StaffAttribute("Patience", "pati"),
    StaffAttribute("Resources", "reso"),
    StaffAttribute("Physiotherapy", "phys"),
    FieldRangeRow("Height", "heig", &Player::GetHeight),
    FieldRangeRow("Weight", "weig", &Player::GetWeight),
    FieldRangeRow("NonPlayerAbility", "ncra", &NonPlayer::GetCurrentAbility),
    FieldRangeRow("NonPlayerPotentialAbility", "npta", &NonPlayer::GetPotentialAbility),
    FieldRangeRow("NonPlayerHomeReputation", "nhmr", &NonPlayer::GetHomeReputation),
    FieldRangeRow("NonPlayerCurrentReputation", "ncrr", &NonPlayer::GetCurrentReputation),
    FieldRangeRow("NonPlayerWorldReputation", "nwrr", &NonPlayer::GetWorldReputation),
};

} // namespace

// The record type goes to Filter first, and the rules are added in the body, once the base object
// is complete. PersonFilter has no fields or overrides, so afterwards it behaves as a plain Filter
// holding these rules.
PersonFilter::PersonFilter() : Filter(vex::RecordType::kPerson)
{
    // The table is const and shared by every PersonFilter, so state such as a chosen minimum lives
    // in the rule objects and not in the rows.
    AddFilterRuleRows(*this, kRows);
}
