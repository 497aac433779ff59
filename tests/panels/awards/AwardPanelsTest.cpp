/*
 * Drives the award details and award rules panels as a user would, then checks the award, the
 * shown values, the enabled controls and the Database's modified flag. A test places a panel,
 * hands it an award with SetRecord, finds controls by name and sends the events a user's action
 * would send. Enabled rule controls are gathered as a set of names and compared whole, so one
 * wrongly on fails as surely as one wrongly off. The modified flag is shared by the whole
 * Database, so it is cleared after a showing and before the act under test. An award built inside
 * a test must outlive the panel's hold on it, hence the release or destruction before it leaves
 * scope.
 */
#include "panels/PanelTestSupport.h"

#include "core/ShortDate.h"
#include "database/Database.h"
#include "editor/base/EditorEvents.h"
#include "editor/base/TemplateClientData.h"
#include "editor/kits/ColourClientData.h"
#include "editor/kits/ColourConversion.h"
#include "editor/kits/ColourEditPanel.h"
#include "gui/GuiTestHelpers.h"
#include "panels/awards/AwardDetailsPanel.h"
#include "panels/awards/AwardRulesPanel.h"
#include "world/AwardTable.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace {

class AwardPanelsTest : public RecordPanelFixture
{
protected:
    // Skips awards without an entry in the current language, because the names test needs a first
    // award whose Name is not empty. Returns null when none qualifies, so callers assert on it
    // before use.
    static Award* FirstAward()
    {
        for (DatabaseRecord* record : RecordsOf(Database::Get()->GetAwardTable()))
            if (auto* award = dynamic_cast<Award*>(record); award != nullptr && award->GetCurrentLanguageEntry())
                return award;
        return nullptr;
    }
    // Null means either that the panel has no such control or that the control is not a T. With
    // the default T only the first can happen.
    template <class T = wxWindow> static T* Named(wxWindow* panel, const char* name)
    {
        return dynamic_cast<T*>(panel->FindWindow(wxXmlResource::GetXRCID(name)));
    }
    // Chooses the item holding code, as the user would.
    template <class T> static void Choose(wxWindow* panel, const char* name, T code)
    {
        // T must be the type the list stores its codes as: Position is chosen with uint16_t,
        // Formation with uint8_t and the other lists with int8_t.
        auto* box = Named<wxComboBox>(panel, name);
        ASSERT_NE(box, nullptr) << name;
        for (unsigned i = 0; i < box->GetCount(); ++i) {
            const T* value = TemplateClientData<T>::Find(box->GetClientObject(i));
            if (value != nullptr && *value == code) {
                // Setting the selection from code sends no event in wxWidgets, so the command is
                // sent by hand; without it the panel would never hear of the choice.
                box->SetSelection(static_cast<int>(i));
                SendCommand(box, wxEVT_COMBOBOX, static_cast<int>(i));
                return;
            }
        }
        // A fatal failure returns from this helper only. The calling test carries on, and its own
        // checks then run against an unchanged award.
        FAIL() << name << " offers no " << static_cast<int>(code);
    }
    // The rule controls that are enabled.
    static std::set<std::string> EnabledRules(wxWindow* panel)
    {
        std::set<std::string> enabled;
        // A rule control missing from this list is never reported as enabled, so a new one must be
        // added here as well as to the expected sets. IsThisEnabled asks for the control's own
        // state, whatever its parents' state is. Each name must exist in the panel, as the lookup
        // is used without a check.
        for (const char* name : { "AwardType", "DateRule", "RecipientType", "Voting", "Position", "SideRule",
                 "Formation", "VotingFormat", "RunBy", "Based", "StatsScope", "AllowPreviousWinner", "AwardDate",
                 "MinimumAge", "MaximumAge", "MinimumPercentageOfGamesPlayed", "UseSubsForTeamAward",
                 "CanVoteForOwnPlayer" })
            if (Named(panel, name)->IsThisEnabled())
                enabled.insert(name);
        return enabled;
    }
};

// What every award with a type has.
const std::set<std::string> kGeneral = { "AwardType", "DateRule", "RecipientType", "Voting", "RunBy", "Based",
    "StatsScope", "AllowPreviousWinner", "MinimumPercentageOfGamesPlayed" };

// The set is taken by value, so kGeneral itself stays as it is. With(kGeneral, { "MinimumAge",
// "MaximumAge" }) gives its nine names and two more, eleven in all.
std::set<std::string> With(std::set<std::string> names, std::initializer_list<const char*> more)
{
    names.insert(more.begin(), more.end());
    return names;
}

} // namespace

