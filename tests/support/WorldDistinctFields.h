#ifndef VEX_TESTS_SUPPORT_WORLDDISTINCTFIELDS_H
#define VEX_TESTS_SUPPORT_WORLDDISTINCTFIELDS_H

class Database;

// Gives the fields the world kinds' panels show (nations, competitions,
// awards, stadiums, weather and the kinds of one section) values distinct
// from their neighbours' in the records the walk shows, through the
// records' own setters, as MakeFieldsDistinct does for the people.
void MakeWorldFieldsDistinct(Database& db);

#endif
