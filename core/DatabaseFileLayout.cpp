/*
 * Describes the tables of a database as constant lists, so that loading, saving and pointer
 * resolving can walk rows instead of naming each table in code. The small functions in the rows
 * reach a table through the Database handed to them, so no list holds a table or depends on one
 * particular database. Record tables, link tables, resolve steps and the language block have a
 * list each, with a count taken from it, and each list has an order of its own. The table headers
 * are included because converting a table pointer to its base, or calling a method on it, needs
 * the complete class.
 */
#include "core/DatabaseFileLayout.h"

#include "core/ClubLinkTable.h"
#include "core/CommonNameLinkTable.h"
#include "core/Database.h"
#include "core/PersonLanguageTable.h"
#include "people/ConfidenceTable.h"
#include "people/FutureTransferTable.h"
#include "people/LoanTable.h"
#include "people/ManagerHOFTable.h"
#include "people/MonthlyInstallmentsTable.h"
#include "people/PersonNameTable.h"
#include "people/PersonTable.h"
#include "people/PlayerTypeTable.h"
#include "people/RetirementTable.h"
#include "people/StageNameTable.h"
#include "people/StartingInjuryTable.h"
#include "world/AveragePointsTable.h"
#include "world/AwardHistoryTable.h"
#include "world/AwardTable.h"
#include "world/BanTable.h"
#include "world/CityTable.h"
#include "world/ClubDebtTable.h"
#include "world/ClubHistoryTable.h"
#include "world/ClubRecordTable.h"
#include "world/ClubTable.h"
#include "world/CompetitionHistoryTable.h"
#include "world/CompetitionTable.h"
#include "world/ContinentTable.h"
#include "world/CurrencyTable.h"
#include "world/InjuryTable.h"
#include "world/InternationalFriendlyTable.h"
#include "world/LanguageTable.h"
#include "world/LocalRegionTable.h"
#include "world/MediaSourceTable.h"
#include "world/NationTable.h"
#include "world/RegionTable.h"
#include "world/StadiumChangeTable.h"
#include "world/StadiumTable.h"
#include "world/TeamTable.h"
#include "world/WeatherTable.h"

#include <wx/intl.h>

// Makes a lambda without captures from the name of a Database getter. The written return type
// matters: getters that answer different table classes all yield a BaseDatabaseTable*, so their
// rows fit in one array. The getter runs when the lambda is called, not when the array is built,
// so the answer is the table that the given database has at that moment.
#define VEX_TABLE(getter) [](const Database& d) -> BaseDatabaseTable* { return d.getter(); }

using Layout = DatabaseFileLayout;

