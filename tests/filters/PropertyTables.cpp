/*
 * Builds, for each record kind, the rows that pair a property code with the value the record's own
 * getter gives, and reads the columns that EditorColumns.xml lists. A kind's table starts with the
 * name and unique ID rows, and its own rows are joined on with operator+. Rows hold callables, so
 * building a table touches no record; the getters run only when a caller passes one in.
 * TableCodesOfListKind strips the tables down to their codes, under the same kind names that
 * ListedColumns takes from the XML, so the two results can be compared.
 */
#include "PropertyTables.h"

#include "people/ActualPerson.h"
#include "people/JobCodes.h"
#include "people/NonPlayer.h"
#include "people/Player.h"
#include "people/PlayingData.h"
#include "people/PositionText.h"
#include "world/Award.h"
#include "world/City.h"
#include "world/Club.h"
#include "world/Competition.h"
#include "world/Continent.h"
#include "world/Injury.h"
#include "world/Language.h"
#include "world/MediaSource.h"
#include "world/MediaSourceLabels.h"
#include "world/Nation.h"
#include "world/Stadium.h"
#include "world/Team.h"
#include "world/Weather.h"

#include <fstream>
#include <iterator>
#include <map>
#include <regex>

namespace {

using PersonRows = Rows<ActualPerson>;

// A rating of the person's player part, or of its staff part.
template <class V> PropertyRow<ActualPerson> Playing(const char* code, V (Player::*get)() const)
{
    // The member pointer is captured by value because the row outlives this call. GetPlayer() is
    // dereferenced when the row runs, so the person passed in must have a player part.
    return PersonRows::Int(code, [get](const ActualPerson& person) { return (person.GetPlayer()->*get)(); });
}
template <class V> PropertyRow<ActualPerson> Staff(const char* code, V (NonPlayer::*get)() const)
{
    // Needs a staff part in the same way, so a person run through the whole person table must have
    // both parts.
    return PersonRows::Int(code, [get](const ActualPerson& person) { return (person.GetNonPlayer()->*get)(); });
}

// These getters sit on the person itself, except for "plpo", which goes through the player part.
PropertyTable<ActualPerson> PersonOwnProperties()
{
    using A = ActualPerson;
    // Codes are exactly four characters, as Code() packs text[0] to text[3]. The space in "age "
    // is therefore part of the code: it packs to 0x61676520, while "age" would take in the
    // terminator and give 0x61676500, a different property.
    return {
        PersonRows::Record("nati", &A::GetNation),
        PersonRows::Record("club", &A::GetContractedClub),
        PersonRows::Int("sqnm", &A::GetSquadNumber),
        PersonRows::Text("cljb",
                     [](const A& person) {
                         // The expected value is the job's label, not its number. SameValue
                         // compares kinds before contents, so a record answering the raw job
                         // number would fail this row.
                         wxString label;
                         GetJobName(person.GetClubJob(), label);
                         return label;
                     }),
        PersonRows::Int("age ", &A::GetAge),
        PersonRows::Int("inap", &A::GetInternationalAppearances),
        PersonRows::Int("ingo", &A::GetInternationalGoals),
        PersonRows::Int("uiap", &A::GetU21InternationalAppearances),
        PersonRows::Int("uigo", &A::GetU21InternationalGoals),
        PersonRows::Int("adap", &A::GetAdaptability),
        PersonRows::Int("ambi", &A::GetAmbition),
        PersonRows::Int("loya", &A::GetLoyalty),
        PersonRows::Int("pres", &A::GetPressure),
        PersonRows::Int("prof", &A::GetProfessionalism),
        PersonRows::Int("spor", &A::GetSportsmanship),
        PersonRows::Int("temp", &A::GetTemperament),
        PersonRows::Int("ctrv", &A::GetControversy),
        PersonRows::Int("dete", &A::GetDetermination),
        PersonRows::Text("plpo",
                     [](const A& person) {
                         // Both the player part and its playing data are dereferenced, so the
                         // person needs both in place before this row runs. The text is the full
                         // form, chosen by kPositionTextFull.
                         wxString text;
                         GetPositionText(*person.GetPlayer()->GetExistingPlayingData(), kPositionTextFull, text);
                         return text;
                     }),
    };
}

// The getters belong to Player, but the rows are typed for ActualPerson: operator+ joins only
// tables of one record type, and the property is asked of the person.
PropertyTable<ActualPerson> PlayerProperties()
{
    using P = Player;
    // ExpectPropertiesFollowGetters compares integer rows pairwise over the whole table, so the
    // person under test needs a different number for each rating, also across the staff and
    // personal rows. If crossing and dribbling were both 12, the check would report "cros" and
    // "drib" as giving the same value, because a mix-up of the two could not be seen.
    return {
        Playing("phmr", &P::GetHomeReputation), Playing("pcrr", &P::GetCurrentReputation),
        Playing("pwrr", &P::GetWorldReputation), Playing("pcra", &P::GetCurrentAbility),
        Playing("ppta", &P::GetPotentialAbility), Playing("heig", &P::GetHeight), Playing("weig", &P::GetWeight),
        Playing("goal", &P::GetGoalkeeper), Playing("swep", &P::GetSweeper), Playing("frro", &P::GetFreeRole),
        Playing("dfls", &P::GetDefenderLeftSide), Playing("dfcn", &P::GetDefenderCentral),
        Playing("dfrs", &P::GetDefenderRightSide), Playing("dfmc", &P::GetDefensiveMidfielderCentral),
        Playing("mils", &P::GetMidfielderLeftSide), Playing("micn", &P::GetMidfielderCentral),
        Playing("mirs", &P::GetMidfielderRightSide), Playing("amls", &P::GetAttackingMidfielderLeftSide),
        Playing("amcn", &P::GetAttackingMidfielderCentral), Playing("amrs", &P::GetAttackingMidfielderRightSide),
        Playing("atcn", &P::GetAttackerCentral), Playing("wbls", &P::GetWingBackLeftSide),
        Playing("wbrs", &P::GetWingBackRightSide), Playing("cros", &P::GetCrossing),
        Playing("drib", &P::GetDribbling), Playing("fini", &P::GetFinishing), Playing("head", &P::GetHeading),
        Playing("lnsh", &P::GetLongShots), Playing("mark", &P::GetMarking), Playing("move", &P::GetMovement),
        Playing("pasi", &P::GetPassing), Playing("pena", &P::GetPenalties), Playing("tack", &P::GetTackling),
        Playing("visi", &P::GetVision), Playing("hand", &P::GetHandling), Playing("aeri", &P::GetAerialAbility),
        Playing("cmoa", &P::GetCommandOfArea), Playing("comm", &P::GetCommunication), Playing("kick", &P::GetKicking),
        Playing("thro", &P::GetThrowing), Playing("anti", &P::GetAnticipation), Playing("decs", &P::GetDecisions),
        Playing("onon", &P::GetOneOnOnes), Playing("posi", &P::GetPositioning), Playing("refl", &P::GetReflexes),
        Playing("fstc", &P::GetFirstTouch), Playing("tech", &P::GetTechnique), Playing("lfft", &P::GetLeftFoot),
        Playing("rgft", &P::GetRightFoot), Playing("flai", &P::GetFlair), Playing("cron", &P::GetCorners),
        Playing("tmwk", &P::GetTeamwork), Playing("wkrt", &P::GetWorkRate), Playing("lnth", &P::GetLongThrows),
        Playing("ecce", &P::GetEccentricity), Playing("rsho", &P::GetRushingOut),
        Playing("ttpb", &P::GetTendencyToPunchBall), Playing("acce", &P::GetAcceleration),
        Playing("frkc", &P::GetFreeKicks), Playing("stre", &P::GetStrength), Playing("stam", &P::GetStamina),
        Playing("pace", &P::GetPace), Playing("jmpg", &P::GetJumping), Playing("ldsh", &P::GetLeadership),
        Playing("dirt", &P::GetDirtiness), Playing("bala", &P::GetBalance), Playing("brav", &P::GetBravery),
        Playing("cons", &P::GetConsistency), Playing("aggr", &P::GetAggression), Playing("agil", &P::GetAgility),
        Playing("immt", &P::GetImportantMatches), Playing("inpr", &P::GetInjuryProneness),
        Playing("vers", &P::GetVersatility), Playing("ntft", &P::GetNaturalFitness),
        Playing("cmpo", &P::GetComposure), Playing("cnct", &P::GetConcentration),
    };
}

// Player and staff parts share some getter names but answer through one person, so each part needs
// its own code: home reputation is "phmr" for the player and "nhmr" for staff, marking is "mark"
// and "npma".
PropertyTable<ActualPerson> StaffProperties()
{
    using N = NonPlayer;
    // Several codes differ by a letter or by letter order only: "cote" is coaching technique,
    // "cota" coaching tactical and "coat" coaching attacking, while "comn" is coaching mental and
    // the player's "comm" is communication.
    return {
        Staff("nhmr", &N::GetHomeReputation), Staff("ncrr", &N::GetCurrentReputation),
        Staff("nwrr", &N::GetWorldReputation), Staff("ncra", &N::GetCurrentAbility),
        Staff("npta", &N::GetPotentialAbility), Staff("atta", &N::GetAttacking), Staff("busi", &N::GetBusiness),
        Staff("cote", &N::GetCoachingTechnique), Staff("dire", &N::GetDirectness), Staff("disc", &N::GetDiscipline),
        Staff("uofr", &N::GetFreeRoles), Staff("inte", &N::GetInterference), Staff("npma", &N::GetMarking),
        Staff("offs", &N::GetOffside), Staff("pati", &N::GetPatience), Staff("uopr", &N::GetPressing),
        Staff("reso", &N::GetResources), Staff("youn", &N::GetYoungsters), Staff("bupl", &N::GetBuyingPlayers),
        Staff("migm", &N::GetMindGames), Staff("stbc", &N::GetSittingBack), Staff("plmk", &N::GetUseOfPlayMaker),
        Staff("uosb", &N::GetUseOfSubs), Staff("dept", &N::GetDepth), Staff("flam", &N::GetFlamboyancy),
        Staff("flex", &N::GetFlexibility), Staff("haof", &N::GetHardnessOfTraining),
        Staff("sqro", &N::GetSquadRotation), Staff("tmpo", &N::GetTempo), Staff("widt", &N::GetWidth),
        Staff("cogk", &N::GetCoachingGoalkeepers), Staff("judg", &N::GetJudgement),
        Staff("jupp", &N::GetJudgingPotential), Staff("mahn", &N::GetManHandling), Staff("moti", &N::GetMotivating),
        Staff("phys", &N::GetPhysiotherapy), Staff("tact", &N::GetTactics), Staff("coat", &N::GetCoachingAttacking),
        Staff("code", &N::GetCoachingDefending), Staff("cofi", &N::GetCoachingFitness),
        Staff("comn", &N::GetCoachingMental), Staff("cota", &N::GetCoachingTactical),
    };
}

// The thirteen tactical styles clubs and nations share.
template <class R> PropertyTable<R> StyleProperties()
{
    // Paired with styles by position: codes[5], "tfrr", goes with styles[5], kFreeRoles. An entry
    // inserted or moved in one array must be inserted or moved in the other, or the rows after it
    // check the wrong style.
    const char* const codes[] = {"tatt", "tdep", "tdir", "tfla", "tfle", "tfrr", "tmar",
                                 "toff", "tpre", "tsib", "ttmp", "tuop", "twid"};
    // The loop below takes its bound from codes alone and the compiler doesn't compare the two
    // lengths, so this array must have at least as many entries as codes.
    const TeamContainer::Style styles[] = {
        TeamContainer::kAttacking,  TeamContainer::kDepth,   TeamContainer::kDirectness,
        TeamContainer::kFlamboyancy, TeamContainer::kFlexibility, TeamContainer::kFreeRoles,
        TeamContainer::kMarking,    TeamContainer::kOffside, TeamContainer::kPressing,
        TeamContainer::kSittingBack, TeamContainer::kTempo,  TeamContainer::kUseOfPlayMaker,
        TeamContainer::kWidth};
    PropertyTable<R> rows;
    for (size_t i = 0; i < std::size(codes); ++i) {
        // Copied to a local so that the lambda captures the style itself. The rows run after this
        // function has returned, when a reference into the styles array would no longer be valid.
        const TeamContainer::Style style = styles[i];
        rows.push_back(Rows<R>::Int(codes[i], [style](const R& record) { return record.GetStyle(style); }));
    }
    return rows;
}

} // namespace

