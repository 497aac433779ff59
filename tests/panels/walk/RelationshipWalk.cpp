#include "panels/walk/RelationshipWalk.h"

#include "editor/base/DatabaseRecordPanel.h"
#include "panels/walk/ControlWalk.h"
#include "people/Relationship.h"
#include "world/TeamContainer.h"

#include <gtest/gtest.h>

#include <cstdint>

void WalkRelationshipEditors(DatabaseRecordPanel* panel, TeamContainer* shown, DatabaseRecord* rivalClub,
    DatabaseRecord* favouritePerson, DatabaseRecord* dislikedPerson)
{
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(shown, nullptr);
    const struct
    {
        const char* editor;
        uint8_t type;
        DatabaseRecord* target;
    } editors[] = {
        { "RivalClubs", 5, rivalClub },
        { "FavouritePeople", 1, favouritePerson },
        { "DislikedPeople", 2, dislikedPerson },
    };
    for (const auto& editor : editors) {
        SCOPED_TRACE(editor.editor);
        Relationship* relationship = nullptr;
        for (uint8_t i = 0; i < shown->GetRelationshipCount() && relationship == nullptr; ++i)
            if (shown->GetRelationshipAt(i)->GetType() == editor.type)
                relationship = shown->GetRelationshipAt(i);
        ASSERT_NE(relationship, nullptr);
        wxWindow* window = FindNamed(panel, editor.editor);
        ASSERT_NE(window, nullptr);
        WalkTarget<Relationship> target;
        target.window = panel;
        target.subject = [relationship] { return relationship; };
        target.show = [panel, shown] { panel->SetRecord(shown); };
        target.image = [relationship] { return ImageOf(*relationship); };
        target.find = [window, relationship](const char* name) { return FindInRow(window, name, relationship); };
        WalkControls<Relationship>(target,
            {
                { "Record", "target", &Relationship::GetTarget, editor.target },
                { "Level", "level", &Relationship::GetLevel, 77 },
            });
    }
}
