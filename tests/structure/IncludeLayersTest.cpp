// The folders of the source tree stand in floors: a file includes files of
// its own folder and of folders on lower floors, never of a higher one, and
// no two folders include each other, however far round. The floors are
// written here as data, so a new folder has to be placed before it builds
// a test that passes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Lowest first. people/ and world/ share a floor (a club's staff are
// people, a person's contract names a club), and so do the record kinds'
// panel folders (a club's panels use the team container's parts); every
// other folder has a floor of its own. Tests include anything and are not
// listed.
const std::map<std::string, int> kFloors = {
    { "core", 1 },
    { "people", 2 },
    { "world", 2 },
    { "filters", 3 },
    { "database", 4 },
    { "editor/base", 10 },
    { "editor/search", 11 },
    { "editor/controls", 12 },
    { "editor/kits", 13 },
    { "editor/filterdialogs", 14 },
    { "editor/database", 15 },
    { "editor/help", 16 },
    { "editor/frame", 17 },
    { "panels/binding", 18 },
    { "panels/*", 19 },
    { "panels", 20 },
    { "app", 21 },
    { "tools", 25 },
    { "bench", 30 },
    { "fuzz", 30 },
};

const char* const kRoots[] = { "core", "people", "world", "filters", "database", "editor", "panels", "app",
    "tools", "bench", "fuzz" };

// The folder a file counts in: editor/ by its role folders, panels/ by
// every folder (the record kinds'), everything else by its top folder.
std::string FolderOf(const std::string& path)
{
    const size_t slash = path.find('/');
    const std::string top = path.substr(0, slash);
    const size_t last = path.rfind('/');
    if (top == "panels")
        return path.substr(0, last);
    if (top == "editor") {
        return path.substr(0, path.find('/', slash + 1));
    }
    return top;
}

int FloorOf(const std::string& folder)
{
    const auto found = kFloors.find(folder);
    if (found != kFloors.end())
        return found->second;
    if (folder.rfind("panels/", 0) == 0)
        return kFloors.at("panels/*");
    return -1;
}

struct Include
{
    std::string from;
    std::string to;
};

std::vector<Include> ReadIncludes(const fs::path& root)
{
    static const std::regex include(R"re(^\s*#\s*include\s+"([^"]+)")re");
    std::vector<Include> includes;
    for (const char* top : kRoots) {
        if (!fs::exists(root / top))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp" && extension != ".def"))
                continue;
            const std::string from = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            std::string line;
            std::smatch match;
            while (std::getline(in, line)) {
                if (std::regex_search(line, match, include) && fs::exists(root / match[1].str()))
                    includes.push_back({ from, match[1].str() });
            }
        }
    }
    return includes;
}

bool Reaches(const std::map<std::string, std::set<std::string>>& edges, const std::string& from,
    const std::string& to, std::set<std::string>& seen)
{
    if (from == to)
        return true;
    if (!seen.insert(from).second)
        return false;
    const auto next = edges.find(from);
    if (next == edges.end())
        return false;
    for (const std::string& folder : next->second) {
        if (Reaches(edges, folder, to, seen))
            return true;
    }
    return false;
}

} // namespace

TEST(IncludeLayersTest, NoFolderIncludesOneAboveItOrRoundToItself)
{
    const fs::path root = VEX_SOURCE_DIR;
    const std::vector<Include> includes = ReadIncludes(root);
    ASSERT_GT(includes.size(), 1000u) << "the source tree was not found at " << root;

    std::map<std::string, std::set<std::string>> edges;
    std::set<std::string> unplaced;
    for (const Include& include : includes) {
        const std::string from = FolderOf(include.from);
        const std::string to = FolderOf(include.to);
        if (from == to)
            continue;
        const int fromFloor = FloorOf(from);
        const int toFloor = FloorOf(to);
        if (fromFloor < 0 || toFloor < 0) {
            unplaced.insert(fromFloor < 0 ? from : to);
            continue;
        }
        EXPECT_LE(toFloor, fromFloor) << include.from << " includes " << include.to << ", a floor above it";
        edges[from].insert(to);
    }
    EXPECT_TRUE(unplaced.empty()) << "folders without a floor: " << *unplaced.begin();

    // Folders sharing a floor may include each other's files only one way
    // (people/ and world/ excepted, whose records name each other).
    for (const auto& [from, targets] : edges) {
        for (const std::string& to : targets) {
            if ((from == "people" && to == "world") || (from == "world" && to == "people"))
                continue;
            std::set<std::string> seen;
            EXPECT_FALSE(Reaches(edges, to, from, seen)) << from << " and " << to << " include each other";
        }
    }
}

// A top folder the test does not read would escape the floors unseen: every
// one holding sources is read, but for the tests and build folders.
TEST(IncludeLayersTest, EveryTopFolderWithSourcesIsRead)
{
    const fs::path root = VEX_SOURCE_DIR;
    const std::set<std::string> read(std::begin(kRoots), std::end(kRoots));
    for (const auto& top : fs::directory_iterator(root)) {
        const std::string name = top.path().filename().string();
        if (!top.is_directory() || read.count(name) != 0 || name == "tests" || name[0] == '.' ||
            name.rfind("build", 0) == 0)
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(top.path())) {
            const std::string extension = entry.path().extension().string();
            EXPECT_FALSE(extension == ".h" || extension == ".cpp")
                << entry.path().generic_string() << " lies in " << name << "/, which has no floor";
        }
    }
}

TEST(IncludeLayersTest, FoldersAreCountedAsTheFloorsName)
{
    struct Case
    {
        const char* path;
        const char* folder;
    };
    const Case cases[] = {
        { "core/Date.h", "core" },
        { "tools/builder/BuildPeople.cpp", "tools" },
        { "editor/frame/MainFrame.cpp", "editor/frame" },
        { "panels/RecordPanelFactories.cpp", "panels" },
        { "panels/people/career/PersonContractPanel.cpp", "panels/people/career" },
        { "editor/help/html/HTMLTag.h", "editor/help" },
        { "app/EditorMain.cpp", "app" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(FolderOf(c.path), c.folder) << c.path;
}