// A person given to this table needs a player part with playing data and a staff part, as rows
// from both are evaluated.
PropertyTable<ActualPerson> PersonProperties()
{
    // operator+ appends the right table to the left one, so rows run in this order: name and
    // unique ID, personal data, player ratings, staff ratings.
    return PersonRows::Base() + PersonOwnProperties() + PlayerProperties() + StaffProperties();
}

PropertyTable<Club> ClubProperties()
{
    using C = Club;
    using P = Rows<Club>;
    // StyleProperties takes no argument to deduce its record type from, so the type is spelled
    // out. The rows below also name their table type, since a bare braced list can't be an operand
    // of operator+.
    return P::Base() + StyleProperties<Club>() +
           PropertyTable<Club>{
               P::Int("attn", &C::GetAttendance),
               P::Int("bkbl", &C::GetBalance),
               P::Record("divi", &C::GetDivision),
               P::Int("ftri", &C::GetFutureIncome),
               P::Int("hcfp", &C::GetHardcoreFansPercentage),
               P::Int("maat", &C::GetMaximumAttendance),
               P::Int("miat", &C::GetMinimumAttendance),
               P::Int("mora", &C::GetMorale),
               P::Record("nati", &C::GetNation),
               P::Record("nxtd", &C::GetNextDivision),
               P::Int("repu", &C::GetReputation),
               P::Int("strn", &C::GetStadiumRental),
               P::Int("trai", &C::GetTraining),
               P::Int("trnb", &C::GetTransferBudget),
               P::Int("wgbg", &C::GetWageBudget),
               P::Int("yefn", &C::GetYearFounded),
               P::Int("yost", &C::GetYouthSetup),
           };
}

