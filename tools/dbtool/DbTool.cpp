// dbtool: a development command over the data library.
//   dbtool make OUT [--people N] [--seed S]   build a database folder (game size:
//                                             250,000 people unless --people) with
//                                             its description file OUT/<name>.xml;
//                                             OUT may not hold a database already
//   dbtool resave IN OUT                      load everything from IN, save into OUT
//   dbtool info DIR                           one line per table: <class>: <count>
//   dbtool delete DIR TABLE POSITION...       delete records through their cascades, save in place
// A folder name must be UTF-8 (FolderArgument): any other is refused.
// --help after a command prints its usage; an argument that starts with '-'
// and is none of its options is refused (a folder so named is ./-name).

#include "core/BaseDatabaseTable.h"
#include "core/FileUtils.h"
#include "database/Database.h"
#include "database/DatabaseFileLayout.h"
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

struct CommandUsage
{
    const char* name;
    const char* usage;
    const char* const options[2]; // each takes a value; null where none
};

const CommandUsage kCommands[] = {
    {"make", "dbtool make OUT [--people N] [--seed S]", {"--people", "--seed"}},
    {"resave", "dbtool resave IN OUT", {nullptr, nullptr}},
    {"info", "dbtool info DIR", {nullptr, nullptr}},
    {"delete", "dbtool delete DIR TABLE POSITION...", {nullptr, nullptr}},
};

void PrintUsage(std::FILE* to)
{
    const char* lead = "usage: ";
    for (const CommandUsage& command : kCommands) {
        std::fprintf(to, "%s%s\n", lead, command.usage);
        lead = "       ";
    }
}

int Usage()
{
    PrintUsage(stderr);
    return 2;
}

const CommandUsage* FindCommand(const char* name)
{
    for (const CommandUsage& command : kCommands) {
        if (std::strcmp(command.name, name) == 0)
            return &command;
    }
    return nullptr;
}

bool IsOption(const CommandUsage& command, const char* argument)
{
    for (const char* option : command.options) {
        if (option != nullptr && std::strcmp(option, argument) == 0)
            return true;
    }
    return false;
}

// Looks at a command's arguments before it runs: --help anywhere among them
// prints its usage (answers 0), and an argument that starts like an option
// but is none of the command's is refused (answers 1) rather than taken for
// a folder. -1 when the command may run.
int CheckArguments(const CommandUsage& command, int argc, char** argv)
{
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("usage: %s\n", command.usage);
            return 0;
        }
    }
    for (int i = 2; i < argc; ++i) {
        if (IsOption(command, argv[i])) {
            ++i; // its value, whatever it looks like
        } else if (argv[i][0] == '-') {
            std::fprintf(stderr, "dbtool: %s has no option %s (dbtool %s --help shows its usage)\n", command.name,
                         argv[i], command.name);
            return 1;
        }
    }
    return -1;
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
    BuildOptions options;
    const char* out = nullptr;
    for (int i = 2; i < argc; ++i) {
        long value = 0;
        const bool people = std::strcmp(argv[i], "--people") == 0;
        const bool seed = std::strcmp(argv[i], "--seed") == 0;
        if (!people && !seed) {
            if (out != nullptr)
                return Usage();
            out = argv[i];
        } else if (++i >= argc) {
            return Usage();
        } else if (people && ParseNumber(argv[i], 0, 10000000, value)) {
            options.people = static_cast<int32_t>(value);
        } else if (seed && ParseNumber(argv[i], 0, 0xFFFFFFFFL, value)) {
            options.seed = static_cast<uint32_t>(value);
        } else {
            return Usage();
        }
    }
    if (out == nullptr)
        return Usage();
    wxFileName folder;
    if (!FolderArgument(out, folder))
        return 1;
    DatabaseBuilder builder(options);
    if (!builder.Make(*Database::Get(), folder.GetPath())) {
        std::fprintf(stderr, "dbtool: could not build %s: %s\n", out,
                     static_cast<const char*>(builder.GetFailure().utf8_str()));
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
    if (std::strcmp(argv[1], "--help") == 0) {
        PrintUsage(stdout);
        return 0;
    }
    const CommandUsage* usage = FindCommand(argv[1]);
    if (usage == nullptr)
        return Usage();
    const int checked = CheckArguments(*usage, argc, argv);
    if (checked >= 0)
        return checked;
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
