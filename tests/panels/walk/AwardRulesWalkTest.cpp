// The award rules' enabling: each rule control is enabled exactly when its
// condition holds, after the user chooses the type, date rule, recipient
// and voting that decide it.
#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "panels/walk/WorldWalkFixture.h"
#include "world/Award.h"
#include "world/AwardTable.h"

#include <set>
#include <string>

namespace {

namespace T = vex::RecordType;
namespace S = vex::Section;

class AwardRulesWalkTest : public WorldWalkFixture
{
};

// What the user chooses, in this order: the type "Club" first so that the
// other three can be chosen, then the rules, then the type of the case.
struct Choices
{
    int type;
    int dateRule;
    int recipient;
    int voting;
};

// Which controls the choices enable, as the rules' table says.
std::set<std::string> Enabled(const Choices& c)
{
    std::set<std::string> on = { "AwardType" };
    if (c.type == 0 || c.type == -1)
        return on;
    on.insert({ "DateRule", "RecipientType", "Voting", "RunBy", "Based", "StatsScope", "AllowPreviousWinner",
        "MinimumPercentageOfGamesPlayed" });
    if (c.dateRule == 6)
        on.insert("AwardDate");
    if (std::set<int>{ 1, 2, 3, 4, 6, 7 }.count(c.recipient) != 0)
        on.insert({ "MinimumAge", "MaximumAge" });
    if (c.recipient == 1 || c.recipient == 6)
        on.insert({ "Position", "SideRule" });
    if (c.recipient == 7)
        on.insert({ "Formation", "UseSubsForTeamAward" });
    if (static_cast<uint8_t>(c.voting) > 1)
        on.insert({ "VotingFormat", "CanVoteForOwnPlayer" });
    return on;
}

const char* const kRuleControls[] = { "AwardType", "DateRule", "RecipientType", "Voting", "RunBy", "Based",
    "StatsScope", "AllowPreviousWinner", "MinimumPercentageOfGamesPlayed", "AwardDate", "MinimumAge", "MaximumAge",
    "Position", "SideRule", "Formation", "UseSubsForTeamAward", "VotingFormat", "CanVoteForOwnPlayer" };

} // namespace

TEST_F(AwardRulesWalkTest, EachRuleIsEnabledExactlyWhenItsConditionHolds)
{
    Award* award = At<Award>(Database::Get()->GetAwardTable(), 1);
    ASSERT_NE(award, nullptr);
    DatabaseRecordPanel* panel = PanelOf(T::kAward, S::kAwardRules);
    ASSERT_NE(panel, nullptr);
    panel->SetRecord(award);
    const Choices cases[] = {
        { 1, 6, 1, 2 }, // a player's award on a date, voted
        { 3, 3, 7, 1 }, // a squad's, of the season, not voted
        { 4, 6, 2, 8 }, // a non-player's
        { 14, 5, 6, 0 }, // a rookie's, voting invalid
        { 15, 1, 3, 3 },
        { 16, 2, 8, 4 }, // a recipient without ages
        { 0, 6, 1, 2 }, // type not set: only the type
        { -1, 6, 7, 2 }, // type ignored: only the type
        { 1, 2, 4, 1 },
    };
    for (const Choices& c : cases) {
        SCOPED_TRACE(wxString::Format("type %d, date rule %d, recipient %d, voting %d", c.type, c.dateRule,
            c.recipient, c.voting)
                         .utf8_string());
        ASSERT_TRUE(EnterValue(FindNamed(panel, "AwardType"), WalkValue(static_cast<int8_t>(1))));
        ASSERT_TRUE(EnterValue(FindNamed(panel, "DateRule"), WalkValue(static_cast<int8_t>(c.dateRule))));
        ASSERT_TRUE(EnterValue(FindNamed(panel, "RecipientType"), WalkValue(static_cast<int8_t>(c.recipient))));
        ASSERT_TRUE(EnterValue(FindNamed(panel, "Voting"), WalkValue(static_cast<int8_t>(c.voting))));
        ASSERT_TRUE(EnterValue(FindNamed(panel, "AwardType"), WalkValue(static_cast<int8_t>(c.type))));
        EXPECT_EQ(award->GetAwardType(), c.type);
        EXPECT_EQ(award->GetDateRule(), c.dateRule);
        EXPECT_EQ(award->GetRecipientType(), c.recipient);
        EXPECT_EQ(award->GetVoting(), c.voting);
        const std::set<std::string> expected = Enabled(c);
        for (const char* name : kRuleControls) {
            wxWindow* control = FindNamed(panel, name);
            ASSERT_NE(control, nullptr) << name;
            EXPECT_EQ(control->IsEnabled(), expected.count(name) != 0) << name;
        }
    }
}

