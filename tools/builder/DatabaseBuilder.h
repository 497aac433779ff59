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
    // left loaded with the result. False when any step failed, with the
    // file and the reason in GetFailure. The files are written straight
    // into the folder: for fixtures, in a folder of their own.
    bool Build(Database& database, const wxString& folder);

    // Builds a new database into folder (made when missing), which must
    // hold none of a database's files nor its description: the files
    // appear there all at once when the build is over, the way a save
    // commits them (core/StagedFolder.h), and the folder is locked against
    // other loads and saves meanwhile. The description file, named after
    // the folder, is written last. A build that fails leaves none of the
    // database's files, and one killed on the way leaves only what the next
    // load or save of the folder removes. database is left empty. False,
    // with the file and the reason in GetFailure, when the folder was
    // refused or the build failed.
    bool Make(Database& database, const wxString& folder);

    const wxString& GetFailure() const { return m_failure; }

    // The empty database the build starts from: server_db.dat, people_db.dat
    // and lang_db.dat with empty tables, and both history trios. False, with
    // the file and the reason in failure when given, when a file could not
    // be written.
    static bool WriteEmptyFolder(const wxString& folder, wxString* failure = nullptr);

private:
    bool MakeInto(Database& database, const wxString& folder);
    bool BuildThroughEditorDatabase(Database& database, const wxString& folder);
    bool RunSteps(Database& database);
    bool Fail(const wxString& failure);

    BuildOptions m_options;
    wxString m_failure;
};

#endif