// A team answers its own division and reputation, and every other code
// as its club does.
PropertyTable<Team> TeamProperties()
{
    using P = Rows<Team>;
    // The last three rows go through GetClub(), so the team must have a club. Record rows may not
    // repeat a record, so the team's own division has to differ from its club's next division.
    // "nati", "yefn" and "nxtd" are examples of club codes; the remaining ones have no row here.
    return P::Base() + PropertyTable<Team>{
                           P::Record("divi", &Team::GetDivision),
                           P::Int("repu", &Team::GetReputation),
                           P::Record("nati", [](const Team& team) { return team.GetClub()->GetNation(); }),
                           P::Int("yefn", [](const Team& team) { return team.GetClub()->GetYearFounded(); }),
                           P::Record("nxtd", [](const Team& team) { return team.GetClub()->GetNextDivision(); }),
                       };
}

PropertyTable<Nation> NationProperties()
{
    using N = Nation;
    using P = Rows<Nation>;
    // The flags "eecm" and "fifm" are left out of the check for equal values. Swapped getters show
    // up only if the nation under test is a member by one flag and not by the other.
    return P::Base() + StyleProperties<Nation>() +
           PropertyTable<Nation>{
               P::Record("cont", &N::GetContinent),
               P::Record("cpci", &N::GetCapitalCity),
               P::Int("ecfa", &N::GetEconomicFactor),
               P::Flag("eecm", &N::IsGroupMember),
               P::Int("ffrp", &N::GetFIFARankingPoints),
               P::Flag("fifm", &N::IsFIFAFullMember),
               P::Int("lgst", &N::GetLeagueStandard),
               P::Int("repu", &N::GetReputation),
               P::Record("stad", &N::GetStadium),
               P::Int("ytgn", &N::GetYearsToGainNationality),
           };
}

