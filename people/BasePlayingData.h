#ifndef VEX_PEOPLE_BASEPLAYINGDATA_H
#define VEX_PEOPLE_BASEPLAYINGDATA_H

#include "core/FourCC.h"
#include "core/PoolAllocator.h"
#include "core/Streamable.h"

#include <cstddef>
#include <cstdint>

// The named bytes of a playing block: accessor name, byte, property code.
// Bytes 2-7, 9-11 and 42 have no name and are only carried.
#define VEX_PLAYING_ATTRIBUTES(X)                                                                     \
    X(Goalkeeper, 0, "goal") X(Sweeper, 1, "swep") X(FreeRole, 8, "frro")                             \
    X(DefenderLeftSide, 12, "dfls") X(DefenderCentral, 13, "dfcn") X(DefenderRightSide, 14, "dfrs")   \
    X(DefensiveMidfielderCentral, 15, "dfmc") X(MidfielderLeftSide, 16, "mils")                       \
    X(MidfielderCentral, 17, "micn") X(MidfielderRightSide, 18, "mirs")                               \
    X(AttackingMidfielderLeftSide, 19, "amls") X(AttackingMidfielderCentral, 20, "amcn")              \
    X(AttackingMidfielderRightSide, 21, "amrs") X(AttackerCentral, 22, "atcn")                        \
    X(WingBackLeftSide, 23, "wbls") X(WingBackRightSide, 24, "wbrs") X(Crossing, 25, "cros")          \
    X(Dribbling, 26, "drib") X(Finishing, 27, "fini") X(Heading, 28, "head") X(LongShots, 29, "lnsh") \
    X(Marking, 30, "mark") X(Movement, 31, "move") X(Passing, 32, "pasi") X(Penalties, 33, "pena")    \
    X(Tackling, 34, "tack") X(Vision, 35, "visi") X(Handling, 36, "hand")                             \
    X(AerialAbility, 37, "aeri") X(CommandOfArea, 38, "cmoa") X(Communication, 39, "comm")            \
    X(Kicking, 40, "kick") X(Throwing, 41, "thro") X(Anticipation, 43, "anti")                        \
    X(Decisions, 44, "decs") X(OneOnOnes, 45, "onon") X(Positioning, 46, "posi")                      \
    X(Reflexes, 47, "refl") X(FirstTouch, 48, "fstc") X(Technique, 49, "tech")                        \
    X(LeftFoot, 50, "lfft") X(RightFoot, 51, "rgft") X(Flair, 52, "flai") X(Corners, 53, "cron")      \
    X(Teamwork, 54, "tmwk") X(WorkRate, 55, "wkrt") X(LongThrows, 56, "lnth")                         \
    X(Eccentricity, 57, "ecce") X(RushingOut, 58, "rsho") X(TendencyToPunchBall, 59, "ttpb")          \
    X(Acceleration, 60, "acce") X(FreeKicks, 61, "frkc") X(Strength, 62, "stre")                      \
    X(Stamina, 63, "stam") X(Pace, 64, "pace") X(Jumping, 65, "jmpg") X(Leadership, 66, "ldsh")       \
    X(Dirtiness, 67, "dirt") X(Balance, 68, "bala") X(Bravery, 69, "brav")                            \
    X(Consistency, 70, "cons") X(Aggression, 71, "aggr") X(Agility, 72, "agil")                       \
    X(ImportantMatches, 73, "immt") X(InjuryProneness, 74, "inpr") X(Versatility, 75, "vers")         \
    X(NaturalFitness, 76, "ntft") X(Determination, 77, "dete") X(Composure, 78, "cmpo")               \
    X(Concentration, 79, "cnct")

// The 80 playing ratings of a player (25 positions, 55 attributes) and a
// flag. A player's ratings are a PlayingData record; the position
// weightings of server_db.dat hold bare blocks in the standalone form:
// a marker byte 2, the flag, then the bytes. Blocks written before the
// marker existed start with the flag itself (0 or 1).
class BasePlayingData : public virtual Streamable
{
    VEX_DECLARE_POOLED(BasePlayingData)

public:
    static constexpr size_t kByteCount = 80;
    static constexpr size_t kByteFromVersion1106 = 42;
    static constexpr uint16_t kFirstVersionWithByte42 = 1106;
    static constexpr uint8_t kFormMarker = 2;

    BasePlayingData() = default;
    ~BasePlayingData() override;

    // The standalone form.
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    // Every byte 0 and the flag false.
    virtual void Reset();

#define VEX_PLAYING_ACCESSORS(Name, byte, code)                          \
    int8_t Get##Name() const { return m_bytes[byte]; }                   \
    void Set##Name(int value) { m_bytes[byte] = static_cast<int8_t>(value); }
    VEX_PLAYING_ATTRIBUTES(VEX_PLAYING_ACCESSORS)
#undef VEX_PLAYING_ACCESSORS

    // Any of the 80 bytes by position; 0 outside them.
    int8_t GetByte(size_t byte) const { return byte < kByteCount ? m_bytes[byte] : 0; }
    void SetByte(size_t byte, int value)
    {
        if (byte < kByteCount)
            m_bytes[byte] = static_cast<int8_t>(value);
    }
    bool GetFlag() const { return m_flag; }
    void SetFlag(bool flag) { m_flag = flag; }

    // The byte that a player's property code names, or -1 for a code that
    // names none of the 70 named bytes.
    static int FindByteForCode(uint32_t code);

protected:
    // The 80 bytes in order; byte 42 only from data version 1106 (it reads
    // as 0 before).
    bool ReadBytes(BufferedDataInputStream& stream);
    bool WriteBytes(BufferedDataOutputStream& stream) const;

private:
    int8_t m_bytes[kByteCount] = {};
    bool m_flag = false;
};

#endif
