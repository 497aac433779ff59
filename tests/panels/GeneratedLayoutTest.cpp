/*
 * Turns short field lists into XRC text and checks the real windows that come out of it. Both
 * tests take the same path: WritePanelXrc makes the text and the names to bind, LoadResourceText
 * registers it, LoadPanel builds the panel under the fixture's panel, and each control is then
 * found by its name. The writing and loading steps are asserted, since each needs the result of
 * the one before.
 */
#include "gui/ControlFixture.h"
#include "tools/panelxrc/PanelLayout.h"

#include "core/FourCC.h"

#include "editor/controls/EditorSpinCtrl.h"
#include "editor/controls/RecordListPanel.h"
#include "editor/controls/RelationshipPanel.h"
#include "editor/controls/TablePanel.h"
#include "editor/kits/ColourEditPanel.h"
#include "editor/kits/KitEditPanel.h"
#include "editor/search/DBRecordListCtrl.h"
#include "editor/search/PropertiedListCtrl.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/scrolwin.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

// The grown forms: pages of a notebook (named or not), several columns per
// box, a run of spins labelled from their names, and items across a box.
// The resource loads, every named control has its class, and the names to
// bind leave out what is marked layout only.
class GeneratedLayoutTest : public ControlFixture
{
};

TEST_F(GeneratedLayoutTest, PagesColumnsRunsOfSpinsAndSpanningItemsLoad)
{
    // The layoutonly line names Pages before the notebook itself appears. One page has only a
    // title and the other a name as well, and the box after endnotebook lies below the notebook,
    // outside its pages.
    const char* const list = R"(panel GrownPanel
layoutonly Pages
notebook Pages
page "Ratings"
box "Attributes" 2
spins 0 20 Crossing AerialAbility OneOnOnes
page InjuryTab "Injuries"
box "Injuries"
scrolled Injuries
buttons AddInjury "Add" DeleteInjury "Delete"
table Debts
list Lines "Year|Club" "year,club" "60,200"
draglist Seasons "Year" "year" "60"
sortedlist Changes "Date" "date" "120"
recordlist Nations "Nations"
relationships Liked "Liked" 1
endnotebook
box "Below"
shown Name "Name"
)";
    wxString xrc;
    wxString error;
    wxArrayString names;
    ASSERT_TRUE(WritePanelXrc(wxString::FromUTF8(list), "panels/test/GrownPanel.fields", xrc, error, &names))
        << error;
    // Three spins, the InjuryTab page, the scrolled window, two buttons, the table, three lists,
    // the record list, the relationships and the Name field make 14. Pages is the one named item
    // left out.
    EXPECT_EQ(names.size(), 14u);
    EXPECT_EQ(names.Index("Pages"), wxNOT_FOUND);
    // A spin in a run has no label of its own, so its name is split at the capitals: AerialAbility
    // becomes "Aerial Ability".
    EXPECT_NE(xrc.Find("<label>Aerial Ability</label>"), wxNOT_FOUND);
    EXPECT_NE(xrc.Find("<label>One On Ones</label>"), wxNOT_FOUND);
    EXPECT_NE(xrc.Find("<cols>6</cols>"), wxNOT_FOUND);

    ASSERT_TRUE(LoadResourceText(xrc));
    wxPanel* panel = wxXmlResource::Get()->LoadPanel(m_panel, "GrownPanel");
    ASSERT_NE(panel, nullptr);
    // Pages is looked up here although it is missing from the names: layout only keeps it from
    // being bound, not from being built.
    const std::pair<const char*, wxClassInfo*> expected[] = {
        { "Pages", wxCLASSINFO(wxNotebook) }, { "InjuryTab", wxCLASSINFO(wxPanel) },
        { "AerialAbility", wxCLASSINFO(EditorSpinCtrl) }, { "Injuries", wxCLASSINFO(wxScrolledWindow) },
        { "AddInjury", wxCLASSINFO(wxButton) }, { "Debts", wxCLASSINFO(TablePanel) },
        { "Lines", wxCLASSINFO(PropertiedListCtrl) }, { "Seasons", wxCLASSINFO(PropertiedListCtrl) },
        { "Changes", wxCLASSINFO(DBRecordListCtrl) },
        { "Nations", wxCLASSINFO(RecordListPanel) }, { "Liked", wxCLASSINFO(RelationshipPanel) },
        { "Name", wxCLASSINFO(wxTextCtrl) },
    };
    for (const auto& [name, info] : expected) {
        wxWindow* window = panel->FindWindow(wxXmlResource::GetXRCID(name));
        ASSERT_NE(window, nullptr) << name;
        EXPECT_TRUE(window->IsKindOf(info)) << name;
    }
    auto* lines = dynamic_cast<PropertiedListCtrl*>(panel->FindWindow(wxXmlResource::GetXRCID("Lines")));
    ASSERT_EQ(lines->GetColumns().GetCount(), 2u);
    // Columns count from 0, so column 1 is the second property of "year,club".
    EXPECT_EQ(lines->GetColumnProperty(1), vex::FourCC("club"));
    // Only a drag list takes rows dropped on it.
    EXPECT_EQ(lines->GetDropTarget(), nullptr);
    EXPECT_NE(panel->FindWindow(wxXmlResource::GetXRCID("Seasons"))->GetDropTarget(), nullptr);
    // The 1 is the number that ends the relationships line in the list.
    EXPECT_EQ(dynamic_cast<RelationshipPanel*>(panel->FindWindow(wxXmlResource::GetXRCID("Liked")))->GetRelationshipType(), 1);
    panel->Destroy();
}