// A row serves both directions: one getter, the loading text, the saving text, then flags joined
// with |, 0 for none. Tables flagged kNotInClient are not all at the end: Teams has the flag,
// while Weather and Player Types after it do not, so a client walk has to test each row and cannot
// stop at the first flagged one. kMarkerAfter is on Local Regions, Retirements and Club Records,
// and belongs to the row's place as much as to its table: a row inserted behind one of these comes
// after the marker. The person table has no row here. wxTRANSLATE only marks a text for the
// catalogue; it is translated when looked up at run time.
const Layout::TableRow Layout::kServerTables[] = {
    {VEX_TABLE(GetAwardTable), wxTRANSLATE("Loading Awards"), wxTRANSLATE("Saving Awards"), 0},
    {VEX_TABLE(GetCityTable), wxTRANSLATE("Loading Cities"), wxTRANSLATE("Saving Cities"), 0},
    {VEX_TABLE(GetClubTable), wxTRANSLATE("Loading Clubs"), wxTRANSLATE("Saving Clubs"), 0},
    {VEX_TABLE(GetCompetitionTable), wxTRANSLATE("Loading Competitions"), wxTRANSLATE("Saving Competitions"), 0},
    {VEX_TABLE(GetContinentTable), wxTRANSLATE("Loading Continents"), wxTRANSLATE("Saving Continents"), 0},
    {VEX_TABLE(GetCurrencyTable), wxTRANSLATE("Loading Currencies"), wxTRANSLATE("Saving Currencies"), 0},
    {VEX_TABLE(GetInjuryTable), wxTRANSLATE("Loading Injuries"), wxTRANSLATE("Saving Injuries"), 0},
    {VEX_TABLE(GetMediaSourceTable), wxTRANSLATE("Loading Media"), wxTRANSLATE("Saving Media"), 0},
    {VEX_TABLE(GetLanguageTable), wxTRANSLATE("Loading Languages"), wxTRANSLATE("Saving Languages"), 0},
    {VEX_TABLE(GetNationTable), wxTRANSLATE("Loading Nations"), wxTRANSLATE("Saving Nations"), 0},
    {VEX_TABLE(GetFirstNameTable), wxTRANSLATE("Loading First Names"), wxTRANSLATE("Saving First Names"), 0},
    {VEX_TABLE(GetSecondNameTable), wxTRANSLATE("Loading Second Names"), wxTRANSLATE("Saving Second Names"), 0},
    {VEX_TABLE(GetCommonNameTable), wxTRANSLATE("Loading Common Names"), wxTRANSLATE("Saving Common Names"), 0},
    {VEX_TABLE(GetRegionTable), wxTRANSLATE("Loading Regions"), wxTRANSLATE("Saving Regions"), 0},
    {VEX_TABLE(GetLocalRegionTable), wxTRANSLATE("Loading Local Regions"), wxTRANSLATE("Saving Local Regions"),
     kLocalRegion | kMarkerAfter},
    {VEX_TABLE(GetStadiumTable), wxTRANSLATE("Loading Stadiums"), wxTRANSLATE("Saving Stadiums"), 0},
    {VEX_TABLE(GetStadiumChangeTable), wxTRANSLATE("Loading Stadium Changes"),
     wxTRANSLATE("Saving Stadium Changes"), 0},
    {VEX_TABLE(GetStageNameTable), wxTRANSLATE("Loading Stage Names"), wxTRANSLATE("Saving Stage Names"), 0},
    {VEX_TABLE(GetTeamTable), wxTRANSLATE("Loading Teams"), wxTRANSLATE("Saving Teams"), kNotInClient},
    {VEX_TABLE(GetWeatherTable), wxTRANSLATE("Loading Weather"), wxTRANSLATE("Saving Weather"), 0},
    {VEX_TABLE(GetPlayerTypeTable), wxTRANSLATE("Loading Player Types"), wxTRANSLATE("Saving Player Types"), 0},
    {VEX_TABLE(GetAwardHistoryTable), wxTRANSLATE("Loading Award Histories"),
     wxTRANSLATE("Saving Award Histories"), kNotInClient},
    {VEX_TABLE(GetCompetitionHistoryTable), wxTRANSLATE("Loading Competition Histories"),
     wxTRANSLATE("Saving Competition Histories"), kNotInClient},
    {VEX_TABLE(GetLoanTable), wxTRANSLATE("Loading Loans"), wxTRANSLATE("Saving Loans"), kNotInClient},
    {VEX_TABLE(GetStartingInjuryTable), wxTRANSLATE("Loading Starting Injuries"),
     wxTRANSLATE("Saving Starting Injuries"), kNotInClient},
    {VEX_TABLE(GetConfidenceTable), wxTRANSLATE("Loading Confidence"), wxTRANSLATE("Saving Confidence"),
     kNotInClient},
    {VEX_TABLE(GetFutureTransferTable), wxTRANSLATE("Loading Future Transfers"),
     wxTRANSLATE("Saving Future Transfers"), kNotInClient},
    {VEX_TABLE(GetClubDebtTable), wxTRANSLATE("Loading Club Debts"), wxTRANSLATE("Saving Club Debt"),
     kNotInClient},
    {VEX_TABLE(GetManagerHOFTable), wxTRANSLATE("Loading Hall Of Fame"), wxTRANSLATE("Saving Hall Of Fame"),
     kNotInClient},
    {VEX_TABLE(GetClubHistoryTable), wxTRANSLATE("Loading Club Histories"), wxTRANSLATE("Saving Club Histories"),
     kNotInClient},
    {VEX_TABLE(GetBanTable), wxTRANSLATE("Loading Bans"), wxTRANSLATE("Saving Bans"), kNotInClient},
    {VEX_TABLE(GetAveragePointsTable), wxTRANSLATE("Loading Average Points"),
     wxTRANSLATE("Saving Average Points"), kNotInClient},
    {VEX_TABLE(GetInternationalFriendlyTable), wxTRANSLATE("Loading International Friendlies"),
     wxTRANSLATE("Saving International Friendlies"), kNotInClient},
    {VEX_TABLE(GetRetirementTable), wxTRANSLATE("Loading Retirements"), wxTRANSLATE("Saving Retirements"),
     kNotInClient | kMarkerAfter},
    {VEX_TABLE(GetMonthlyInstallmentsTable), wxTRANSLATE("Loading Monthly Installments"),
     wxTRANSLATE("Saving Monthly Installments"), kNotInClient},
    {VEX_TABLE(GetClubRecordTable), wxTRANSLATE("Loading Club Records"), wxTRANSLATE("Saving Club Records"),
     kNotInClient | kMarkerAfter},
};
// The array takes its size from its initializer, so the count follows when a row is added or
// removed: 36 rows divided by the size of one give 36.
const size_t Layout::kServerTableCount = sizeof kServerTables / sizeof kServerTables[0];

