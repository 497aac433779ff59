/*
 * Runs the delete command from its arguments to the saved folder. The whole database is loaded,
 * the table is found by class name, and every position is checked before the first record goes.
 * Deletions then happen in memory only, through the shared Database, and the folder is written
 * once at the end. A failure before that save returns without writing. Bad usage answers 2, other
 * failures 1.
 */
#include "tools/dbtool/DeleteCommand.h"

#include "core/BaseDatabaseTable.h"
#include "core/DatabaseRecord.h"
#include "database/Database.h"
#include "tools/dbtool/FolderArgument.h"

#include <wx/filename.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <cstdlib>
#include <cxxabi.h>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// Taken from the object's run-time type, so the name to type on the command line is the demangled
// C++ class name, with the raw type name used if demangling fails.
std::string TableClassName(const BaseDatabaseTable& table)
{
    const std::type_info& type = typeid(table);
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string result = status == 0 && name != nullptr ? name : type.name();
    // __cxa_demangle allocates with malloc, so the buffer is released with free once result has
    // copied it; free accepts null.
    std::free(name);
    return result;
}

// The match is exact and case-sensitive; null entries are skipped, and null is answered when no
// table fits.
BaseDatabaseTable* FindTable(const Database& database, const std::string& className)
{
    for (BaseDatabaseTable* table : database.GetRecordTables()) {
        if (table != nullptr && TableClassName(*table) == className)
            return table;
    }
    return nullptr;
}

// The positions, each once, highest first: deleting a record shifts only
// the records after it, so the positions still to go keep their records.
bool ParsePositions(const BaseDatabaseTable& table, int argc, char** argv,
                    std::vector<int32_t>& positions)
{
    for (int i = 4; i < argc; ++i) {
        char* end = nullptr;
        const long position = std::strtol(argv[i], &end, 10);
        // Refuses empty text, trailing characters such as "12x", negatives and anything from the
        // count upwards; a number too large for strtol comes back as LONG_MAX and fails the last
        // test.
        if (end == argv[i] || *end != '\0' || position < 0
            || position >= static_cast<long>(table.GetCount())) {
            std::fprintf(stderr, "dbtool: no record at position %s (the table holds %u)\n",
                         argv[i], table.GetCount());
            return false;
        }
        positions.push_back(static_cast<int32_t>(position));
    }
    // unique drops only neighbouring duplicates, so the sort must come first: 3 7 3 becomes 7 3 3,
    // then 7 3.
    std::sort(positions.begin(), positions.end(), std::greater<int32_t>());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    return true;
}

} // namespace

int RunDeleteCommand(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: dbtool delete DIR TABLE POSITION...\n");
        return 2;
    }
    wxFileName folder;
    if (!FolderArgument(argv[2], folder))
        return 1;
    Database* database = Database::Get();
    // Set before Load, since they govern what it reads into the Database that is later saved over
    // the same folder.
    database->SetLoadAllLanguages(true);
    database->SetLoadPlayingHistories(true);
    database->SetLoadNonPlayingHistories(true);
    if (!database->Load(folder, 0, nullptr)) {
        std::fprintf(stderr, "dbtool: could not load %s: %s\n", argv[2],
                     static_cast<const char*>(database->GetLastError().utf8_str()));
        return 1;
    }
    BaseDatabaseTable* table = FindTable(*database, argv[3]);
    if (table == nullptr) {
        std::fprintf(stderr, "dbtool: no table of class %s\n", argv[3]);
        return 1;
    }
    std::vector<int32_t> positions;
    if (!ParsePositions(*table, argc, argv, positions))
        return 1;
    for (int32_t position : positions) {
        // From 10 records the count must become 9: still 10 means the record stayed, 8 that
        // another of this table went with it.
        const uint32_t before = table->GetCount();
        database->DeleteRecord(table->GetRecord(position));
        // Nothing is saved unless each deletion took exactly its own record.
        if (table->GetCount() != before - 1) {
            std::fprintf(stderr, "dbtool: the record at position %d of %s cannot be deleted\n",
                         static_cast<int>(position), argv[3]);
            return 1;
        }
    }
    if (!database->Save(folder, nullptr)) {
        std::fprintf(stderr, "dbtool: could not save %s: %s\n", argv[2],
                     static_cast<const char*>(database->GetLastError().utf8_str()));
        return 1;
    }
    return 0;
}
