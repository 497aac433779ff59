/*
 * Creates seven composite controls while the global XRC resource is empty, so that each Create
 * fails, then calls their setters and getters to check that they stay usable and hold nothing. The
 * resource set before the test is swapped out first and put back last.
 */
#include "editor/controls/DatePanel.h"
#include "editor/controls/DoubleSpinCtrl.h"
#include "editor/controls/RecordListPanel.h"
#include "editor/controls/RecordPicker.h"
#include "editor/controls/RelationshipPanel.h"
#include "editor/controls/SpinCtrlPanel.h"
#include "editor/controls/TablePanel.h"
#include "gui/ControlFixture.h"

#include <wx/xrc/xmlres.h>

// Without their resource panels the composite controls fail to create and
// then ignore what they are given.
TEST_F(ControlFixture, WithoutTheirResourcePanelsCompositeControlsFailToCreate)
{
    // Set returns the resource that was active without deleting it. The pointer is kept so that
    // the last line can restore it.
    wxXmlResource* fixtureResource = wxXmlResource::Set(new wxXmlResource);
    wxXmlResource::Get()->InitAllHandlers();

    auto* date = new DatePanel;
    auto* number = new SpinCtrlPanel;
    auto* decimal = new DoubleSpinCtrl;
    auto* table = new TablePanel;
    auto* picker = new RecordPicker;
    auto* records = new RecordListPanel;
    auto* relationships = new RelationshipPanel;
    EXPECT_FALSE(date->Create(m_panel, wxID_ANY));
    EXPECT_FALSE(number->Create(m_panel, wxID_ANY));
    EXPECT_FALSE(decimal->Create(m_panel, wxID_ANY));
    EXPECT_FALSE(table->Create(m_panel, wxID_ANY));
    EXPECT_FALSE(picker->Create(m_panel, wxID_ANY));
    EXPECT_FALSE(records->Create(m_panel, wxID_ANY));
    EXPECT_FALSE(relationships->Create(m_panel, wxID_ANY));
    // One for each of the seven Create calls above, so a control added to this test raises the
    // number too.
    m_expectedLogErrors = 7;

    date->SetDate(ShortDate(40, 2007));
    EXPECT_TRUE(date->GetDate().IsNull());
    number->SetValue(7);
    number->SetMin(5);
    decimal->SetValue(2.5);
    // The 2.5 just set is dropped, and the getter answers 0.0.
    EXPECT_EQ(decimal->GetValue(), 0.0);
    table->ResetRows();
    table->AddRow(nullptr);
    EXPECT_EQ(table->AddSpinCell(0, 1, 0, nullptr, wxID_ANY, -1, false), nullptr);
    picker->SetRecord(nullptr);
    EXPECT_EQ(picker->GetRecord(), nullptr);
    records->AddRecord(nullptr);
    records->Clear();
    EXPECT_EQ(records->GetRecords().GetCount(), 0u);
    relationships->SetRelationshipType(3);
    relationships->SetRecord(nullptr);

    // The casts give the braced list a single element type, which a range-for over it needs.
    for (wxWindow* window : { static_cast<wxWindow*>(date), static_cast<wxWindow*>(number),
             static_cast<wxWindow*>(decimal), static_cast<wxWindow*>(table), static_cast<wxWindow*>(picker),
             static_cast<wxWindow*>(records), static_cast<wxWindow*>(relationships) })
        delete window;
    // This Set returns the empty resource made at the top, so that one is deleted.
    delete wxXmlResource::Set(fixtureResource);
}
