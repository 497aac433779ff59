// Every rule of each filter dialog reads its own field. A rule that asks
// for a property code is tried over a record whose fields all differ,
// against the value its code's getter gives (PropertyTables.h); a rule of a
// kind's own class is tried on both sides of its choice, with every
// neighbouring field holding the opposite, so that a rule reading a
// neighbour accepts where it must refuse or refuses where it must accept.
#include "DistinctRecords.h"
#include "PropertyTables.h"

#include "core/DBRecordArray.h"
#include "database/Database.h"
#include "filters/AwardFilter.h"
#include "filters/BooleanPropertyFilterRule.h"
#include "filters/CityFilter.h"
#include "filters/ClubFilter.h"
#include "filters/CompetitionFilter.h"
#include "filters/DBRecordPropertyFilterRule.h"
#include "filters/InjuryFilter.h"
#include "filters/LanguageFilter.h"
#include "filters/ListFilterRule.h"
#include "filters/MediaSourceFilter.h"
#include "filters/NationFilter.h"
#include "filters/PersonFilter.h"
#include "filters/PropertyFilterRule.h"
#include "filters/StadiumFilter.h"
#include "people/ActualPerson.h"
#include "people/PersonTable.h"
#include "world/Award.h"
#include "world/AwardTable.h"
#include "world/City.h"
#include "world/CityTable.h"
#include "world/Club.h"
#include "world/ClubDebt.h"
#include "world/ClubTable.h"
#include "world/Competition.h"
#include "world/CompetitionTable.h"
#include "world/Continent.h"
#include "world/ContinentTable.h"
#include "world/Injury.h"
#include "world/InjuryTable.h"
#include "world/Language.h"
#include "world/LanguageTable.h"
#include "world/MediaSource.h"
#include "world/MediaSourceTable.h"
#include "world/Nation.h"
#include "world/NationTable.h"
#include "world/Stadium.h"
#include "world/StadiumTable.h"
#include "world/Team.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Finds a rule by its label, the first match winning. A missing label is recorded as a failure and
// gives null, so callers skip that rule and go on with the rest.
FilterRule* RuleLabelled(Filter& filter, const char* label)
{
    for (unsigned int i = 0; i < filter.GetRuleCount(); ++i) {
        wxString text;
        // A rule that reports no label is passed over, whatever the text holds.
        if (filter.GetRule(i)->GetLabel(text) && text == label)
            return filter.GetRule(i);
    }
    ADD_FAILURE() << "no rule labelled " << label;
    return nullptr;
}

