/*
 * Lays out the database files as constant rows that loading and saving code walks in place of one
 * hand-written call per table. A row pairs a function that fetches its table from the Database
 * passed in with English progress texts, and record and link rows differ because link tables bring
 * their own read, write, resolve and sort functions. Row position is meaningful, since the passes
 * follow file order, so moving a row changes the format. No Database is held here. Texts stay
 * untranslated in the rows and pass through Text when shown, with null standing for a phase that
 * has none.
 */
#include "database/DatabaseFileLayout.h"

#include "database/Database.h"
#include "people/CommonNameLinkTable.h"
#include "people/ConfidenceTable.h"
#include "people/FutureTransferTable.h"
#include "people/LoanTable.h"
#include "people/ManagerHOFTable.h"
#include "people/MonthlyInstallmentsTable.h"
#include "people/NonPlayingDataTable.h"
#include "people/PersonDataTable.h"
#include "people/PersonLanguageLink.h"
#include "people/PersonLanguageTable.h"
#include "people/PersonNameTable.h"
#include "people/PersonTable.h"
#include "people/PlayerTypeTable.h"
#include "people/PlayingDataTable.h"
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
#include "world/ClubLinkTable.h"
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

// Expands to a lambda without captures, which converts to the plain function pointer TableGetter,
// so a row can name its table before any Database exists. The spelled-out return type matters:
// with a deduced one, a getter returning a derived table would give a lambda of another pointer
// type that does not convert to TableGetter. Turning a derived pointer into BaseDatabaseTable*
// also needs the complete class, hence the table headers included above. The argument is pasted
// after "d.", so it has to be a getter callable on a const Database.
#define VEX_TABLE(getter) [](const Database& d) -> BaseDatabaseTable* { return d.getter(); }

using Layout = DatabaseFileLayout;

