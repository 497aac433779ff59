/*
 * Produces the byte runs that the people tests feed in and compare against. Each version check
 * stands where its field sits in the stream, so the order of the builder calls is itself the
 * format. PersonBody joins the pieces: the bodies belonging to the type first, then the fields
 * shared by living people, with ContractBody called for each contract. PeopleFileTest.cpp
 * overwrites some of these bytes at fixed offsets, so a change of size near the front of a body
 * has to be matched there.
 */
#include "PeopleFixtures.h"

#include <algorithm>


void NullDate(ByteBuilder& b)
{
    // Four bytes, 00 00 6C 07. PersonBody spells out the same four when it blanks an official's
    // date.
    b.I16(0).U16(1900);
}

// A Player body as a file of that data version holds it.
std::vector<uint8_t> PlayerBody(uint16_t v, const PlayerFields& f)
{
    ByteBuilder b;
    // These five values put playingData at offset 10, or at 12 for versions 1051 to 1123 with
    // their two extra bytes. PeopleFile::Person overwrites it at those offsets.
    b.I16(100).I16(301).I16(120).I16(130).I16(-10);
    if (v >= 1051 && v <= 1123)
        b.U16(0xBEEF); // read and ignored, whatever it holds
    b.I32(f.playingData).U8(f.firstObsolete).U8(0).U8(0).U8(0).U8(0);
    if (v >= 1142)
        NullDate(b);
    else
        b.U8(0);
    b.U16(f.tenThousandA).U16(0).U16(f.tenThousandB).U8(0);
    b.I16(-7).U16(0);
    if (v <= 1141)
        b.U8(0);
    b.Bool(true).I16(80).I16(185);
    if (v >= 1119)
        b.F32(0.0f);
    b.I8(-3);
    if (v >= 1074)
        b.U8(0);
    else
        b.U16(0).U16(0);
    b.U32(0);
    for (int i = 0; i < 11; ++i)
        b.U8(0);
    b.U32(0).U32(0).U8(0);
    for (int i = 0; i < 4; ++i)
        NullDate(b);
    // From 1142 on the club starts at offset 86, where PeopleFile::Person writes -1 over it;
    // resizing anything above moves that offset.
    b.U8(0).I32(f.club).I64(int64_t(1) << 47).I32(1234);
    if (v >= 1054)
        NullDate(b);
    // An optional block is a flag byte, followed by its fields only when the flag is set.
    b.Bool(f.careerStats);
    if (f.careerStats)
        for (int i = 0; i < 8; ++i)
            b.U16(static_cast<uint16_t>(i));
    b.Bool(f.extraData);
    if (f.extraData) {
        b.U8(0).U8(0).U8(0);
        if (v >= 1066)
            b.U8(1).I32(9).I32(30);
        if (v >= 1118)
            b.U8(0);
        if (v >= 1140)
            b.U8(0);
    }
    b.Bool(f.leagueData);
    if (f.leagueData)
        b.U8(1).I32(55).I16(3).U16(2004).I8(-1).I32(-1).U16(2).I16(3).I8(4);
    if (v >= 1102) {
        b.Bool(f.internationalData);
        if (f.internationalData) {
            b.I16(1).I16(0).U16(1900).U8(0).U8(0);
            if (v >= 1115)
                b.I8(0).I16(0).U16(1900);
            else
                b.I16(0);
            b.I16(0).U16(1900).I32(-1);
        }
    }
    b.U8(0).I8(0);
    NullDate(b);
    b.I32(-1);
    return b.Get();
}


ContractFields ForKind(int8_t kind)
{
    ContractFields f;
    f.kind = kind;
    // Kinds other than 1, -1 included, get the marks 2 and 25.
    f.markA = kind == 1 ? -1 : 2;
    f.markB = kind == 1 ? 0 : 25;
    return f;
}

// A contract body as a file of that data version holds it.
std::vector<uint8_t> ContractBody(const ContractFields& f, uint16_t version)
{
    ByteBuilder b;
    b.U8(f.type).U8(0).U16(0).I32(f.appearanceBonus).I32(f.goalBonus);
    if (version <= 1129)
        b.I32(0);
    b.I32(0).I32(0).I8(f.ignored).I8(f.restricted).U8(f.flags);
    // The count takes one byte, so a list must not exceed 255 clauses. The clauses {0, 1000} and
    // {4, 5} become 02, 00 E8 03 00 00, 04 05 00 00 00.
    b.U8(static_cast<uint8_t>(f.clauses.size()));
    for (const auto& clause : f.clauses)
        b.U8(clause.first).I32(clause.second);
    if (version <= 1128)
        b.U8(0).U8(0);
    b.I8(f.hundred).I32(f.person).I8(f.kind).I32(f.employer).I32(f.wage).I16(100).U16(2009).I8(f.markA);
    if (version >= 1040)
        b.I8(-1);
    b.I8(0).U64(0).I16(181).U16(2007).I8(0).I8(f.markB).I8(f.squad).I8(0).I8(0).I8(0).I8(0);
    return b.Get();
}

std::vector<uint8_t> NonPlayerBody(uint16_t version, int32_t obsolete, int32_t record)
{
    ByteBuilder b;
    // The record goes out before obsolete, the reverse of the parameter order: record at offset
    // 14, obsolete at 18.
    b.I16(10).I16(301).I16(100).I16(120).I16(-75).U8(3).U8(4).U8(30).U8(31).I32(record).I32(obsolete).U8(0);
    if (version > 1030)
        b.U8(0);
    return b.Get();
}

