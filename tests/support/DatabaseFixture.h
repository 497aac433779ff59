#ifndef VEX_TESTS_SUPPORT_DATABASEFIXTURE_H
#define VEX_TESTS_SUPPORT_DATABASEFIXTURE_H

#include <cstdint>
#include <string>
#include <vector>

// Hand-built database files whose tables are all empty, written byte by
// byte independently of the Database's own readers and writers. Every
// field that a load checks can be set to a wrong value.
struct DatabaseFixture
{
    uint16_t version = 1143;
    uint16_t peopleVersion = 0; // 0: the same as version
    uint16_t langVersion = 0;   // 0: the same as version
    uint32_t serverTag = 0x2E646174;
    uint8_t headerReserved = 0;    // the last byte of server_db.dat's header
    int32_t selectedLanguage = -1; // table index in the server_db.dat body
    uint8_t bodyReserved = 0;      // the byte between the header dates
    int32_t reservedInts[2] = {0, 0};
    uint32_t serverMarkers[3] = {0, 0, 0};
    uint32_t peopleMarkers[2] = {0, 0};
    uint32_t closingMarker = 0; // versions up to 1140
    uint32_t peopleCounts[4] = {0, 0, 0, 0}; // people_db.dat's header counts
    // The count in front of every language's name; when not 0 no units
    // follow it.
    uint32_t languageNameCount = 0;
    size_t extraServerBytes = 0; // zero bytes after the last value of the body
    // Language records of the languages table, by unique ID (empty names,
    // no nation), in table order.
    std::vector<int32_t> languageRecords;
    // lang_db.dat index entries: a language unique ID each; every block
    // holds an empty section per table. Offsets are computed unless set.
    std::vector<int32_t> languages;
    std::vector<int64_t> offsetOverride; // per entry; -1 keeps the computed one

    std::vector<uint8_t> ServerDb() const;
    std::vector<uint8_t> PeopleDb() const;
    std::vector<uint8_t> LangDb() const;

    // Writes server_db.dat, people_db.dat and lang_db.dat into folder.
    bool WriteTo(const std::string& folder) const;
};

// An empty history trio ("pl_hist" or "non_pl_hist") in folder.
bool WriteEmptyHistoryFiles(const std::string& folder, const std::string& base);

// The nine header bytes of a little-endian database file.
std::vector<uint8_t> FileHeader(uint16_t version, uint32_t tag = 0x2E646174, uint8_t reserved = 0);

// Deflates bytes into a zlib stream at the default level.
std::vector<uint8_t> Deflate(const std::vector<uint8_t>& plain);
// Inflates a zlib stream; empty on failure.
std::vector<uint8_t> Inflate(const std::vector<uint8_t>& compressed);

#endif
