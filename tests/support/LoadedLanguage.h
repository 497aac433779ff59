#ifndef VEX_TESTS_SUPPORT_LOADEDLANGUAGE_H
#define VEX_TESTS_SUPPORT_LOADEDLANGUAGE_H

class Database;
class Language;

// Gives the Database one more language, listed in its language index, and
// loads every language: records made with a name entry per loaded language
// (clubs, awards) then have one. Null when the language could not be made.
Language* AddLoadedLanguage(Database& db);

#endif
