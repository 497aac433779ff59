/*
 * Checks that a club's relationships are split by type over three editors and that the editors are
 * refilled when the panel is given another club. The test empties two clubs, gives them a known
 * set of relationships, then shows one after the other and counts the rows, so the expected
 * numbers depend on that set alone.
 */
#include "panels/clubs/ClubPanelFixture.h"

#include "database/Database.h"
#include "editor/controls/RelationshipPanel.h"
#include "gui/GuiTestHelpers.h"
#include "panels/clubs/ClubRelationshipPanel.h"
#include "people/PersonTable.h"
#include "people/Relationship.h"
#include "world/Club.h"
#include "world/ClubTable.h"

#include <wx/checkbox.h>
#include <wx/scrolwin.h>

#include <memory>

namespace {

class ClubRelationshipPanelTest : public ClubPanelFixture
{
protected:
    // The rows an editor shows: one tick box each.
    static size_t Rows(const RelationshipPanel& editor)
    {
        size_t rows = 0;
        // Only direct children of the scrolled window count, and the cast passes over a row's
        // other controls, so one tick box stands for one row.
        for (wxWindow* child : editor.GetScrollWindow()->GetChildren())
            rows += dynamic_cast<wxCheckBox*>(child) != nullptr ? 1 : 0;
        return rows;
    }
};

} // namespace

// The three editors show the club's rival clubs, favourite and disliked
// people, each its own type; showing another club rebuilds all three from
// that club's relationships.
TEST_F(ClubRelationshipPanelTest, ShowingAnotherClubRebuildsAllThreeEditors)
{
    const std::vector<Club*> clubs = Clubs();
    // Two clubs are shown and two more serve as rivals, so no club is its own target.
    ASSERT_GE(clubs.size(), 4u);
    const std::vector<DatabaseRecord*> people = RecordsOf(Database::Get()->GetPersonTable());
    ASSERT_GE(people.size(), 4u);
    Club* club = clubs[0];
    Club* other = clubs[1];
    struct Held
    {
        Club* holder;
        uint8_t type;
        DatabaseRecord* target;
    };
    const Held held[] = { { club, 5, clubs[2] }, { club, 1, people[0] }, { club, 1, people[1] },
        { club, 2, people[2] }, { other, 2, people[3] }, { other, 5, clubs[3] }, { other, 2, people[0] } };
    // Removing index 0 until none remain clears what the built database gave both clubs, which
    // would otherwise add to the row counts.
    for (Club* holder : { club, other })
        while (holder->GetRelationshipCount() > 0)
            holder->RemoveRelationshipAt(0);
    for (const Held& relationship : held) {
        auto made = std::make_unique<Relationship>();
        made->SetType(relationship.type);
        made->SetLevel(50);
        made->SetTarget(relationship.target);
        // The unique_ptr gives up the relationship here, so it does not delete an object the club
        // has taken.
        ASSERT_TRUE(relationship.holder->AddRelationship(made.release()));
    }
    auto* panel = Place(new ClubRelationshipPanel(m_panel));
    // Rows per type follow from the list above: the first club has one of type 5, two of type 1
    // and one of type 2; the other has one, none and two. The rival count is 1 for both, so there
    // only the record check tells the clubs apart.
    const struct
    {
        const char* name;
        uint8_t type;
        size_t rows;
        size_t otherRows;
    } editors[] = { { "RivalClubs", 5, 1, 1 }, { "FavouritePeople", 1, 2, 0 }, { "DislikedPeople", 2, 1, 2 } };
    panel->SetRecord(club);
    for (const auto& editor : editors) {
        auto* shown = Find<RelationshipPanel>(panel, editor.name);
        ASSERT_NE(shown, nullptr) << editor.name;
        EXPECT_EQ(shown->GetRelationshipType(), editor.type) << editor.name;
        EXPECT_EQ(shown->GetRecord(), static_cast<RelationshipContainer*>(club)) << editor.name;
        EXPECT_EQ(Rows(*shown), editor.rows) << editor.name;
    }
    TakeScreenshotIfAsked("ClubRelationshipPanelRows");

    panel->SetRecord(other);
    for (const auto& editor : editors) {
        auto* shown = Find<RelationshipPanel>(panel, editor.name);
        EXPECT_EQ(shown->GetRecord(), static_cast<RelationshipContainer*>(other)) << editor.name;
        EXPECT_EQ(Rows(*shown), editor.otherRows) << editor.name;
    }
}
