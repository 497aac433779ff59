#include "database/Database.h"
#include "people/ActualPerson.h"
#include "people/ContractList.h"
#include "people/NonPlayer.h"
#include "people/NonPlayingData.h"
#include "people/NonPlayingDataTable.h"
#include "people/PersonData.h"
#include "people/PersonDataTable.h"
#include "people/PersonTable.h"
#include "people/Player.h"
#include "people/PlayingData.h"
#include "people/PlayingDataTable.h"
#include "people/RetiredPerson.h"

#include "PeopleFixtures.h"
#include "support/DatabaseFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <wx/filename.h>

#include <zlib.h>

namespace {

// Five people, one of each stream kind, whose references all point into
// people_db.dat itself (the world tables of the folder are empty): the
// person data, playing data and non-playing data records, and each other
// through their contracts.
struct PeopleFile
{
    uint16_t version;

    static PersonFields Fields(uint8_t kind)
    {
        PersonFields f;
        f.type = kind;
        f.tableIndex = kind - 1;
        f.uniqueId = 100 + kind;
        f.firstName = f.secondName = -1;
        f.nation = f.linkedClub = f.contractedTeam = f.cityOfBirth = -1;
        f.personData = kind == 4 ? -1 : kind - 1;
        if (kind == 2) {
            f.contracts = {ForKind(0), ForKind(-1)};
            f.contracts[0].person = 1;
            f.contracts[0].employer = -1;
            f.contracts[1].person = 3; // another person
            f.contracts[1].employer = -1;
            f.contracts[1].clauses = {{0, 1000}, {4, 5}};
            f.preferences = true;
        }
        if (kind == 3)
            f.jobPreferences = true;
        return f;
    }

    // The fields as a file of this version brings them back at 1143.
    PersonFields CurrentFields(uint8_t kind) const
    {
        PersonFields f = Fields(kind);
        f.jobPreferencesFromShortForm = version < 1026;
        f.officialDateFromOldForm = version < 1067;
        if (version <= 1105) {
            f.extraValue1 = -1;
            f.extraValue2 = 0;
        }
        return f;
    }

    static std::vector<uint8_t> Person(uint8_t kind, const PersonFields& f, uint16_t v, uint8_t reserved)
    {
        ByteBuilder b;
        b.I32(f.tableIndex).U8(kind);
        if (kind == 5)
            return b.Append(RetiredBody(u"Ann", u"Berg", reserved, v, f.tableIndex, f.uniqueId)).Get();
        // The parts name the playing data at 3 and the non-playing data at 1
        // (their fixtures): give each its own record instead.
        auto body = PersonBody(f, v);
        if (kind == 2 || kind == 3) {
            const int32_t playing = kind - 2;
            for (int i = 0; i < 4; ++i)
                body[10 + static_cast<size_t>(i) + (v >= 1051 && v <= 1123 ? 2 : 0)] =
                    static_cast<uint8_t>(playing >> (8 * i));
            // No club: the world tables are empty.
            const size_t club = v >= 1142 ? 86 : 0;
            if (club != 0)
                for (int i = 0; i < 4; ++i)
                    body[club + static_cast<size_t>(i)] = 0xFF;
        }
        if (kind == 4) // no city either
            for (size_t i = 0; i < 4; ++i)
                body[i] = 0xFF;
        return b.Append(body).Get();
    }

