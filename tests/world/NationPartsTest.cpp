/*
 * Checks the small records a nation is built from, first by their bytes and then by their
 * behaviour. Cases pairs each body with a function that reads it into a new object and writes it
 * back, so one loop covers six classes. The later tests look at defaults, labels and properties,
 * and at what happens to list entries when a club or player they point to is removed.
 */
#include "database/Database.h"
#include "people/Person.h"
#include "support/ByteBuilder.h"
#include "support/StreamHelpers.h"
#include "world/Club.h"
#include "world/ClubTable.h"
#include "world/FutureRegenArray.h"
#include "world/NationLang.h"
#include "world/NationLanguage.h"
#include "world/NationTransferPreference.h"
#include "world/NationWorldclassPlayerArray.h"
#include "world/QualificationHistory.h"
#include "world/WorldclassPlayerLabels.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// One part class: a fixture body, how to read it into a fresh object and
// write that object back.
struct PartCase
{
    const char* name;
    // A body that ends in a string also reads from a prefix that stops just
    // before that string's count: the stream then leaves the string empty.
    bool endsInString;
    std::vector<uint8_t> bytes;
    // Returns false when the read fails, and then leaves the output vector untouched.
    std::function<bool(BufferedDataInputStream&, std::vector<uint8_t>&)> readWrite;
};

// The constructor arguments are captured by value, so the returned function can be called
// repeatedly. Each call makes a new T; otherwise a truncated read could pass on values left by an
// earlier, complete one.
template <class T, class... Args>
std::function<bool(BufferedDataInputStream&, std::vector<uint8_t>&)> ReadWrite(Args... args)
{
    return [args...](BufferedDataInputStream& in, std::vector<uint8_t>& out) {
        T part(args...);
        if (!part.Read(in))
            return false;
        out = WriteBytes([&](BufferedDataOutputStream& stream) { return part.Write(stream); });
        return true;
    };
}

std::vector<PartCase> Cases()
{
    // The numbers are picked to show width and sign: 65535 and 200 would come back changed from
    // signed fields of the same size, and -40 or -1 from unsigned ones widened on the way.
    return {
        {"NationLang", true,
         ByteBuilder().Str(u"Kingdom").I8(-1).Str(u"King").I8(7).Str(u"KNG").Str(u"Kingish").U8(2).Str(u"a").Str(u"").Get(),
         ReadWrite<NationLang>(nullptr)},
        {"NationLanguage", false, ByteBuilder().I32(3).I8(-40).Get(), ReadWrite<NationLanguage>()},
        {"NationWorldclassPlayer", false, ByteBuilder().I32(12).I8(3).I16(222).I32(0).I8(0).Get(),
         ReadWrite<NationWorldclassPlayer>()},
        {"FutureRegen", false, ByteBuilder().Str(u"x").Str(u"").Str(u"zz").U16(65535).U8(200).I32(77).U8(9).Get(),
         ReadWrite<FutureRegen>()},
        {"NationTransferPreference", false, ByteBuilder().I32(-1).I8(-3).Get(), ReadWrite<NationTransferPreference>()},
        {"QualificationHistory", false, ByteBuilder().U16(2006).I8(-1).I8(4).Get(), ReadWrite<QualificationHistory>()},
    };
}

} // namespace

TEST(NationParts, EveryBodyReadsExactlyWritesBackAndFailsWhenCut)
{
    for (const PartCase& c : Cases()) {
        std::vector<uint8_t> written;
        EXPECT_TRUE(ReadsExactly(c.bytes, [&](BufferedDataInputStream& in) { return c.readWrite(in, written); }))
            << c.name;
        EXPECT_EQ(written, c.bytes) << c.name;
        // Cutting NationLang just before its last string still gives a successful read, so the
        // demand that every prefix fails cannot be applied to it.
        if (!c.endsInString) {
            EXPECT_TRUE(EveryTruncationFails(c.bytes, [&](BufferedDataInputStream& in) {
                std::vector<uint8_t> unused;
                return c.readWrite(in, unused);
            })) << c.name;
        }
    }
}

TEST(NationParts, WorldclassPlayerObsoleteValuesMustBeZero)
{
    // Each body breaks one of the two trailing values and leaves the other at zero, so a check
    // that covered just one of them would let a body through.
    for (const auto& bytes : {ByteBuilder().I32(1).I8(2).I16(68).I32(5).I8(0).Get(),
                              ByteBuilder().I32(1).I8(2).I16(68).I32(0).I8(1).Get()}) {
        NationWorldclassPlayer player;
        EXPECT_FALSE(ReadsExactly(bytes, [&](BufferedDataInputStream& in) { return player.Read(in); }));
    }
}

TEST(NationParts, DefaultsBeforeReading)
{
    // A new player is not blank: height 2 and type 68 are the codes that the label test below
    // reads as "Medium" and "Commanding Centre-back".
    NationWorldclassPlayer player;
    EXPECT_EQ(player.GetHeight(), 2);
    EXPECT_EQ(player.GetPlayerType(), 68);
    NationTransferPreference preference;
    EXPECT_EQ(preference.GetValue(), 1);
    NationLanguage language;
    EXPECT_EQ(language.GetPercentage(), 0);
    EXPECT_EQ(language.GetLanguage(), nullptr);
}

