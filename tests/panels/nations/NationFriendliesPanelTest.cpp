/*
 * Tests the panel that edits a nation's friendlies by sending its controls the events a user would
 * cause, then checking the friendly, the list rows and the database's modified flag. SetUp makes
 * the panel through the shared fixture, finds the detail controls and collects the nations of the
 * database. A test then gives the panel a nation, adds a friendly and works on the selected row. A
 * friendly belongs to two nations at once, so the checks look at both nations' lists as well as at
 * the friendly's home and away sides.
 */
#include "panels/nations/NationListPanelFixture.h"

#include "core/SectionCodes.h"
#include "core/ShortDate.h"
#include "database/Database.h"
#include "editor/controls/DateClientData.h"
#include "editor/controls/DatePanel.h"
#include "world/InternationalFriendly.h"
#include "world/InternationalFriendlyTable.h"
#include "world/Nation.h"
#include "world/NationTable.h"
#include "world/Stadium.h"
#include "world/StadiumTable.h"

#include <wx/checkbox.h>

#include <algorithm>

namespace {

// Works on nations of the Database instead of the fixture's m_nation, so a friendly added here
// also enters the Database's friendly table.
class NationFriendliesPanelTest : public NationListPanelFixture
{
protected:
    void SetUp() override
    {
        NationListPanelFixture::SetUp();
        // This must come before the Find calls, which search the children of the m_listPanel it
        // sets.
        MakeListPanel(vex::Section::kNationFriendlies, "Friendlies", "AddFriendly", "DeleteFriendly");
        m_opposition = Find<RecordPicker>("Opposition");
        m_atHome = Find<wxCheckBox>("AtHome");
        m_date = Find<DatePanel>("Date");
        m_stadium = Find<RecordPicker>("Stadium");
        // Find gives null for a missing name and for a control of another type, so this check
        // covers both. A fatal failure in SetUp keeps the test body from running.
        ASSERT_TRUE(m_opposition != nullptr && m_atHome != nullptr && m_date != nullptr && m_stadium != nullptr);
        for (DatabaseRecord* record : RecordsOf(Database::Get()->GetNationTable()))
            if (auto* nation = dynamic_cast<Nation*>(record))
                m_nations.push_back(nation);
        // Three are needed: the nation edited and two different opponents.
        ASSERT_GE(m_nations.size(), 3u);
    }

    // Compares pointers, so it finds this very friendly and not one that merely looks the same; a
    // count alone would not tell which friendly was added or removed.
    static bool Lists(const Nation& nation, const InternationalFriendly* friendly)
    {
        for (size_t i = 0; i < nation.GetFriendlyCount(); ++i)
            if (nation.GetFriendlyAt(i) == friendly)
                return true;
        return false;
    }

    bool SetAtHome(bool atHome)
    {
        // wxCheckBox::SetValue sends no event, so the box is set first and the event is then sent
        // by hand with the same state.
        m_atHome->SetValue(atHome);
        return SendCommand(m_atHome, wxEVT_CHECKBOX, atHome ? 1 : 0);
    }

    bool SetDate(const ShortDate& date)
    {
        // The control and the event carry the same date. The client data is a local object, so it
        // lasts only until this function returns.
        m_date->SetDate(date);
        DateClientData data;
        data.SetDate(date);
        return SendControlEvent(m_date, DatePanelChanged, 0, &data);
    }

    // Nothing selected: "DeleteFriendly" and the details disabled, showing
    // no opponent, away, the null date and no stadium.
    void ExpectNoneSelected() const
    {
        EXPECT_EQ(m_list->GetSelectedObject(), nullptr);
        EXPECT_FALSE(m_delete->IsThisEnabled());
        // The casts give the braced list a single element type, which the loop needs; the name in
        // the message tells which control failed.
        for (wxWindow* detail : { static_cast<wxWindow*>(m_opposition), static_cast<wxWindow*>(m_atHome),
                 static_cast<wxWindow*>(m_date), static_cast<wxWindow*>(m_stadium) })
            EXPECT_FALSE(detail->IsThisEnabled()) << detail->GetName();
        EXPECT_EQ(m_opposition->GetRecord(), nullptr);
        EXPECT_FALSE(m_atHome->GetValue());
        EXPECT_TRUE(m_date->GetDate().IsNull());
        EXPECT_EQ(m_stadium->GetRecord(), nullptr);
    }