PropertyTable<City> CityProperties()
{
    using P = Rows<City>;
    // The unique ID from the base rows takes part in the comparison of integers: a city with ID 7
    // and attraction 7 fails even if both properties answer correctly.
    return P::Base() + PropertyTable<City>{
                           P::Int("alti", &City::GetAltitude),
                           P::Int("attr", &City::GetAttraction),
                           P::Record("lang", &City::GetLanguage),
                           P::Record("nati", &City::GetNation),
                           P::Record("weat", &City::GetWeather),
                       };
}

PropertyTable<Competition> CompetitionProperties()
{
    using P = Rows<Competition>;
    // Nation and continent are both checked for null, so the competition under test must carry
    // both at once, as two different records.
    return P::Base() + PropertyTable<Competition>{
                           P::Record("nati", &Competition::GetNation),
                           P::Int("repu", &Competition::GetReputation),
                           P::Record("cont", &Competition::GetContinent),
                       };
}

PropertyTable<Stadium> StadiumProperties()
{
    using S = Stadium;
    using P = Rows<Stadium>;
    // A stadium has its nation through its city, so "nati" needs a city to be set, and that city
    // needs a nation. The four capacities also have to be four different numbers, or the check
    // can't tell them apart.
    return P::Base() + PropertyTable<Stadium>{
                           P::Int("capa", &S::GetCapacity),
                           P::Int("seac", &S::GetSeatingCapacity),
                           P::Int("expc", &S::GetExpansionCapacity),
                           P::Int("usec", &S::GetUsedCapacity),
                           P::Int("dcay", &S::GetDecay),
                           P::Int("piln", &S::GetPitchLength),
                           P::Int("piwi", &S::GetPitchWidth),
                           P::Flag("iscv", &S::IsCovered),
                           P::Flag("hush", &S::HasUndersoilHeating),
                           P::Record("ownr", &S::GetOwnerClub),
                           P::Record("city", &S::GetCity),
                           P::Record("nbst", &S::GetNearbyStadium),
                           P::Record("nati", [](const S& stadium) { return stadium.GetCity()->GetNation(); }),
                       };
}

