#include "panels/PanelTestSupport.h"

#include "database/Database.h"
#include "gui/GuiTestHelpers.h"
#include "panels/single/InjuryPanel.h"
#include "world/Injury.h"
#include "world/InjuryTable.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>

#include <cstdint>
#include <functional>

namespace {

class InjuryPanelTest : public RecordPanelFixture
{
protected:
    void SetUp() override
    {
        RecordPanelFixture::SetUp();
        m_injuryPanel = Place(new InjuryPanel(m_panel));
        for (DatabaseRecord* record : RecordsOf(Database::Get()->GetInjuryTable())) {
            auto* injury = dynamic_cast<Injury*>(record);
            if (injury != nullptr && injury->GetCurrentLanguageEntry() != nullptr)
                (m_injury == nullptr ? m_injury : m_other) = injury;
            if (m_other != nullptr)
                break;
        }
        ASSERT_NE(m_other, nullptr) << "two injuries with a name in the current language";
    }

    template <class T> T* Find(const char* name) const
    {
        return dynamic_cast<T*>(m_injuryPanel->FindWindow(wxXmlResource::GetXRCID(name)));
    }

    InjuryPanel* m_injuryPanel = nullptr;
    Injury* m_injury = nullptr;
    Injury* m_other = nullptr;
};

// One fixed-choice list: how the injury stores its byte, and the label of
// an item.
struct ChoiceCase
{
    const char* box;
    std::function<void(Injury&, int)> store;
    std::function<int(const Injury&)> stored;
    int value; // shown as the item labelled label
    const char* label;
    int outside; // a value without an item
};

const ChoiceCase kChoices[] = {
    { "Category", [](Injury& i, int v) { i.SetCategory(static_cast<uint8_t>(v)); },
        [](const Injury& i) { return static_cast<int>(static_cast<int8_t>(i.GetCategory())); }, -1, "Any",
        13 },
    { "Category", [](Injury& i, int v) { i.SetCategory(static_cast<uint8_t>(v)); },
        [](const Injury& i) { return static_cast<int>(static_cast<int8_t>(i.GetCategory())); }, 12,
        "Rehabilitaion", -2 },
    { "Cause", [](Injury& i, int v) { i.SetCause(static_cast<uint8_t>(v)); },
        [](const Injury& i) { return static_cast<int>(i.GetCause()); }, 9, "Catching Ball", 10 },
    { "Seriousness", [](Injury& i, int v) { i.SetSeriousness(static_cast<uint8_t>(v)); },
        [](const Injury& i) { return static_cast<int>(i.GetSeriousness()); }, 5, "Walking Wounded", 6 },
    { "AgeRule", [](Injury& i, int v) { i.SetAgeRule(static_cast<uint8_t>(v)); },
        [](const Injury& i) { return static_cast<int>(i.GetAgeRule()); }, 1, "Over 28", 0 },
    { "CommonSeason", [](Injury& i, int v) { i.SetCommonSeason(static_cast<uint8_t>(v)); },
        [](const Injury& i) { return static_cast<int>(i.GetCommonSeason()); }, 3, "Winter", 4 },
};

} // namespace

// Each list shows the stored code as its label (a category byte of 255 is
// "Any"); a code without an item keeps the previous injury's selection and
// showing another injury adds no items. Choosing an item stores its code
// ("Any" stores -1) and marks the database; choosing the stored one again
// changes nothing and leaves the database unmodified.
TEST_F(InjuryPanelTest, EveryListShowsAndStoresItsCodes)
{
    Database* db = Database::Get();
    for (const ChoiceCase& c : kChoices) {
        SCOPED_TRACE(wxString::Format("%s %d", c.box, c.value).ToStdString());
        auto* box = Find<wxComboBox>(c.box);
        ASSERT_NE(box, nullptr);
        c.store(*m_injury, c.value);
        m_injuryPanel->SetRecord(m_injury);
        const unsigned items = box->GetCount();
        EXPECT_EQ(box->GetStringSelection(), wxString::FromUTF8(c.label));

        c.store(*m_other, c.outside);
        m_injuryPanel->SetRecord(m_other);
        EXPECT_EQ(box->GetSelection(), wxNOT_FOUND) << "a code without an item";
        EXPECT_EQ(box->GetCount(), items);

        const int index = box->FindString(wxString::FromUTF8(c.label), true);
        box->SetSelection(index);
        db->SetModified(false);
        EXPECT_TRUE(SendCommand(box, wxEVT_COMBOBOX, index));
        EXPECT_EQ(c.stored(*m_other), c.value);
        EXPECT_TRUE(db->IsModified());

        db->SetModified(false);
        EXPECT_TRUE(SendCommand(box, wxEVT_COMBOBOX, index));
        EXPECT_EQ(c.stored(*m_other), c.value);
        EXPECT_FALSE(db->IsModified()) << "the stored code chosen again";
    }
}

// Each treatment box shows and sets its own bit of the treatment byte and
// leaves the others as they were.
TEST_F(InjuryPanelTest, EachTreatmentBoxIsOneBit)
{
    const char* const boxes[] = { "IsTreatedByPhysio", "IsTreatedBySpecialist", "IsTreatedWithInjection",
        "IsTreatedWithIsolation" };
    for (int bit = 0; bit < 4; ++bit) {
        SCOPED_TRACE(boxes[bit]);
        auto* box = Find<wxCheckBox>(boxes[bit]);
        ASSERT_NE(box, nullptr);
        // Every other bit set, this one clear.
        m_injuryPanel->SetRecord(m_injury);
        for (int other = 0; other < 4; ++other) {
            auto* otherBox = Find<wxCheckBox>(boxes[other]);
            otherBox->SetValue(other != bit);
            SendCommand(otherBox, wxEVT_CHECKBOX, other != bit ? 1 : 0);
        }
        m_injuryPanel->SetRecord(m_injury);
        const uint8_t without = static_cast<uint8_t>(0x0f & ~(1 << bit));
        ASSERT_EQ(m_injury->GetTreatment() & 0x0f, without);
        EXPECT_FALSE(box->GetValue());
        box->SetValue(true);
        EXPECT_TRUE(SendCommand(box, wxEVT_CHECKBOX, 1));
        EXPECT_EQ(m_injury->GetTreatment() & 0x0f, 0x0f);
        box->SetValue(false);
        EXPECT_TRUE(SendCommand(box, wxEVT_CHECKBOX, 0));
        EXPECT_EQ(m_injury->GetTreatment() & 0x0f, without);
    }
}
