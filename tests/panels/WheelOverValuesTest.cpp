// The mouse wheel over a spin, a drop-down list, a decimal or a date that
// does not have the keyboard goes to the section around it, as over the
// rest of a panel: a user scrolling a section changes nothing. With the
// keyboard in the control, the wheel changes its value as the toolkit
// does.
#include "panels/MainWindowFixture.h"
#include "panels/PanelTestSupport.h"
#include "panels/RecordWalk.h"

#include "core/BaseDatabaseTable.h"
#include "core/DatabaseRecord.h"
#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "database/Database.h"
#include "editor/base/DatabaseRecordPanel.h"
#include "editor/controls/DatePanel.h"
#include "editor/controls/DoubleSpinCtrl.h"
#include "editor/controls/DoubleTextCtrl.h"
#include "editor/controls/SpinCtrlPanel.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/SectionPanel.h"
#include "editor/frame/SectionsTreeCtrl.h"
#include "gui/GuiTestHelpers.h"
#include "gui/InputScript.h"
#include "gui/RealInput.h"
#include "gui/SearchSectionSuite.h"

#include <wx/choice.h>
#include <wx/combo.h>
#include <wx/datectrl.h>
#include <wx/spinbutt.h>
#include <wx/spinctrl.h>
#include <wx/xrc/xmlres.h>

#include <functional>
#include <vector>

namespace {

class WheelOverValuesTest : public MainWindowFixture
{
};

// A window the toolkit turns under the wheel: a spin or its button, a
// drop-down list, a decimal's text, a date picker or a part of one.
bool TurnsUnderTheWheel(const wxWindow* window)
{
    for (const wxWindow* around = window; around != nullptr; around = around->GetParent())
        if (dynamic_cast<const wxDatePickerCtrl*>(around) != nullptr)
            return true;
    return dynamic_cast<const wxSpinCtrl*>(window) != nullptr || dynamic_cast<const wxSpinButton*>(window) != nullptr
        || dynamic_cast<const wxChoice*>(window) != nullptr || dynamic_cast<const DoubleTextCtrl*>(window) != nullptr;
}

void CollectAll(wxWindow* window, std::vector<wxWindow*>& all)
{
    for (wxWindow* child : window->GetChildren()) {
        all.push_back(child);
        CollectAll(child, all);
    }
}

wxString Describe(const wxWindow* window)
{
    return wxString(window->GetClassInfo()->GetClassName()) + wxS(" \"") + window->GetName() + wxS("\"");
}

} // namespace

