#ifndef VEX_TESTS_PEOPLE_PEOPLEFIXTURES_H
#define VEX_TESTS_PEOPLE_PEOPLEFIXTURES_H

#include "support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// Hand-written bodies of the person records and their parts, as files of a
// given data version hold them, built byte by byte without the classes
// under test.

struct PlayerFields
{
    int32_t playingData = 3;
    uint16_t tenThousandA = 10000;
    uint16_t tenThousandB = 10000;
    int32_t club = 55;
    bool careerStats = false;
    bool extraData = false;
    bool leagueData = false;
    bool internationalData = false;
    uint8_t firstObsolete = 0; // row 8's first byte
};

// A Player body as a file of that data version holds it.
std::vector<uint8_t> PlayerBody(uint16_t version, const PlayerFields& fields = {});

struct ContractFields
{
    uint8_t type = 1;
    int32_t appearanceBonus = 500;
    int32_t goalBonus = 900;
    int8_t ignored = 0;
    int8_t restricted = 0;
    uint8_t flags = 0x81;
    std::vector<std::pair<uint8_t, int32_t>> clauses;
    int8_t hundred = 100;
    int32_t person = 4;
    int8_t kind = 0;
    int32_t employer = 2;
    int32_t wage = 12000;
    int8_t markA = 2; // -1 for a nation employer
    int8_t markB = 25; // 0 for a nation employer
    int8_t squad = 9;
};

// Fields of a contract with that employer kind, its fixed marks matching.
ContractFields ForKind(int8_t kind);
// A contract body as a file of that data version holds it.
std::vector<uint8_t> ContractBody(const ContractFields& fields, uint16_t version);

// A NonPlayer body (24 bytes, 23 up to 1030).
std::vector<uint8_t> NonPlayerBody(uint16_t version, int32_t obsolete = -1, int32_t record = 1);

// An Official body with its two competition lists (unique IDs).
std::vector<uint8_t> OfficialBody(uint16_t version, const std::vector<int32_t>& referee,
                                  const std::vector<int32_t>& assistant, uint8_t obsolete = 0);

void NullDate(ByteBuilder& b);

// Success when both byte runs are equal; otherwise names the first offset
// where they differ.
::testing::AssertionResult SameBytes(const std::vector<uint8_t>& expected, const std::vector<uint8_t>& actual);

// The fields of a living person's body; the parts of its type come first.
struct PersonFields
{
    uint8_t type = 2;
    int32_t firstName = 0;
    int32_t secondName = 1;
    int32_t commonName = -1;
    std::u16string fullName = u"Jan Berg";
    int8_t extraValue1 = 5;
    int8_t extraValue2 = 6;
    int32_t nation = 0;
    int32_t linkedClub = 3;
    int32_t nationalTeam = -1;
    uint8_t nationJob = 0;
    int32_t contractedTeam = 0;
    uint8_t clubJob = 1;
    int32_t personData = 0;
    int32_t cityOfBirth = 1;
    std::vector<ContractFields> contracts;
    bool preferences = false;
    bool jobPreferences = false;
    bool jobPreferencesFromShortForm = false; // bytes 6 and 7 were not on file: 0
    bool officialDateFromOldForm = false;     // the official's date was not on file: null
    uint16_t flags = 0xC001;
    int32_t tableIndex = 0;
    int32_t uniqueId = 500;
    uint8_t clubStaffJob = 2;
    uint8_t nationStaffJob = 0;
    int32_t oldIndex = -1; // rows 43 and 44
};

// A living person's body as a file of that data version holds it (without
// the index and kind byte the people table puts in front).
std::vector<uint8_t> PersonBody(const PersonFields& fields, uint16_t version);

// A retired person's body.
std::vector<uint8_t> RetiredBody(const std::u16string& first, const std::u16string& second, uint8_t reserved,
                                 uint16_t version, int32_t tableIndex = 0, int32_t uniqueId = 900);

#endif