// Every rule of the filter that asks for a property code, over the record:
// a range narrowed to the value the code's getter gives accepts it, either
// range beside that value refuses it; a record rule accepts the getter's
// record and refuses another of its table; a check accepts the record
// exactly when the getter holds.
template <class R> void ExpectCodedRulesReadTheirGetters(Filter& filter, const R& record, const PropertyTable<R>& table)
{
    using property_table::Code;
    // Counts the rules really tried, so that a filter without any coded rule cannot pass by doing
    // nothing.
    int tried = 0;
    for (unsigned int i = 0; i < filter.GetRuleCount(); ++i) {
        FilterRule* rule = filter.GetRule(i);
        wxString label;
        // The label serves the failure messages only, so the result of the call is not checked.
        rule->GetLabel(label);
        uint32_t code = 0;
        // The three kinds of coded rule are told apart by type, each being asked for its own code.
        // Rules of other classes are skipped here and are left to the field checks below.
        if (const auto* range = dynamic_cast<const PropertyFilterRule*>(rule))
            code = range->GetPropertyCode();
        else if (const auto* link = dynamic_cast<const DBRecordPropertyFilterRule*>(rule))
            code = link->GetPropertyCode();
        else if (const auto* check = dynamic_cast<const BooleanPropertyFilterRule*>(rule))
            code = check->GetPropertyCode();
        else
            continue;
        // Looks up the table row whose code, converted to a number, equals the rule's. The row
        // supplies the getter that says what the record really holds.
        const PropertyRow<R>* row = nullptr;
        for (const PropertyRow<R>& candidate : table)
            row = Code(candidate.code) == code ? &candidate : row;
        // A code the table lacks is a failure, yet the loop continues so that one run reports all
        // such rules.
        if (row == nullptr) {
            ADD_FAILURE() << label << " asks for a code the kind's table lacks";
            continue;
        }
        // Adds the label and code to any failure below, since the same expectations run for many
        // rules.
        SCOPED_TRACE(label.ToStdString() + " over " + row->code);
        ++tried;
        PropertyValue expected = row->expected(record);
        if (auto* range = dynamic_cast<PropertyFilterRule*>(rule)) {
            // With a value of 12 in a range of 0 to 20, the rule must accept at 12 to 12, then
            // refuse at 13 to 20 and at 0 to 11.
            const int32_t value = expected.AsInt();
            range->SetMin(value);
            range->SetMax(value);
            EXPECT_TRUE(rule->Matches(&record)) << "at " << value;
            // At the highest value there is no range above to try, and the test also keeps value +
            // 1 from overflowing.
            if (value < range->GetHighest()) {
                // For a moment the minimum, 13 in the example, lies above the old maximum of 12.
                // SetMin must not hold it down to that maximum, or the rule would still accept the
                // record.
                range->SetMin(value + 1);
                range->SetMax(range->GetHighest());
                EXPECT_FALSE(rule->Matches(&record)) << "above " << value;
            }
            // The same guard at the low end: with the value at the lowest there is nothing below
            // it, and value - 1 is not computed.
            if (value > range->GetLowest()) {
                range->SetMin(range->GetLowest());
                range->SetMax(value - 1);
                EXPECT_FALSE(rule->Matches(&record)) << "below " << value;
            }
        } else if (auto* link = dynamic_cast<DBRecordPropertyFilterRule*>(rule)) {
            const BaseDatabaseTable* source = link->GetTable();
            // This leaves the whole helper, so the filter's remaining rules go untried after such
            // a failure.
            ASSERT_NE(source, nullptr);
            // When the getter gives no record, the rule is set to null and is expected to refuse.
            link->SetRecord(expected.GetRecord());
            EXPECT_EQ(rule->Matches(&record), expected.GetRecord() != nullptr);
            // Tries the first three records at most, leaving out the right one. That is enough to
            // show that the rule compares records and does not just ask whether a link is set.
            for (uint32_t k = 0; k < source->GetCount() && k < 3; ++k) {
                DatabaseRecord* other = source->GetRecord(static_cast<int32_t>(k));
                if (other == expected.GetRecord())
                    continue;
                link->SetRecord(other);
                EXPECT_FALSE(rule->Matches(&record)) << "another record of the table";
            }
        } else if (auto* check = dynamic_cast<BooleanPropertyFilterRule*>(rule)) {
            // The rule is set to "yes", so its answer has to equal the getter's, be that true or
            // false.
            check->SetValue(1);
            EXPECT_EQ(rule->Matches(&record), expected.AsBool());
        }
        // Clears the choice, as the same filter is used again by later checks.
        rule->Reset();
    }
    // At least one rule must have been tried for the loop above to mean anything.
    EXPECT_GT(tried, 0);
}

// A field of the record, put to one of two values by its own setter; the
// label of the rule that must read it, or null for a field no rule reads
// (a neighbour that must not be read).
template <class R, class V> struct Field
{
    const char* label;
    // Called again and again with either value and from either state, so a setter must leave the
    // same result however often it runs. Setters that add to a list have to take care of this
    // themselves.
    std::function<void(R&, V)> put;
};

