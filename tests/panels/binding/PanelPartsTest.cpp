/*
 * Checks record panels put together from parts, with a small panel built from an inline resource
 * and with panels of the editor. OwnerPanel binds fields of an Owner and, through a projection,
 * fields of the Inner it may hold; SetRecord refills both groups, and control events then show
 * which object a change reaches. The other tests hand over a new record while a typed value still
 * waits, or unload a resource before the panel that needs it is made. The Database is shared, so
 * its modified flag is cleared before an edit whose mark is checked.
 */
#include "panels/PanelTestSupport.h"

#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "database/Database.h"
#include "editor/base/EditorEvents.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/controls/EditorTextCtrl.h"
#include "gui/GuiTestHelpers.h"
#include "panels/binding/Fields.h"
#include "panels/binding/RecordPanel.h"
#include "panels/binding/SubRecordPart.h"
#include "panels/single/LanguagePanel.h"
#include "panels/weather/WeatherPanel.h"
#include "support/TestRecord.h"
#include "world/LanguageTable.h"
#include "world/WeatherTable.h"

#include <wx/filename.h>
#include <wx/notebook.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

#include <memory>
#include <set>
#include <string>

namespace {

// A record with a part it may lack, as a person may lack its player part.
struct Inner
{
    // The default 0 is also what the spin shows when nothing is held, so the test uses 12 and 14
    // to tell the two apart.
    int level = 0;
};

// The two members are independent: an Owner may lack the part, or hold it and still count as
// having no values of its own.
class Owner : public TestRecord
{
public:
    // Null means that the record lacks the part; the projection then gives null too.
    std::unique_ptr<Inner> inner;
    bool named = true;
};

// The object names must match those given to the fields, since controls are looked up by the XRC
// id of the name. The subclass attribute makes wxWidgets create an EditorSpinCtrl for a wxSpinCtrl
// node; without it the cast in Spin would give null.
const char* const kResource = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxPanel" name="OwnerPanel">
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem"><object class="wxTextCtrl" name="UniqueID"/></object>
      <object class="sizeritem"><object class="wxSpinCtrl" name="Value" subclass="EditorSpinCtrl"/></object>
      <object class="sizeritem"><object class="wxPanel" name="InnerPage">
        <object class="wxBoxSizer">
          <orient>wxVERTICAL</orient>
          <object class="sizeritem"><object class="wxSpinCtrl" name="InnerLevel" subclass="EditorSpinCtrl"/></object>
        </object>
      </object></object>
    </object>
  </object>
</resource>)";

class OwnerPanel : public RecordPanel<Owner>
{
public:
    explicit OwnerPanel(wxWindow* parent)
        : RecordPanel(parent, "OwnerPanel", 42, vex::kNullCode, OwnerFields())
    {
        using F = Fields<Inner>;
        // The projection lends a pointer that the Owner goes on owning. It leads to the Inner of
        // the record given, so the part's fields never name the Owner.
        AddPart(SubRecord<Owner, Inner>([](Owner& owner) { return owner.inner.get(); },
            {
                F::Spin("InnerLevel", &Inner::level, [](Inner& inner, int value) { inner.level = value; }),
                F::Window("InnerPage").EnabledWhen([](const Inner& inner) { return inner.level >= 0; }),
            }));
        // When this is false for a record, the controls of the part are disabled too, even if the
        // record has an Inner.
        OwnValuesWhen([](const Owner& owner) { return owner.named; });
    }

private:
    // Static because the constructor calls it to build an argument for the base class, before
    // there is an OwnerPanel to call it on.
    static FieldTable<Owner> OwnerFields()
    {
        using F = Fields<Owner>;
        return {
            F::UniqueId("UniqueID"),
            F::Spin("Value", &Owner::m_value, [](Owner& owner, int value) { owner.m_value = value; }),
        };
    }
};

class PanelPartsTest : public RecordPanelFixture
{
protected:
    // The resource text has to be loaded before the constructor runs, which looks up "OwnerPanel"
    // by name.
    OwnerPanel* MakeOwnerPanel()
    {
        EXPECT_TRUE(LoadResourceText(wxString::FromUTF8(kResource)));
        return Place(new OwnerPanel(m_panel));
    }
    // FindWindow searches all descendants, so InnerLevel is found although it sits inside
    // InnerPage. The result is null for an unknown name or a control of another class.
    static EditorSpinCtrl* Spin(wxWindow* panel, const char* name)
    {
        return dynamic_cast<EditorSpinCtrl*>(panel->FindWindow(wxXmlResource::GetXRCID(name)));
    }
    static void Unload(const char* resource)
    {
        // wxXmlResource finds a loaded file by its name, so the path must be the one it was loaded
        // from.
        const wxString path = wxFileName(SourceResourcesFolder(), wxString(resource) + ".xrc").GetFullPath();
        ASSERT_TRUE(wxXmlResource::Get()->Unload(path)) << path;
    }
};

} // namespace