    // Borrowed from the nation table and filled in SetUp; the fixture does not delete them.
    std::vector<Nation*> m_nations;
    RecordPicker* m_opposition = nullptr;
    wxCheckBox* m_atHome = nullptr;
    DatePanel* m_date = nullptr;
    RecordPicker* m_stadium = nullptr;
};

} // namespace

// A new friendly is the nation's at home at its stadium, against no one:
// listed last and selected, and a double click shows nothing. An opponent
// picked lists it too, and the rows and the double click follow it; the
// old opponent lets go of it when another is picked or the picker is
// cleared, the friendly staying with the nation. Unticking "At Home" puts
// the nation away, the opponent (or no one) at home. Deleting takes it from
// both nations and the friendly table, leaving nothing selected. Every
// change marks the database modified.
TEST_F(NationFriendliesPanelTest, FriendliesAreSeenFromTheNationAndEditedThere)
{
    Database* db = Database::Get();
    InternationalFriendlyTable* table = db->GetInternationalFriendlyTable();
    const uint32_t tableCount = table->GetCount();
    Nation* nation = m_nations[0];
    Nation* first = m_nations[1];
    Nation* second = m_nations[2];
    // The nation may have friendlies already, so later checks compare with this count and not with
    // fixed numbers.
    const size_t listed = nation->GetFriendlyCount();
    m_listPanel->SetRecord(nation);
    EXPECT_EQ(static_cast<size_t>(m_list->GetItemCount()), listed);
    ExpectNoneSelected();

    // The flag is cleared before an edit whose mark is checked; otherwise a mark left by an
    // earlier edit would satisfy the check.
    db->SetModified(false);
    auto* friendly = Add<InternationalFriendly>();
    ASSERT_NE(friendly, nullptr);
    EXPECT_TRUE(db->IsModified());
    EXPECT_EQ(table->GetCount(), tableCount + 1);
    EXPECT_EQ(nation->GetFriendlyCount(), listed + 1);
    // Rows count from 0, so the old count is the index of the appended row: with 3 friendlies
    // before, the new one is row 3.
    EXPECT_EQ(m_list->GetObject(static_cast<int>(listed)), friendly);
    EXPECT_EQ(friendly->GetHomeNation(), nation);
    EXPECT_EQ(friendly->GetAwayNation(), nullptr);
    EXPECT_TRUE(m_delete->IsThisEnabled());
    EXPECT_TRUE(m_opposition->IsThisEnabled());
    EXPECT_EQ(m_opposition->GetRecord(), nullptr);
    EXPECT_TRUE(m_atHome->GetValue());
    EXPECT_EQ(m_stadium->GetRecord(), nation->GetStadium());
    EXPECT_TRUE(Activate().empty()) << "no opponent to show";

    db->SetModified(false);
    EXPECT_TRUE(Pick(m_opposition, first));
    EXPECT_TRUE(db->IsModified());
    EXPECT_EQ(friendly->GetAwayNation(), first);
    EXPECT_TRUE(Lists(*first, friendly));
    EXPECT_EQ(Activate(), (std::vector<DatabaseRecord*> { first }));
    // Taken once and used again after the sides are swapped, so that later check also relies on
    // the friendly keeping its row.
    const int row = m_list->GetSelectedRow();
    EXPECT_EQ(m_list->GetItemText(row, 0), first->GetShortName());

    db->SetModified(false);
    EXPECT_TRUE(SetAtHome(false));
    EXPECT_TRUE(db->IsModified());
    EXPECT_EQ(friendly->GetHomeNation(), first);
    EXPECT_EQ(friendly->GetAwayNation(), nation);
    EXPECT_EQ(m_opposition->GetRecord(), first);
    EXPECT_EQ(m_list->GetItemText(row, 0), first->GetShortName()) << "the opponent is the same from either side";

    // The nation is away now, so the opponent is held on the home side. These picks test replacing
    // and clearing there, while the first pick tested the away side.
    EXPECT_TRUE(Pick(m_opposition, second));
    EXPECT_EQ(friendly->GetHomeNation(), second);
    EXPECT_FALSE(Lists(*first, friendly));
    EXPECT_TRUE(Lists(*second, friendly));
    EXPECT_TRUE(Pick(m_opposition, nullptr));
    EXPECT_EQ(friendly->GetHomeNation(), nullptr);
    EXPECT_EQ(friendly->GetAwayNation(), nation);
    EXPECT_FALSE(Lists(*second, friendly));
    EXPECT_TRUE(Lists(*nation, friendly));
    EXPECT_EQ(m_list->GetSelectedObject(), friendly);
    // With no opponent, ticking and unticking moves the nation to home and back; the empty side
    // has to move with it and the nation must not be lost.
    EXPECT_TRUE(SetAtHome(true));
    EXPECT_TRUE(SetAtHome(false));
    EXPECT_EQ(friendly->GetHomeNation(), nullptr) << "no one at home";
    EXPECT_EQ(friendly->GetAwayNation(), nation);

    db->SetModified(false);
    EXPECT_TRUE(SetDate(ShortDate(40, 2008)));
    EXPECT_TRUE(db->IsModified());
    EXPECT_EQ(friendly->GetDate(), ShortDate(40, 2008));
    const std::vector<DatabaseRecord*> stadiums = RecordsOf(db->GetStadiumTable());
    ASSERT_FALSE(stadiums.empty());
    EXPECT_TRUE(Pick(m_stadium, stadiums.back()));
    EXPECT_EQ(friendly->GetStadium(), stadiums.back());
    EXPECT_TRUE(Pick(m_stadium, nullptr));
    EXPECT_EQ(friendly->GetStadium(), nullptr);

    // The opponent was cleared above. Without one, the check that deleting takes the friendly from
    // the other nation too would prove nothing.
    EXPECT_TRUE(Pick(m_opposition, first));
    ASSERT_TRUE(Lists(*first, friendly));
    db->SetModified(false);
    EXPECT_TRUE(SendControlEvent(m_list, PropertiedListDelete));
    EXPECT_TRUE(db->IsModified());
    EXPECT_EQ(table->GetCount(), tableCount);
    EXPECT_EQ(nation->GetFriendlyCount(), listed);
    // The pointer serves only for comparison here; Lists does not read the friendly through it.
    EXPECT_FALSE(Lists(*first, friendly));
    EXPECT_EQ(static_cast<size_t>(m_list->GetItemCount()), listed);
    ExpectNoneSelected();
}

