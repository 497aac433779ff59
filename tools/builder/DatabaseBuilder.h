#ifndef VEX_TOOLS_BUILDER_DATABASEBUILDER_H
#define VEX_TOOLS_BUILDER_DATABASEBUILDER_H

#include "tools/builder/BuildOptions.h"

#include <wx/string.h>

class Database;

// Makes a complete, consistent database folder for development, tests and
// benchmarks, through the system's own operations: it writes an empty
// folder, loads it with every language and both histories, fills the
// tables with each record kind's create operations and setters, and saves.
class DatabaseBuilder
{
public:
    explicit DatabaseBuilder(const BuildOptions& options) : m_options(options) {}

    // Builds into folder (made when missing) through database, which is
    // left loaded with the result. False when any step failed.
    bool Build(Database& database, const wxString& folder);

    // The empty database the build starts from: server_db.dat, people_db.dat
    // and lang_db.dat with empty tables, and both history trios.
    static bool WriteEmptyFolder(const wxString& folder);

private:
    bool BuildThroughEditorDatabase(Database& database, const wxString& folder);
    bool RunSteps(Database& database);

    BuildOptions m_options;
};

#endif