// Kit editors and colour swatches load as their classes, and a record
// list takes the height its box is given instead of keeping its own.
TEST_F(GeneratedLayoutTest, KitsColoursAndRecordListsTakingTheirBoxesHeight)
{
    // The boxes between row and endrow share a row, while Coaches comes after it. The four names
    // expected below are HomeKit, HomeKitAdd, ForegroundColour and Coaches.
    const char* const list = R"(panel KitsPanel
row
box "Home"
kit HomeKit
buttons HomeKitAdd "Add"
box "Colours"
colour ForegroundColour "Foreground"
endrow
box "Coaches"
recordlist Coaches "Coaches"
)";
    wxString xrc;
    wxString error;
    wxArrayString names;
    ASSERT_TRUE(WritePanelXrc(wxString::FromUTF8(list), "panels/test/KitsPanel.fields", xrc, error, &names))
        << error;
    EXPECT_EQ(names.size(), 4u);
    ASSERT_TRUE(LoadResourceText(xrc));
    wxPanel* panel = wxXmlResource::Get()->LoadPanel(m_panel, "KitsPanel");
    ASSERT_NE(panel, nullptr);
    const std::pair<const char*, wxClassInfo*> expected[] = {
        { "HomeKit", wxCLASSINFO(KitEditPanel) }, { "HomeKitAdd", wxCLASSINFO(wxButton) },
        { "ForegroundColour", wxCLASSINFO(ColourEditPanel) }, { "Coaches", wxCLASSINFO(RecordListPanel) },
    };
    for (const auto& [name, info] : expected) {
        wxWindow* window = panel->FindWindow(wxXmlResource::GetXRCID(name));
        ASSERT_NE(window, nullptr) << name;
        EXPECT_TRUE(window->IsKindOf(info)) << name;
    }
    // Proportion 1 with wxEXPAND hands the frame's spare height on to the panel, which the height
    // check below depends on. Layout is called directly so that the sizes are settled before they
    // are read.
    m_panel->GetSizer()->Add(panel, 1, wxEXPAND);
    m_frame->SetSize(700, 700);
    m_panel->Layout();
    wxWindow* coaches = panel->FindWindow(wxXmlResource::GetXRCID("Coaches"));
    // The margin of 100 pixels keeps a small rounding or border difference from passing as growth:
    // a best height of 150 needs more than 250 here.
    EXPECT_GT(coaches->GetSize().GetHeight(), coaches->GetBestSize().GetHeight() + 100);
    panel->Destroy();
}
