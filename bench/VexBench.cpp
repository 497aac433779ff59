// vexbench: builds a database with the builder in a temporary folder and
// prints how loading and saving compare with only inflating and only
// deflating (in one stream) the same bytes, the memory a loaded database
// takes, the load time per person beside that of a world a tenth the size,
// and how a name search and a sort over all people compare with their bare
// floors. Every time is the median of five runs. With --pools DIR it loads
// DIR and reports the memory of every record pool instead.

#include "bench/FolderBodies.h"
#include "bench/Median.h"
#include "bench/SearchBench.h"

#include "core/BodyDeflater.h"
#include "core/PoolAllocator.h"
#include "database/Database.h"
#include "tools/builder/DatabaseBuilder.h"

#include <wx/filename.h>
#include <wx/init.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double PeakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void RemoveTree(const std::string& path)
{
    if (DIR* dir = opendir(path.c_str())) {
        while (const dirent* item = readdir(dir)) {
            if (std::strcmp(item->d_name, ".") == 0 || std::strcmp(item->d_name, "..") == 0)
                continue;
            const std::string child = path + "/" + item->d_name;
            struct stat info;
            if (lstat(child.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
                RemoveTree(child);
            else
                unlink(child.c_str());
        }
        closedir(dir);
    }
    rmdir(path.c_str());
}

// Loads folder with every language and both histories, as the figures
// assume.
bool LoadEverything(Database& database, const std::string& folder)
{
    database.SetLoadAllLanguages(true);
    database.SetLoadPlayingHistories(true);
    database.SetLoadNonPlayingHistories(true);
    return database.Load(wxFileName::DirName(folder), 0, nullptr);
}

// Builds in a child process, so that the memory the builder used does not
// count in this process's peak.
bool BuildInChild(const BuildOptions& options, const std::string& folder)
{
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        const bool built = DatabaseBuilder(options).Build(*Database::Get(), folder);
        std::fflush(nullptr);
        _exit(built ? 0 : 1);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Loads the folder in a fresh child process, so that nothing this process
// holds (pool items, a warm heap) helps it; answers the median seconds of
// its loads or -1.
double LoadSecondsInChild(const std::string& folder)
{
    int channel[2];
    if (pipe(channel) != 0)
        return -1;
    const pid_t child = fork();
    if (child < 0) {
        close(channel[0]);
        close(channel[1]);
        return -1;
    }
    if (child == 0) {
        close(channel[0]);
        Database& database = *Database::Get();
        double seconds =
            MedianSeconds([&] { database.Clear(); }, [&] { return LoadEverything(database, folder); });
        const bool sent = write(channel[1], &seconds, sizeof seconds) == static_cast<ssize_t>(sizeof seconds);
        _exit(sent ? 0 : 1);
    }
    close(channel[1]);
    double seconds = -1;
    if (read(channel[0], &seconds, sizeof seconds) != static_cast<ssize_t>(sizeof seconds))
        seconds = -1;
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return seconds;
}

// The load time per person of a world a tenth the size, to show that the
// cost per person stays flat as the world grows.
bool MeasureSmallerWorld(const BuildOptions& options, const std::string& root, int32_t& people, double& usPerPerson)
{
    BuildOptions smaller = options;
    smaller.people = options.people / 10;
    people = smaller.people;
    const std::string folder = root + "/smaller";
    if (smaller.people <= 0 || !BuildInChild(smaller, folder))
        return false;
    const double seconds = LoadSecondsInChild(folder);
    RemoveTree(folder);
    usPerPerson = seconds * 1e6 / smaller.people;
    return seconds >= 0;
}

double Ratio(double a, double b)
{
    return b > 0 ? a / b : 0.0;
}

int Run(const BuildOptions& options, const std::string& root)
{
    int32_t smallerPeople = 0;
    double smallerUs = 0;
    if (!MeasureSmallerWorld(options, root, smallerPeople, smallerUs)) {
        std::fprintf(stderr, "vexbench: could not build or load the smaller database\n");
        return 1;
    }

    const std::string source = root + "/source";
    const std::string target = root + "/target";
    if (mkdir(target.c_str(), 0755) != 0 || !BuildInChild(options, source)) {
        std::fprintf(stderr, "vexbench: could not build the database\n");
        return 1;
    }

    // The first load is the one whose peak memory counts; the database is
    // emptied before each load, outside the time.
    Database& database = *Database::Get();
    double peakRss = 0;
    const double loadSeconds = MedianSeconds([&] { database.Clear(); },
                                             [&] {
                                                 const bool loaded = LoadEverything(database, source);
                                                 if (peakRss == 0)
                                                     peakRss = PeakRssMb();
                                                 return loaded;
                                             });
    if (loadSeconds < 0) {
        std::fprintf(stderr, "vexbench: could not load the database\n");
        return 1;
    }
    const double saveSeconds =
        MedianSeconds([&] { return database.Save(wxFileName::DirName(target), nullptr); });
    if (saveSeconds < 0) {
        std::fprintf(stderr, "vexbench: could not save the database\n");
        return 1;
    }

    FolderBodies bodies;
    if (!bodies.Read(target)) {
        std::fprintf(stderr, "vexbench: could not read the files back\n");
        return 1;
    }
    const double inflateSeconds = MedianSeconds([&] { return bodies.InflateLoaded(); });
    uint64_t oneStreamBytes = 0;
    const double deflateSeconds = MedianSeconds([&] { return bodies.DeflateAll(oneStreamBytes); });
    if (inflateSeconds < 0 || deflateSeconds < 0) {
        std::fprintf(stderr, "vexbench: could not inflate or deflate the files\n");
        return 1;
    }

    const double bodyMb = static_cast<double>(bodies.GetBodyBytes()) / (1024.0 * 1024.0);
    std::printf("cores: %u\n", BodyDeflater::GetThreadCount());
    std::printf("body_mb: %.2f\n", bodyMb);
    std::printf("inflate_s: %.3f\n", inflateSeconds);
    std::printf("load_s: %.3f\n", loadSeconds);
    std::printf("load_vs_inflate: %.2f\n", Ratio(loadSeconds, inflateSeconds));
    std::printf("deflate_s: %.3f\n", deflateSeconds);
    std::printf("save_s: %.3f\n", saveSeconds);
    std::printf("save_vs_deflate: %.2f\n", Ratio(saveSeconds, deflateSeconds));
    std::printf("size_vs_deflate: %.4f\n", Ratio(static_cast<double>(bodies.GetCompressedBytes()),
                                                  static_cast<double>(oneStreamBytes)));
    std::printf("peak_rss_mb: %.1f\n", peakRss);
    std::printf("rss_vs_body: %.2f\n", Ratio(peakRss, bodyMb));
    const double usPerPerson = options.people > 0 ? loadSeconds * 1e6 / options.people : 0.0;
    std::printf("load_us_per_person_%d: %.2f\n", smallerPeople, smallerUs);
    std::printf("load_us_per_person_%d: %.2f\n", options.people, usPerPerson);
    std::printf("load_per_person_growth: %.2f\n", Ratio(usPerPerson, smallerUs));

    SearchFigures search;
    if (!MeasureSearch(database, search)) {
        std::fprintf(stderr, "vexbench: the scan found %lu people, the search %lu\n", search.scanned, search.found);
        return 1;
    }
    std::printf("search_people: %lu\n", search.people);
    std::printf("search_found: %lu\n", search.found);
    std::printf("search_s: %.3f\n", search.searchSeconds);
    std::printf("scan_s: %.3f\n", search.scanSeconds);
    std::printf("search_vs_scan: %.2f\n", Ratio(search.searchSeconds, search.scanSeconds));
    std::printf("sort_s: %.3f\n", search.sortSeconds);
    std::printf("keysort_s: %.3f\n", search.keySortSeconds);
    std::printf("sort_vs_keysort: %.2f\n", Ratio(search.sortSeconds, search.keySortSeconds));
    return 0;
}

// Loads folder and prints, per pool, its item size, the items in use and the
// bytes of its blocks, largest first, then the peak memory: where a loaded
// database's memory goes.
int ReportPools(const std::string& folder)
{
    if (!LoadEverything(*Database::Get(), folder)) {
        std::fprintf(stderr, "vexbench: could not load %s\n", folder.c_str());
        return 1;
    }
    std::vector<const PoolAllocatorBase*> pools = PoolAllocatorBase::GetLivePools();
    std::sort(pools.begin(), pools.end(), [](const PoolAllocatorBase* a, const PoolAllocatorBase* b) {
        return a->GetBlockBytes() > b->GetBlockBytes();
    });
    size_t total = 0;
    for (const PoolAllocatorBase* pool : pools) {
        total += pool->GetBlockBytes();
        if (pool->GetBlockBytes() > 0)
            std::printf("%-36s %5d B %9d used %8.2f MB\n", pool->GetName(), pool->GetItemSize(), pool->GetUsedCount(),
                        static_cast<double>(pool->GetBlockBytes()) / (1024.0 * 1024.0));
    }
    std::printf("pools_mb: %.1f\n", static_cast<double>(total) / (1024.0 * 1024.0));
    std::printf("peak_rss_mb: %.1f\n", PeakRssMb());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--pools") == 0) {
        wxInitializer initializer;
        return initializer.IsOk() ? ReportPools(argv[2]) : 1;
    }

    BuildOptions options;
    for (int i = 1; i < argc; ++i) {
        char* end = nullptr;
        const long value = i + 1 < argc ? std::strtol(argv[i + 1], &end, 10) : -1;
        if (std::strcmp(argv[i], "--people") != 0 || end == argv[i + 1] || *end != '\0' || value < 0 ||
            value > 10000000) {
            std::fprintf(stderr, "usage: vexbench [--people N] | vexbench --pools DIR\n");
            return 2;
        }
        options.people = static_cast<int32_t>(value);
        ++i;
    }

    wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/vexbench-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        std::fprintf(stderr, "vexbench: no temporary folder\n");
        return 1;
    }
    const int result = Run(options, pattern);
    RemoveTree(pattern);
    return result;
}