// For each labelled field, its rule chosen to accept `chosen`: it must
// accept the record while the field holds `chosen` and every other field
// `other`, and refuse it while the field holds `other` and every other
// field `chosen`. The neighbours are put first, the field itself last.
template <class R, class V>
void ExpectRulesReadOwnFields(Filter& filter, R& record, const std::vector<Field<R, V>>& fields, V chosen, V other,
                              const std::function<void(FilterRule&, V)>& choose)
{
    for (const Field<R, V>& own : fields) {
        // A field without a label has no rule to try; it takes part only as a neighbour of the
        // others.
        if (own.label == nullptr)
            continue;
        SCOPED_TRACE(own.label);
        FilterRule* rule = RuleLabelled(filter, own.label);
        if (rule == nullptr)
            continue;
        // The choice is made once and holds for both rounds; only the record changes between them.
        choose(*rule, chosen);
        // Shows that the choice took effect, as a rule left at "any" would not be active.
        EXPECT_TRUE(rule->IsActive());
        // For a list rule with 3 chosen and 4 as the other value: in the first round its field is
        // 3 and the neighbours 4, so it must accept; in the second its field is 4 and the
        // neighbours 3, so it must refuse.
        for (const bool holds : {true, false}) {
            // Neighbours are told from the field by address, so two fields without a label still
            // count as different.
            for (const Field<R, V>& neighbour : fields)
                if (&neighbour != &own)
                    neighbour.put(record, holds ? other : chosen);
            // Put last so that a neighbour's setter that also touches this field cannot undo its
            // value.
            own.put(record, holds ? chosen : other);
            EXPECT_EQ(rule->Matches(&record), holds) << (holds ? "the field holds the choice" : "a neighbour does");
        }
        rule->Reset();
    }
}

// Runs the two-sided check for rules that pick a record. The record keeps the last links put on
// it, so checks that rely on the loaded values must come earlier.
template <class R> void ExpectLinks(Filter& filter, R& record, const std::vector<Field<R, DatabaseRecord*>>& fields,
                                    DatabaseRecord* chosen, DatabaseRecord* other)
{
    ASSERT_NE(chosen, nullptr);
    ASSERT_NE(other, nullptr);
    // With equal records the two rounds would be the same and could not call for opposite answers.
    ASSERT_NE(chosen, other);
    // The template arguments are written out because they cannot be deduced from a lambda passed
    // as a std::function.
    ExpectRulesReadOwnFields<R, DatabaseRecord*>(filter, record, fields, chosen, other,
                                                 [](FilterRule& rule, DatabaseRecord* pick) {
                                                     // The cast is not checked at run time, so each label
                                                     // passed in must belong to a rule that picks a
                                                     // record.
                                                     static_cast<DBRecordFilterRule&>(rule).SetRecord(pick);
                                                 });
}

template <class R> void ExpectChecks(Filter& filter, R& record, const std::vector<Field<R, bool>>& fields)
{
    // The chosen value is always true here, so the lambda ignores its argument and sets "yes". The
    // cast needs labels of yes-or-no rules.
    ExpectRulesReadOwnFields<R, bool>(filter, record, fields, true, false, [](FilterRule& rule, bool) {
        static_cast<BooleanFilterRule&>(rule).SetValue(1);
    });
}

// Codes 3 and 4 are the "any" value of no list rule: a rule set to 3 is
// active and keeps the records whose byte is 3, whether or not its dialog
// offers 3.
template <class R> void ExpectChoices(Filter& filter, R& record, const std::vector<Field<R, int>>& fields)
{
    // Both numbers fit the byte-sized fields the setters cast them to.
    ExpectRulesReadOwnFields<R, int>(filter, record, fields, 3, 4, [](FilterRule& rule, int pick) {
        // Unchecked as well: the labels must name list rules.
        static_cast<ListFilterRule&>(rule).SetValue(pick);
    });
}

using FilterRuleFields = DistinctRecords;