TEST(NationParts, WorldclassPlayerLabelsAndProperties)
{
    NationWorldclassPlayer player;
    PropertyValue value;
    ASSERT_TRUE(player.GetProperty(vex::FourCC("nwds"), value));
    EXPECT_EQ(value.GetString(), "Commanding Centre-back");
    ASSERT_TRUE(player.GetProperty(vex::FourCC("nwph"), value));
    EXPECT_EQ(value.GetString(), "Medium");
    // The player property is reported as a record even though no player has been set.
    ASSERT_TRUE(player.GetProperty(vex::FourCC("nwcp"), value));
    EXPECT_TRUE(value.IsRecord());
    EXPECT_FALSE(player.GetProperty(vex::FourCC("name"), value));

    // A code without a label has no description but is kept as it is.
    const std::vector<uint8_t> bytes = ByteBuilder().I32(-1).I8(4).I16(47).I32(0).I8(0).Get();
    ASSERT_TRUE(ReadsExactly(bytes, [&](BufferedDataInputStream& in) { return player.Read(in); }));
    EXPECT_FALSE(player.GetProperty(vex::FourCC("nwds"), value));
    EXPECT_FALSE(player.GetProperty(vex::FourCC("nwph"), value));
    EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return player.Write(out); }), bytes);

    // The codes sit on both sides of the places where labels start and stop: 44 has none and 45
    // has one, 130 has one and 131 none, 199 none and 200 one, 222 one and 223 none. A failed
    // lookup must leave the caller's string alone, hence the "untouched" marker.
    const struct
    {
        int16_t code;
        const char* label;
    } types[] = {{44, nullptr}, {45, "Commanding Goalkeeper"}, {60, nullptr}, {130, "Flamboyant Striker"},
                 {131, nullptr}, {199, nullptr}, {200, "Decisive Rightback"},
                 {222, "Industrious Defensive Midfielder"}, {223, nullptr}, {-1, nullptr}};
    for (const auto& t : types) {
        wxString label = "untouched";
        EXPECT_EQ(GetWorldclassPlayerTypeName(label, t.code), t.label != nullptr) << t.code;
        EXPECT_EQ(label, t.label != nullptr ? wxString(t.label) : wxString("untouched")) << t.code;
    }
    // Heights 1 to 3 have names; 0 and 4 are the nearest values outside.
    for (int height = 0; height <= 4; ++height) {
        wxString label;
        EXPECT_EQ(GetWorldclassPlayerHeightName(label, static_cast<int8_t>(height)), height >= 1 && height <= 3);
    }
}

TEST(NationParts, LanguageProperties)
{
    NationLanguage language;
    // A negative percentage is neither refused nor clamped.
    language.SetPercentage(-5);
    PropertyValue value;
    ASSERT_TRUE(language.GetProperty(vex::FourCC("perc"), value));
    EXPECT_EQ(value.GetInt(), -5);
    ASSERT_TRUE(language.GetProperty(vex::FourCC("lang"), value));
    EXPECT_TRUE(value.IsRecord());
    EXPECT_FALSE(language.GetProperty(vex::FourCC("name"), value));
}

TEST(NationParts, DeletedPlayersAndClubsLeaveTheLists)
{
    Database database;
    for (int i = 0; i < 2; ++i) {
        auto* club = new Club;
        club->SetUniqueID(70 + i);
        database.GetClubTable()->AddRecord(club);
    }
    FutureRegenArray regens;
    // Three entries with empty names, which differ in their club number: 70 and 71 are in the
    // database, 99 is not and links to null.
    const std::vector<uint8_t> bytes = ByteBuilder()
                                           .U16(3)
                                           .Str(u"").Str(u"").Str(u"").U16(0).U8(0).I32(70).U8(0)
                                           .Str(u"").Str(u"").Str(u"").U16(0).U8(0).I32(71).U8(0)
                                           .Str(u"").Str(u"").Str(u"").U16(0).U8(0).I32(99).U8(0)
                                           .Get();
    ASSERT_TRUE(ReadsExactly(bytes, [&](BufferedDataInputStream& in) { return regens.Read(in); }));
    regens.LinkUp(database);
    Club* first = database.GetClubTable()->GetAt(0);
    EXPECT_EQ(regens.GetAt(0)->GetClub(), first);
    EXPECT_EQ(regens.GetAt(2)->GetClub(), nullptr);
    // Removing a club clears the reference but keeps the entry, so the count stays 3 and the other
    // entries keep their index.
    regens.RemoveClub(first);
    ASSERT_EQ(regens.GetCount(), 3u);
    EXPECT_EQ(regens.GetAt(0)->GetClub(), nullptr);
    EXPECT_EQ(regens.GetAt(1)->GetClub(), database.GetClubTable()->GetAt(1));

    NationWorldclassPlayerArray players;
    std::unique_ptr<Person> owned(Person::Create(5));
    Person* person = owned.get();
    // The null entry between the two matches must survive. Unlike the club case, RemovePlayer
    // drops the whole entry, so {person, null, person} becomes {null}.
    for (Person* p : {person, static_cast<Person*>(nullptr), person}) {
        auto* entry = new NationWorldclassPlayer;
        entry->SetPlayer(p);
        ASSERT_TRUE(players.Add(entry));
    }
    players.RemovePlayer(person);
    ASSERT_EQ(players.GetCount(), 1u);
    EXPECT_EQ(players.GetAt(0)->GetPlayer(), nullptr);
}