    // The body of people_db.dat with the people in the given order.
    std::vector<uint8_t> Body(uint16_t v, const std::vector<uint8_t>& order, bool asRead) const
    {
        ByteBuilder b;
        b.U32(5).U32(4).U32(2).U32(2);
        for (uint8_t kind : order)
            b.Append(Person(kind, asRead ? Fields(kind) : CurrentFields(kind), v, asRead ? 3 : 0));
        b.I32(4);
        for (int i = 0; i < 4; ++i)
            b.U8(0).I8(static_cast<int8_t>(i)).I8(2).I8(3).I8(4).I8(5).I8(6).I8(7).I8(8).I32(i).I32(200 + i);
        b.I32(2);
        for (int i = 0; i < 2; ++i) {
            b.U8(0);
            for (int byte = 0; byte < 80; ++byte) {
                if (byte == 42 && v < 1106)
                    continue;
                // Byte 42 not on file before 1106: it comes back as 0.
                const bool lost = byte == 42 && !asRead && version < 1106;
                b.I8(static_cast<int8_t>(byte == 0 ? 20 : (lost ? 0 : 1)));
            }
            if (v <= 1054)
                b.U8(0);
            b.I32(i).I32(300 + i);
        }
        b.I32(2);
        for (int i = 0; i < 2; ++i) {
            b.U8(0);
            for (int byte = 0; byte < 40; ++byte)
                b.I8(static_cast<int8_t>(byte));
            b.I32(i).I32(400 + i);
        }
        b.U32(0).U32(0);
        if (v <= 1140)
            b.U32(0);
        return b.Get();
    }
};

std::vector<uint8_t> Compress(const std::vector<uint8_t>& plain)
{
    uLongf size = compressBound(static_cast<uLong>(plain.size()));
    std::vector<uint8_t> out(size);
    compress2(out.data(), &size, plain.data(), static_cast<uLong>(plain.size()), Z_DEFAULT_COMPRESSION);
    out.resize(size);
    return out;
}

class PeopleFileTest : public ::testing::TestWithParam<uint16_t>
{
};

TEST_P(PeopleFileTest, EveryKindLoadsLinksAndSavesBackAtTheCurrentVersion)
{
    const uint16_t v = GetParam();
    TempFolder source;
    DatabaseFixture fixture;
    fixture.version = v;
    fixture.languages = {8};
    ASSERT_TRUE(fixture.WriteTo(source.Path()));
    PeopleFile file{v};
    // On file in another order than their indices.
    const auto body = file.Body(v, {3, 5, 1, 4, 2}, true);
    ByteBuilder people;
    people.Append(FileHeader(v)).Append(v >= 1141 ? Compress(body) : body);
    ASSERT_TRUE(WriteFileBytes(source.Path() + "/people_db.dat", people.Get()));

    Database& db = *Database::Get();
    ASSERT_TRUE(db.Load(wxFileName::DirName(source.Path()), 8, nullptr)) << v;
    PersonTable& table = *db.GetPersonTable();
    ASSERT_EQ(5u, table.GetCount());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(i + 1, table.GetAt(i)->GetStreamKind());
    ActualPerson* player = table.GetAt(1)->AsActualPerson();
    EXPECT_EQ(db.GetPlayingDataTable()->GetAt(0), player->GetPlayer()->GetExistingPlayingData());
    EXPECT_EQ(20, player->GetPlayer()->GetGoalkeeper());
    EXPECT_EQ(db.GetPersonDataTable()->GetAt(1), player->GetPersonData());
    EXPECT_EQ(table.GetAt(3), player->GetContracts()->GetAt(1)->GetPerson());
    EXPECT_EQ(1000, player->GetContracts()->GetAt(1)->GetMinimumFee());
    EXPECT_EQ(db.GetNonPlayingDataTable()->GetAt(1), table.GetAt(2)->AsActualPerson()->GetNonPlayer()->GetExistingNonPlayingData());

    TempFolder target;
    ASSERT_TRUE(db.Save(wxFileName::DirName(target.Path()), nullptr));
    const auto saved = ReadFileBytes(target.Path() + "/people_db.dat");
    ASSERT_GT(saved.size(), 9u);
    EXPECT_EQ(FileHeader(1143), std::vector<uint8_t>(saved.begin(), saved.begin() + 9));
    // Retired people first, then the living by ranking (the official last),
    // each with its index in unique-ID order.
    EXPECT_TRUE(SameBytes(file.Body(1143, {5, 1, 2, 3, 4}, false),
                          Inflate(std::vector<uint8_t>(saved.begin() + 9, saved.end()))))
        << v;
    db.Clear();
}

INSTANTIATE_TEST_SUITE_P(Versions, PeopleFileTest, ::testing::Values(1022, 1054, 1106, 1123, 1140, 1141, 1143));

} // namespace