// Covers the person filter in three steps: coded rules against their getters, then links, then
// list choices. The coded rules go first because the later steps overwrite the person's distinct
// values and do not restore them.
TEST_F(FilterRuleFields, PersonRulesReadTheirOwnFields)
{
    ActualPerson* person = DistinctPerson();
    ASSERT_NE(person, nullptr);
    PersonFilter filter;
    ExpectCodedRulesReadTheirGetters(filter, *person, PersonProperties());

    // The nation, the national team's nation and a second nation; the
    // club, the future transfer's club; the city of birth.
    using Link = Field<ActualPerson, DatabaseRecord*>;
    // Finds the next nation with a main team, starting at the given index. At counts round the
    // table, so the search wraps past the end and needs at least one such nation to finish.
    const auto nationalSide = [this](size_t from) {
        for (size_t i = from;; ++i)
            if (Nation* nation = At<Nation>(Db().GetNationTable(), i); nation->GetMainTeam() != nullptr)
                return nation;
    };
    Nation* chosen = nationalSide(11);
    // Starting one past the first pick gives a different nation as long as two have a main team;
    // ExpectLinks asserts that they differ.
    Nation* other = nationalSide(static_cast<size_t>(chosen->GetTableIndex()) + 1);
    ExpectLinks<ActualPerson>(
        filter, *person,
        {Link{"Nation", [](ActualPerson& p, DatabaseRecord* n) { p.SetNation(static_cast<Nation*>(n)); }},
         Link{"NationalTeam",
              [](ActualPerson& p, DatabaseRecord* n) { p.SetContractedNation(static_cast<Nation*>(n)); }},
         Link{nullptr,
              [](ActualPerson& p, DatabaseRecord* n) {
                  // Takes out the second nations already held before adding the new one. Otherwise
                  // the nation of the previous round would stay beside it and the neighbour would
                  // hold both values.
                  DBRecordArray held;
                  p.GetSecondNations(held);
                  for (size_t i = 0; i < held.GetCount(); ++i)
                      p.RemoveSecondNation(static_cast<Nation*>(held.GetAt(i)));
                  p.AddSecondNation(static_cast<Nation*>(n));
              }}},
        chosen, other);
    // The club is put on the person through its main team, so both clubs picked must have one. The
    // future transfer's club is the neighbour that must not be read.
    ExpectLinks<ActualPerson>(
        filter, *person,
        {Link{"Club",
              [](ActualPerson& p, DatabaseRecord* c) { p.SetContractedTeam(static_cast<Club*>(c)->GetMainTeam()); }},
         Link{nullptr,
              [](ActualPerson& p, DatabaseRecord* c) { p.SetFutureTransferClub(static_cast<Club*>(c)); }}},
        At<Club>(Db().GetClubTable(), 4), At<Club>(Db().GetClubTable(), 6));
    // A single field with no neighbours: this only checks that the rule follows the city of birth
    // both ways.
    ExpectLinks<ActualPerson>(
        filter, *person,
        {Link{"CityOfBirth", [](ActualPerson& p, DatabaseRecord* c) { p.SetCityOfBirth(static_cast<City*>(c)); }}},
        At<City>(Db().GetCityTable(), 4), At<City>(Db().GetCityTable(), 5));

    // A person's type and club job; the type last, as it changes the
    // parts.
    using Choice = Field<ActualPerson, int>;
    // The job is tried alone first, while the person still has the type it was picked with.
    ExpectChoices<ActualPerson>(filter, *person,
                                {Choice{"ClubJob", [](ActualPerson& p, int job) { p.SetClubJob(job); }}});
    // The job comes back without a label, now only as a neighbour of the type.
    ExpectChoices<ActualPerson>(
        filter, *person,
        {Choice{"PersonType", [](ActualPerson& p, int type) { p.SetPersonType(static_cast<uint8_t>(type)); }},
         Choice{nullptr, [](ActualPerson& p, int job) { p.SetClubJob(job); }}});
}