std::vector<uint8_t> OfficialBody(uint16_t version, const std::vector<int32_t>& referee,
                                  const std::vector<int32_t>& assistant, uint8_t obsolete)
{
    ByteBuilder b;
    b.I32(2).I16(150).I16(160).I16(170).I8(1).I8(2).I8(3).I8(4).I8(5).I8(6).I8(7).U8(1).U8(0).U8(1);
    if (version <= 1019)
        b.I32(0x12345678);
    b.U8(obsolete);
    b.U8(static_cast<uint8_t>(referee.size()));
    for (int32_t id : referee)
        b.I32(id);
    b.U8(static_cast<uint8_t>(assistant.size()));
    for (int32_t id : assistant)
        b.I32(id);
    // The date must stay the last field, because PersonBody cuts off the final four bytes to put a
    // null date in their place.
    if (version >= 1067)
        b.I16(33).U16(2006);
    return b.Get();
}


std::vector<uint8_t> PersonBody(const PersonFields& f, uint16_t v)
{
    ByteBuilder b;
    // Type 3 passes both this check and the next, so its player body comes before its non-player
    // body.
    if (f.type == 2 || f.type == 3)
        b.Append(PlayerBody(v));
    if (f.type == 1 || f.type == 3)
        b.Append(NonPlayerBody(v));
    if (f.type == 4) {
        auto official = OfficialBody(v, {}, {});
        if (f.officialDateFromOldForm && v >= 1067) {
            official.resize(official.size() - 4);
            official.insert(official.end(), {0, 0, 0x6C, 0x07});
        }
        b.Append(official);
    }
    b.I32(f.firstName).I32(f.secondName).I32(f.commonName).Str(f.fullName);
    if (v > 1123)
        b.U16(0);
    b.I16(200).U16(1990).Bool(false);
    if (v > 1105)
        b.I8(f.extraValue1).I8(f.extraValue2);
    b.I32(f.nation).I32(f.linkedClub).U8(11).U8(2).U8(13).U8(4);
    b.I32(f.nationalTeam).U8(f.nationJob).I16(9).U16(1999);
    b.I32(f.contractedTeam).U8(f.clubJob).I16(10).U16(2006);
    b.U8(0).I32(f.personData).I32(f.cityOfBirth).U8(0).I32(0).I32(-1);
    b.U8(static_cast<uint8_t>(f.contracts.size()));
    // The zero byte ahead of each contract belongs to the list, not to ContractBody.
    for (const ContractFields& contract : f.contracts)
        b.U8(0).Append(ContractBody(contract, v));
    b.U8(0);
    b.Bool(f.preferences);
    if (f.preferences)
        b.U8(0).U32(0).I8(-1);
    b.Bool(f.jobPreferences);
    if (f.jobPreferences) {
        b.I8(1).I8(2).I8(3).I8(4).I8(5);
        // Five bytes before 1026, seven from then on. The short-form flag matters only for the
        // longer layout, where it turns 6 and 7 into zeros.
        if (v >= 1026 && f.jobPreferencesFromShortForm)
            b.I8(0).I8(0);
        else if (v >= 1026)
            b.I8(6).I8(7);
    }
    b.U16(0);
    if (v >= 1070)
        b.I16(0);
    b.U8(0).I16(20).U16(2004).U8(0);
    NullDate(b);
    // Together with the next check this writes oldIndex not at all up to 1020, twice at 1021 and
    // once from 1022 on.
    if (v > 1020)
        b.I32(f.oldIndex);
    if (v == 1021)
        b.I32(f.oldIndex);
    if (v > 1032)
        NullDate(b);
    b.U16(f.flags);
    if (v <= 1123)
        b.U16(0);
    b.I32(f.tableIndex).I32(f.uniqueId);
    if (f.type == 3)
        b.U8(f.clubStaffJob).U8(f.nationStaffJob);
    return b.Get();
}

std::vector<uint8_t> RetiredBody(const std::u16string& first, const std::u16string& second, uint8_t reserved,
                                 uint16_t version, int32_t tableIndex, int32_t uniqueId)
{
    ByteBuilder b;
    b.Str(first).Str(second).U8(reserved).U16(0x4001);
    if (version <= 1123)
        b.U16(0);
    return b.I32(tableIndex).I32(uniqueId).Get();
}

::testing::AssertionResult SameBytes(const std::vector<uint8_t>& expected, const std::vector<uint8_t>& actual)
{
    // The shared length is compared first, so a differing byte is reported ahead of a differing
    // size: {1, 2, 3} against {1, 9} names byte 1, while {1, 2, 3} against {1, 2} reports 3 bytes
    // and 2.
    const size_t common = std::min(expected.size(), actual.size());
    for (size_t i = 0; i < common; ++i) {
        if (expected[i] != actual[i])
            return ::testing::AssertionFailure() << "byte " << i << ": expected " << int(expected[i]) << ", got "
                                                 << int(actual[i]);
    }
    if (expected.size() != actual.size())
        return ::testing::AssertionFailure() << "expected " << expected.size() << " bytes, got " << actual.size();
    return ::testing::AssertionSuccess();
}
