/*
 * Tests the filter dialogs and their cache apart from the search section. A dialog holds its own
 * copy of a filter, shows the rules in controls found by the rules' labels, and writes the
 * controls back into that copy; the caller's filter stays as it was. The cache creates a dialog on
 * first use of a kind, refills it on later uses and hands an edited filter back when the user
 * presses OK. The tests cover the layouts, the round trip through the controls, reset, incomplete
 * or missing resources, and the life of cached dialogs.
 */
#include "core/BaseDatabaseTable.h"
#include "database/Database.h"
#include "editor/FilterTestSupport.h"
#include "editor/controls/RecordPicker.h"
#include "editor/filterdialogs/AwardFilterDialog.h"
#include "editor/filterdialogs/CityFilterDialog.h"
#include "editor/filterdialogs/ClubFilterDialog.h"
#include "editor/filterdialogs/CompetitionFilterDialog.h"
#include "editor/filterdialogs/FilterDialogCache.h"
#include "editor/filterdialogs/InjuryFilterDialog.h"
#include "editor/filterdialogs/LanguageFilterDialog.h"
#include "editor/filterdialogs/MediaSourceFilterDialog.h"
#include "editor/filterdialogs/NationFilterDialog.h"
#include "editor/filterdialogs/PersonFilterDialog.h"
#include "editor/filterdialogs/StadiumFilterDialog.h"
#include "filters/BooleanFilterRule.h"
#include "filters/DefaultFilter.h"
#include "filters/ListFilterRule.h"
#include "filters/MinMaxFilterRule.h"
#include "filters/PersonFilter.h"
#include "filters/PersonTypeRule.h"
#include "gui/ExpectDialog.h"
#include "gui/GuiTestHelpers.h"
#include "gui/LoadedControlFixture.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <map>
#include <set>
#include <utility>
#include <memory>
#include <typeindex>

namespace {

// The dialog class that serves each filter kind.
const std::map<int32_t, std::type_index> kDialogClasses = {
    {3, typeid(PersonFilterDialog)},
    {4, typeid(ClubFilterDialog)},
    {6, typeid(NationFilterDialog)},
    {9, typeid(CityFilterDialog)},
    {10, typeid(CompetitionFilterDialog)},
    {11, typeid(StadiumFilterDialog)},
    {13, typeid(InjuryFilterDialog)},
    {14, typeid(MediaSourceFilterDialog)},
    {15, typeid(LanguageFilterDialog)},
    {16, typeid(AwardFilterDialog)},
};

// The rule labelled label in filter.
template <class Rule> Rule* RuleNamed(Filter& filter, const wxString& label)
{
    // The first rule with the label decides: the result is null when no rule has it, and also when
    // that rule is of another class than Rule. Callers use the result unchecked, so they must name
    // the right class.
    for (unsigned int i = 0; i < filter.GetRuleCount(); ++i) {
        wxString found;
        if (filter.GetRule(i) != nullptr && filter.GetRule(i)->GetLabel(found) && found == label)
            return dynamic_cast<Rule*>(filter.GetRule(i));
    }
    return nullptr;
}

class FilterDialogTest : public LoadedControlFixture<40, 29>
{
protected:
    void TearDown() override
    {
        // The cache outlives a test, and several tests count its dialogs from zero, so it is
        // emptied before the fixture takes down the rest.
        FilterDialogCache::Get().DestroyAll();
        LoadedControlFixture::TearDown();
    }

    // The default filter of every table that has one of its own.
    static std::vector<Filter> KindFilters()
    {
        // Kind 0 marks a table with no filter of its own and is left out. Two tables can give the
        // same kind, so the result may be longer than the list of kinds.
        std::vector<Filter> filters;
        for (BaseDatabaseTable* table : Database::Get()->GetRecordTables()) {
            Filter filter = vex::DefaultFilterOf(*table);
            if (filter.GetKind() != 0)
                filters.push_back(filter);
        }
        return filters;
    }