// Checks yes-or-no rules whose answer comes from a condition, such as having a loan club or at
// least one ban, on a player and then on a member of staff.
TEST_F(FilterRuleFields, PersonChecksReadTheirOwnConditions)
{
    PersonFilter filter;
    using Check = Field<ActualPerson, bool>;
    // The club a future transfer leads to. Both searches below leave out people contracted to it,
    // so the transfer always goes to another club.
    Club* elsewhere = At<Club>(Db().GetClubTable(), 7);
    // Shared by the player's and the staff member's lists, where it is both a rule under test and
    // a neighbour of the others.
    const Check transfer{"FutureTransfer",
                         [elsewhere](ActualPerson& p, bool on) { p.SetFutureTransferClub(on ? elsewhere : nullptr); }};

    // A player can be on loan, banned, injured and retiring.
    ActualPerson* player = First<ActualPerson>(Db().GetPersonTable(), [elsewhere](const ActualPerson& candidate) {
        return candidate.GetPersonType() == ActualPerson::kPlayer && candidate.GetContractedClub() != nullptr &&
               candidate.GetContractedClub() != elsewhere;
    });
    ASSERT_NE(player, nullptr);
    Club* loan = At<Club>(Db().GetClubTable(), 8);
    // A loan to the player's own club would not be a proper loan, so the two must differ.
    ASSERT_NE(loan, player->GetContractedClub());
    // Five conditions on one player: each rule is tried with its own condition alone true, then
    // with the other four true and its own false.
    ExpectChecks<ActualPerson>(
        filter, *player,
        {Check{"OnLoan", [loan](ActualPerson& p, bool on) { p.SetLoanClub(on ? loan : nullptr); }}, transfer,
         Check{"Ban",
               [](ActualPerson& p, bool on) {
                   // Off deletes all the bans; on adds one only when there is none, so repeated
                   // calls do not pile them up.
                   if (!on)
                       p.DeleteAllBans();
                   else if (p.GetBanCount() == 0)
                       p.AddBan();
               }},
         Check{"Retirement",
               [](ActualPerson& p, bool on) { p.SetRetirementDate(on ? ShortDate(180, 2014) : ShortDate()); }},
         Check{"Injury", [](ActualPerson& p, bool on) {
                   // Same pattern as the bans: clear all, or make sure that there is one.
                   if (!on)
                       p.DeleteAllStartingInjuries();
                   else if (p.GetStartingInjuryCount() == 0)
                       p.AddStartingInjury();
               }}});

    // Only a physio is female.
    ActualPerson* staff = First<ActualPerson>(Db().GetPersonTable(), [elsewhere](const ActualPerson& candidate) {
        return candidate.GetPersonType() == ActualPerson::kNonPlayer && candidate.GetContractedClub() != nullptr &&
               candidate.GetContractedClub() != elsewhere;
    });
    ASSERT_NE(staff, nullptr);
    // Set before the checks, since the female flag goes with the job.
    staff->SetClubJob(12);
    ExpectChecks<ActualPerson>(filter, *staff,
                               {Check{"Female", [](ActualPerson& p, bool on) { p.SetFemale(on); }}, transfer});
}

