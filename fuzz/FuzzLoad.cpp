// A libFuzzer target over the load of one database file. At start it builds a
// small valid folder with the development builder; every input is then
// written as one of its files (the others stay valid) and the folder is
// loaded with every language and both histories. A load may fail, but it
// must never crash, hang or allocate without bound.
//
// VEX_FUZZ_FILE names the file. For a history trio (VEX_FUZZ_TRIO) the
// first byte of the input chooses which of its three files the rest becomes.
// For a file with one compressed body (VEX_FUZZ_DEFLATE) the first byte
// chooses between the file as it is (even) and, so that mutations reach the
// readers behind the decompressor, a 9-byte header followed by the plain
// body, which is compressed here when its version stores it compressed.

#include "database/Database.h"
#include "database/HistoryFiles.h"
#include "people/ActualPerson.h"
#include "people/NonPlayingHistoryEntry.h"
#include "people/PersonTable.h"
#include "people/PlayingHistoryEntry.h"
#include "people/RetiredPerson.h"
#include "tools/builder/DatabaseBuilder.h"
#include "world/Club.h"
#include "world/ClubTable.h"

#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct FuzzFolder
{
    std::string path;
    std::vector<std::string> names;              // the files an input may replace
    std::vector<std::vector<char>> validContents; // their bytes as built
};

FuzzFolder* g_folder = nullptr;

std::vector<char> ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteWhole(const std::string& path, const char* data, size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
    return static_cast<bool>(out.flush());
}

constexpr size_t kHeaderSize = 9;
constexpr uint16_t kFirstCompressedVersion = 1141;

// The plain form of a file with a compressed body: header, then the body
// inflated. Empty when it does not inflate.
[[maybe_unused]] std::vector<char> PlainForm(const std::vector<char>& file)
{
    if (file.size() < kHeaderSize)
        return {};
    std::vector<char> plain(file.begin(), file.begin() + kHeaderSize);
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 32) != Z_OK)
        return {};
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(file.data() + kHeaderSize));
    zs.avail_in = static_cast<uInt>(file.size() - kHeaderSize);
    char chunk[65536];
    int result = Z_OK;
    while (result == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(chunk);
        zs.avail_out = sizeof(chunk);
        result = inflate(&zs, Z_NO_FLUSH);
        plain.insert(plain.end(), chunk, chunk + (sizeof(chunk) - zs.avail_out));
    }
    inflateEnd(&zs);
    return result == Z_STREAM_END ? plain : std::vector<char>();
}

// The file a plain-form input stands for.
[[maybe_unused]] std::vector<char> FileForm(const char* data, size_t size)
{
    if (size < kHeaderSize)
        return std::vector<char>(data, data + size);
    const uint16_t version =
        static_cast<uint16_t>(static_cast<uint8_t>(data[6]) | (static_cast<uint8_t>(data[7]) << 8));
    if (version < kFirstCompressedVersion)
        return std::vector<char>(data, data + size);
    std::vector<char> file(data, data + kHeaderSize);
    uLongf bound = compressBound(static_cast<uLong>(size - kHeaderSize));
    file.resize(kHeaderSize + bound);
    if (compress2(reinterpret_cast<Bytef*>(file.data() + kHeaderSize), &bound,
                  reinterpret_cast<const Bytef*>(data + kHeaderSize), static_cast<uLong>(size - kHeaderSize),
                  Z_DEFAULT_COMPRESSION) != Z_OK)
        std::abort();
    file.resize(kHeaderSize + bound);
    return file;
}

[[maybe_unused]] bool WriteSeed(const std::string& folder, const std::string& name, char first, std::vector<char> bytes)
{
    bytes.insert(bytes.begin(), first);
    return WriteWhole(folder + "/" + name, bytes.data(), bytes.size());
}

std::vector<std::string> TargetFiles()
{
#ifdef VEX_FUZZ_TRIO
    const HistoryKind kind = std::string(VEX_FUZZ_TRIO) == "pl_hist" ? HistoryKind::Playing : HistoryKind::NonPlaying;
    std::vector<std::string> names;
    for (int i = 0; i < kHistoryFileCount; ++i)
        names.push_back(std::string(HistoryFileName(kind, i).utf8_str()));
    return names;
#else
    return {VEX_FUZZ_FILE};
#endif
}

void RemoveFolder()
{
    if (g_folder != nullptr)
        wxFileName::Rmdir(wxString::FromUTF8(g_folder->path.c_str()), wxPATH_RMDIR_RECURSIVE);
}