// Expands to two lambdas with a comma between them, and so fills two members of a LinkRow: the
// reader first, the writer second. Swapping them would not compile, as one takes an input stream
// and the other an output stream. Link tables are called directly here instead of being handed out
// as a BaseDatabaseTable*, and the result of Read or Write is passed back to the caller.
#define VEX_LINK_TABLE(getter)                                                                                  \
    [](const Database& d, BufferedDataInputStream& s, DatabaseProgress* p) { return d.getter()->Read(s, p); },  \
        [](const Database& d, BufferedDataOutputStream& s, DatabaseProgress* p) { return d.getter()->Write(s, p); }

// These rows have no flags, so nothing in them sets one link table apart from another for a
// client.
const Layout::LinkRow Layout::kLinkTables[] = {
    {VEX_LINK_TABLE(GetPersonLanguageTable), wxTRANSLATE("Loading Person Languages"),
     wxTRANSLATE("Saving Person Languages")},
    {VEX_LINK_TABLE(GetCommonNameLinkTable), wxTRANSLATE("Loading Common Name Links"),
     wxTRANSLATE("Saving Common Name Links")},
    {VEX_LINK_TABLE(GetClubLinkTable), wxTRANSLATE("Loading Club Links"), wxTRANSLATE("Saving Club Links")},
};
const size_t Layout::kLinkTableCount = sizeof kLinkTables / sizeof kLinkTables[0];

// Unlike the getters above, these take the database as non-const, since it is passed on to the
// table being resolved. The lambda returns nothing, so a step cannot report a failure through its
// row.
#define VEX_RESOLVE_TABLE(getter) [](Database& d, DatabaseProgress* p) { d.getter()->ResolvePointers(d, p); }
// The same signature around LinkUp, the call link tables use in place of ResolvePointers; this
// lets both sorts of table share one list of steps.
#define VEX_RESOLVE_LINKS(getter) [](Database& d, DatabaseProgress* p) { d.getter()->LinkUp(d, p); }

