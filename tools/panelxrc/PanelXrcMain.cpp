// panelxrc: writes the XRC resources of the record panels from their field
// lists (PanelLayout.h), every *.fields file under the panels folder at any
// depth giving RESOURCES/<its name>.xrc.
//   panelxrc RESOURCES PANELS           write every panel's resource
//   panelxrc --check RESOURCES PANELS   fail, naming them, when RESOURCES differ
// A resource this tool wrote whose list is gone is removed, or named by
// --check: the editor would still load it.

#include "tools/panelxrc/PanelLayout.h"

#include <wx/init.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What the comment of every resource this tool writes starts with.
const char kOrigin[] = "<!-- Written by tools/panelxrc from ";

struct Options
{
    bool check = false;
    std::string resources;
    std::string panels;
    std::string program;
};

int Usage()
{
    std::fprintf(stderr, "usage: panelxrc RESOURCES PANELS\n       panelxrc --check RESOURCES PANELS\n");
    return 2;
}

bool ReadFile(const fs::path& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool WriteFile(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return static_cast<bool>(out);
}

// Every field list under the folder, in the order of their paths, so that
// messages come in the same order on every machine.
std::vector<fs::path> FieldLists(const fs::path& panels, std::string& error)
{
    std::vector<fs::path> lists;
    std::error_code failure;
    for (fs::recursive_directory_iterator it(panels, failure), end; !failure && it != end;
         it.increment(failure)) {
        if (it->path().extension() == ".fields" && it->is_regular_file())
            lists.push_back(it->path());
    }
    if (failure)
        error = "cannot read " + panels.string() + ": " + failure.message();
    std::sort(lists.begin(), lists.end());
    return lists;
}

// The resource of one list, or false with what is wrong in error.
bool PanelResource(const fs::path& list, const std::string& listPath, std::string& xrc, std::string& error)
{
    std::string bytes;
    if (!ReadFile(list, bytes)) {
        error = "cannot read it";
        return false;
    }
    const wxString text = wxString::FromUTF8(bytes);
    if (text.empty() && !bytes.empty()) {
        error = "it is not UTF-8 text";
        return false;
    }
    wxString written;
    wxString why;
    if (!WritePanelXrc(text, wxString::FromUTF8(listPath), written, why)) {
        error = why.utf8_string();
        return false;
    }
    xrc = written.utf8_string();
    return true;
}

// Writes one resource unless it is already as its list gives it; under
// --check only compares. Answers 1 for a resource found stale, else 0.
int UpdateResource(const Options& options, const fs::path& target, const std::string& xrc,
    const std::string& listPath, bool& failed)
{
    std::string current;
    if (ReadFile(target, current) && current == xrc)
        return 0;
    if (options.check) {
        std::fprintf(stderr, "panelxrc: %s is not what %s gives\n", target.c_str(), listPath.c_str());
        return 1;
    }
    if (!WriteFile(target, xrc)) {
        std::fprintf(stderr, "panelxrc: cannot write %s\n", target.c_str());
        failed = true;
    }
    return 0;
}

// Resources this tool wrote (their comment says so) from lists that are
// gone: removed, or counted as stale under --check.
int Orphans(const Options& options, const std::map<std::string, std::string>& written, bool& failed)
{
    int stale = 0;
    std::error_code failure;
    for (fs::directory_iterator it(options.resources, failure), end; !failure && it != end;
         it.increment(failure)) {
        const fs::path& path = it->path();
        std::string text;
        if (path.extension() != ".xrc" || written.count(path.filename().string()) != 0
            || !ReadFile(path, text) || text.find(std::string("\n") + kOrigin) == std::string::npos)
            continue;
        if (options.check) {
            std::fprintf(stderr, "panelxrc: %s has no field list under %s any more\n", path.c_str(),
                options.panels.c_str());
            ++stale;
        } else if (std::error_code removal; !fs::remove(path, removal)) {
            std::fprintf(stderr, "panelxrc: cannot remove %s\n", path.c_str());
            failed = true;
        }
    }
    return stale;
}

int Run(const Options& options)
{
    std::string error;
    const std::vector<fs::path> lists = FieldLists(options.panels, error);
    if (!error.empty() || lists.empty()) {
        std::fprintf(stderr, "panelxrc: %s\n",
            error.empty() ? ("no field lists under " + options.panels).c_str() : error.c_str());
        return 1;
    }
    bool failed = false;
    int stale = 0;
    std::map<std::string, std::string> written; // resource file name -> list path
    for (const fs::path& list : lists) {
        const std::string listPath = "panels/" + list.lexically_relative(options.panels).generic_string();
        const std::string name = list.stem().string() + ".xrc";
        std::string xrc;
        if (!written.emplace(name, listPath).second) {
            error = "gives " + name + " as " + written[name] + " does";
        } else if (PanelResource(list, listPath, xrc, error)) {
            stale += UpdateResource(options, fs::path(options.resources) / name, xrc, listPath, failed);
            continue;
        }
        std::fprintf(stderr, "panelxrc: %s: %s\n", list.c_str(), error.c_str());
        failed = true;
    }
    stale += Orphans(options, written, failed);
    if (stale != 0)
        std::fprintf(stderr, "panelxrc: run \"%s %s %s\" and commit the result\n", options.program.c_str(),
            options.resources.c_str(), options.panels.c_str());
    return failed || stale != 0 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;
    Options options;
    options.program = argv[0];
    const bool check = argc == 4 && std::strcmp(argv[1], "--check") == 0;
    if (!check && (argc != 3 || std::strcmp(argv[1], "--check") == 0))
        return Usage();
    options.check = check;
    options.resources = argv[check ? 2 : 1];
    options.panels = argv[check ? 3 : 2];
    return Run(options);
}