// Each nation's rows show its own side of a friendly: the other nation and
// whether it plays at home. The button deletes the selected friendly as
// the Delete key does, and does nothing with none selected.
TEST_F(NationFriendliesPanelTest, EachNationSeesItsOwnSide)
{
    Nation* home = m_nations[0];
    Nation* away = m_nations[1];
    m_listPanel->SetRecord(home);
    auto* friendly = Add<InternationalFriendly>();
    ASSERT_NE(friendly, nullptr);
    EXPECT_TRUE(Pick(m_opposition, away));

    // The same friendly from both sides: shown for home, the opponent is away and the box is
    // ticked; shown for away, the opponent is home and the box is clear.
    const struct
    {
        Nation* shown;
        Nation* opponent;
        bool atHome;
    } sides[] = { { home, away, true }, { away, home, false } };
    // The wording of the column is not fixed by the test; the two texts are kept and only have to
    // differ.
    wxString atHomeTexts[2];
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        m_listPanel->SetRecord(sides[i].shown);
        // Looked up again for the nation shown, as the friendly may stand at a different row in
        // the other nation's list.
        const int row = m_list->FindObjectRow(friendly);
        ASSERT_GE(row, 0);
        EXPECT_EQ(m_list->GetItemText(row, 0), sides[i].opponent->GetShortName());
        atHomeTexts[i] = m_list->GetItemText(row, 1);
        m_list->SelectObject(friendly);
        EXPECT_EQ(m_opposition->GetRecord(), sides[i].opponent);
        EXPECT_EQ(m_atHome->GetValue(), sides[i].atHome);
    }
    EXPECT_NE(atHomeTexts[0], atHomeTexts[1]);

    // The loop ends with away shown and the friendly selected, so the button deletes from the away
    // side, and the home nation's count must drop as well.
    const size_t listed = away->GetFriendlyCount();
    const size_t homeListed = home->GetFriendlyCount();
    EXPECT_TRUE(SendCommand(m_delete, wxEVT_BUTTON));
    EXPECT_EQ(away->GetFriendlyCount(), listed - 1);
    EXPECT_EQ(home->GetFriendlyCount(), homeListed - 1);
    ExpectNoneSelected();
    Database::Get()->SetModified(false);
    // Nothing is selected now. The result of sending is not checked, only that the count and the
    // cleared flag stay as they are.
    SendCommand(m_delete, wxEVT_BUTTON);
    EXPECT_EQ(away->GetFriendlyCount(), listed - 1);
    EXPECT_FALSE(Database::Get()->IsModified());
}