PropertyTable<Injury> InjuryProperties()
{
    using I = Injury;
    using P = Rows<Injury>;
    // Six flags share two values, so some of them must agree. Alternating true and false reveals a
    // swap of neighbours such as "recu" and "cntg", but not one of "recu" and "tbph", which then
    // hold the same value.
    return P::Base() + PropertyTable<Injury>{
                           P::Int("mida", &I::GetMinimumDays),
                           P::Int("exda", &I::GetExtraDays),
                           P::Int("inrt", &I::GetInactiveRatio),
                           P::Int("mtin", &I::GetMatchInjuryPercentage),
                           P::Int("gkpc", &I::GetGoalkeeperPercentage),
                           P::Int("cdpc", &I::GetCentralDefenderPercentage),
                           P::Flag("recu", &I::IsRecurring),
                           P::Flag("cntg", &I::IsContagious),
                           P::Flag("tbph", &I::IsTreatedByPhysio),
                           P::Flag("tbsp", &I::IsTreatedBySpecialist),
                           P::Flag("twij", &I::IsTreatedWithInjection),
                           P::Flag("twis", &I::IsTreatedWithIsolation),
                       };
}

PropertyTable<MediaSource> MediaSourceProperties()
{
    using P = Rows<MediaSource>;
    return P::Base() + PropertyTable<MediaSource>{
                           P::Record("area", &MediaSource::GetArea),
                           P::Text("mdty",
                                   [](const MediaSource& source) {
                                       // The property is the type's label, not its number. As a
                                       // text it is also compared with the name row, so the
                                       // source's name must not equal its type label.
                                       wxString label;
                                       GetMediaSourceTypeName(source.GetType(), label);
                                       return label;
                                   }),
                       };
}

PropertyTable<Language> LanguageProperties()
{
    using P = Rows<Language>;
    // Influence and difficulty must differ from each other and from the language's unique ID.
    return P::Base() + PropertyTable<Language>{
                           P::Int("infl", &Language::GetInfluence),
                           P::Int("diff", &Language::GetDifficulty),
                           P::Record("nati", &Language::GetNation),
                       };
}