// A colour chosen comes back as the file holds it (five bits a channel),
// and only that colour of the award changes; an event without a colour
// changes nothing.
TEST_F(AwardPanelsTest, AColourIsStoredInTheFilesFormAndShownAsStored)
{
    Database* db = Database::Get();
    Award* award = FirstAward();
    ASSERT_NE(award, nullptr);
    auto* panel = Place(new AwardDetailsPanel(m_panel));
    panel->SetRecord(award);
    // The other two colours are read before the edit, to show afterwards that storing the
    // foreground left them alone.
    const uint16_t background = award->GetColours().GetBackground().GetValue();
    const uint16_t trim = award->GetColours().GetTrim().GetValue();

    db->SetModified(false);
    auto* swatch = Named<ColourEditPanel>(panel, "ForegroundColour");
    ASSERT_NE(swatch, nullptr);
    SendControlEvent(swatch, ColourChanged);
    EXPECT_FALSE(db->IsModified());

    ColourClientData chosen;
    chosen.SetColour(wxColour(13, 200, 255));
    swatch->SetColour(chosen.GetColour());
    SendControlEvent(swatch, ColourChanged, 0, &chosen);
    EXPECT_TRUE(db->IsModified());
    // Five bits a channel drop the lowest three: 13 becomes 8, 200 is already a multiple of 8 and
    // stays, and 255 becomes 248.
    EXPECT_EQ(award->GetColours().GetForeground().GetValue(), vex::ToColour(wxColour(8, 200, 248)).GetValue());
    EXPECT_EQ(award->GetColours().GetBackground().GetValue(), background);
    EXPECT_EQ(award->GetColours().GetTrim().GetValue(), trim);

    // Showing the award again loads the swatch from the stored value, so the reduced colour must
    // appear in place of the 13, 200, 255 set by hand above.
    panel->SetRecord(award);
    EXPECT_EQ(swatch->GetColour(), wxColour(8, 200, 248));
    panel->Destroy();
}

// An award without names in the current language shows empty names,
// not the previous award's, and every other field; the Edit buttons follow
// whether the Database holds every language on every showing.
TEST_F(AwardPanelsTest, AnAwardWithoutNamesShowsNoneAndTheEditButtonsFollowTheLanguages)
{
    Award* award = FirstAward();
    ASSERT_NE(award, nullptr);
    Award nameless;
    nameless.SetReputation(4321);
    auto* panel = Place(new AwardDetailsPanel(m_panel));
    // The award with names goes first so that the name fields hold text; only then do the empty
    // fields below prove that the panel clears them.
    panel->SetRecord(award);
    EXPECT_FALSE(Named<wxTextCtrl>(panel, "Name")->GetValue().empty());
    panel->SetRecord(&nameless);
    EXPECT_EQ(Named<wxTextCtrl>(panel, "Name")->GetValue(), wxString());
    EXPECT_EQ(Named<wxTextCtrl>(panel, "ShortName")->GetValue(), wxString());
    EXPECT_EQ(ShownValue(Named(panel, "Reputation")), "4321");
    EXPECT_TRUE(Named(panel, "Reputation")->IsThisEnabled());

    // The buttons are checked after a new showing, so the award is set again after each switch of
    // the flag. The flag belongs to the shared Database and is left true.
    Database::Get()->SetLoadAllLanguages(false);
    panel->SetRecord(award);
    EXPECT_FALSE(Named(panel, "EditName")->IsThisEnabled());
    Database::Get()->SetLoadAllLanguages(true);
    panel->SetRecord(award);
    EXPECT_TRUE(Named(panel, "EditName")->IsThisEnabled());
    panel->Destroy();
}

