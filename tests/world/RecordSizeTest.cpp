// The body of every world record kind with empty names and lists, by data
// version: how many bytes a record reads at each version, and how many a
// new record writes to server_db.dat and client_db.dat (always the newest
// form).
#include "support/MemoryDataInput.h"
#include "support/StreamHelpers.h"
#include "world/Ban.h"
#include "world/City.h"
#include "world/Continent.h"
#include "world/Currency.h"
#include "world/Injury.h"
#include "world/Language.h"
#include "world/LocalRegion.h"
#include "world/MediaSource.h"
#include "world/Region.h"
#include "world/Stadium.h"
#include "world/StadiumChange.h"
#include "world/Weather.h"
#include "WorldTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One row pins one kind at one data version. The lambdas hide the record type behind plain
// functions, so the test can loop over unrelated kinds in a single list.
struct SizeCase
{
    const char* kind;
    uint16_t version;
    size_t readSize;   // an all-zero body of this size reads exactly
    size_t serverSize; // what a new record writes
    size_t clientSize;
    std::function<bool(BufferedDataInputStream&)> read;
    std::function<std::vector<uint8_t>(bool client)> write;
};

template <class Record>
SizeCase Case(const char* kind, uint16_t version, size_t readSize, size_t serverSize, size_t clientSize)
{
    return {kind, version, readSize, serverSize, clientSize,
        [](BufferedDataInputStream& in) {
            // A fresh record for each call, so nothing left over from a truncated read can affect
            // the next attempt.
            Record record;
            return record.Read(in);
        },
        [](bool client) {
            Record record;
            return BodyOf(record, client);
        }};
}

// Rows sit on both sides of a version where the body changes. A Stadium grows from 48 to 52 bytes
// at 1035, to 60 at 1104 and to 61 at 1106, but stays at 52 from 1060 to 1061, where a byte only
// moves. An Injury shrinks from 38 to 28 at 1042. A change to a record's layout needs its rows
// changed here too.
std::vector<SizeCase> Cases()
{
    return {
        Case<Weather>("Weather", 1016, 91, 91, 91),
        Case<Weather>("Weather", 1143, 91, 91, 91),
        Case<City>("City", 1105, 38, 42, 42),
        Case<City>("City", 1106, 42, 42, 42),
        Case<Language>("Language", 1016, 29, 29, 29),
        Case<Language>("Language", 1143, 29, 29, 29),
        Case<Currency>("Currency", 1143, 36, 36, 36),
        Case<Ban>("Ban", 1143, 18, 18, 18),
        Case<Stadium>("Stadium", 1034, 48, 61, 18),
        Case<Stadium>("Stadium", 1035, 52, 61, 18),
        Case<Stadium>("Stadium", 1060, 52, 61, 18),
        Case<Stadium>("Stadium", 1061, 52, 61, 18),
        Case<Stadium>("Stadium", 1103, 52, 61, 18),
        Case<Stadium>("Stadium", 1104, 60, 61, 18),
        Case<Stadium>("Stadium", 1105, 60, 61, 18),
        Case<Stadium>("Stadium", 1106, 61, 61, 18),
        Case<Stadium>("Stadium", 1143, 61, 61, 18),
        Case<StadiumChange>("StadiumChange", 1033, 37, 38, 8),
        Case<StadiumChange>("StadiumChange", 1034, 38, 38, 8),
        Case<Continent>("Continent", 1016, 16, 16, 16),
        Case<Continent>("Continent", 1143, 16, 16, 16),
        Case<Injury>("Injury", 1041, 38, 28, 9),
        Case<Injury>("Injury", 1042, 28, 28, 9),
        Case<Injury>("Injury", 1143, 28, 28, 9),
        Case<Region>("Region", 1068, 8, 9, 8),
        Case<Region>("Region", 1069, 9, 9, 8),
        Case<LocalRegion>("LocalRegion", 1106, 16, 16, 16),
        Case<MediaSource>("MediaSource", 1016, 30, 30, 24),
        Case<MediaSource>("MediaSource", 1143, 30, 30, 24),
    };
}

} // namespace

TEST(RecordSize, EmptyBodiesByVersion)
{
    for (const SizeCase& c : Cases()) {
        // Zero bytes make the counts and string lengths zero, so the size covers the fixed part of
        // the body alone.
        const std::vector<uint8_t> zeros(c.readSize, 0);
        EXPECT_TRUE(ReadsExactly(zeros, c.read, c.version)) << c.kind << " " << c.version;
        EXPECT_TRUE(EveryTruncationFails(zeros, c.read, c.version)) << c.kind << " " << c.version;
        // Writing takes no version, so rows of the same kind repeat the same two sizes, and the
        // message needs only the kind. The server size equals the read size at the newest version
        // listed.
        EXPECT_EQ(c.write(false).size(), c.serverSize) << c.kind;
        EXPECT_EQ(c.write(true).size(), c.clientSize) << c.kind;
    }
}
