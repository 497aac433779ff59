/*
 * Checks the lists that describe the player and non-player attributes, each entry giving a name,
 * code, byte, control and accessors. A shared template checks the shape of a list, and the list
 * tests add the lookups by code. The accessor tests then write through every entry of a real
 * person and read back by byte, getter and property code. They rely on the entries being in byte
 * order, which the list tests establish.
 */
#include "core/FourCC.h"
#include "core/PropertyValue.h"
#include "database/Database.h"
#include "people/NonPlayer.h"
#include "people/NonPlayingAttributes.h"
#include "people/NonPlayingData.h"
#include "people/NonPlayingDataTable.h"
#include "people/Player.h"
#include "people/PlayingAttributes.h"
#include "people/PlayingData.h"
#include "people/PlayingDataTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// What every walkable list must hold: bytes in order and within the block,
// each code once and found again, and the controls the editor names.
template <class Attribute>
void ExpectWellFormed(const Attribute* list, size_t count, size_t blockSize, const std::set<std::string>& hidden,
                      const char* renamed, const char* renamedControl)
{
    std::set<uint32_t> codes;
    // Starts below zero so that an entry for byte 0 passes. Each byte must be greater than the
    // last, which rules out duplicates as well as disorder.
    int lastByte = -1;
    for (size_t i = 0; i < count; ++i) {
        const Attribute& attribute = list[i];
        EXPECT_GT(attribute.byte, lastByte) << attribute.name;
        EXPECT_LT(attribute.byte, blockSize) << attribute.name;
        lastByte = attribute.byte;
        // Entries without a code all share the null code, so they are left out of the check for
        // duplicates.
        if (attribute.code != vex::kNullCode) {
            EXPECT_TRUE(codes.insert(attribute.code).second) << attribute.name;
        }
        const std::string name = attribute.name;
        // A hidden attribute must have no control at all, the renamed one must have the given
        // control, and for the rest the control is called the same as the attribute.
        if (hidden.count(name) != 0) {
            EXPECT_EQ(attribute.control, nullptr) << name;
        } else if (name == renamed) {
            EXPECT_STREQ(attribute.control, renamedControl);
        } else {
            EXPECT_STREQ(attribute.control, attribute.name);
        }
    }
}

// The database is shared by the whole process, so it is emptied on both sides of a test: before,
// to drop what others left, and after, to leave nothing behind.
class AttributeLists : public ::testing::Test
{
protected:
    void SetUp() override { Database::Get()->Clear(); }
    void TearDown() override { Database::Get()->Clear(); }
};

} // namespace

TEST_F(AttributeLists, PlayingListNamesEveryRatingOnce)
{
    size_t count = 0;
    const PlayingAttribute* list = GetPlayingAttributes(count);
    ASSERT_EQ(count, 70u);
    ExpectWellFormed(list, count, BasePlayingData::kByteCount, {"Determination"}, "", "");
    EXPECT_STREQ(list[0].name, "Goalkeeper");
    EXPECT_STREQ(FindPlayingAttribute(vex::FourCC("fini"))->control, "Finishing");
    EXPECT_EQ(FindPlayingAttribute(vex::FourCC("fini"))->byte, 27);
    EXPECT_EQ(FindPlayingAttribute(vex::FourCC("name")), nullptr);
    for (size_t i = 0; i < count; ++i) {
        // The addresses are compared, so the lookup must return the list's own entry and not
        // merely one that looks the same.
        EXPECT_EQ(FindPlayingAttribute(list[i].code), &list[i]) << list[i].name;
        EXPECT_EQ(BasePlayingData::FindByteForCode(list[i].code), list[i].byte) << list[i].name;
    }
}

TEST_F(AttributeLists, NonPlayingListNamesEveryAttributeOnce)
{
    size_t count = 0;
    const NonPlayingAttribute* list = GetNonPlayingAttributes(count);
    ASSERT_EQ(count, 40u);
    ExpectWellFormed(list, count, BaseNonPlayingData::kByteCount,
                     {"Determination", "Attribute26", "Attribute38"}, "Marking", "NonPlayerMarking");
    EXPECT_EQ(list[26].code, vex::kNullCode);
    EXPECT_EQ(list[38].code, vex::kNullCode);
    // Two entries carry the null code, yet looking it up must find neither.
    EXPECT_EQ(FindNonPlayingAttribute(vex::kNullCode), nullptr);
    EXPECT_EQ(FindNonPlayingAttribute(vex::FourCC("npma"))->byte, 7);
}

// Setting each rating through the list changes exactly its byte, and the
// property code reads it back.
TEST_F(AttributeLists, PlayerAccessorsReachTheirBytes)
{
    Player player;
    // Called for its effect and not its result: the player needs a data block before
    // GetExistingPlayingData is dereferenced on the next line.
    player.GetPlayingData();
    const PlayingData& data = *player.GetExistingPlayingData();
    size_t count = 0;
    const PlayingAttribute* list = GetPlayingAttributes(count);
    // Each rating gets its byte number plus one, so Finishing at byte 27 gets 28. Adding one keeps
    // byte 0 apart from the bytes that were never set.
    for (size_t i = 0; i < count; ++i)
        (player.*list[i].set)(static_cast<int>(list[i].byte) + 1);
    // Walks all bytes of the block while i follows in the list, moving on only when its entry's
    // byte is reached. That needs the list in ascending order. Bytes without an entry must still
    // be 0, which shows that no setter wrote outside its own.
    for (size_t byte = 0, i = 0; byte < BasePlayingData::kByteCount; ++byte) {
        const bool named = i < count && list[i].byte == byte;
        EXPECT_EQ(data.GetByte(byte), named ? static_cast<int8_t>(byte + 1) : 0) << byte;
        if (!named)
            continue;
        EXPECT_EQ((player.*list[i].get)(), static_cast<int8_t>(byte + 1)) << list[i].name;
        PropertyValue value;
        ASSERT_TRUE(player.GetProperty(list[i].code, value)) << list[i].name;
        EXPECT_EQ(value.GetInt(), static_cast<int>(byte + 1)) << list[i].name;
        ++i;
    }
    // Comes last because data refers to the block that is removed here.
    player.RemovePlayingData();
}

TEST_F(AttributeLists, NonPlayerAccessorsReachTheirBytes)
{
    NonPlayer staff;
    staff.GetNonPlayingData();
    const NonPlayingData& data = *staff.GetExistingNonPlayingData();
    size_t count = 0;
    const NonPlayingAttribute* list = GetNonPlayingAttributes(count);
    for (size_t i = 0; i < count; ++i)
        (staff.*list[i].set)(static_cast<int>(list[i].byte) + 1);
    // No separate check for unnamed bytes is needed, since the 40 entries cover all 40 bytes of
    // the block.
    for (size_t i = 0; i < count; ++i) {
        EXPECT_EQ(data.GetByte(list[i].byte), static_cast<int8_t>(list[i].byte + 1)) << list[i].name;
        EXPECT_EQ((staff.*list[i].get)(), static_cast<int8_t>(list[i].byte + 1)) << list[i].name;
        PropertyValue value;
        // Reading by property must succeed exactly when the entry has a code. For entries 26 and
        // 38 it must fail, and value is then not looked at.
        EXPECT_EQ(staff.GetProperty(list[i].code, value), list[i].code != vex::kNullCode) << list[i].name;
        if (list[i].code != vex::kNullCode) {
            EXPECT_EQ(value.GetInt(), static_cast<int>(list[i].byte + 1)) << list[i].name;
        }
    }
    staff.RemoveNonPlayingData();
}
