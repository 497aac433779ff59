// The texts of a record panel that take no typing (a name changed with its
// Edit button, a unique ID) look so, and can still be selected and copied.
#include "panels/PanelTestSupport.h"

#include "database/Database.h"
#include "editor/frame/RecordPanelFactory.h"
#include "gui/GuiTestHelpers.h"
#include "gui/InputScript.h"
#include "gui/RealInput.h"
#include "panels/RecordPanelFactories.h"
#include "panels/single/CityPanel.h"
#include "world/City.h"
#include "world/CityTable.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include <cstdlib>

namespace {

class ReadOnlyTextsTest : public RecordPanelFixture
{
};

// Two colours a theme's shades of one ground keep apart by little.
bool Near(const wxColour& a, const wxColour& b)
{
    return std::abs(a.Red() - b.Red()) <= 8 && std::abs(a.Green() - b.Green()) <= 8
        && std::abs(a.Blue() - b.Blue()) <= 8;
}

} // namespace

// Every plain text box a panel binds only shows a value: none takes typing,
// and each has the ground of the window it sits on, as a disabled box has,
// not the white of a box to type in; none is disabled, so its text can be
// selected.
TEST_F(ReadOnlyTextsTest, EveryTextThatTakesNoTypingLooksReadOnly)
{
    const wxColour typingGround = wxTextCtrl::GetClassDefaultAttributes().colBg;
    size_t texts = 0;
    for (const RecordPanelFactory& factory : GetRecordPanelFactories()) {
        DatabaseRecordPanel* panel = factory.make(m_panel, factory.recordType);
        ASSERT_NE(panel, nullptr);
        for (const FoundControl& found : FindBoundControls(panel)) {
            if (found.bound.controlClass != wxCLASSINFO(wxTextCtrl))
                continue;
            SCOPED_TRACE(wxString(panel->GetClassInfo()->GetClassName()) + wxS(" ") + found.bound.name);
            auto* text = dynamic_cast<wxTextCtrl*>(found.control);
            ASSERT_NE(text, nullptr);
            ++texts;
            EXPECT_FALSE(text->IsEditable());
            EXPECT_TRUE(text->IsThisEnabled());
            const wxColour ground = text->GetBackgroundColour();
            EXPECT_TRUE(Near(ground, text->GetParent()->GetBackgroundColour()))
                << ground.GetAsString() << " on " << text->GetParent()->GetBackgroundColour().GetAsString();
            EXPECT_FALSE(Near(ground, typingGround)) << ground.GetAsString();
        }
        panel->Destroy();
    }
    EXPECT_GT(texts, 40u);
}

// A user clicks into a city's name and types: the name stays as stored and
// nothing is marked; selecting it all and copying puts the name on the
// clipboard.
TEST_F(ReadOnlyTextsTest, TypingChangesNothingAndTheNameIsCopied)
{
    ASSERT_TRUE(RealInput::Available());
    City* city = nullptr;
    for (DatabaseRecord* record : RecordsOf(Database::Get()->GetCityTable()))
        if (auto* named = dynamic_cast<City*>(record);
            named != nullptr && named->GetCurrentLanguageEntry() != nullptr)
            city = named;
    ASSERT_NE(city, nullptr);
    wxString name;
    city->GetName(name);
    ASSERT_FALSE(name.empty());
    CityPanel* panel = Place(new CityPanel(m_panel));
    panel->SetRecord(city);
    auto* box = dynamic_cast<wxTextCtrl*>(panel->FindWindow(wxXmlResource::GetXRCID("Name")));
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->GetValue(), name);
    Database* db = Database::Get();
    db->SetModified(false);
    if (wxTheClipboard->Open()) {
        wxTheClipboard->Clear();
        wxTheClipboard->Close();
    }
    ASSERT_TRUE(RealInput::FocusWindowOf(box));

    InputScript script;
    script.Then(
        wxS("the name on screen"), [&] { return script.Settled(box); }, [&] { RealInput::Click(box); });
    script.Then(
        wxS("the name has the keyboard"), [&] { return wxWindow::FindFocus() == box; },
        [] {
            RealInput::Type(wxS("xyz"));
            RealInput::Keys(wxS("BackSpace Delete ctrl+a ctrl+c"));
        });
    script.Then(
        wxS("the name selected"),
        [&] {
            long from = 0;
            long to = 0;
            box->GetSelection(&from, &to);
            return from == 0 && to == static_cast<long>(name.length());
        },
        [] {});
    ASSERT_TRUE(script.Run());
    FlushEvents();
    EXPECT_EQ(box->GetValue(), name);
    wxString stored;
    city->GetName(stored);
    EXPECT_EQ(stored, name);
    EXPECT_FALSE(db->IsModified());
    wxTextDataObject copied;
    ASSERT_TRUE(wxTheClipboard->Open());
    EXPECT_TRUE(wxTheClipboard->GetData(copied));
    wxTheClipboard->Close();
    EXPECT_EQ(copied.GetText(), name);
}
