#ifndef VEX_TESTS_PANELS_WALK_RELATIONSHIPWALK_H
#define VEX_TESTS_PANELS_WALK_RELATIONSHIPWALK_H

#include <cstdint>
#include <vector>

class DatabaseRecord;
class DatabaseRecordPanel;
class RelationshipContainer;

// One relationship editor of a relationships section: its XRC name, the
// relationship type it lists and a record to enter as the target, unlike
// the one the row holds.
struct RelationshipEditorRow
{
    const char* editor;
    uint8_t type;
    DatabaseRecord* target;
};

// The relationships section of a person, a club or a nation (shown, whose
// list is relationships): each editor shows the holder's relationship of
// its own type as a row, and the walk pins that row's target and level to
// their own fields.
void WalkRelationshipEditors(DatabaseRecordPanel* panel, DatabaseRecord* shown,
    const RelationshipContainer& relationships, const std::vector<RelationshipEditorRow>& editors);

#endif