// The rules that apply to an award are enabled, the others not: the type
// must be set, and the date rule, the recipient and the voting decide the
// rest.
TEST_F(AwardPanelsTest, EachRuleIsEnabledExactlyWhileItApplies)
{
    // The four codes given to an award and the whole set of controls they should enable. The codes
    // are signed because -1 is among them.
    struct Case
    {
        int8_t type, dateRule, recipient, voting;
        std::set<std::string> enabled;
    };
    // The first and third rows differ only in the type: with type 0 nothing but AwardType is
    // enabled, whatever the other codes say. In the third, date rule 6 brings AwardDate, recipient
    // 1 the ages, Position and SideRule, and voting 2 VotingFormat and CanVoteForOwnPlayer. Voting
    // 0 and 1 leave those last two off, while -1 in the last row turns them on.
    const Case cases[] = {
        { 0, 6, 1, 2, { "AwardType" } },
        { -1, 6, 7, 8, { "AwardType" } },
        { 1, 6, 1, 2, With(kGeneral, { "AwardDate", "MinimumAge", "MaximumAge", "Position", "SideRule",
                                         "VotingFormat", "CanVoteForOwnPlayer" }) },
        { 4, 3, 6, 1, With(kGeneral, { "MinimumAge", "MaximumAge", "Position", "SideRule" }) },
        { 5, 5, 7, 0, With(kGeneral, { "MinimumAge", "MaximumAge", "Formation", "UseSubsForTeamAward" }) },
        { 1, 0, 2, 1, With(kGeneral, { "MinimumAge", "MaximumAge" }) },
        { 1, 0, 8, 1, kGeneral },
        { 1, 0, 0, -1, With(kGeneral, { "VotingFormat", "CanVoteForOwnPlayer" }) },
    };
    auto* panel = Place(new AwardRulesPanel(m_panel));
    for (const Case& c : cases) {
        // An int8_t would be streamed as a character, so the codes are widened to print as
        // numbers.
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << ", date rule " << int(c.dateRule)
                                        << ", recipient " << int(c.recipient) << ", voting " << int(c.voting));
        Award award;
        award.SetAwardType(c.type);
        award.SetDateRule(c.dateRule);
        award.SetRecipientType(c.recipient);
        award.SetVoting(c.voting);
        panel->SetRecord(&award);
        EXPECT_EQ(EnabledRules(panel), c.enabled);
        // The award lives for one turn of the loop and the panel for all of them, so the panel
        // must let go of it here.
        panel->ReleaseRecord(&award);
    }
    panel->Destroy();
}

// Choosing a type, date rule, recipient or voting stores it, clears what
// stops applying and shows at once what applies now.
TEST_F(AwardPanelsTest, ChoosingARuleClearsAndDisablesWhatStopsApplying)
{
    // One choice, the control and the code picked in it, with a check of what the award then holds
    // and the controls then enabled.
    struct Case
    {
        const char* name;
        const char* control;
        int8_t code;
        std::function<bool(const Award&)> stored;
        std::set<std::string> enabled;
    };
    const Case cases[] = {
        { "a type set enables the general rules", "AwardType", 1,
            [](const Award& a) { return a.GetAwardType() == 1 && a.GetPosition() == 12; },
            With(kGeneral, { "AwardDate", "MinimumAge", "MaximumAge", "Position", "SideRule", "VotingFormat",
                               "CanVoteForOwnPlayer" }) },
        { "Non Player keeps the ages but no position or side", "RecipientType", 2,
            [](const Award& a) {
                // Recipient 2 takes position 12 and side 2 back to 0 but leaves the ages at 17 and
                // 30, so both the clearing and the keeping are checked.
                return a.GetPosition() == 0 && a.GetSideRule() == 0 && a.GetMinimumAge() == 17
                    && a.GetMaximumAge() == 30;
            },
            With(kGeneral, { "AwardDate", "MinimumAge", "MaximumAge", "VotingFormat", "CanVoteForOwnPlayer" }) },
        { "a squad keeps its ages, has a formation and no position", "RecipientType", 7,
            [](const Award& a) { return a.GetMinimumAge() == 17 && a.GetMaximumAge() == 30 && a.GetPosition() == 0; },
            With(kGeneral, { "AwardDate", "MinimumAge", "MaximumAge", "Formation", "UseSubsForTeamAward",
                               "VotingFormat", "CanVoteForOwnPlayer" }) },
        { "Club or Nation has no ages", "RecipientType", 8,
            [](const Award& a) { return a.GetMinimumAge() == 0 && a.GetMaximumAge() == 0 && !a.GetUseSubsForTeamAward(); },
            With(kGeneral, { "AwardDate", "VotingFormat", "CanVoteForOwnPlayer" }) },
        { "No Voting clears the vote for one's own player and the format", "Voting", 1,
            [](const Award& a) { return !a.GetCanVoteForOwnPlayer() && a.GetVotingFormat() == 0 && a.GetUseSubsForTeamAward(); },
            With(kGeneral, { "AwardDate", "MinimumAge", "MaximumAge", "Position", "SideRule" }) },
        { "a rule but a specified date clears the date", "DateRule", 5,
            [](const Award& a) { return a.GetAwardDate() == ShortDate::GetNullDate(); },
            With(kGeneral, { "MinimumAge", "MaximumAge", "Position", "SideRule", "VotingFormat",
                               "CanVoteForOwnPlayer" }) },
    };
    Database* db = Database::Get();
    auto* panel = Place(new AwardRulesPanel(m_panel));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Award award;
        // The type case starts from 0, so that choosing 1 is a real change; the others start with
        // a type set, without which their lists would be disabled. The std::string makes the
        // comparison one of text rather than of pointers.
        award.SetAwardType(c.control == std::string("AwardType") ? 0 : 3);
        award.SetDateRule(6);
        award.SetAwardDate(ShortDate(40, 2007));
        award.SetRecipientType(1);
        award.SetPosition(12);
        award.SetSideRule(2);
        award.SetMinimumAge(17);
        award.SetMaximumAge(30);
        award.SetVoting(3);
        award.SetVotingFormat(2);
        award.SetCanVoteForOwnPlayer(true);
        // Set although recipient 1 does not enable this flag, so that the cases can tell who
        // clears it: recipient 8 must, while the change of voting must leave it.
        award.SetUseSubsForTeamAward(true);
        panel->SetRecord(&award);
        db->SetModified(false);
        Choose<int8_t>(panel, c.control, c.code);
        EXPECT_TRUE(db->IsModified());
        EXPECT_TRUE(c.stored(award));
        EXPECT_EQ(EnabledRules(panel), c.enabled);
        panel->ReleaseRecord(&award);
    }
    panel->Destroy();
}

