#ifndef VEX_PANELS_SEENFROM_H
#define VEX_PANELS_SEENFROM_H

// An entry of a record's list as seen from that record, the subject of a
// list's detail controls when what they show depends on whose list it is:
// a link between two clubs is the same entry in both clubs' lists, and
// "the other club" is the one at the end away from the club shown.
template <class Record, class Entry> struct SeenFrom
{
    Record* record = nullptr;
    Entry* entry = nullptr;
};

#endif
