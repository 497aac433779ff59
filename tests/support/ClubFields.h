#ifndef VEX_TESTS_SUPPORT_CLUBFIELDS_H
#define VEX_TESTS_SUPPORT_CLUBFIELDS_H

class Club;
class Database;

// Fills every part of the first club with a team that the club panels show
// and its properties and filter rules read (two debts, two transfer
// conditions of each kind, two regional divisions, two alternative
// stadiums, two seasons, an affiliation, a pending stadium change,
// coefficients), each field apart from its neighbours', through the
// records' own setters. Answers the club; null
// when no club has a team.
Club* FillWalkedClub(Database& db);

#endif
