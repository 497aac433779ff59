#ifndef VEX_TESTS_PANELS_WALK_RELATIONSHIPWALK_H
#define VEX_TESTS_PANELS_WALK_RELATIONSHIPWALK_H

class DatabaseRecord;
class DatabaseRecordPanel;
class TeamContainer;

// The relationships section of a club or a nation: each of its three
// editors (rival clubs, favourite and disliked people) shows the shown
// record's relationship of its own type, and the walk pins that row's
// target and level to their own fields. The targets are records to enter,
// each unlike the one the row holds.
void WalkRelationshipEditors(DatabaseRecordPanel* panel, TeamContainer* shown, DatabaseRecord* rivalClub,
    DatabaseRecord* favouritePerson, DatabaseRecord* dislikedPerson);

#endif