// Choosing what an award already holds is no edit; a stored code the
// list does not offer selects none; each check box sets its own bit only.
TEST_F(AwardPanelsTest, ReselectingUnknownCodesAndTheRuleFlags)
{
    Database* db = Database::Get();
    auto* panel = Place(new AwardRulesPanel(m_panel));
    Award award;
    award.SetAwardType(1);
    award.SetRecipientType(7);
    award.SetVoting(2);
    panel->SetRecord(&award);
    db->SetModified(false);
    Choose<int8_t>(panel, "AwardType", 1);
    Choose<int8_t>(panel, "RecipientType", 7);
    // Position and Formation were never set, so 0 is what the new award holds. Position is not
    // even enabled for recipient 7, yet its event must still count as no edit.
    Choose<uint16_t>(panel, "Position", 0);
    Choose<uint8_t>(panel, "Formation", 0);
    EXPECT_FALSE(db->IsModified());

    Award unknown;
    unknown.SetAwardType(2);
    unknown.SetRecipientType(5);
    panel->SetRecord(&unknown);
    EXPECT_EQ(Named<wxComboBox>(panel, "AwardType")->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(Named<wxComboBox>(panel, "RecipientType")->GetSelection(), wxNOT_FOUND);
    EXPECT_FALSE(db->IsModified());

    panel->SetRecord(&award);
    // The flag is set behind the panel's back, after the showing, so its check box was not
    // refreshed. A handler that rebuilt the flags from the boxes would lose this bit; one that
    // changes only its own bit keeps it.
    award.SetUseSubsForTeamAward(true);
    SendCommand(Named(panel, "CanVoteForOwnPlayer"), wxEVT_CHECKBOX, 1);
    EXPECT_EQ(award.GetRuleFlags(), Award::kUseSubsForTeamAward | Award::kCanVoteForOwnPlayer);
    SendCommand(Named(panel, "UseSubsForTeamAward"), wxEVT_CHECKBOX, 0);
    EXPECT_EQ(award.GetRuleFlags(), Award::kCanVoteForOwnPlayer);
    panel->Destroy();
}

// The enabling table walked by the user: starting from an award without a
// type, the user sets a type, then goes through every date rule, recipient
// type and voting the lists offer, then takes the type away and sets it
// again. After each choice the award holds it and exactly the controls
// whose row of the table holds are enabled. Only an enabled list is chosen
// from, as a user can.
TEST_F(AwardPanelsTest, TheEnablingTableFollowsEveryChoiceOfTheUser)
{
    // A row's controls are enabled exactly while the award type is set
    // (neither "Not Set" nor "Ignore") and the date rule, recipient type
    // and voting are among the row's (an empty set: any).
    struct EnablingRow
    {
        std::vector<const char*> controls;
        std::set<int> dateRules, recipients, votings;
    };
    // With type 1, date rule 6, recipient 0 and voting 0, the first two rows hold, which with
    // AwardType makes ten controls. Voting -1 is in no row, although an earlier test enables the
    // voting controls for it, because the walk never chooses it.
    const EnablingRow table[] = {
        { { "DateRule", "RecipientType", "Voting", "RunBy", "Based", "StatsScope", "AllowPreviousWinner",
              "MinimumPercentageOfGamesPlayed" },
            {}, {}, {} },
        { { "AwardDate" }, { 6 }, {}, {} },
        { { "MinimumAge", "MaximumAge" }, {}, { 1, 2, 3, 4, 6, 7 }, {} },
        { { "Position", "SideRule" }, {}, { 1, 6 }, {} },
        { { "Formation", "UseSubsForTeamAward" }, {}, { 7 }, {} },
        { { "VotingFormat", "CanVoteForOwnPlayer" }, {}, {}, { 2, 3, 4, 5, 6, 7, 8 } },
    };
    // The test's own record of the choices, starting at the same zeros the award is given below.
    // Expectations come from it and not from the award, so a code the panel failed to store shows
    // up.
    struct Rules
    {
        int type = 0, dateRule = 0, recipient = 0, voting = 0;
    } rules;
    const auto expected = [&table](const Rules& r) {
        // AwardType is in no row because it stays enabled even without a type; otherwise the user
        // could never set one.
        std::set<std::string> enabled = { "AwardType" };
        const auto among = [](const std::set<int>& codes, int code) { return codes.empty() || codes.count(code); };
        for (const EnablingRow& row : table)
            if (r.type != 0 && r.type != -1 && among(row.dateRules, r.dateRule) && among(row.recipients, r.recipient)
                && among(row.votings, r.voting))
                enabled.insert(row.controls.begin(), row.controls.end());
        return enabled;
    };
    struct Choice
    {
        const char* list;
        int code;
    };
    // The type comes first because the other lists are disabled until it is set. Each later group
    // returns to 0 and then ends on a code that enables something: date rule 6, recipient 7,
    // voting 5. The groups after it run with that code in force.
    std::vector<Choice> choices = { { "AwardType", 1 } };
    for (int code : { 1, 2, 3, 4, 5, 6, 7, 8, 0, 6 })
        choices.push_back({ "DateRule", code });
    for (int code : { 1, 2, 3, 4, 6, 7, 8, 0, 1, 7 })
        choices.push_back({ "RecipientType", code });
    for (int code : { 1, 2, 3, 4, 5, 6, 7, 8, 0, 5 })
        choices.push_back({ "Voting", code });
    // While the type is -1 or 0 only AwardType may be chosen from, so these steps stay in that
    // list and end on 3, which enables the recipient list for the last step.
    for (int code : { -1, 0, 43, 0, 3 })
        choices.push_back({ "AwardType", code });
    // Going from 7 to 6 swaps Formation and UseSubsForTeamAward for Position and SideRule, while
    // the ages stay enabled.
    choices.push_back({ "RecipientType", 6 });

    Award* award = FirstAward();
    ASSERT_NE(award, nullptr);
    award->SetAwardType(0);
    award->SetDateRule(0);
    award->SetRecipientType(0);
    award->SetVoting(0);
    auto* panel = Place(new AwardRulesPanel(m_panel));
    panel->SetRecord(award);
    EXPECT_EQ(EnabledRules(panel), expected(rules));
    for (const Choice& choice : choices) {
        SCOPED_TRACE(testing::Message() << choice.list << " " << choice.code);
        // Fatal, since every later expectation builds on this choice having been possible.
        ASSERT_TRUE(Named(panel, choice.list)->IsThisEnabled());
        Choose<int8_t>(panel, choice.list, static_cast<int8_t>(choice.code));
        const std::string list = choice.list;
        // All four branches are int members, so the conditional yields the member itself and the
        // assignment below updates the record of choices.
        int& chosen = list == "AwardType" ? rules.type
            : list == "DateRule"          ? rules.dateRule
            : list == "RecipientType"     ? rules.recipient
                                          : rules.voting;
        chosen = choice.code;
        // All four codes are compared after each choice, so a choice that disturbed another code
        // is caught. Taking the type away must leave the other three as they were.
        EXPECT_EQ(award->GetAwardType(), rules.type);
        EXPECT_EQ(award->GetDateRule(), rules.dateRule);
        EXPECT_EQ(award->GetRecipientType(), rules.recipient);
        EXPECT_EQ(award->GetVoting(), rules.voting);
        EXPECT_EQ(EnabledRules(panel), expected(rules));
    }
}
