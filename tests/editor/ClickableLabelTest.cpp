/*
 * Checks a static text that reports a left press to its owner as LabelClicked. The label is loaded
 * from an XRC resource, and the events are recorded at an ancestor panel, so they must travel up
 * the window tree to be seen. One test hands mouse events straight to the label, the other moves
 * and clicks the simulated pointer.
 */
#include "editor/base/EditorEvents.h"
#include "editor/controls/ClickableLabel.h"
#include "gui/ControlFixture.h"
#include "gui/GuiTestHelpers.h"

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

namespace {
// The subclass attribute makes the toolkit create a ClickableLabel by its class name where it
// would otherwise make a plain wxStaticText.
const wxString kLabelResource = wxS(R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxPanel" name="LabelTestPanel">
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem">
        <object class="wxStaticText" name="RecordName" subclass="ClickableLabel">
          <label>Click here to show the record</label>
        </object>
      </object>
    </object>
  </object>
</resource>)");

class ClickableLabelTest : public ControlFixture
{
protected:
    // Returns null when the resource, the panel or the label's type is not as expected, so callers
    // assert on the result.
    ClickableLabel* LoadLabel()
    {
        if (!LoadResourceText(kLabelResource))
            return nullptr;
        wxPanel* panel = wxXmlResource::Get()->LoadPanel(m_panel, wxS("LabelTestPanel"));
        if (panel == nullptr)
            return nullptr;
        m_panel->GetSizer()->Add(panel, 1, wxEXPAND);
        m_panel->Layout();
        FlushEvents();
        return dynamic_cast<ClickableLabel*>(panel->FindWindow(XRCID("RecordName")));
    }
};
}

TEST_F(ClickableLabelTest, APressReportsOnceWithTheLabelAndGoesOnToTheToolkit)
{
    ClickableLabel* label = LoadLabel();
    ASSERT_NE(label, nullptr) << "the resource did not make a ClickableLabel";
    EventRecorder recorder(m_panel, { LabelClicked });

    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.SetEventObject(label);
    // ProcessEvent runs the handlers before it returns, so the recorder can be read without
    // flushing events.
    label->GetEventHandler()->ProcessEvent(press);

    ASSERT_EQ(recorder.Events().size(), 1u);
    EXPECT_EQ(recorder.Events()[0].id, label->GetId());
    EXPECT_EQ(recorder.Events()[0].object, label);
    EXPECT_TRUE(press.GetSkipped()) << "the press must go on to the toolkit";

    wxMouseEvent release(wxEVT_LEFT_UP);
    release.SetEventObject(label);
    label->GetEventHandler()->ProcessEvent(release);
    EXPECT_EQ(recorder.Events().size(), 1u) << "only the press reports";
}

TEST_F(ClickableLabelTest, AClickOnTheScreenReachesTheOwner)
{
    ClickableLabel* label = LoadLabel();
    ASSERT_NE(label, nullptr);
    EventRecorder recorder(m_panel, { LabelClicked });

    wxUIActionSimulator mouse;
    // Five pixels in from the corner puts the pointer inside the label and not on its edge.
    mouse.MouseMove(label->GetScreenRect().GetLeftTop() + wxPoint(5, 5));
    FlushEvents();
    mouse.MouseClick();
    FlushEvents();

    EXPECT_EQ(recorder.Count(LabelClicked), 1u);
}
