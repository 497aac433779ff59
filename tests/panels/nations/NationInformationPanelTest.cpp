#include "panels/PanelTestSupport.h"

#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "database/Database.h"
#include "editor/base/DatabaseRecordPanel.h"
#include "editor/base/EditorEvents.h"
#include "editor/controls/DecimalText.h"
#include "editor/controls/DoubleSpinCtrl.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "gui/GuiTestHelpers.h"
#include "world/Nation.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

namespace {

class NationInformationPanelTest : public RecordPanelFixture
{
protected:
    void SetUp() override
    {
        RecordPanelFixture::SetUp();
        m_information = MakePanel(vex::RecordType::kNation, vex::Section::kNationInformation);
        ASSERT_NE(m_information, nullptr);
    }

    template <class T = wxWindow> T* Find(const wxString& name) const
    {
        return dynamic_cast<T*>(m_information->FindWindow(wxXmlResource::GetXRCID(name)));
    }
    DoubleSpinCtrl* Coefficient(size_t season) const
    {
        return Find<DoubleSpinCtrl>(wxString::Format("UEFACoefficient%zu", season));
    }
    void SetCoefficient(size_t season, double value) const
    {
        DoubleSpinCtrl* control = Coefficient(season);
        ASSERT_NE(control, nullptr);
        control->SetValue(value);
        EXPECT_TRUE(SendControlEvent(control, DoubleSpinChanged, FormatDecimal(value)));
    }
    wxString Total() const { return Find<wxStaticText>("TotalUEFACoefficient")->GetLabel(); }
    bool Choose(const char* name, int index) const
    {
        auto* box = Find<wxComboBox>(name);
        box->SetSelection(index);
        return SendCommand(box, wxEVT_COMBOBOX, index);
    }

    // Nations outside the Database, which outlive the panel.
    Nation m_nation;
    Nation m_other;
    DatabaseRecordPanel* m_information = nullptr;
};

} // namespace

// A nation without coefficients shows six zeros and a total of "0.00000".
// A coefficient set for the fourth season alone gives it four seasons, the
// first three 0, and the total follows with five decimals. Of a nation
// with more than six seasons the first six are shown and the total counts
// them all.
TEST_F(NationInformationPanelTest, ACoefficientMakesTheSeasonsUpToItAndTheTotalCountsEverySeason)
{
    m_information->SetRecord(&m_nation);
    for (size_t season = 0; season < 6; ++season) {
        ASSERT_NE(Coefficient(season), nullptr) << season;
        EXPECT_EQ(Coefficient(season)->GetValue(), 0.0) << season;
    }
    EXPECT_EQ(Total(), wxS("0.00000"));
    EXPECT_EQ(m_nation.GetUEFACoefficients(), nullptr) << "showing makes no seasons";

    Database* db = Database::Get();
    db->SetModified(false);
    SetCoefficient(3, 12.5);
    EXPECT_TRUE(db->IsModified());
    ASSERT_NE(m_nation.GetUEFACoefficients(), nullptr);
    EXPECT_EQ(m_nation.GetUEFACoefficients()->GetCount(), 4u);
    for (size_t season = 0; season < 3; ++season)
        EXPECT_EQ(m_nation.GetUEFACoefficient(season), 0.0f) << season;
    EXPECT_EQ(m_nation.GetUEFACoefficient(3), 12.5f);
    EXPECT_EQ(Total(), wxS("12.50000"));
    SetCoefficient(0, 0.125);
    EXPECT_EQ(Total(), wxS("12.62500"));

    for (size_t season = 0; season < 8; ++season)
        m_other.SetUEFACoefficient(season, static_cast<float>(season + 1));
    m_information->SetRecord(&m_other);
    for (size_t season = 0; season < 6; ++season)
        EXPECT_EQ(Coefficient(season)->GetValue(), static_cast<double>(season + 1)) << season;
    EXPECT_EQ(Total(), wxS("36.00000"));
    db->SetModified(false);
    SetCoefficient(5, 2.0);
    EXPECT_EQ(m_other.GetUEFACoefficients()->GetCount(), 8u);
    EXPECT_EQ(m_other.GetUEFACoefficient(7), 8.0f);
    EXPECT_EQ(Total(), wxS("32.00000"));
}

// The group membership is ticked only for a member: ticking stores a
// member (2), clearing a non-member (1), never 0. The state of development
// and the game importance store their codes, also the one stored already,
// which still marks the database; a code without an item selects none. Ranking points show unsigned.
TEST_F(NationInformationPanelTest, MembershipsAndGradesStoreTheirCodes)
{
    Database* db = Database::Get();
    auto* membership = Find<wxCheckBox>("NationGroupMembership");
    ASSERT_NE(membership, nullptr);
    m_nation.SetFIFARankingPoints(50000);
    m_information->SetRecord(&m_nation);
    EXPECT_EQ(m_nation.GetGroupMembershipByte(), 1);
    EXPECT_FALSE(membership->GetValue());
    EXPECT_EQ(Find<EditorSpinCtrl>("FIFARankingPoints")->GetValue(), 50000);
    for (const bool member : { true, false }) {
        membership->SetValue(member);
        EXPECT_TRUE(SendCommand(membership, wxEVT_CHECKBOX, member ? 1 : 0));
        EXPECT_EQ(m_nation.GetGroupMembershipByte(), member ? 2 : 1);
    }

    const struct
    {
        const char* name;
        uint8_t (Nation::*get)() const;
        void (Nation::*set)(uint8_t);
        unsigned items;
        const char* last;
    } grades[] = {
        { "NationStateOfDevelopment", &Nation::GetStateOfDevelopment, &Nation::SetStateOfDevelopment, 4,
            "Third World State" },
        { "NationGameImportance", &Nation::GetGameImportance, &Nation::SetGameImportance, 5, "Completely Useless" },
    };
    for (const auto& grade : grades) {
        SCOPED_TRACE(grade.name);
        auto* box = Find<wxComboBox>(grade.name);
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->GetCount(), grade.items);
        EXPECT_EQ(box->GetString(0), wxS("Not Set"));
        EXPECT_EQ(box->GetString(grade.items - 1), wxString(grade.last));
        EXPECT_TRUE(Choose(grade.name, 2));
        EXPECT_EQ((m_nation.*grade.get)(), 2);
        db->SetModified(false);
        EXPECT_TRUE(Choose(grade.name, 2));
        EXPECT_TRUE(db->IsModified()) << "the stored code chosen again";
        (m_other.*grade.set)(9);
        m_information->SetRecord(&m_other);
        EXPECT_EQ(box->GetSelection(), wxNOT_FOUND) << "9 has no item";
        m_information->SetRecord(&m_nation);
    }
}
