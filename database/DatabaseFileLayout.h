#ifndef VEX_DATABASE_DATABASEFILELAYOUT_H
#define VEX_DATABASE_DATABASEFILELAYOUT_H

#include <wx/string.h>

#include <cstddef>
#include <cstdint>

class BaseDatabaseTable;
class BufferedDataInputStream;
class BufferedDataOutputStream;
class Database;
class DatabaseProgress;

// The fixed orders of the database files, shared by loading and saving:
// which table stands where, with the progress texts shown while it is read,
// written, resolved and sorted. Whether a table is resolved after loading
// and sorted before saving is its own traits' say; the passes walk these
// rows in file order and take the tables whose traits ask for it. The texts
// are translated where they are shown.
struct DatabaseFileLayout
{
    static constexpr uint32_t kFileTag = 0x2E646174;
    static constexpr uint16_t kWrittenVersion = 1143;
    static constexpr uint16_t kOldestVersion = 1016;
    // server_db.dat has job weightings from this version, two reserved
    // int32 from the next, and a local-regions table from kLocalRegions.
    static constexpr uint16_t kJobWeightings = 1018;
    static constexpr uint16_t kReservedHeaderFields = 1044;
    static constexpr uint16_t kLocalRegions = 1106;
    // Files up to this version end with a closing marker.
    static constexpr uint16_t kLastWithClosingMarker = 1140;
    // The last table client_db.dat carries.
    static constexpr size_t kLastClientRow = 20;

    enum RowFlags : uint8_t {
        kMarkerAfter = 1,    // a marker follows the table
        kLocalRegion = 2,    // only from kLocalRegions on
        kNotInClient = 4,    // left out of client_db.dat
        kStepAfterSort = 8,  // the full gauge steps once its sorting is done
        kSortedLast = 16,    // sorted after the nation name ranges (the people)
    };

    using TableGetter = BaseDatabaseTable* (*)(const Database& database);

    // A record table of server_db.dat or people_db.dat. The resolve and
    // sort texts are null for a table whose traits ask for neither.
    struct TableRow
    {
        TableGetter table;
        const char* loadMessage;
        const char* saveMessage;
        const char* resolveMessage;
        const char* sortMessage;
        uint8_t flags;
    };

    // A link table of server_db.dat (rows 37 to 39); sort is null for the
    // tables that keep their order.
    struct LinkRow
    {
        bool (*read)(const Database& database, BufferedDataInputStream& stream, DatabaseProgress* progress);
        bool (*write)(const Database& database, BufferedDataOutputStream& stream, DatabaseProgress* progress);
        void (*resolve)(Database& database, DatabaseProgress* progress);
        void (*sort)(const Database& database);
        const char* loadMessage;
        const char* saveMessage;
        const char* resolveMessage;
        const char* sortMessage;
    };

    // The record tables of server_db.dat (rows 1 to 36), its link tables,
    // and the tables of people_db.dat.
    static const TableRow kServerTables[];
    static const size_t kServerTableCount;
    static const LinkRow kLinkTables[];
    static const size_t kLinkTableCount;
    static const TableRow kPeopleTables[];
    static const size_t kPeopleTableCount;
    // The tables of a lang_db.dat language block, in block order; the last
    // one (local regions) only from kLocalRegions on.
    static const TableGetter kLanguageBlockTables[];
    static const size_t kLanguageBlockTableCount;

    // A row's text translated, empty for none.
    static wxString Text(const char* message);

    // Whether a version read from a main file's header can be loaded.
    static bool IsReadableVersion(uint16_t version)
    {
        return version >= kOldestVersion && version <= kWrittenVersion;
    }
    // Why a main file of an unreadable version is not loaded.
    static wxString UnreadableVersionReason(uint16_t version);
};

#endif
