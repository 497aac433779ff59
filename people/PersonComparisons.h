#ifndef VEX_PEOPLE_PERSONCOMPARISONS_H
#define VEX_PEOPLE_PERSONCOMPARISONS_H

class Person;
class PersonLanguageLink;

// The orders in which a save stores people and language links (the names'
// order, ComparePersonNames, is in people/PersonName.h). Each
// answers negative, zero or positive, comparing with < and > only.

// Ascending unique ID: the people's table indices follow their IDs.
int ComparePeopleByUniqueId(const Person* a, const Person* b);
// The order of the people in people_db.dat.
int ComparePeople(const Person* a, const Person* b);
// The order of the person-language link table.
int ComparePersonLanguageLinks(const PersonLanguageLink* a, const PersonLanguageLink* b);

#endif
