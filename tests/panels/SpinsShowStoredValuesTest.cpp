#include "panels/PanelTestSupport.h"
#include "panels/RecordWalk.h"

#include "core/BaseDatabaseTable.h"
#include "database/Database.h"
#include "editor/base/DatabaseRecordPanel.h"
#include "editor/base/EditorEvents.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/controls/SpinCtrlPanel.h"
#include "editor/search/BasePropertiedListCtrl.h"
#include "gui/GuiTestHelpers.h"

#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <climits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

class SpinsShowStoredValuesTest : public RecordPanelFixture
{
protected:
    // The panel of the pair, made once; the range each of its spins offers
    // is noted before anything is shown.
    DatabaseRecordPanel* PanelFor(int recordType, uint32_t section)
    {
        DatabaseRecordPanel*& panel = m_panels[{ recordType, section }];
        if (panel == nullptr) {
            panel = MakePanel(recordType, section);
            for (const FoundControl& found : FindBoundControls(panel))
                if (const auto* spin = dynamic_cast<const EditorSpinCtrl*>(found.control))
                    m_offered[found.control] = { spin->GetMin(), spin->GetMax() };
                else if (const auto* optional = dynamic_cast<const SpinCtrlPanel*>(found.control))
                    m_offered[found.control] = { optional->GetMin(), optional->GetMax() };
        }
        return panel;
    }

    std::map<std::pair<int, uint32_t>, DatabaseRecordPanel*> m_panels;
    std::map<const wxWindow*, std::pair<int, int>> m_offered;
};

// Makes the first entry of every list of the window current, so that the
// detail controls show an entry.
void SelectFirstEntries(wxWindow* window)
{
    if (auto* list = dynamic_cast<BasePropertiedListCtrl*>(window); list != nullptr && list->GetObjectCount() > 0)
        list->SelectObject(list->GetObject(0));
    for (wxWindow* child : window->GetChildren())
        SelectFirstEntries(child);
}

// Shows the record in the panel, an entry of each list current.
void ShowWithEntries(DatabaseRecordPanel& panel, DatabaseRecord& record)
{
    panel.SetRecord(&record);
    SelectFirstEntries(&panel);
}

// Stores value through the control as a typed value would be, then shows
// the record again: the control shows what is stored. Answers the number
// shown; nothing when the control is no number or nothing was written.
std::optional<int> StoreAndShowAgain(DatabaseRecordPanel& panel, DatabaseRecord& record, const char* name, int value)
{
    const long id = wxXmlResource::GetXRCID(name);
    Database::Get()->SetModified(false);
    if (auto* spin = dynamic_cast<EditorSpinCtrl*>(panel.FindWindow(id)))
        SendControlEvent(spin, EditorSpinChanged, value);
    else if (auto* optional = dynamic_cast<SpinCtrlPanel*>(panel.FindWindow(id)))
        SendControlEvent(optional, SpinPanelChanged, value);
    else
        return std::nullopt;
    if (!Database::Get()->IsModified())
        return std::nullopt;
    ShowWithEntries(panel, record);
    if (const auto* spin = dynamic_cast<const EditorSpinCtrl*>(panel.FindWindow(id)))
        return spin->GetValue();
    return dynamic_cast<const SpinCtrlPanel*>(panel.FindWindow(id))->GetValue();
}

} // namespace