// Fields are positional: getter, load, save, resolve and sort text, flags. The four texts share
// one type, so two swapped texts still compile and merely show the wrong message. A null silences
// one phase: currencies have no resolve text but a sort text, competitions the reverse. Flags
// combine as bits, so the club records' kNotInClient | kMarkerAfter | kStepAfterSort is 4 + 1 + 8
// = 13. Counted from zero, player types are index 20, which is kLastClientRow and the last row
// without kNotInClient; a row inserted before it means raising that constant. Teams, at index 18,
// are left out of the client file although they stand before that limit.
const Layout::TableRow Layout::kServerTables[] = {
    {VEX_TABLE(GetAwardTable), wxTRANSLATE("Loading Awards"), wxTRANSLATE("Saving Awards"),
     wxTRANSLATE("Resolving Award Pointers"), wxTRANSLATE("Sorting Awards"), 0},
    {VEX_TABLE(GetCityTable), wxTRANSLATE("Loading Cities"), wxTRANSLATE("Saving Cities"),
     wxTRANSLATE("Resolving City Pointers"), wxTRANSLATE("Sorting Cities"), 0},
    {VEX_TABLE(GetClubTable), wxTRANSLATE("Loading Clubs"), wxTRANSLATE("Saving Clubs"),
     wxTRANSLATE("Resolving Club Pointers"), wxTRANSLATE("Sorting Clubs"), 0},
    {VEX_TABLE(GetCompetitionTable), wxTRANSLATE("Loading Competitions"), wxTRANSLATE("Saving Competitions"),
     wxTRANSLATE("Resolving Competition Pointers"), nullptr, 0},
    {VEX_TABLE(GetContinentTable), wxTRANSLATE("Loading Continents"), wxTRANSLATE("Saving Continents"),
     nullptr, nullptr, 0},
    {VEX_TABLE(GetCurrencyTable), wxTRANSLATE("Loading Currencies"), wxTRANSLATE("Saving Currencies"),
     nullptr, wxTRANSLATE("Sorting Currencies"), 0},
    {VEX_TABLE(GetInjuryTable), wxTRANSLATE("Loading Injuries"), wxTRANSLATE("Saving Injuries"),
     nullptr, wxTRANSLATE("Sorting Injuries"), 0},
    {VEX_TABLE(GetMediaSourceTable), wxTRANSLATE("Loading Media"), wxTRANSLATE("Saving Media"),
     wxTRANSLATE("Resolving Media Pointers"), wxTRANSLATE("Sorting Media"), kStepAfterSort},
    {VEX_TABLE(GetLanguageTable), wxTRANSLATE("Loading Languages"), wxTRANSLATE("Saving Languages"),
     wxTRANSLATE("Resolving Language Pointers"), nullptr, 0},
    {VEX_TABLE(GetNationTable), wxTRANSLATE("Loading Nations"), wxTRANSLATE("Saving Nations"),
     wxTRANSLATE("Resolving Nation Pointers"), nullptr, 0},
    {VEX_TABLE(GetFirstNameTable), wxTRANSLATE("Loading First Names"), wxTRANSLATE("Saving First Names"),
     wxTRANSLATE("Resolving First Name Pointers"), wxTRANSLATE("Sorting First Names"), kStepAfterSort},
    {VEX_TABLE(GetSecondNameTable), wxTRANSLATE("Loading Second Names"), wxTRANSLATE("Saving Second Names"),
     wxTRANSLATE("Resolving Second Name Pointers"), wxTRANSLATE("Sorting Second Names"), kStepAfterSort},
    {VEX_TABLE(GetCommonNameTable), wxTRANSLATE("Loading Common Names"), wxTRANSLATE("Saving Common Names"),
     wxTRANSLATE("Resolving Common Name Pointers"), wxTRANSLATE("Sorting Common Names"), kStepAfterSort},
    {VEX_TABLE(GetRegionTable), wxTRANSLATE("Loading Regions"), wxTRANSLATE("Saving Regions"),
     nullptr, nullptr, 0},
    {VEX_TABLE(GetLocalRegionTable), wxTRANSLATE("Loading Local Regions"), wxTRANSLATE("Saving Local Regions"),
     wxTRANSLATE("Resolving Local Region Pointers"), nullptr, kLocalRegion | kMarkerAfter},
    {VEX_TABLE(GetStadiumTable), wxTRANSLATE("Loading Stadiums"), wxTRANSLATE("Saving Stadiums"),
     wxTRANSLATE("Resolving Stadium Pointers"), wxTRANSLATE("Sorting Stadiums"), 0},
    {VEX_TABLE(GetStadiumChangeTable), wxTRANSLATE("Loading Stadium Changes"), wxTRANSLATE("Saving Stadium Changes"),
     wxTRANSLATE("Resolving Stadium Change Pointers"), wxTRANSLATE("Sorting Stadium Changes"), 0},
    {VEX_TABLE(GetStageNameTable), wxTRANSLATE("Loading Stage Names"), wxTRANSLATE("Saving Stage Names"),
     nullptr, nullptr, 0},
    {VEX_TABLE(GetTeamTable), wxTRANSLATE("Loading Teams"), wxTRANSLATE("Saving Teams"),
     wxTRANSLATE("Resolving Team Pointers"), wxTRANSLATE("Sorting Teams"), kNotInClient | kStepAfterSort},
    {VEX_TABLE(GetWeatherTable), wxTRANSLATE("Loading Weather"), wxTRANSLATE("Saving Weather"),
     nullptr, wxTRANSLATE("Sorting Weather"), 0},
    {VEX_TABLE(GetPlayerTypeTable), wxTRANSLATE("Loading Player Types"), wxTRANSLATE("Saving Player Types"),
     nullptr, nullptr, 0},
    {VEX_TABLE(GetAwardHistoryTable), wxTRANSLATE("Loading Award Histories"), wxTRANSLATE("Saving Award Histories"),
     wxTRANSLATE("Resolving Award History Pointers"), wxTRANSLATE("Sorting Award Histories"), kNotInClient},
    {VEX_TABLE(GetCompetitionHistoryTable), wxTRANSLATE("Loading Competition Histories"), wxTRANSLATE("Saving Competition Histories"),
     wxTRANSLATE("Resolving Competition History Pointers"), wxTRANSLATE("Sorting Competition Histories"), kNotInClient},
    {VEX_TABLE(GetLoanTable), wxTRANSLATE("Loading Loans"), wxTRANSLATE("Saving Loans"),
     wxTRANSLATE("Resolving Loan Pointers"), wxTRANSLATE("Sorting Loans"), kNotInClient},
    {VEX_TABLE(GetStartingInjuryTable), wxTRANSLATE("Loading Starting Injuries"), wxTRANSLATE("Saving Starting Injuries"),
     wxTRANSLATE("Resolving Starting Injury Pointers"), wxTRANSLATE("Sorting Player Injuries"), kNotInClient},
    {VEX_TABLE(GetConfidenceTable), wxTRANSLATE("Loading Confidence"), wxTRANSLATE("Saving Confidence"),
     wxTRANSLATE("Resolving Confidence Pointers"), wxTRANSLATE("Sorting Confidence"), kNotInClient},
    {VEX_TABLE(GetFutureTransferTable), wxTRANSLATE("Loading Future Transfers"), wxTRANSLATE("Saving Future Transfers"),
     wxTRANSLATE("Resolving Future Transfer Pointers"), wxTRANSLATE("Sorting Future Transfers"), kNotInClient},
    {VEX_TABLE(GetClubDebtTable), wxTRANSLATE("Loading Club Debts"), wxTRANSLATE("Saving Club Debt"),
     wxTRANSLATE("Resolving Club Debt Pointers"), wxTRANSLATE("Sorting Debts"), kNotInClient},
    {VEX_TABLE(GetManagerHOFTable), wxTRANSLATE("Loading Hall Of Fame"), wxTRANSLATE("Saving Hall Of Fame"),
     wxTRANSLATE("Resolving Hall Of Fame Pointers"), wxTRANSLATE("Sorting Hall Of Fame"), kNotInClient},
    {VEX_TABLE(GetClubHistoryTable), wxTRANSLATE("Loading Club Histories"), wxTRANSLATE("Saving Club Histories"),
     wxTRANSLATE("Resolving Club History Pointers"), wxTRANSLATE("Sorting Club Histories"), kNotInClient},
    {VEX_TABLE(GetBanTable), wxTRANSLATE("Loading Bans"), wxTRANSLATE("Saving Bans"),
     wxTRANSLATE("Resolving Ban Pointers"), wxTRANSLATE("Sorting Bans"), kNotInClient},
    {VEX_TABLE(GetAveragePointsTable), wxTRANSLATE("Loading Average Points"), wxTRANSLATE("Saving Average Points"),
     wxTRANSLATE("Resolving Average Point Pointers"), wxTRANSLATE("Sorting Average Points"), kNotInClient},
    {VEX_TABLE(GetInternationalFriendlyTable), wxTRANSLATE("Loading International Friendlies"), wxTRANSLATE("Saving International Friendlies"),
     wxTRANSLATE("Resolving International Friendly Pointers"), wxTRANSLATE("Sorting International Friendlies"), kNotInClient},
    {VEX_TABLE(GetRetirementTable), wxTRANSLATE("Loading Retirements"), wxTRANSLATE("Saving Retirements"),
     wxTRANSLATE("Resolving Retirement Pointers"), wxTRANSLATE("Sorting Retirements"), kNotInClient | kMarkerAfter},
    {VEX_TABLE(GetMonthlyInstallmentsTable), wxTRANSLATE("Loading Monthly Installments"), wxTRANSLATE("Saving Monthly Installments"),
     wxTRANSLATE("Resolving Monthly Installment Pointers"), wxTRANSLATE("Sorting Monthly Installments"), kNotInClient},
    {VEX_TABLE(GetClubRecordTable), wxTRANSLATE("Loading Club Records"), wxTRANSLATE("Saving Club Records"),
     wxTRANSLATE("Resolving Club Record Pointers"), wxTRANSLATE("Sorting Club Records"), kNotInClient | kMarkerAfter | kStepAfterSort},
};
// The header declares the array without a bound, so sizeof works on it only here, after the
// initializer has fixed its size; other sources need this exported count. It follows the rows by
// itself and is 36 now. Adding a row also shifts the link table rows, which the header numbers
// from 37.
const size_t Layout::kServerTableCount = sizeof kServerTables / sizeof kServerTables[0];

