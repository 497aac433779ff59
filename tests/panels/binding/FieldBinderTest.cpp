#include "panels/PanelTestSupport.h"

#include "core/Vocabulary.h"
#include "database/Database.h"
#include "editor/base/DBRecordClientData.h"
#include "editor/base/EditorEvents.h"
#include "gui/GuiTestHelpers.h"
#include "panels/binding/FieldBinder.h"
#include "panels/binding/Fields.h"
#include "panels/binding/ShowRecordEvent.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/xrc/xmlres.h>

namespace {

// A subject with the fields the variants need.
struct Sample
{
    uint8_t size = 0;
    int8_t mood = 0;
    bool active = false;
    int level = 0;
    int writes = 0;
};

constexpr vex::VocabularyEntry kSizeEntries[] = { { 0, "Small" }, { 1, "Medium" }, { 2, "Large" } };
const vex::Vocabulary kSizes(kSizeEntries);

const char* const kResource = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxPanel" name="SamplePanel">
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem"><object class="wxComboBox" name="Size"><style>wxCB_READONLY</style></object></object>
      <object class="sizeritem"><object class="wxComboBox" name="Mood"><style>wxCB_READONLY</style></object></object>
      <object class="sizeritem"><object class="wxCheckBox" name="Active"><label>Active</label></object></object>
      <object class="sizeritem"><object class="wxSpinCtrl" name="Level" subclass="EditorSpinCtrl"/></object>
    </object>
  </object>
</resource>)";

FieldTable<Sample> SampleFields(ChoiceWrite sizeWrite)
{
    using F = Fields<Sample>;
    return {
        F::Choice("Size", kSizes, [](const Sample& s) { return s.size; },
            [](Sample& s, uint8_t v) { s.size = v, ++s.writes; }, sizeWrite),
        // The moods on offer depend on the sample: a larger one has more.
        F::RebuiltChoice("Mood",
            [](const Sample& s) {
                ChoiceList moods;
                for (int i = 0; i <= s.size; ++i)
                    moods.push_back({ i - 1, wxString::Format("mood %d", i - 1) });
                return moods;
            },
            [](const Sample& s) { return s.mood; }, [](Sample& s, int8_t v) { s.mood = v; }),
        F::Check("Active", [](const Sample& s) { return s.active; }, [](Sample& s, bool v) { s.active = v; })
            .After(AfterChange::kRefresh),
        F::Spin("Level", [](const Sample& s) { return s.level; }, [](Sample& s, int v) { s.level = v; })
            .EnabledWhen([](const Sample& s) { return s.active; }),
    };
}

class FieldBinderTest : public RecordPanelFixture
{
protected:
    wxPanel* Load()
    {
        EXPECT_TRUE(LoadResourceText(wxString::FromUTF8(kResource)));
        wxPanel* panel = wxXmlResource::Get()->LoadPanel(m_panel, wxS("SamplePanel"));
        m_panel->GetSizer()->Add(panel, 1, wxEXPAND);
        return panel;
    }
    static wxComboBox* Box(wxWindow* panel, const char* name)
    {
        return dynamic_cast<wxComboBox*>(panel->FindWindow(wxXmlResource::GetXRCID(name)));
    }
    bool Choose(wxWindow* panel, const char* name, int index)
    {
        Box(panel, name)->SetSelection(index);
        return SendCommand(Box(panel, name), wxEVT_COMBOBOX, index);
    }
};

} // namespace

// A fixed-choice box is filled once from its vocabulary and selects the
// item of the stored code; a code it lacks selects none.
// Writing "always" stores the stored code again (the database is marked),
// "when different" writes nothing for it.
TEST_F(FieldBinderTest, FixedChoicesSelectByValueAndWriteAsTheirRowSays)
{
    struct Case
    {
        ChoiceWrite write;
        bool sameCodeWrites;
    };
    for (const Case c : { Case { ChoiceWrite::kAlways, true }, Case { ChoiceWrite::kWhenDifferent, false } }) {
        const FieldTable<Sample> table = SampleFields(c.write);
        FieldBinder<Sample> binder(table);
        wxPanel* panel = Load();
        binder.Attach(panel, [&] { binder.Refresh(); });
        Sample sample;
        sample.size = 2;
        binder.Show(&sample);
        wxComboBox* sizes = Box(panel, "Size");
        ASSERT_EQ(sizes->GetCount(), 3u);
        EXPECT_EQ(sizes->GetString(1), wxS("Medium"));
        EXPECT_EQ(sizes->GetSelection(), 2);

        sample.size = 9;
        binder.Refresh();
        EXPECT_EQ(sizes->GetSelection(), wxNOT_FOUND) << "a code without an item selects none";
        EXPECT_EQ(sizes->GetValue(), wxString());
        EXPECT_EQ(sizes->GetCount(), 3u) << "filled once";
        EXPECT_EQ(sample.size, 9);

        sample.size = 1;
        binder.Refresh();
        Database::Get()->SetModified(false);
        EXPECT_TRUE(Choose(panel, "Size", 1));
        EXPECT_EQ(sample.writes, c.sameCodeWrites ? 1 : 0);
        EXPECT_EQ(Database::Get()->IsModified(), c.sameCodeWrites);
        EXPECT_TRUE(Choose(panel, "Size", 0));
        EXPECT_EQ(sample.size, 0);
        EXPECT_TRUE(Database::Get()->IsModified());
        panel->Destroy();
    }
}