// In every section of every kind, each window that turns under the wheel,
// the keyboard elsewhere, handles a notch of the wheel itself (passing it
// on), so the toolkit never sees it; nothing changes.
TEST_F(WheelOverValuesTest, TheWheelOverAValueWithoutTheKeyboardIsNeverTheToolkitsInAnySection)
{
    OpenMainWindow();
    size_t turned = 0;
    for (BaseDatabaseTable* table : Database::Get()->GetRecordTables()) {
        ShowEverySection(OnePerShape(table, {}), [&](DatabaseRecord* record, uint32_t section, DatabaseRecordPanel* panel) {
            m_main->GetSectionsTree()->SetFocus();
            wxWindow* focus = wxWindow::FindFocus();
            ASSERT_FALSE(focus != nullptr && panel->IsDescendant(focus)) << "the keyboard stayed in the panel";
            std::vector<wxWindow*> all;
            CollectAll(panel, all);
            for (wxWindow* window : all) {
                if (!TurnsUnderTheWheel(window))
                    continue;
                wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
                wheel.SetEventObject(window);
                wheel.SetId(window->GetId());
                wheel.SetPosition(wxPoint(4, 4));
                wheel.m_wheelRotation = -120;
                wheel.m_wheelDelta = 120;
                wheel.m_linesPerAction = 3;
                EXPECT_TRUE(window->GetEventHandler()->ProcessEvent(wheel))
                    << DescribeShown(record, section) << ": " << Describe(window) << " leaves the wheel to the toolkit";
                ++turned;
            }
            EXPECT_FALSE(Database::Get()->IsModified()) << DescribeShown(record, section);
        });
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_GT(turned, 300u);
}

namespace {

class SectionWheelTest : public SearchSectionSuite<300, 2008>
{
protected:
    void SetUp() override
    {
        if (!RealInput::Available())
            GTEST_SKIP() << "xdotool is not installed (scripts/install-deps installs it)";
        SearchSectionSuite::SetUp();
        ASSERT_TRUE(RealInput::FocusWindowOf(m_frame));
    }

    wxWindow* Shown(const char* name) const
    {
        DatabaseRecordPanel* panel = m_frame->GetSectionPanel()->GetCurrentPanel();
        return panel != nullptr ? panel->FindWindow(XRCID(name)) : nullptr;
    }
};

// A control of a section, and whether the wheel turns it with the keyboard
// in it (the toolkit's date picker has no wheel of its own).
struct WheelCase
{
    const char* name;
    int kind;
    uint32_t section;
    const char* control;
    bool turnsWithKeyboard;
};

// The window inside the control the wheel is turned over: its spin, its
// text, its picker's text.
wxWindow* WheelTarget(wxWindow* control)
{
    if (auto* spin = dynamic_cast<SpinCtrlPanel*>(control))
        return spin->FindWindow(XRCID("Spin"));
    if (auto* decimal = dynamic_cast<DoubleSpinCtrl*>(control))
        return decimal->GetTextCtrl();
    if (dynamic_cast<DatePanel*>(control) != nullptr) {
        std::vector<wxWindow*> all;
        CollectAll(control, all);
        for (wxWindow* window : all)
            if (auto* combo = dynamic_cast<wxComboCtrl*>(window))
                return combo->GetTextCtrl();
    }
    return control;
}

bool HasKeyboardIn(const wxWindow* control)
{
    const wxWindow* focus = wxWindow::FindFocus();
    return focus != nullptr && (focus == control || control->IsDescendant(const_cast<wxWindow*>(focus)));
}

} // namespace

// A section that scrolls, in a window smaller than it: the wheel turned
// over each kind of value control, the keyboard in the sections tree,
// scrolls the section and leaves the value and the database as they were;
// with the keyboard in the control, the wheel is left to the control.
TEST_F(SectionWheelTest, TheWheelScrollsPastAValueWithoutTheKeyboardAndTurnsItWithTheKeyboard)
{
    using namespace vex;
    const WheelCase cases[] = {
        { "a spin", RecordType::kClub, Section::kClubFinances, "Balance", true },
        { "an optional number", RecordType::kClub, Section::kClubFinances, "TransferBudget", true },
        { "a decimal", RecordType::kClub, Section::kClubFinances, "AverageMatchTicketPrice", true },
        { "a date", RecordType::kClub, Section::kClubFinances, "FutureIncomeEndDate", false },
        { "a drop-down list", RecordType::kClub, Section::kClubDetails, "ProfessionalStatus", true },
    };
    m_frame->SetSize(760, 420);
    FlushEvents();
    SectionPanel* area = m_frame->GetSectionPanel();
    for (const WheelCase& wheelCase : cases) {
        SCOPED_TRACE(wheelCase.name);
        BaseDatabaseTable* table = Database::Get()->GetTableOfType(wheelCase.kind);
        ASSERT_NE(table, nullptr);
        DatabaseRecord* record = table->GetRecord(0);
        m_frame->ShowRecord(&SearchRecord::Get(), kNullCode);
        m_frame->ShowRecord(record, wheelCase.section);
        FlushEvents();
        wxWindow* control = Shown(wheelCase.control);
        ASSERT_NE(control, nullptr);
        wxWindow* target = WheelTarget(control);
        ASSERT_NE(target, nullptr);
        const wxString before = ShownValue(control);
        int top = 0;
        InputScript script;
        script.Then(
            wxS("the control in view, the keyboard in the tree"),
            [&] {
                return script.Settled(target) && HasKeyboardIn(m_frame->GetSectionsTree())
                    && area->GetClientSize().y > 0;
            },
            [&] {
                top = area->GetViewStart().y;
                RealInput::TurnWheelDown(target, 1, wxPoint(8, target->GetClientSize().y / 2));
            });
        script.Then(
            wxS("the wheel handled"),
            [&] {
                return area->GetViewStart().y != top || ShownValue(control) != before || Database::Get()->IsModified();
            },
            [] {});
        // The preparation runs in the script, so the tree has the keyboard
        // when the first step looks.
        m_frame->GetSectionsTree()->SetFocus();
        ASSERT_LT(area->GetViewStart().y + area->GetClientSize().y, area->GetVirtualSize().y)
            << "the section has more to show below";
        ASSERT_TRUE(script.Run());
        FlushEvents();
        EXPECT_GT(area->GetViewStart().y, top) << "the section scrolls";
        EXPECT_EQ(ShownValue(control), before);
        EXPECT_FALSE(Database::Get()->IsModified());
        if (!wheelCase.turnsWithKeyboard)
            continue;

        // With the keyboard in the control, the wheel is the toolkit's, as
        // it always was: nothing takes it on the way. Checked by an event
        // rather than a real notch: in this test process a notch sent with
        // xdotool over a spin that has the keyboard never reaches the spin
        // (the section's scrolled window scrolls instead), with or without
        // the wheel taken, while in the running editor, with or without a
        // window manager, the same notch turns the spin.
        target->SetFocus();
        FlushEvents();
        ASSERT_TRUE(HasKeyboardIn(control));
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        wheel.SetEventObject(target);
        wheel.SetPosition(wxPoint(8, target->GetClientSize().y / 2));
        wheel.m_wheelRotation = -120;
        wheel.m_wheelDelta = 120;
        wheel.m_linesPerAction = 3;
        const int viewed = area->GetViewStart().y;
        const bool handled = target->GetEventHandler()->ProcessEvent(wheel);
        EXPECT_EQ(area->GetViewStart().y, viewed) << "the section scrolled under a control with the keyboard";
        if (dynamic_cast<DoubleTextCtrl*>(target) == nullptr) {
            EXPECT_FALSE(handled) << "the wheel was kept from the toolkit";
        } else {
            EXPECT_NE(ShownValue(control), before) << "the decimal steps under the wheel itself";
        }
        Database::GetForChange()->SetModified(false);
    }
}
