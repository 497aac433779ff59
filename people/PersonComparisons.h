#ifndef VEX_PEOPLE_PERSONCOMPARISONS_H
#define VEX_PEOPLE_PERSONCOMPARISONS_H

class Person;

// The orders in which a save stores the people (the orders of the names
// and of the language links are with their records). Each answers
// negative, zero or positive, comparing with < and > only.

// Ascending unique ID: the people's table indices follow their IDs.
int ComparePeopleByUniqueId(const Person* a, const Person* b);
// The order of the people in people_db.dat.
int ComparePeople(const Person* a, const Person* b);

#endif