    FilterDialogCache& Cache() { return FilterDialogCache::Get(); }
};

TEST_F(FilterDialogTest, EveryShownRuleOfEveryKindHasAControlOfItsKindInTheKindsDialog)
{
    const std::vector<Filter> filters = KindFilters();
    ASSERT_GE(filters.size(), kDialogClasses.size()) << "the team table's club filter as well";
    for (const Filter& filter : filters) {
        SCOPED_TRACE(filter.GetKind());
        // CreateDialog leaves the new dialog to its caller, unlike GetDialog, whose dialogs belong
        // to the cache. The unique pointer deletes it before the next kind is tried.
        std::unique_ptr<FilterDialog> dialog(Cache().CreateDialog(filter));
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(kDialogClasses.count(filter.GetKind()), 1u);
        EXPECT_EQ(std::type_index(typeid(*dialog)), kDialogClasses.at(filter.GetKind()));
        EXPECT_EQ(dialog->GetKind(), filter.GetKind());
        int shown = 0;
        for (unsigned int i = 0; i < filter.GetRuleCount(); ++i) {
            const FilterRule* rule = filter.GetRule(i);
            wxString label;
            // Hidden rules and rules without a label have no control to look for.
            if (rule == nullptr || rule->IsHidden() || !rule->GetLabel(label))
                continue;
            ++shown;
            SCOPED_TRACE(label.ToStdString());
            switch (rule->GetKind()) {
            case FilterRule::kMinMaxKind:
                // A range needs two controls, named after the label: the rule Age has AgeMin and
                // AgeMax. The other kinds use the label itself as the control's name.
                EXPECT_NE(Named<wxSpinCtrl>(*dialog, label + "Min"), nullptr);
                EXPECT_NE(Named<wxSpinCtrl>(*dialog, label + "Max"), nullptr);
                break;
            case FilterRule::kStringKind: EXPECT_NE(Named<wxTextCtrl>(*dialog, label), nullptr); break;
            case FilterRule::kRecordKind: EXPECT_NE(Named<RecordPicker>(*dialog, label), nullptr); break;
            case FilterRule::kBooleanKind: EXPECT_NE(Named<wxCheckBox>(*dialog, label), nullptr); break;
            case FilterRule::kListKind: EXPECT_NE(Named<wxComboBox>(*dialog, label), nullptr); break;
            // A rule kind added later fails here until a control is chosen for it.
            default: ADD_FAILURE() << "a shown rule of kind " << rule->GetKind();
            }
        }
        // Without this, a filter whose rules were all hidden would pass with nothing checked.
        EXPECT_GT(shown, 0);
        EXPECT_NE(dialog->FindWindow(XRCID("Reset")), nullptr);
        EXPECT_NE(dialog->FindWindow(wxID_OK), nullptr);
        EXPECT_NE(dialog->FindWindow(wxID_CANCEL), nullptr);
        dialog->Show();
        TakeScreenshotIfAsked(wxString::Format("filter-dialog-%d", filter.GetKind()));
        dialog->Hide();
    }
}

// The ranges of a column of a dialog line up: every row as wide as the
// widest (a spin control is only as wide as its range's longest number), the
// two spin controls of a row alike.
TEST_F(FilterDialogTest, TheRangeRowsOfAColumnAreOneWidth)
{
    for (const Filter& filter : KindFilters()) {
        SCOPED_TRACE(filter.GetKind());
        std::unique_ptr<FilterDialog> dialog(Cache().CreateDialog(filter));
        ASSERT_NE(dialog, nullptr);
        // The dialog is shown first because the rows are compared by their positions on the
        // screen.
        dialog->Show();
        // The right edge of each row, by where its column starts.
        std::map<std::pair<wxWindow*, int>, std::set<int>> rowEnds;
        for (unsigned int i = 0; i < filter.GetRuleCount(); ++i) {
            const FilterRule* rule = filter.GetRule(i);
            wxString label;
            if (rule == nullptr || rule->IsHidden() || !rule->GetLabel(label)
                || rule->GetKind() != FilterRule::kMinMaxKind)
                continue;
            const wxSpinCtrl* low = Named<wxSpinCtrl>(*dialog, label + "Min");
            const wxSpinCtrl* high = Named<wxSpinCtrl>(*dialog, label + "Max");
            ASSERT_NE(low, nullptr);
            ASSERT_NE(high, nullptr);
            EXPECT_EQ(low->GetSize().x, high->GetSize().x) << label;
            const wxRect start = low->GetScreenRect();
            // The key pairs the parent window with the left edge, so columns on different pages
            // stay apart even if they start at the same place. Rows ending at 200 and 200 leave
            // one value in the set; rows ending at 200 and 210 leave two, and the check below
            // fails.
            rowEnds[{ low->GetParent(), start.x }].insert(high->GetScreenRect().GetRight());
        }
        for (const auto& column : rowEnds)
            EXPECT_EQ(column.second.size(), 1u) << "a column starting at " << column.first.second;
        dialog->Hide();
    }
}

TEST_F(FilterDialogTest, EveryKindFillsReadsBackAndResetsItsShownRulesOnly)
{
    // The loop takes each filter by value because it changes the rules and adds one.
    for (Filter filter : KindFilters()) {
        SCOPED_TRACE(filter.GetKind());
        ChangeEveryShownRule(filter);
        // A restriction fixed by code, labelled like a shown rule of people.
        filter.AddRule(new PersonTypeRule(4, true));
        // The added rule is the last one, which is why back() picks out its state further down.
        const std::vector<std::string> given = RuleStates(filter);

        FilterDialog* dialog = Cache().GetDialog(filter);
        ASSERT_NE(dialog, nullptr);
        // Filling the controls and reading them back must give the same states. A rule whose
        // control is missing would pass too, but the first test has already looked for the
        // controls.
        dialog->ReadControls();
        EXPECT_EQ(RuleStates(*dialog->GetFilter()), given) << "each rule came back as it was shown";

        PressButton(*dialog, "Reset");
        EXPECT_TRUE(NoShownRuleActive(*dialog->GetFilter()));
        EXPECT_EQ(RuleStates(*dialog->GetFilter()).back(), given.back()) << "the hidden rule is not reset";
        // The rules are checked again after Validate for the sake of the controls: if Reset had
        // cleared the rules but left the old values on screen, reading them would make the rules
        // active again.
        EXPECT_TRUE(dialog->Validate());
        EXPECT_TRUE(NoShownRuleActive(*dialog->GetFilter())) << "the controls show the initial state";
        EXPECT_EQ(RuleStates(filter), given) << "only the dialog's copy changes";
    }
}

TEST_F(FilterDialogTest, RulesWithoutTheirControlsAreLeftAloneAndAChoiceOutsideTheListKeepsTheSelection)
{
    // The layout leaves gaps on purpose: Ability has a minimum but no maximum control, and Female
    // is a text box where a check box belongs.
    ASSERT_TRUE(LoadResourceText(wxS(R"(<?xml version="1.0"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxDialog" name="PartialFilterDialog">
    <object class="wxBoxSizer"><orient>wxVERTICAL</orient>
      <object class="sizeritem"><object class="wxSpinCtrl" name="AbilityMin"/></object>
      <object class="sizeritem"><object class="wxComboBox" name="PersonType"><style>wxCB_READONLY</style></object></object>
      <object class="sizeritem"><object class="wxTextCtrl" name="Female"/></object>
      <object class="sizeritem"><object class="wxButton" name="Reset"><label>Reset</label></object></object>
    </object>
  </object>
</resource>)")));
    PersonFilter filter;
    RuleNamed<MinMaxFilterRule>(filter, "Ability")->SetMin(5);
    RuleNamed<MinMaxFilterRule>(filter, "Ability")->SetMax(50);
    RuleNamed<ListFilterRule>(filter, "PersonType")->SetValue(2);
    RuleNamed<BooleanFilterRule>(filter, "Female")->SetValue(1);
    // Built directly rather than by the cache, so that the test can name its own resource while
    // passing the kind of people.
    FilterDialog dialog(nullptr, filter, wxS("PartialFilterDialog"), 3);
    ASSERT_TRUE(dialog.IsLoaded());

    wxSpinCtrl* minimum = Named<wxSpinCtrl>(dialog, "AbilityMin");
    wxComboBox* type = Named<wxComboBox>(dialog, "PersonType");
    ASSERT_NE(minimum, nullptr);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(minimum->GetValue(), 5);
    // The resource gives the spin control no range, and the toolkit's default is 0 to 100, so
    // these limits must come from the rule.
    EXPECT_EQ(minimum->GetMin(), -32768) << "the range of the ability's 16-bit field";
    EXPECT_EQ(minimum->GetMax(), 32767);
    const unsigned int choices = type->GetCount();
    EXPECT_EQ(choices, 5u);
    EXPECT_EQ(type->GetStringSelection(), wxS("Player"));

    // Only the minimum is changed on screen. Reading back must turn 5 into 7 and leave 50 and the
    // Female value of 1 alone, as neither has a usable control.
    minimum->SetValue(7);
    dialog.ReadControls();
    Filter& edited = *dialog.GetFilter();
    EXPECT_EQ(RuleNamed<MinMaxFilterRule>(edited, "Ability")->GetMin(), 7);
    EXPECT_EQ(RuleNamed<MinMaxFilterRule>(edited, "Ability")->GetMax(), 50) << "no Max spin, no change";
    EXPECT_EQ(RuleNamed<BooleanFilterRule>(edited, "Female")->GetValue(), 1) << "a control of another class";

    RuleNamed<ListFilterRule>(filter, "PersonType")->SetValue(99);
    // The dialog works on a copy, so the 99 reaches it through this call and not through the
    // change to filter.
    dialog.SetFilter(filter);
    EXPECT_EQ(type->GetStringSelection(), wxS("Player")) << "no choice holds 99";
    EXPECT_EQ(type->GetCount(), choices) << "the choices are added once";
    dialog.ReadControls();
    // The copy held 99 until the read, which replaced it with the 2 of the choice still selected,
    // Player.
    EXPECT_EQ(RuleNamed<ListFilterRule>(*dialog.GetFilter(), "PersonType")->GetValue(), 2);

    PressButton(dialog, "Reset");
    // Reset works on the rules and not on the controls, so Female and the maximum of Ability are
    // cleared as well.
    EXPECT_TRUE(NoShownRuleActive(*dialog.GetFilter())) << "every shown rule is reset, with a control or not";
}

// Follows the cache from its first dialog to empty. Dialogs are kept in the order they were
// created, which the checks by index rely on.
TEST_F(FilterDialogTest, TheCacheKeepsOneDialogPerKindRefilledOnEveryUse)
{
    PersonFilter first;
    RuleNamed<MinMaxFilterRule>(first, "Age")->SetMin(20);
    PersonFilter second;
    RuleNamed<MinMaxFilterRule>(second, "Age")->SetMin(30);

    FilterDialog* people = Cache().GetDialog(first);
    ASSERT_NE(people, nullptr);
    EXPECT_EQ(Cache().GetDialog(second), people);
    // The same dialog now shows the minimum of the second filter, 30, and nothing of the first
    // one's 20.
    EXPECT_EQ(Named<wxSpinCtrl>(*people, "AgeMin")->GetValue(), 30);
    EXPECT_EQ(Cache().GetCount(), 1u);

    // Kinds without a dialog of their own share the plain layout, one
    // dialog per kind.
    for (const int32_t kind : {12, 0}) {
        // The filter passed in is gone at the end of this statement, so the dialog cannot rely on
        // the caller's object.
        FilterDialog* plain = Cache().GetDialog(Filter(kind));
        ASSERT_NE(plain, nullptr) << kind;
        EXPECT_EQ(std::type_index(typeid(*plain)), std::type_index(typeid(FilterDialog))) << kind;
        EXPECT_EQ(plain->GetKind(), kind);
        EXPECT_EQ(Cache().FindDialog(Filter(kind)), plain);
        plain->Show();
        TakeScreenshotIfAsked(wxString::Format("filter-dialog-plain-%d", kind));
        plain->Hide();
    }
    // One dialog for people and one each for kinds 12 and 0 make three, at indexes 0 to 2; index 3
    // gives null.
    EXPECT_EQ(Cache().GetCount(), 3u);
    EXPECT_EQ(Cache().GetAt(0), people);
    EXPECT_EQ(Cache().GetAt(3), nullptr);
    // FindDialog looks without creating: kind 6 has a dialog class but has not been asked for yet.
    EXPECT_EQ(Cache().FindDialog(Filter(6)), nullptr);

    // A dialog destroyed with the other top-level windows drops out.
    Cache().GetAt(1)->Destroy();
    // The toolkit deletes a destroyed top-level window later, during event processing, so the
    // count is read after the events have run.
    FlushEvents();
    EXPECT_EQ(Cache().GetCount(), 2u);
    Cache().DestroyAll();
    EXPECT_EQ(Cache().GetCount(), 0u);
    EXPECT_EQ(Cache().GetAt(0), nullptr);
}

TEST_F(FilterDialogTest, OkHandsBackTheEditedCopyAndResetThenCancelLeavesTheCallersFilter)
{
    PersonFilter filter;
    RuleNamed<MinMaxFilterRule>(filter, "Age")->SetMin(20);
    const std::vector<std::string> given = RuleStates(filter);
    Filter edited;

    // Starts as true so that the false expected after Cancel must come from EditFilter.
    bool confirmed = true;
    wxTEST_DIALOG(confirmed = Cache().EditFilter(nullptr, filter, edited), ExpectDialog<FilterDialog>([](FilterDialog& dialog) {
        PressButton(dialog, "Reset");
        return wxID_CANCEL;
    }));
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(RuleStates(filter), given);

    wxTEST_DIALOG(confirmed = Cache().EditFilter(nullptr, filter, edited), ExpectDialog<FilterDialog>([](FilterDialog& dialog) {
        wxSpinCtrl* age = Named<wxSpinCtrl>(dialog, "AgeMin");
        EXPECT_EQ(age->GetValue(), 20) << "the caller's filter again, not the reset one";
        age->SetValue(25);
        return PressOk(dialog);
    }));
    // The edited filter receives the new minimum of 25 together with the kind, which the
    // default-made object did not have, while the caller's filter still holds 20.
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(RuleNamed<MinMaxFilterRule>(edited, "Age")->GetMin(), 25);
    EXPECT_EQ(edited.GetKind(), 3);
    EXPECT_EQ(RuleStates(filter), given);
}

TEST_F(FilterDialogTest, ADialogOnScreenIsNeitherRefilledNorShownAgain)
{
    PersonFilter filter;
    RuleNamed<MinMaxFilterRule>(filter, "Age")->SetMin(20);
    FilterDialog* dialog = Cache().GetDialog(filter);
    ASSERT_NE(dialog, nullptr);
    dialog->Show();
    PersonFilter other;
    Filter edited;
    // No dialog hook is set up here, so a dialog shown modally would leave the test waiting. False
    // has to come back at once, as it does after Cancel.
    EXPECT_FALSE(Cache().EditFilter(nullptr, other, edited));
    // The other filter has no minimum of 20, so finding 20 here shows that the dialog was not
    // refilled.
    EXPECT_EQ(Named<wxSpinCtrl>(*dialog, "AgeMin")->GetValue(), 20);
    dialog->Hide();
}

TEST_F(FilterDialogTest, AKindWhoseResourceIsMissingHasNoDialog)
{
    // Set installs an empty resource object, in which no layout can be found, and returns the one
    // that was active so that it can be put back.
    wxXmlResource* previous = wxXmlResource::Set(new wxXmlResource(wxXRC_USE_LOCALE));
    m_expectedLogErrors = 2; // the toolkit reports each attempt
    Filter edited;
    EXPECT_EQ(Cache().GetDialog(PersonFilter()), nullptr);
    EXPECT_FALSE(Cache().EditFilter(nullptr, PersonFilter(), edited));
    // A dialog that could not be loaded must not stay in the cache, where a later use would be
    // given it.
    EXPECT_EQ(Cache().GetCount(), 0u);
    // Putting the old object back returns the empty one, and that is the one deleted.
    delete wxXmlResource::Set(previous);
    wxLog::FlushActive();
}

} // namespace