PropertyTable<Award> AwardProperties()
{
    using W = Award;
    using P = Rows<Award>;
    // A code has its meaning within one kind only: "divi" is the award's competition here, but the
    // division of a club or team.
    return P::Base() + PropertyTable<Award>{
                           P::Record("cont", &W::GetContinent),
                           P::Record("divi", &W::GetCompetition),
                           P::Record("nati", &W::GetNation),
                           P::Int("repu", &W::GetReputation),
                           P::Int("ntrp", &W::GetNationalReputation),
                           P::Int("wnhr", &W::GetWinnerHomeReputation),
                           P::Int("wnwr", &W::GetWinnerWorldReputation),
                       };
}

PropertyTable<DatabaseRecord> BaseProperties()
{
    // A record without a name, or with an empty one, is expected to answer "No Name" rather than
    // empty text.
    return Rows<DatabaseRecord>::Base();
}

namespace {

// Keeps the rows' order and any repeated code, and calls no getter, so no record is needed.
template <class R> std::vector<std::string> CodesOf(const PropertyTable<R>& table)
{
    std::vector<std::string> codes;
    for (const PropertyRow<R>& row : table)
        codes.emplace_back(row.code);
    return codes;
}

} // namespace

std::vector<std::string> TableCodesOfListKind(const std::string& kind)
{
    // Built anew on each call from all the tables. A kind with a new table must be entered here
    // under the exact, case-sensitive name the XML uses, otherwise its columns look like those of
    // a kind without a table.
    const std::map<std::string, std::vector<std::string>> kinds = {
        {"People", CodesOf(PersonProperties())},
        {"Club", CodesOf(ClubProperties())},
        {"Team", CodesOf(TeamProperties())},
        {"Nation", CodesOf(NationProperties())},
        {"City", CodesOf(CityProperties())},
        {"Competition", CodesOf(CompetitionProperties())},
        {"Stadium", CodesOf(StadiumProperties())},
        {"Injury", CodesOf(InjuryProperties())},
        {"MediaSource", CodesOf(MediaSourceProperties())},
        {"Language", CodesOf(LanguageProperties())},
        {"Award", CodesOf(AwardProperties())},
        {"Continent", CodesOf(BaseProperties())},
        {"Weather", CodesOf(BaseProperties())},
        {"StageName", CodesOf(BaseProperties())},
        {"Region", CodesOf(BaseProperties())},
    };
    // Each table holds at least the two base codes, so an empty result can only mean that the kind
    // isn't in the map.
    const auto found = kinds.find(kind);
    return found != kinds.end() ? found->second : std::vector<std::string>();
}

std::vector<ListedColumn> ListedColumns()
{
    // A file that can't be opened raises no error here: the text stays empty and so does the
    // result. A caller looping over the columns would then check nothing, unless it also asks for
    // a non-empty list.
    std::ifstream file(VEX_SOURCE_RESOURCES_DIR "/EditorColumns.xml");
    // The parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Group 1 matches a list's type and group 2 a column's property. The whitespace required after
    // "column" keeps the second branch off column_list elements. The attribute must come first in
    // its element, or the element is skipped. The "re" delimiter is needed because the pattern
    // contains a parenthesis followed by a quote, which would end a plain raw string.
    const std::regex element(R"re(<column_list\s+type="([^"]*)"|<column\s+property="([^"]*)")re");
    std::vector<ListedColumn> columns;
    std::string kind;
    // The iterator refers to text and element rather than copying them, so both must stay alive
    // and unchanged through the loop.
    for (auto at = std::sregex_iterator(text.begin(), text.end(), element); at != std::sregex_iterator(); ++at) {
        // A list element sets the kind for the columns after it, up to the next list. A list of
        // type "Club" followed by a column "divi" yields {"Club", "divi"}; a list without columns
        // yields nothing, and a column before any list gets an empty kind.
        if ((*at)[1].matched)
            kind = (*at)[1].str();
        else
            columns.push_back({kind, (*at)[2].str()});
    }
    return columns;
}
