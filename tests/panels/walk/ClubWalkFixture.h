#ifndef VEX_TESTS_PANELS_WALK_CLUBWALKFIXTURE_H
#define VEX_TESTS_PANELS_WALK_CLUBWALKFIXTURE_H

#include "core/BaseDatabaseTable.h"
#include "core/RecordTypes.h"
#include "core/ShortDate.h"
#include "database/Database.h"
#include "editor/base/DatabaseRecordPanel.h"
#include "support/ClubFields.h"
#include "panels/walk/ControlWalk.h"
#include "panels/walk/ControlWalkFixture.h"
#include "world/Club.h"
#include "world/Team.h"

#include <cstdint>
#include <vector>

// The club panels' walks: the club every part of which the walk fills
// (support/ClubFields.h), records of the other tables to enter, and targets over
// the club or a row of one of its lists.
class ClubWalkFixture : public ControlWalkFixture
{
protected:
    void SetUp() override
    {
        ControlWalkFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_club = FillWalkedClub(*Database::Get());
        ASSERT_NE(m_club, nullptr) << "no club with a team";
        Database::Get()->SetModified(false);
    }


    // The club's own fields and its main team's, the bytes of both put
    // back after each row.
    static WalkTarget<Club> ClubTarget(DatabaseRecordPanel* panel, Club* club)
    {
        WalkTarget<Club> target;
        target.window = panel;
        target.subject = [club] { return club; };
        target.show = [panel, club] { panel->SetRecord(club); };
        target.image = [club] {
            std::vector<uint8_t> bytes = ImageOf(*club);
            if (Team* team = club->GetMainTeam()) {
                const std::vector<uint8_t> more = ImageOf(*team);
                bytes.insert(bytes.end(), more.begin(), more.end());
            }
            return bytes;
        };
        return target;
    }
    // One row of a grid the panel builds, found by the item its cells carry.
    template <class Item> static WalkTarget<Item> RowTarget(DatabaseRecordPanel* panel, Club* club, Item* item)
    {
        WalkTarget<Item> target;
        target.window = panel;
        target.subject = [item] { return item; };
        target.show = [panel, club] { panel->SetRecord(club); };
        target.image = [item] { return ImageOf(*item); };
        target.find = [panel, item](const char* name) { return FindInRow(panel, name, item); };
        return target;
    }

    Club* m_club = nullptr;
};

#endif