// Fills the first three fields of a LinkRow at once: read, write and resolve, in that order. The
// calls go to the getter's own table type, so link tables need no common base class here. Read and
// Write hand their bool result back to the caller, while LinkUp returns nothing through this path.
// Resolving takes a Database that is not const because LinkUp is passed the database itself as
// well as the progress object.
#define VEX_LINK_TABLE(getter)                                                                                  \
    [](const Database& d, BufferedDataInputStream& s, DatabaseProgress* p) { return d.getter()->Read(s, p); },  \
        [](const Database& d, BufferedDataOutputStream& s, DatabaseProgress* p) { return d.getter()->Write(s, p); }, \
        [](Database& d, DatabaseProgress* p) { d.getter()->LinkUp(d, p); }

// After the macro's three functions come the sort function and the four texts, again by position.
// Only person languages have a sort, ordered by ComparePersonLanguageLinks; the other two rows
// leave both the function and the sort text null, and the two belong together. A caller has to
// test the sort pointer before calling it.
const Layout::LinkRow Layout::kLinkTables[] = {
    {VEX_LINK_TABLE(GetPersonLanguageTable),
     [](const Database& d) { d.GetPersonLanguageTable()->Sort(ComparePersonLanguageLinks); },
     wxTRANSLATE("Loading Person Languages"), wxTRANSLATE("Saving Person Languages"),
     wxTRANSLATE("Resolving Person Language Pointers"), wxTRANSLATE("Sorting Person Languages")},
    {VEX_LINK_TABLE(GetCommonNameLinkTable), nullptr, wxTRANSLATE("Loading Common Name Links"),
     wxTRANSLATE("Saving Common Name Links"), wxTRANSLATE("Resolving Common Name Link Pointers"), nullptr},
    {VEX_LINK_TABLE(GetClubLinkTable), nullptr, wxTRANSLATE("Loading Club Links"), wxTRANSLATE("Saving Club Links"),
     wxTRANSLATE("Resolving Club Link Pointers"), nullptr},
};
const size_t Layout::kLinkTableCount = sizeof kLinkTables / sizeof kLinkTables[0];