// While the builder makes no people, a few persons of each kind with history
// lines of both kinds give the people and history files something to read.
bool AddPeople(Database& database)
{
    if (database.GetPersonTable()->GetCount() > 0)
        return true;
    Club* club = database.GetClubTable()->GetCount() > 0 ? database.GetClubTable()->GetAt(0) : nullptr;
    for (uint8_t type = 1; type <= 3; ++type) {
        auto* person = new ActualPerson(type);
        if (!person->CreateNew()) {
            delete person;
            return false;
        }
        database.GetPersonTable()->AddRecord(person);
        for (int year = 2001; year <= 2003; ++year) {
            auto* line = new PlayingHistoryEntry;
            line->SetTeam(club != nullptr ? club->GetMainTeam() : nullptr);
            line->SetYear(static_cast<uint16_t>(year));
            if (!person->AddPlayingHistoryEntry(line))
                return false;
            auto* job = new NonPlayingHistoryEntry;
            job->SetClub(club);
            job->SetJob(16);
            if (!person->AddNonPlayingHistoryEntry(job))
                return false;
        }
    }
    auto* retired = new RetiredPerson;
    if (!retired->CreateNew()) {
        delete retired;
        return false;
    }
    database.GetPersonTable()->AddRecord(retired);
    return true;
}

void Prepare(Database& database)
{
    database.SetLoadAllLanguages(true);
    database.SetLoadPlayingHistories(true);
    database.SetLoadNonPlayingHistories(true);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static wxInitializer initializer;
    if (!initializer.IsOk())
        std::abort();
    wxLog::EnableLogging(false);
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/vexfuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
        std::abort();
    g_folder = new FuzzFolder;
    g_folder->path = pattern;
    std::atexit(RemoveFolder);
    BuildOptions options;
    options.people = 50;
    // With VEX_FUZZ_SEED_DIR set, the valid files are also written there,
    // one per file name (a trio's carry the choosing byte first), as seeds.
    Database& database = *Database::Get();
    const wxString folder = wxString::FromUTF8(pattern.c_str());
    if (!DatabaseBuilder(options).Build(database, folder) || !AddPeople(database) ||
        !database.Save(wxFileName::DirName(folder), nullptr))
        std::abort();
    g_folder->names = TargetFiles();
    const char* seeds = std::getenv("VEX_FUZZ_SEED_DIR");
    for (size_t i = 0; i < g_folder->names.size(); ++i) {
        g_folder->validContents.push_back(ReadWhole(pattern + "/" + g_folder->names[i]));
        if (seeds == nullptr)
            continue;
        const std::vector<char>& valid = g_folder->validContents.back();
#if defined(VEX_FUZZ_TRIO)
        if (!WriteSeed(seeds, g_folder->names[i], static_cast<char>(i), valid))
            std::abort();
#elif defined(VEX_FUZZ_DEFLATE)
        const std::vector<char> plain = PlainForm(valid);
        if (!WriteSeed(seeds, g_folder->names[i], 0, valid) || plain.empty() ||
            !WriteSeed(seeds, g_folder->names[i] + ".plain", 1, plain))
            std::abort();
#else
        if (!WriteWhole(std::string(seeds) + "/" + g_folder->names[i], valid.data(), valid.size()))
            std::abort();
#endif
    }
    Prepare(database);
    if (!database.Load(wxFileName::DirName(wxString::FromUTF8(pattern.c_str())), 0, nullptr)) {
        std::fprintf(stderr, "vexfuzz: the built folder does not load\n");
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    size_t which = 0;
#ifdef VEX_FUZZ_TRIO
    if (size == 0)
        return 0;
    which = data[0] % g_folder->names.size();
    ++bytes;
    --size;
    for (size_t i = 0; i < g_folder->names.size(); ++i) {
        const std::vector<char>& valid = g_folder->validContents[i];
        if (i != which && !WriteWhole(g_folder->path + "/" + g_folder->names[i], valid.data(), valid.size()))
            std::abort();
    }
#endif
#ifdef VEX_FUZZ_DEFLATE
    if (size == 0)
        return 0;
    const bool plain = (data[0] & 1) != 0;
    ++bytes;
    --size;
    if (plain) {
        const std::vector<char> file = FileForm(bytes, size);
        if (!WriteWhole(g_folder->path + "/" + g_folder->names[which], file.data(), file.size()))
            std::abort();
    } else if (!WriteWhole(g_folder->path + "/" + g_folder->names[which], bytes, size)) {
        std::abort();
    }
#else
    if (!WriteWhole(g_folder->path + "/" + g_folder->names[which], bytes, size))
        std::abort();
#endif
    Database& database = *Database::Get();
    Prepare(database);
    database.Load(wxFileName::DirName(wxString::FromUTF8(g_folder->path.c_str())), 0, nullptr);
    return 0;
}
