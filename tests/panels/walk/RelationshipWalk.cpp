/*
 * Builds a walk target by hand for each relationship editor and hands it to the shared control
 * walk. The panel is shown the holder, while values and image come from one relationship, and
 * cells are searched within the editor's own window by that relationship. A failed ASSERT returns
 * from this function alone, so the caller carries on after it.
 */
#include "panels/walk/RelationshipWalk.h"

#include "editor/base/DatabaseRecordPanel.h"
#include "panels/walk/ControlWalk.h"
#include "people/Relationship.h"
#include "people/RelationshipContainer.h"

#include <gtest/gtest.h>

void WalkRelationshipEditors(DatabaseRecordPanel* panel, DatabaseRecord* shown,
    const RelationshipContainer& relationships, const std::vector<RelationshipEditorRow>& editors)
{
    ASSERT_NE(panel, nullptr);
    for (const RelationshipEditorRow& editor : editors) {
        SCOPED_TRACE(editor.editor);
        Relationship* relationship = nullptr;
        // Takes the first relationship of the editor's type. If the holder has none, the assertion
        // below ends the walk for the remaining editors too.
        for (uint8_t i = 0; i < relationships.GetRelationshipCount() && relationship == nullptr; ++i)
            if (relationships.GetRelationshipAt(i)->GetType() == editor.type)
                relationship = relationships.GetRelationshipAt(i);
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
