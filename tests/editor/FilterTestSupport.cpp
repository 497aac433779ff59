/*
 * Puts the rules of a Filter into a changed state and reads them back for the filter tests, and
 * clicks buttons in a window. The rules come through their base class, so chains of dynamic_cast
 * pick the calls that suit each kind. Changing rules and checking for active ones both skip what
 * IsShown rejects, while the state listing keeps an entry for hidden and null rules as well. The
 * gtest ASSERT macros here return only from the helper they stand in, so a calling test runs on
 * after a failure.
 */
#include "editor/FilterTestSupport.h"

#include "core/BaseDatabaseTable.h"
#include "filters/BooleanFilterRule.h"
#include "filters/DBRecordFilterRule.h"
#include "filters/Filter.h"
#include "filters/ListFilterRule.h"
#include "filters/MinMaxFilterRule.h"
#include "filters/StringFilterRule.h"
#include "gui/GuiTestHelpers.h"

#include <gtest/gtest.h>
#include <wx/xrc/xmlres.h>

#include <sstream>

namespace {

// A rule whose GetLabel answers false counts as not shown, even when it isn't hidden. The label
// text itself is dropped.
bool IsShown(const FilterRule* rule)
{
    wxString label;
    return rule != nullptr && !rule->IsHidden() && rule->GetLabel(label);
}

} // namespace

void ChangeEveryShownRule(Filter& filter)
{
    for (unsigned int i = 0; i < filter.GetRuleCount(); ++i) {
        FilterRule* rule = filter.GetRule(i);
        if (!IsShown(rule))
            continue;
        if (auto* range = dynamic_cast<MinMaxFilterRule*>(rule)) {
            // A range of 0 to 20 becomes 1 to 19. The ends must lie at least two apart, or the
            // minimum would pass the maximum.
            range->SetMin(range->GetLowest() + 1);
            range->SetMax(range->GetHighest() - 1);
        } else if (auto* text = dynamic_cast<StringFilterRule*>(rule)) {
            text->SetText(wxS("abc"));
        } else if (auto* record = dynamic_cast<DBRecordFilterRule*>(rule)) {
            BaseDatabaseTable* table = record->GetTable();
            ASSERT_NE(table, nullptr) << i;
            // An empty table has no last record, and the count minus one below would not be an
            // index.
            ASSERT_GT(table->GetCount(), 0u) << i;
            record->SetRecord(table->GetRecord(static_cast<int32_t>(table->GetCount() - 1)));
        } else if (auto* setting = dynamic_cast<BooleanFilterRule*>(rule)) {
            setting->SetValue(1);
        } else if (auto* list = dynamic_cast<ListFilterRule*>(rule)) {
            list->SetValue(list->GetValueAt(list->GetCount() - 1));
        }
        // A shown rule of a kind the chain above doesn't know is left as it was, so it fails here
        // unless it was active already.
        ASSERT_TRUE(rule->IsActive()) << "rule " << i << " could not be changed";
    }
}

std::vector<std::string> RuleStates(const Filter& filter)
{
    std::vector<std::string> states;
    for (unsigned int i = 0; i < filter.GetRuleCount(); ++i) {
        const FilterRule* rule = filter.GetRule(i);
        std::ostringstream state;
        wxString label;
        if (rule != nullptr && rule->GetLabel(label))
            state << label << ' ';
        if (rule != nullptr && rule->IsHidden())
            state << "hidden ";
        // A record is written as its address, so two states agree only when both rules point to
        // the same record object.
        if (auto* range = dynamic_cast<const MinMaxFilterRule*>(rule))
            state << range->GetMin() << ".." << range->GetMax();
        else if (auto* text = dynamic_cast<const StringFilterRule*>(rule))
            state << '"' << text->GetText() << '"';
        else if (auto* record = dynamic_cast<const DBRecordFilterRule*>(rule))
            state << static_cast<const void*>(record->GetRecord());
        else if (auto* setting = dynamic_cast<const BooleanFilterRule*>(rule))
            state << int(setting->GetValue());
        else if (auto* list = dynamic_cast<const ListFilterRule*>(rule))
            state << '=' << list->GetValue();
        // Even a null rule adds its empty string, which keeps positions in the vector equal to
        // rule indices.
        states.push_back(state.str());
    }
    return states;
}

bool NoShownRuleActive(const Filter& filter)
{
    for (unsigned int i = 0; i < filter.GetRuleCount(); ++i) {
        if (IsShown(filter.GetRule(i)) && filter.GetRule(i)->IsActive())
            return false;
    }
    return true;
}

void PressButton(wxWindow& window, const char* name)
{
    PressButton(window, wxXmlResource::GetXRCID(name));
}

void PressButton(wxWindow& window, int id)
{
    wxWindow* button = window.FindWindow(id);
    ASSERT_NE(button, nullptr) << "no button " << id;
    SendCommand(button, wxEVT_BUTTON);
}
