#ifndef VEX_TESTS_FILTERS_PROPERTYTABLES_H
#define VEX_TESTS_FILTERS_PROPERTYTABLES_H

#include "PropertyTable.h"

#include <string>
#include <vector>

class ActualPerson;
class Award;
class City;
class Club;
class Competition;
class Injury;
class Language;
class MediaSource;
class Nation;
class Stadium;
class Team;

// Each record kind's property codes against its own getters.
PropertyTable<ActualPerson> PersonProperties();
PropertyTable<Club> ClubProperties();
PropertyTable<Team> TeamProperties();
PropertyTable<Nation> NationProperties();
PropertyTable<City> CityProperties();
PropertyTable<Competition> CompetitionProperties();
PropertyTable<Stadium> StadiumProperties();
PropertyTable<Injury> InjuryProperties();
PropertyTable<MediaSource> MediaSourceProperties();
PropertyTable<Language> LanguageProperties();
PropertyTable<Award> AwardProperties();
// The kinds that answer only the record base's codes.
PropertyTable<DatabaseRecord> BaseProperties();

// The columns of resources/EditorColumns.xml in the file's order: the kind
// of each list ("People", "Club"...) and the code of each of its columns.
// The file is read as text: the data side links no XML reader.
struct ListedColumn
{
    std::string kind;
    std::string code;
};
std::vector<ListedColumn> ListedColumns();

// The codes of the table of a list's kind, as EditorColumns.xml names the
// kind ("People", "Club"...); empty for a kind without a table.
std::vector<std::string> TableCodesOfListKind(const std::string& kind);

#endif