// Not a copy of kServerTables: Continents, Currencies, Injuries, Regions, Stage Names, Weather and
// Player Types have no step, so an index does not carry over. Index 4, for example, is Continents
// there and Media here. The 29 record table steps come first, then the three link tables, then
// persons, so a walk from the front reaches the person table when every other step has run. A new
// table that holds pointers to other records needs a step here as well as its row above; nothing
// ties the two lists together.
const Layout::ResolveRow Layout::kResolveSteps[] = {
    {VEX_RESOLVE_TABLE(GetAwardTable), wxTRANSLATE("Resolving Award Pointers")},
    {VEX_RESOLVE_TABLE(GetCityTable), wxTRANSLATE("Resolving City Pointers")},
    {VEX_RESOLVE_TABLE(GetClubTable), wxTRANSLATE("Resolving Club Pointers")},
    {VEX_RESOLVE_TABLE(GetCompetitionTable), wxTRANSLATE("Resolving Competition Pointers")},
    {VEX_RESOLVE_TABLE(GetMediaSourceTable), wxTRANSLATE("Resolving Media Pointers")},
    {VEX_RESOLVE_TABLE(GetLanguageTable), wxTRANSLATE("Resolving Language Pointers")},
    {VEX_RESOLVE_TABLE(GetNationTable), wxTRANSLATE("Resolving Nation Pointers")},
    {VEX_RESOLVE_TABLE(GetFirstNameTable), wxTRANSLATE("Resolving First Name Pointers")},
    {VEX_RESOLVE_TABLE(GetSecondNameTable), wxTRANSLATE("Resolving Second Name Pointers")},
    {VEX_RESOLVE_TABLE(GetCommonNameTable), wxTRANSLATE("Resolving Common Name Pointers")},
    {VEX_RESOLVE_TABLE(GetLocalRegionTable), wxTRANSLATE("Resolving Local Region Pointers")},
    {VEX_RESOLVE_TABLE(GetStadiumTable), wxTRANSLATE("Resolving Stadium Pointers")},
    {VEX_RESOLVE_TABLE(GetStadiumChangeTable), wxTRANSLATE("Resolving Stadium Change Pointers")},
    {VEX_RESOLVE_TABLE(GetTeamTable), wxTRANSLATE("Resolving Team Pointers")},
    {VEX_RESOLVE_TABLE(GetAwardHistoryTable), wxTRANSLATE("Resolving Award History Pointers")},
    {VEX_RESOLVE_TABLE(GetCompetitionHistoryTable), wxTRANSLATE("Resolving Competition History Pointers")},
    {VEX_RESOLVE_TABLE(GetLoanTable), wxTRANSLATE("Resolving Loan Pointers")},
    {VEX_RESOLVE_TABLE(GetStartingInjuryTable), wxTRANSLATE("Resolving Starting Injury Pointers")},
    {VEX_RESOLVE_TABLE(GetConfidenceTable), wxTRANSLATE("Resolving Confidence Pointers")},
    {VEX_RESOLVE_TABLE(GetFutureTransferTable), wxTRANSLATE("Resolving Future Transfer Pointers")},
    {VEX_RESOLVE_TABLE(GetClubDebtTable), wxTRANSLATE("Resolving Club Debt Pointers")},
    {VEX_RESOLVE_TABLE(GetManagerHOFTable), wxTRANSLATE("Resolving Hall Of Fame Pointers")},
    {VEX_RESOLVE_TABLE(GetClubHistoryTable), wxTRANSLATE("Resolving Club History Pointers")},
    {VEX_RESOLVE_TABLE(GetBanTable), wxTRANSLATE("Resolving Ban Pointers")},
    {VEX_RESOLVE_TABLE(GetAveragePointsTable), wxTRANSLATE("Resolving Average Point Pointers")},
    {VEX_RESOLVE_TABLE(GetInternationalFriendlyTable), wxTRANSLATE("Resolving International Friendly Pointers")},
    {VEX_RESOLVE_TABLE(GetRetirementTable), wxTRANSLATE("Resolving Retirement Pointers")},
    {VEX_RESOLVE_TABLE(GetMonthlyInstallmentsTable), wxTRANSLATE("Resolving Monthly Installment Pointers")},
    {VEX_RESOLVE_TABLE(GetClubRecordTable), wxTRANSLATE("Resolving Club Record Pointers")},
    {VEX_RESOLVE_LINKS(GetPersonLanguageTable), wxTRANSLATE("Resolving Person Language Pointers")},
    {VEX_RESOLVE_LINKS(GetCommonNameLinkTable), wxTRANSLATE("Resolving Common Name Link Pointers")},
    {VEX_RESOLVE_LINKS(GetClubLinkTable), wxTRANSLATE("Resolving Club Link Pointers")},
    {VEX_RESOLVE_TABLE(GetPersonTable), wxTRANSLATE("Resolving Person Pointers")},
};
const size_t Layout::kResolveStepCount = sizeof kResolveSteps / sizeof kResolveSteps[0];

// Bare getters, with no texts or flags. The order is separate from that of kServerTables: index 0
// is the city table here and the award table there, and Local Regions comes last. Language,
// currency, weather, team and the three name tables are among those left out.
const Layout::TableGetter Layout::kLanguageBlockTables[] = {
    VEX_TABLE(GetCityTable),        VEX_TABLE(GetClubTable),        VEX_TABLE(GetContinentTable),
    VEX_TABLE(GetInjuryTable),      VEX_TABLE(GetNationTable),      VEX_TABLE(GetAwardTable),
    VEX_TABLE(GetStadiumTable),     VEX_TABLE(GetStageNameTable),   VEX_TABLE(GetCompetitionTable),
    VEX_TABLE(GetRegionTable),      VEX_TABLE(GetPlayerTypeTable),  VEX_TABLE(GetMediaSourceTable),
    VEX_TABLE(GetLocalRegionTable),
};
// Dividing by the first element keeps this right whatever type TableGetter is.
const size_t Layout::kLanguageBlockTableCount = sizeof kLanguageBlockTables / sizeof kLanguageBlockTables[0];