// Works on the club the fixture filled in. Coded rules come first, while its values are still
// distinct; links, checks and list choices follow and overwrite them.
TEST_F(FilterRuleFields, ClubRulesReadTheirOwnFields)
{
    ClubFilter filter;
    ExpectCodedRulesReadTheirGetters(filter, *m_club, ClubProperties());

    // The city of the main team's stadium, beside the new stadium's.
    using Link = Field<Club, DatabaseRecord*>;
    ASSERT_NE(m_club->GetStadium(), nullptr);
    ASSERT_NE(m_club->GetNewStadium(), nullptr);
    // If both were one stadium, putting a city on the first would change the second too, and the
    // field could not differ from its neighbour.
    ASSERT_NE(m_club->GetStadium(), m_club->GetNewStadium());
    // The club has no city put on it directly: the rule must go through the main stadium, so the
    // setters write to the stadiums.
    ExpectLinks<Club>(filter, *m_club,
                      {Link{"City", [](Club& c, DatabaseRecord* city) { c.GetStadium()->SetCity(static_cast<City*>(city)); }},
                       Link{nullptr,
                            [](Club& c, DatabaseRecord* city) { c.GetNewStadium()->SetCity(static_cast<City*>(city)); }}},
                      At<City>(Db().GetCityTable(), 6), At<City>(Db().GetCityTable(), 7));
    ExpectLinks<Club>(filter, *m_club,
                      {Link{"Nation", [](Club& c, DatabaseRecord* n) { c.SetNation(static_cast<Nation*>(n)); }}},
                      At<Nation>(Db().GetNationTable(), 6), At<Nation>(Db().GetNationTable(), 7));
    // The current division among the last, next and other ones.
    const auto division = [](void (Club::*set)(Competition*)) {
        // Wraps a setter of the club as a field setter, casting the plain record back to the type
        // it takes. The picks must therefore come from the competition table.
        return [set](Club& c, DatabaseRecord* d) { (c.*set)(static_cast<Competition*>(d)); };
    };
    // Two of the five fields have rules, and each serves as a neighbour when the other is tried.
    ExpectLinks<Club>(filter, *m_club,
                      {Link{"Division", division(&Club::SetDivision)},
                       Link{"ContinentalCup", division(&Club::SetContinentalCup)},
                       Link{nullptr, division(&Club::SetLastDivision)}, Link{nullptr, division(&Club::SetNextDivision)},
                       Link{nullptr, division(&Club::SetOtherDivision)}},
                      At<Competition>(Db().GetCompetitionTable(), 6), At<Competition>(Db().GetCompetitionTable(), 7));
    const auto stadium = [](void (Club::*set)(Stadium*)) {
        // The same wrapping for the stadium setters, with picks from the stadium table.
        return [set](Club& c, DatabaseRecord* s) { (c.*set)(static_cast<Stadium*>(s)); };
    };
    // The reserve, new and alternative stadiums all hold the other record while the main one holds
    // the choice, and the reverse in the second round.
    ExpectLinks<Club>(filter, *m_club,
                      {Link{"Stadium", stadium(&Club::SetStadium)}, Link{nullptr, stadium(&Club::SetReserveStadium)},
                       Link{nullptr, stadium(&Club::SetNewStadium)},
                       Link{nullptr, stadium(&Club::SetAlternativeStadium)}},
                      At<Stadium>(Db().GetStadiumTable(), 8), At<Stadium>(Db().GetStadiumTable(), 9));

    using Check = Field<Club, bool>;
    ExpectChecks<Club>(filter, *m_club,
                       {Check{"YouthAcademy", [](Club& c, bool on) { c.SetYouthAcademy(on); }},
                        Check{"PLC", [](Club& c, bool on) { c.SetPLC(on); }},
                        Check{"SugarDaddy", [](Club& c, bool on) { c.SetSugarDaddy(on); }},
                        Check{"Debt", [](Club& c, bool on) {
                                  // On adds a debt only if there is none. Off removes the first
                                  // debt until the count reaches zero, so RemoveDebt has to lower
                                  // the count for the loop to end.
                                  if (on && c.GetDebtCount() == 0)
                                      c.AddDebt();
                                  while (!on && c.GetDebtCount() > 0)
                                      c.RemoveDebt(c.GetDebtAt(0));
                              }}});

    using Choice = Field<Club, int>;
    // Training and youth setup have no label here: they are set to the opposite value only to show
    // that the status rule does not read them.
    ExpectChoices<Club>(filter, *m_club,
                        {Choice{"Status", [](Club& c, int v) { c.SetProfessionalStatus(static_cast<uint8_t>(v)); }},
                         Choice{nullptr, [](Club& c, int v) { c.SetTraining(static_cast<int8_t>(v)); }},
                         Choice{nullptr, [](Club& c, int v) { c.SetYouthSetup(static_cast<int8_t>(v)); }}});
}