// A choice list worked out from the subject is rebuilt on every showing and
// stores the typed value of the chosen item; a stored value it does not
// offer selects none.
TEST_F(FieldBinderTest, ARebuiltChoiceFollowsItsSubject)
{
    const FieldTable<Sample> table = SampleFields(ChoiceWrite::kAlways);
    FieldBinder<Sample> binder(table);
    wxPanel* panel = Load();
    binder.Attach(panel, [&] { binder.Refresh(); });
    Sample small;
    Sample large;
    large.size = 2;
    large.mood = 1;
    binder.Show(&large);
    EXPECT_EQ(Box(panel, "Mood")->GetCount(), 3u);
    EXPECT_EQ(Box(panel, "Mood")->GetSelection(), 2);
    EXPECT_TRUE(Choose(panel, "Mood", 0));
    EXPECT_EQ(large.mood, -1);
    binder.Show(&small);
    EXPECT_EQ(Box(panel, "Mood")->GetCount(), 1u);
    EXPECT_EQ(Box(panel, "Mood")->GetSelection(), wxNOT_FOUND) << "mood 0 is not offered to a small sample";
    EXPECT_EQ(Box(panel, "Mood")->GetValue(), wxString());
    panel->Destroy();
}

// A box that shows no item shows no text either, whichever item it showed
// before: an index out of the list, and the neutral value of a detail
// form without an entry.
TEST_F(FieldBinderTest, AChoiceWithoutAnItemShowsNoText)
{
    const FieldTable<Sample> table = {
        Fields<Sample>::IndexChoice("Size", kSizes, [](const Sample& s) { return s.size; },
            [](Sample& s, int v) { s.size = static_cast<uint8_t>(v); }),
    };
    FieldBinder<Sample> binder(table);
    wxPanel* panel = Load();
    binder.Attach(panel, [&] { binder.Refresh(); });
    wxComboBox* sizes = Box(panel, "Size");
    Sample sample;
    sample.size = 1;
    binder.Show(&sample);
    EXPECT_EQ(sizes->GetValue(), wxS("Medium"));
    sample.size = 7;
    binder.Refresh();
    EXPECT_EQ(sizes->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(sizes->GetValue(), wxString());
    sample.size = 2;
    binder.Refresh();
    EXPECT_EQ(sizes->GetValue(), wxS("Large"));
    binder.ShowNeutral();
    EXPECT_EQ(sizes->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(sizes->GetValue(), wxString());
    EXPECT_EQ(sample.size, 2) << "showing writes nothing";
    panel->Destroy();
}

// A control enabled by a rule is judged on every showing and after a change
// whose row asks for a refresh; without a subject a change does nothing.
TEST_F(FieldBinderTest, EnablingFollowsTheSubjectAndNothingHappensWithoutOne)
{
    const FieldTable<Sample> table = SampleFields(ChoiceWrite::kAlways);
    FieldBinder<Sample> binder(table);
    wxPanel* panel = Load();
    binder.Attach(panel, [&] { binder.Refresh(); });
    auto* active = dynamic_cast<wxCheckBox*>(panel->FindWindow(wxXmlResource::GetXRCID("Active")));
    wxWindow* level = panel->FindWindow(wxXmlResource::GetXRCID("Level"));

    Database::Get()->SetModified(false);
    EXPECT_TRUE(SendCommand(active, wxEVT_CHECKBOX, 1));
    EXPECT_FALSE(Database::Get()->IsModified());

    Sample sample;
    binder.Show(&sample);
    EXPECT_FALSE(level->IsThisEnabled());
    EXPECT_TRUE(SendCommand(active, wxEVT_CHECKBOX, 1));
    EXPECT_TRUE(sample.active);
    EXPECT_TRUE(level->IsThisEnabled());
    EXPECT_TRUE(SendControlEvent(level, EditorSpinChanged, 7));
    EXPECT_EQ(sample.level, 7);

    binder.Forget();
    EXPECT_TRUE(SendCommand(active, wxEVT_CHECKBOX, 0));
    EXPECT_TRUE(sample.active);
    panel->Destroy();
}

// A control the table names but the resource lacks, or has with another
// class, is reported and left out; the others work.
TEST_F(FieldBinderTest, AMissingOrWronglyTypedControlIsReported)
{
    using F = Fields<Sample>;
    const FieldTable<Sample> table = {
        F::Spin("Nowhere", [](const Sample& s) { return s.level; }, [](Sample& s, int v) { s.level = v; }),
        F::Spin("Active", [](const Sample& s) { return s.level; }, [](Sample& s, int v) { s.level = v; }),
        F::Check("Active", [](const Sample& s) { return s.active; }, [](Sample& s, bool v) { s.active = v; }),
    };
    FieldBinder<Sample> binder(table);
    wxPanel* panel = Load();
    m_expectedLogErrors = 2;
    binder.Attach(panel, nullptr);
    EXPECT_EQ(binder.GetControl("Nowhere"), nullptr);
    Sample sample;
    binder.Show(&sample);
    EXPECT_TRUE(SendCommand(panel->FindWindow(wxXmlResource::GetXRCID("Active")), wxEVT_CHECKBOX, 1));
    EXPECT_TRUE(sample.active);
    EXPECT_EQ(sample.level, 0);
    panel->Destroy();
}

// The show-record event carries the record up to the windows above; a null
// record sends nothing.
TEST_F(FieldBinderTest, TheShowRecordEventClimbsWithItsRecord)
{
    EventRecorder recorder(m_frame, { ShowRecordRequested });
    DatabaseRecord* record = RecordsOf(Database::Get()->GetRecordTables().at(0)).at(0);
    SendShowRecord(m_panel, record);
    EXPECT_FALSE(SendShowRecord(m_panel, nullptr));
    ASSERT_EQ(recorder.Events().size(), 1u);
    EXPECT_EQ(recorder.Events()[0].record, record);
    EXPECT_EQ(recorder.Events()[0].id, m_panel->GetId());
}