// A part over a projection shows and edits what the projection gives; a
// record for which it gives nothing leaves the part's controls disabled,
// showing that nothing is held (not what they showed for the record
// before), and its changes reach nothing, while the record's own fields
// work. The panel lists the controls of every part.
TEST_F(PanelPartsTest, APartWithoutItsSubjectIsDisabledAndForgotten)
{
    OwnerPanel* panel = MakeOwnerPanel();
    Owner withInner;
    withInner.inner = std::make_unique<Inner>();
    withInner.inner->level = 12;
    Owner without;
    without.m_value = 3;
    panel->SetRecord(&withInner);
    EXPECT_EQ(Spin(panel, "InnerLevel")->GetValue(), 12);
    EXPECT_TRUE(Spin(panel, "InnerLevel")->IsThisEnabled());
    Database::Get()->SetModified(false);
    // The control holds 14 before the event carries the same number, as after a user's change.
    Spin(panel, "InnerLevel")->SetValue(14);
    EXPECT_TRUE(SendControlEvent(Spin(panel, "InnerLevel"), EditorSpinChanged, 14));
    EXPECT_EQ(withInner.inner->level, 14);
    EXPECT_TRUE(Database::Get()->IsModified());

    panel->SetRecord(&without);
    EXPECT_EQ(Spin(panel, "Value")->GetValue(), 3);
    EXPECT_EQ(Spin(panel, "InnerLevel")->GetValue(), 0) << "nothing held";
    // IsThisEnabled asks for the control's own state. IsEnabled would also be false merely because
    // InnerPage around it is disabled.
    EXPECT_FALSE(Spin(panel, "InnerLevel")->IsThisEnabled());
    EXPECT_FALSE(panel->FindWindow(wxXmlResource::GetXRCID("InnerPage"))->IsThisEnabled());
    Database::Get()->SetModified(false);
    // An event sent from code arrives even at a disabled spin. The 20 must not land in the Inner
    // shown before, which would happen if the part kept its old pointer.
    EXPECT_TRUE(SendControlEvent(Spin(panel, "InnerLevel"), EditorSpinChanged, 20));
    EXPECT_EQ(withInner.inner->level, 14);
    EXPECT_FALSE(Database::Get()->IsModified());
    EXPECT_TRUE(SendControlEvent(Spin(panel, "Value"), EditorSpinChanged, 5));
    EXPECT_EQ(without.m_value, 5);

    // A record without its own values keeps every part's values, disabled.
    Owner unnamed;
    unnamed.named = false;
    unnamed.inner = std::make_unique<Inner>();
    // Shown first so that the spin holds 14 again. The Inner of unnamed has level 0, so a 14 seen
    // afterwards was kept and not read from the new record.
    panel->SetRecord(&withInner);
    panel->SetRecord(&unnamed);
    EXPECT_FALSE(Spin(panel, "Value")->IsThisEnabled());
    EXPECT_FALSE(Spin(panel, "InnerLevel")->IsThisEnabled());
    EXPECT_EQ(Spin(panel, "InnerLevel")->GetValue(), 14);

    // A set ignores order and repeats, so the check depends only on which names are listed.
    std::set<std::string> names;
    for (const BoundControl& bound : panel->GetBoundControls())
        names.insert(bound.name);
    EXPECT_EQ(names, (std::set<std::string> { "UniqueID", "Value", "InnerLevel", "InnerPage" }));
}

// A value typed into a delayed-report control and not yet reported goes
// to the record it was typed for when the panel is handed another record.
TEST_F(PanelPartsTest, AValueTypedJustBeforeAnotherRecordIsShownReachesItsOwnRecord)
{
    auto* panel = Place(new LanguagePanel(m_panel));
    Language* first = Database::Get()->GetLanguageTable()->GetAt(0);
    Language* second = Database::Get()->GetLanguageTable()->GetAt(1);
    const wxString secondName = second->GetNameText();
    panel->SetRecord(first);
    auto* name = dynamic_cast<EditorTextCtrl*>(panel->GetBoundControl("Name"));
    ASSERT_NE(name, nullptr);
    // The simulator types into whatever window has the keyboard, so the frame is raised and the
    // focus change processed before any key is sent.
    m_frame->Raise();
    name->SetFocus();
    // With the whole text selected, typing replaces the old name; otherwise the result would be a
    // mix of the two and not "Typed".
    name->SelectAll();
    FlushEvents();
    wxUIActionSimulator().Text("Typed");
    FlushEvents();
    // A running timer proves that the value is still unreported. Had it fired already, the record
    // switch below would have nothing left to deliver.
    ASSERT_TRUE(name->GetReportTimer().IsRunning());

    panel->SetRecord(second);
    EXPECT_EQ(first->GetNameText(), wxS("Typed"));
    EXPECT_EQ(second->GetNameText(), secondName);
    EXPECT_EQ(name->GetValue(), secondName);
    // A timer still running here could later report into the second record.
    EXPECT_FALSE(name->GetReportTimer().IsRunning());
}

// A panel whose resource is missing is not made, and a weather whose
// season pages cannot be loaded is shown without them.
TEST_F(PanelPartsTest, WhatCannotBeBuiltIsSkipped)
{
    // One error for the city panel and one for each season page of the weather panel.
    m_expectedLogErrors = 1 + Weather::kSeasonCount;
    Unload("CityPanel");
    EXPECT_EQ(MakePanel(vex::RecordType::kCity, vex::Section::kCityDetails), nullptr);

    Unload("WeatherSeasonPanel");
    auto* panel = dynamic_cast<WeatherPanel*>(MakePanel(vex::RecordType::kWeather, vex::Section::kWeatherDetails));
    ASSERT_NE(panel, nullptr);
    auto* notebook = dynamic_cast<wxNotebook*>(panel->FindWindow(wxXmlResource::GetXRCID("WeatherSeasonNotebook")));
    ASSERT_NE(notebook, nullptr);
    // The notebook belongs to the weather panel's own resource, so it exists and is merely empty.
    EXPECT_EQ(notebook->GetPageCount(), 0u);
    Weather* weather = Database::Get()->GetWeatherTable()->GetAt(0);
    // Showing a record must also work with no season page to pass it on to.
    panel->SetRecord(weather);
    EXPECT_EQ(panel->GetRecord(), weather);
    EXPECT_EQ(panel->GetSeasonPage(0), nullptr);
}
