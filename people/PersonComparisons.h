#ifndef VEX_PEOPLE_PERSONCOMPARISONS_H
#define VEX_PEOPLE_PERSONCOMPARISONS_H

#include <cstdint>

class Person;

// The orders in which a save stores the people (the orders of the names
// and of the language links are with their records). Each answers
// negative, zero or positive, comparing with < and > only.

// Ascending unique ID: the people's table indices follow their IDs.
int ComparePeopleByUniqueId(const Person* a, const Person* b);
// The order of the people in people_db.dat.
int ComparePeople(const Person* a, const Person* b);
// The same order as one number per person, smaller first: a save sorts the
// people by it without calling ComparePeople n log n times.
uint64_t PeopleSortKey(const Person* person);

#endif