// File order and sorting order part here: people stand first in the file, yet kSortedLast delays
// their sorting, and with kStepAfterSort the flags make 8 + 16 = 24. People are also the one row
// with a resolve text; the three data tables after them have only load, save and sort texts.
const Layout::TableRow Layout::kPeopleTables[] = {
    {VEX_TABLE(GetPersonTable), wxTRANSLATE("Loading People"), wxTRANSLATE("Saving People"),
     wxTRANSLATE("Resolving Person Pointers"), wxTRANSLATE("Sorting People"), kStepAfterSort | kSortedLast},
    {VEX_TABLE(GetPersonDataTable), wxTRANSLATE("Loading Person Data"), wxTRANSLATE("Saving Person Data"),
     nullptr, wxTRANSLATE("Sorting Person Data"), 0},
    {VEX_TABLE(GetPlayingDataTable), wxTRANSLATE("Loading Playing Data"), wxTRANSLATE("Saving Playing Data"),
     nullptr, wxTRANSLATE("Sorting Playing Data"), 0},
    {VEX_TABLE(GetNonPlayingDataTable), wxTRANSLATE("Loading Non Playing Data"), wxTRANSLATE("Saving Non Playing Data"),
     nullptr, wxTRANSLATE("Sorting Non Playing Data"), 0},
};
const size_t Layout::kPeopleTableCount = sizeof kPeopleTables / sizeof kPeopleTables[0];

// Turns a row's stored literal into the text to display. wxTRANSLATE only marks a literal for the
// message catalogue and leaves it in English, so a row's message shown without this call would
// stay untranslated.
wxString Layout::Text(const char* message)
{
    // Null is a normal value in the rows, such as the sort text of continents, and gives an empty
    // string without a catalogue lookup. A text the catalogue lacks comes back unchanged in
    // English.
    return message != nullptr ? wxGetTranslation(message) : wxString();
}

// This order is its own and does not follow kServerTables: cities come first here, awards sixth.
// The entries are bare getters with no flags, so nothing in the local regions entry marks it as
// depending on the version; its place at the end does. New entries therefore must not simply be
// appended after it.
const Layout::TableGetter Layout::kLanguageBlockTables[] = {
    VEX_TABLE(GetCityTable),        VEX_TABLE(GetClubTable),        VEX_TABLE(GetContinentTable),
    VEX_TABLE(GetInjuryTable),      VEX_TABLE(GetNationTable),      VEX_TABLE(GetAwardTable),
    VEX_TABLE(GetStadiumTable),     VEX_TABLE(GetStageNameTable),   VEX_TABLE(GetCompetitionTable),
    VEX_TABLE(GetRegionTable),      VEX_TABLE(GetPlayerTypeTable),  VEX_TABLE(GetMediaSourceTable),
    VEX_TABLE(GetLocalRegionTable),
};
// Counts all 13 entries, local regions included, so a block from a version before kLocalRegions
// (1106) holds one table fewer than this.
const size_t Layout::kLanguageBlockTableCount = sizeof kLanguageBlockTables / sizeof kLanguageBlockTables[0];

// Only words the reason and does not test the version; IsReadableVersion decides, from the same
// two constants, so the range shown matches the range accepted. The result is a clause with no
// capital, file name or full stop, to be set into a longer message. Version 1015 gives "its data
// version 1015 is not one this editor reads (1016 to 1143)".
wxString Layout::UnreadableVersionReason(uint16_t version)
{
    // The limits are filled in as arguments, so raising kWrittenVersion leaves the translatable
    // text, and its existing translations, untouched. Each value is widened from uint16_t to the
    // unsigned int that %u names. A translation has to keep three %u fields, in the order version,
    // oldest, newest, unless it uses positional ones.
    return wxString::Format(_("its data version %u is not one this editor reads (%u to %u)"), unsigned{version},
                            unsigned{kOldestVersion}, unsigned{kWrittenVersion});
}