// Choosing the rule stored is no edit; another is, and is stored.
TEST_F(AwardRulesWalkTest, ARuleIsWrittenOnlyWhenDifferent)
{
    Award* award = At<Award>(Database::Get()->GetAwardTable(), 1);
    ASSERT_NE(award, nullptr);
    award->SetAwardType(1);
    award->SetVoting(3);
    DatabaseRecordPanel* panel = PanelOf(T::kAward, S::kAwardRules);
    ASSERT_NE(panel, nullptr);
    panel->SetRecord(award);
    struct Case
    {
        const char* control;
        int8_t (Award::*get)() const;
        int8_t other;
    };
    const Case cases[] = {
        { "RunBy", &Award::GetRunBy, 2 },
        { "Based", &Award::GetBased, 5 },
        { "StatsScope", &Award::GetStatsScope, 1 },
        { "AllowPreviousWinner", &Award::GetAllowPreviousWinner, 1 },
        { "VotingFormat", &Award::GetVotingFormat, 2 },
        { "SideRule", &Award::GetSideRule, 1 },
    };
    award->SetRecipientType(1);
    panel->SetRecord(award);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        const int8_t stored = (award->*c.get)();
        Database::Get()->SetModified(false);
        ASSERT_TRUE(EnterValue(FindNamed(panel, c.control), WalkValue(stored)));
        EXPECT_FALSE(Database::Get()->IsModified()) << "the rule stored, chosen again, is an edit";
        const int8_t other = stored == c.other ? 0 : c.other;
        ASSERT_TRUE(EnterValue(FindNamed(panel, c.control), WalkValue(other)));
        EXPECT_EQ((award->*c.get)(), other);
        EXPECT_TRUE(Database::Get()->IsModified());
    }
}

namespace {

// An award of type "Club" given on a specified date to a player, voted,
// its rules holding values distinct from each other.
void GiveEveryRule(Award& award, int8_t recipient)
{
    award.SetAwardType(1);
    award.SetDateRule(6);
    award.SetRecipientType(recipient);
    award.SetVoting(3);
    award.SetAwardDate(ShortDate(45, 2004));
    award.SetVotingFormat(1);
    award.SetRunBy(2);
    award.SetSideRule(3);
    award.SetAllowPreviousWinner(0);
    award.SetStatsScope(6);
    award.SetBased(7);
    award.SetPosition(12);
    award.SetMinimumAge(18);
    award.SetMaximumAge(33);
    award.SetMinimumPercentageOfGamesPlayed(40);
    award.SetFormation(24);
    Database::Get()->SetModified(false);
}

} // namespace

// The rules the four deciding ones enable, each against its own field; the
// values entered in one walk are none of its other fields', hence the
// rules are walked in three groups.
TEST_F(AwardRulesWalkTest, EveryEnabledRule)
{
    Award* award = At<Award>(Database::Get()->GetAwardTable(), 1);
    ASSERT_NE(award, nullptr);
    DatabaseRecordPanel* panel = PanelOf(T::kAward, S::kAwardRules);
    ASSERT_NE(panel, nullptr);
    using A = Award;
    GiveEveryRule(*award, 1);
    WalkControls(RecordTarget(panel, award),
        std::vector<WalkRow<A>> {
            { "AwardDate", "award date", &A::GetAwardDate, Day(99, 2005) },
            { "VotingFormat", "voting format", &A::GetVotingFormat, 0 },
            { "SideRule", "side rule", &A::GetSideRule, 4 },
            { "StatsScope", "statistics scope", &A::GetStatsScope, 5 },
            { "Position", "position", &A::GetPosition, 30 },
            { "MinimumAge", "minimum age", &A::GetMinimumAge, 19 },
            { "MaximumAge", "maximum age", &A::GetMaximumAge, 34 },
            { "MinimumPercentageOfGamesPlayed", "minimum percentage of games", &A::GetMinimumPercentageOfGamesPlayed,
                41 },
            { "CanVoteForOwnPlayer", "can vote for own player", &A::GetCanVoteForOwnPlayer,
                !award->GetCanVoteForOwnPlayer() },
        });
    WalkControls(RecordTarget(panel, award),
        std::vector<WalkRow<A>> {
            { "RunBy", "run by", &A::GetRunBy, 3 },
            { "AllowPreviousWinner", "previous winner", &A::GetAllowPreviousWinner, 1 },
            { "Based", "based", &A::GetBased, 8 },
        });
    GiveEveryRule(*award, 7);
    WalkControls(RecordTarget(panel, award),
        std::vector<WalkRow<A>> {
            { "Formation", "formation", &A::GetFormation, 21 },
            { "UseSubsForTeamAward", "substitutes count", &A::GetUseSubsForTeamAward,
                !award->GetUseSubsForTeamAward() },
        });
}