// Every bound number control of every panel, over a record of every shape:
// the field is given the lowest and the highest value of its type, and the
// record shown again shows that value, never one limited to the range the
// control offers. (A value inside that range that the record does not take,
// by a rule of its own, is shown as the record keeps it.)
TEST_F(SpinsShowStoredValuesTest, EverySpinShowsItsFieldsExtremesAsStored)
{
    size_t checked = 0;
    size_t outside = 0;
    std::vector<std::string> unreached;
    std::set<std::string> refused;
    for (BaseDatabaseTable* table : Database::Get()->GetRecordTables()) {
        for (DatabaseRecord* record : OnePerShape(table, {})) {
            for (uint32_t section : OwnSections(record)) {
                if (!HasPanel(record->GetRecordType(), section))
                    continue;
                SCOPED_TRACE(DescribeShown(record, section));
                DatabaseRecordPanel* panel = PanelFor(record->GetRecordType(), section);
                ASSERT_NE(panel, nullptr);
                ShowWithEntries(*panel, *record);
                for (const FoundControl& found : FindBoundControls(panel)) {
                    if (!found.bound.stored)
                        continue;
                    SCOPED_TRACE(found.bound.name);
                    const NumberRange& range = *found.bound.stored;
                    for (const long long extreme : { range.minimum, range.maximum }) {
                        const int value = static_cast<int>(std::clamp<long long>(extreme, INT_MIN, INT_MAX));
                        const std::optional<int> shown = StoreAndShowAgain(*panel, *record, found.bound.name, value);
                        if (!shown) {
                            unreached.push_back(found.bound.name);
                            continue;
                        }
                        const auto [low, high] = m_offered[found.control];
                        if (value < low || value > high) {
                            EXPECT_EQ(*shown, value) << "outside the offered " << low << " to " << high;
                            ++outside;
                        } else if (*shown != value) {
                            refused.insert(found.bound.name);
                        }
                        ++checked;
                    }
                }
            }
        }
    }
    EXPECT_GT(checked, 200u);
    EXPECT_GT(outside, 30u) << "the weather's chances offer 0 to 100 only";
    for (const std::string& name : unreached)
        RecordProperty("unreached_" + name, 1);
    for (const std::string& name : refused)
        RecordProperty("kept_by_record_" + name, 1);
    Database::Get()->SetModified(false);
}

// Every bound number control, as its resource makes it, offers every value
// its field can hold, so that the user can type what a record may store.
// The chances of a weather are percentages: they offer 0 to 100 and show
// a value stored outside as it is (above).
TEST_F(SpinsShowStoredValuesTest, EverySpinOffersEveryValueItsFieldHolds)
{
    const std::set<std::string> percentages = { "FreezingSpinCtrl", "ColdSpinCtrl", "MildSpinCtrl", "FineSpinCtrl",
        "WarmSpinCtrl", "HotSpinCtrl", "VeryHotSpinCtrl", "DrySpinCtrl", "WetSpinCtrl", "DrizzleSpinCtrl",
        "ShowerSpinCtrl", "DownPourSpinCtrl", "CalmSpinCtrl", "BreezySpinCtrl", "GustySpinCtrl", "StrongSpinCtrl",
        "GaleSpinCtrl" };
    std::set<std::pair<int, uint32_t>> seen;
    size_t checked = 0;
    for (BaseDatabaseTable* table : Database::Get()->GetRecordTables()) {
        for (DatabaseRecord* record : OnePerShape(table, {})) {
            for (uint32_t section : OwnSections(record)) {
                if (!HasPanel(record->GetRecordType(), section) || !seen.insert({ record->GetRecordType(), section }).second)
                    continue;
                SCOPED_TRACE(DescribeShown(record, section));
                DatabaseRecordPanel* panel = MakePanel(record->GetRecordType(), section);
                ASSERT_NE(panel, nullptr);
                for (const FoundControl& found : FindBoundControls(panel)) {
                    if (!found.bound.stored)
                        continue;
                    SCOPED_TRACE(found.bound.name);
                    int minimum = 0;
                    int maximum = 0;
                    if (const auto* spin = dynamic_cast<const EditorSpinCtrl*>(found.control)) {
                        minimum = spin->GetMin();
                        maximum = spin->GetMax();
                    } else if (const auto* optional = dynamic_cast<const SpinCtrlPanel*>(found.control)) {
                        // The value that stands for "not set" is reached by
                        // clearing the box.
                        const int invalid = optional->GetInvalidValue();
                        minimum = optional->GetMin() == invalid + 1 ? invalid : optional->GetMin();
                        maximum = optional->GetMax() == invalid - 1 ? invalid : optional->GetMax();
                    } else {
                        continue;
                    }
                    ++checked;
                    if (percentages.count(found.bound.name) != 0) {
                        EXPECT_EQ(minimum, 0);
                        EXPECT_EQ(maximum, 100);
                        continue;
                    }
                    const NumberRange& range = *found.bound.stored;
                    EXPECT_LE(minimum, std::max<long long>(range.minimum, INT_MIN));
                    EXPECT_GE(maximum, std::min<long long>(range.maximum, INT_MAX));
                }
                panel->Destroy();
            }
        }
    }
    EXPECT_GT(checked, 100u);
}