// Takes the remaining filters in turn, each over its own record from DistinctWorld. Where a kind
// has list rules too, its coded rules are tried first, because the choices overwrite fields of the
// same record.
TEST_F(FilterRuleFields, WorldRulesReadTheirOwnFields)
{
    const World world = DistinctWorld();
    // DistinctWorld reports a missing record without stopping, so this ends the test before a null
    // pointer is dereferenced below.
    ASSERT_FALSE(HasFailure());

    NationFilter nations;
    ExpectCodedRulesReadTheirGetters(nations, *world.nation, NationProperties());
    using NationChoice = Field<Nation, int>;
    // Two labelled fields, each the neighbour of the other.
    ExpectChoices<Nation>(
        nations, *world.nation,
        {NationChoice{"StateOfDevelopment", [](Nation& n, int v) { n.SetStateOfDevelopment(static_cast<uint8_t>(v)); }},
         NationChoice{"GameImportance", [](Nation& n, int v) { n.SetGameImportance(static_cast<uint8_t>(v)); }}});

    // Cities and competitions are tried through their coded rules alone.
    CityFilter cities;
    ExpectCodedRulesReadTheirGetters(cities, *world.city, CityProperties());
    CompetitionFilter competitions;
    ExpectCodedRulesReadTheirGetters(competitions, *world.competition, CompetitionProperties());

    StadiumFilter stadiums;
    ExpectCodedRulesReadTheirGetters(stadiums, *world.stadium, StadiumProperties());
    using StadiumChoice = Field<Stadium, int>;
    // Four rules and one silent neighbour, the decay, which none of them may read.
    ExpectChoices<Stadium>(
        stadiums, *world.stadium,
        {StadiumChoice{"PitchType", [](Stadium& s, int v) { s.SetPitchType(static_cast<uint8_t>(v)); }},
         StadiumChoice{"State", [](Stadium& s, int v) { s.SetState(static_cast<uint8_t>(v)); }},
         StadiumChoice{"UsedByNationalTeam", [](Stadium& s, int v) { s.SetUsedByNationalTeam(static_cast<uint8_t>(v)); }},
         StadiumChoice{"UsedByNationalU21Team",
                       [](Stadium& s, int v) { s.SetUsedByNationalU21Team(static_cast<uint8_t>(v)); }},
         StadiumChoice{nullptr, [](Stadium& s, int v) { s.SetDecay(static_cast<uint8_t>(v)); }}});

    InjuryFilter injuries;
    ExpectCodedRulesReadTheirGetters(injuries, *world.injury, InjuryProperties());
    using InjuryChoice = Field<Injury, int>;
    // All five fields have rules, so each is tried against four neighbours, making ten matches in
    // two rounds.
    ExpectChoices<Injury>(
        injuries, *world.injury,
        {InjuryChoice{"Category", [](Injury& i, int v) { i.SetCategory(static_cast<uint8_t>(v)); }},
         InjuryChoice{"Cause", [](Injury& i, int v) { i.SetCause(static_cast<uint8_t>(v)); }},
         InjuryChoice{"Seriousness", [](Injury& i, int v) { i.SetSeriousness(static_cast<uint8_t>(v)); }},
         InjuryChoice{"AgeRule", [](Injury& i, int v) { i.SetAgeRule(static_cast<uint8_t>(v)); }},
         InjuryChoice{"CommonSeason", [](Injury& i, int v) { i.SetCommonSeason(static_cast<uint8_t>(v)); }}});

    MediaSourceFilter sources;
    ExpectCodedRulesReadTheirGetters(sources, *world.source, MediaSourceProperties());
    using SourceChoice = Field<MediaSource, int>;
    // Type, period and scope take turns as the field under test, the other two holding the
    // opposite value.
    ExpectChoices<MediaSource>(
        sources, *world.source,
        {SourceChoice{"Type", [](MediaSource& m, int v) { m.SetType(static_cast<uint8_t>(v)); }},
         SourceChoice{"Period", [](MediaSource& m, int v) { m.SetPeriod(static_cast<uint8_t>(v)); }},
         SourceChoice{"Scope", [](MediaSource& m, int v) { m.SetScope(static_cast<uint8_t>(v)); }}});

    // Languages and awards end the test with coded rules alone, the award's links being those
    // DistinctWorld set.
    LanguageFilter languages;
    ExpectCodedRulesReadTheirGetters(languages, *world.language, LanguageProperties());
    AwardFilter awards;
    ExpectCodedRulesReadTheirGetters(awards, *world.award, AwardProperties());
}

} // namespace
