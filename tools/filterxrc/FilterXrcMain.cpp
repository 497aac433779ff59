// filterxrc: writes the XRC resources of the editor's filter dialogs from
// the rules of the data library's filters, so that each dialog names a
// control after every rule it shows.
//   filterxrc DIR           write every filter dialog's resource into DIR
//   filterxrc --check DIR   fail, naming them, when DIR's resources differ

#include "database/Database.h"
#include "tools/filterxrc/FilterDialogLayout.h"
#include "tools/filterxrc/FilterXrcWriter.h"

#include <wx/init.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: filterxrc DIR\n       filterxrc --check DIR\n");
    return 2;
}

bool ReadFile(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return static_cast<bool>(out);
}

int Run(const std::string& folder, bool check)
{
    int stale = 0;
    for (const FilterDialogLayout& layout : GetFilterDialogLayouts()) {
        std::string xrc;
        std::string error;
        if (!WriteFilterDialogXrc(layout, xrc, error)) {
            std::fprintf(stderr, "filterxrc: %s: %s\n", layout.resource, error.c_str());
            return 1;
        }
        const std::string path = folder + "/" + layout.resource + ".xrc";
        if (check) {
            std::string current;
            if (!ReadFile(path, current) || current != xrc) {
                std::fprintf(stderr, "filterxrc: %s is not what the filters' rules give\n", path.c_str());
                ++stale;
            }
        } else if (!WriteFile(path, xrc)) {
            std::fprintf(stderr, "filterxrc: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    if (stale != 0)
        std::fprintf(stderr, "filterxrc: run \"filterxrc resources\" from the source folder and commit the result\n");
    return stale == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;
    int result = 2;
    if (argc == 2 && std::strcmp(argv[1], "--check") != 0)
        result = Run(argv[1], false);
    else if (argc == 3 && std::strcmp(argv[1], "--check") == 0)
        result = Run(argv[2], true);
    else
        return Usage();
    // The record rules took their tables from the Database.
    Database::Destroy();
    return result;
}
