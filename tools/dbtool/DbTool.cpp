// dbtool: a development command over the data library.
//   dbtool make OUT [--people N] [--seed S]   build a database folder (game size:
//                                             250,000 people unless --people) with
//                                             its description file OUT/<name>.xml
//   dbtool resave IN OUT                      load everything from IN, save into OUT
//   dbtool info DIR                           one line per table: <class>: <count>
//   dbtool delete DIR TABLE POSITION...       delete records through their cascades, save in place
// A folder name must be UTF-8 (FolderArgument): any other is refused.

#include "core/BaseDatabaseTable.h"
#include "core/FileUtils.h"
#include "database/Database.h"
#include "database/DatabaseFileLayout.h"
#include "database/DatabaseInfo.h"
#include "people/CommonNameLinkTable.h"
#include "people/NonPlayingDataTable.h"
#include "people/PersonDataTable.h"
#include "people/PersonLanguageTable.h"
#include "people/PersonTable.h"
#include "people/PlayingDataTable.h"
#include "tools/builder/DatabaseBuilder.h"
#include "tools/dbtool/DeleteCommand.h"
#include "tools/dbtool/FolderArgument.h"
#include "world/ClubLinkTable.h"

#include <wx/init.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <typeinfo>
#include <cxxabi.h>

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: dbtool make OUT [--people N] [--seed S]\n"
                         "       dbtool resave IN OUT\n"
                         "       dbtool info DIR\n"
                         "       dbtool delete DIR TABLE POSITION...\n");
    return 2;
}

bool ParseNumber(const char* text, long low, long high, long& value)
{
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value >= low && value <= high;
}

// The class name of an object, as the compiler spells it.
std::string ClassName(const std::type_info& type)
{
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string result = status == 0 && name != nullptr ? name : type.name();
    std::free(name);
    return result;
}

int Make(int argc, char** argv)
{
    if (argc < 3)
        return Usage();
    BuildOptions options;
    for (int i = 3; i < argc; i += 2) {
        long value = 0;
        if (i + 1 >= argc)
            return Usage();
        if (std::strcmp(argv[i], "--people") == 0 && ParseNumber(argv[i + 1], 0, 10000000, value))
            options.people = static_cast<int32_t>(value);
        else if (std::strcmp(argv[i], "--seed") == 0 && ParseNumber(argv[i + 1], 0, 0xFFFFFFFFL, value))
            options.seed = static_cast<uint32_t>(value);
        else
            return Usage();
    }
    wxFileName folder;
    if (!FolderArgument(argv[2], folder))
        return 1;
    if (!DatabaseBuilder(options).Build(*Database::Get(), folder.GetPath())) {
        const wxString& error = Database::Get()->GetLastError();
        std::fprintf(stderr, "dbtool: could not build %s%s%s\n", argv[2], error.empty() ? "" : ": ",
                     static_cast<const char*>(error.utf8_str()));
        return 1;
    }
    // The editor lists a database folder by its description file, named
    // after the folder: the database is named after it too.
    DatabaseInfo description(false, false);
    description.SetFolder(folder.GetPathWithSep());
    description.SetName(description.GetFolderName());
    if (!description.WriteDescription()) {
        std::fprintf(stderr, "dbtool: could not write %s\n",
                     static_cast<const char*>(description.GetDescriptionFilePath().utf8_str()));
        return 1;
    }
    return 0;
}

bool LoadEverything(const char* folder, bool histories)
{
    wxFileName path;
    if (!FolderArgument(folder, path))
        return false;
    Database* database = Database::Get();
    database->SetLoadAllLanguages(true);
    database->SetLoadPlayingHistories(histories);
    database->SetLoadNonPlayingHistories(histories);
    if (database->Load(path, 0, nullptr))
        return true;
    std::fprintf(stderr, "dbtool: could not load %s: %s\n", folder,
                 static_cast<const char*>(database->GetLastError().utf8_str()));
    return false;
}

int Resave(int argc, char** argv)
{
    if (argc != 4)
        return Usage();
    // The target's name is checked first: nothing is loaded for a save
    // that could not go where it was asked to.
    wxFileName target;
    if (!FolderArgument(argv[3], target) || !LoadEverything(argv[2], true))
        return 1;
    if (!MakeFolder(target.GetPath())) {
        std::fprintf(stderr, "dbtool: could not make the folder %s\n", argv[3]);
        return 1;
    }
    if (!Database::Get()->Save(target, nullptr)) {
        std::fprintf(stderr, "dbtool: could not save %s: %s\n", argv[3],
                     static_cast<const char*>(Database::Get()->GetLastError().utf8_str()));
        return 1;
    }
    return 0;
}

int Info(int argc, char** argv)
{
    if (argc != 3)
        return Usage();
    if (!LoadEverything(argv[2], false))
        return 1;
    const Database& database = *Database::Get();
    auto print = [](const auto* table, size_t count) {
        std::printf("%s: %zu\n", ClassName(typeid(*table)).c_str(), count);
    };
    for (size_t i = 0; i < DatabaseFileLayout::kServerTableCount; ++i) {
        const BaseDatabaseTable* table = DatabaseFileLayout::kServerTables[i].table(database);
        print(table, table->GetCount());
    }
    print(database.GetPersonLanguageTable(), database.GetPersonLanguageTable()->GetCount());
    print(database.GetCommonNameLinkTable(), database.GetCommonNameLinkTable()->GetCount());
    print(database.GetClubLinkTable(), database.GetClubLinkTable()->GetCount());
    print(database.GetPersonTable(), database.GetPersonTable()->GetCount());
    print(database.GetPersonDataTable(), database.GetPersonDataTable()->GetCount());
    print(database.GetPlayingDataTable(), database.GetPlayingDataTable()->GetCount());
    print(database.GetNonPlayingDataTable(), database.GetNonPlayingDataTable()->GetCount());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Under a file-size limit a write past it would end the program without
    // a word: ignored, the write fails (EFBIG) and the save says which file.
    std::signal(SIGXFSZ, SIG_IGN);
    wxInitializer initializer;
    if (!initializer.IsOk() || argc < 2)
        return argc < 2 ? Usage() : 1;
    const std::string command = argv[1];
    if (command == "make")
        return Make(argc, argv);
    if (command == "resave")
        return Resave(argc, argv);
    if (command == "info")
        return Info(argc, argv);
    if (command == "delete")
        return RunDeleteCommand(argc, argv);
    return Usage();
}
