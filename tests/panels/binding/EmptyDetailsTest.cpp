/*
 * Builds one panel per table row, gives it a record and compares what its detail controls display
 * with the empty string. The controls are of several classes, so a helper first turns each into
 * text. Whatever else the helper returns, a tick prefix included, fails the check under the
 * control's name.
 */
#include "panels/PanelTestSupport.h"

#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "database/Database.h"
#include "editor/base/DatabaseRecordPanel.h"
#include "editor/controls/DatePanel.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/controls/SpinCtrlPanel.h"

#include <wx/checkbox.h>
#include <wx/combo.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include <vector>

namespace {

using EmptyDetailsTest = RecordPanelFixture;

// The text a number or date control shows the user; "?" for another
// class.
wxString TextShown(wxWindow* control)
{
    if (auto* spin = dynamic_cast<EditorSpinCtrl*>(control))
        return spin->GetTextValue();
    // The prefix is added even to an empty text, so a control left ticked without a number gives
    // "(ticked) " and does not pass as empty.
    if (auto* optional = dynamic_cast<SpinCtrlPanel*>(control))
        return optional->IsSet() ? wxS("(ticked) ") + optional->GetSpinCtrl()->GetTextValue()
                                 : optional->GetSpinCtrl()->GetTextValue();
    if (auto* date = dynamic_cast<DatePanel*>(control)) {
        wxString text;
        // The combo is looked for two levels down, among the children of the date panel's
        // children.
        for (wxWindow* picker : date->GetChildren())
            for (wxWindow* child : picker->GetChildren())
                if (auto* combo = dynamic_cast<wxComboCtrl*>(child))
                    text = combo->GetTextCtrl()->GetValue();
        // A date panel without this check box gives null here and is read as unticked.
        auto* box = dynamic_cast<wxCheckBox*>(date->FindWindow(wxXmlResource::GetXRCID("EnableDate")));
        return box != nullptr && box->GetValue() ? wxS("(ticked) ") + text : text;
    }
    // Not being empty, this makes a control of an unhandled class fail the comparison instead of
    // passing unread.
    return wxS("?");
}

} // namespace

// Every panel with a list and the details of its selected row: a record
// shown selects no row, and the details, disabled, show no number and no
// date, not a year 9100, an appearance count of 255 or 01/01/1900 that
// would read as values held.
TEST_F(EmptyDetailsTest, DetailsWithoutARowShowNoNumberAndNoDate)
{
    namespace Type = vex::RecordType;
    namespace Section = vex::Section;
    const struct
    {
        int type;
        uint32_t section;
        // XRC names of the controls to check; the trace message takes the first, so the list must
        // not be empty.
        std::vector<const char*> details;
    } panels[] = {
        { Type::kPerson, Section::kPersonPlayingHistory, { "Year", "Apps", "Goals", "TransferFee" } },
        { Type::kPerson, Section::kPersonNonPlayingHistory, { "DateJoined", "DateLeft" } },
        { Type::kClub, Section::kClubHistory,
            { "Year", "Position", "Played", "Won", "Drawn", "Lost", "GoalsFor", "GoalsAgainst", "Points" } },
        { Type::kClub, Section::kClubCompetitions, { "RegionalLevel" } },
        { Type::kClub, Section::kClubAffiliatedClubs, { "StartDate" } },
        { Type::kNation, Section::kNationLanguages, { "Percentage" } },
        { Type::kNation, Section::kNationFriendlies, { "Date" } },
        { Type::kStadium, Section::kStadiumCapacityChanges, { "Capacity", "Date" } },
        { Type::kAward, Section::kAwardHistory, { "Year", "FirstPlacedInfo", "SecondPlacedInfo", "ThirdPlacedInfo" } },
    };
    for (const auto& c : panels) {
        SCOPED_TRACE(testing::Message() << "section " << c.details.front() << " of type " << c.type);
        DatabaseRecordPanel* panel = MakePanel(c.type, c.section);
        ASSERT_NE(panel, nullptr);
        // A panel may not keep the record it is given, so records are tried until GetRecord
        // returns the one just set.
        for (DatabaseRecord* record : RecordsOf(Database::Get()->GetTableOfType(c.type))) {
            panel->SetRecord(record);
            if (panel->GetRecord() == record)
                break;
        }
        // Without a record, empty and disabled controls would say nothing about an unselected row.
        ASSERT_NE(panel->GetRecord(), nullptr);
        for (const char* name : c.details) {
            wxWindow* control = panel->FindWindow(wxXmlResource::GetXRCID(name));
            ASSERT_NE(control, nullptr) << name;
            EXPECT_FALSE(control->IsEnabled()) << name;
            EXPECT_EQ(TextShown(control), wxString()) << name;
        }
        panel->Destroy();
    }
}
