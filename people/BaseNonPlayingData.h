#ifndef VEX_PEOPLE_BASENONPLAYINGDATA_H
#define VEX_PEOPLE_BASENONPLAYINGDATA_H

#include "core/PoolAllocator.h"
#include "core/Streamable.h"

#include <cstddef>
#include <cstdint>

// The staff attributes in stored order: accessor name, byte, property code
// ("NULL" for the two that have none).
#define VEX_NON_PLAYING_ATTRIBUTES(X)                                                             \
    X(Attacking, 0, "atta") X(Business, 1, "busi") X(CoachingTechnique, 2, "cote")                \
    X(Directness, 3, "dire") X(Discipline, 4, "disc") X(FreeRoles, 5, "uofr")                     \
    X(Interference, 6, "inte") X(Marking, 7, "npma") X(Offside, 8, "offs") X(Patience, 9, "pati") \
    X(Pressing, 10, "uopr") X(Resources, 11, "reso") X(Youngsters, 12, "youn")                    \
    X(Determination, 13, "dete") X(BuyingPlayers, 14, "bupl") X(MindGames, 15, "migm")            \
    X(SittingBack, 16, "stbc") X(UseOfPlayMaker, 17, "plmk") X(UseOfSubs, 18, "uosb")             \
    X(Depth, 19, "dept") X(Flamboyancy, 20, "flam") X(Flexibility, 21, "flex")                    \
    X(HardnessOfTraining, 22, "haof") X(SquadRotation, 23, "sqro") X(Tempo, 24, "tmpo")           \
    X(Width, 25, "widt") X(Attribute26, 26, "NULL") X(CoachingGoalkeepers, 27, "cogk")            \
    X(Judgement, 28, "judg") X(JudgingPotential, 29, "jupp") X(ManHandling, 30, "mahn")           \
    X(Motivating, 31, "moti") X(Physiotherapy, 32, "phys") X(Tactics, 33, "tact")                 \
    X(CoachingAttacking, 34, "coat") X(CoachingDefending, 35, "code")                             \
    X(CoachingFitness, 36, "cofi") X(CoachingMental, 37, "comn") X(Attribute38, 38, "NULL")       \
    X(CoachingTactical, 39, "cota")

// The 40 staff attributes of a non-player. A non-player's attributes are a
// NonPlayingData record; the job weightings of server_db.dat hold bare
// blocks, stored as the 40 bytes alone.
class BaseNonPlayingData : public virtual Streamable
{
    VEX_DECLARE_POOLED(BaseNonPlayingData)

public:
    static constexpr size_t kByteCount = 40;

    BaseNonPlayingData() = default;
    ~BaseNonPlayingData() override;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    // Every attribute 0.
    virtual void Reset();

#define VEX_NON_PLAYING_ACCESSORS(Name, byte, code)                          \
    int8_t Get##Name() const { return m_bytes[byte]; }                   \
    void Set##Name(int value) { m_bytes[byte] = static_cast<int8_t>(value); }
    VEX_NON_PLAYING_ATTRIBUTES(VEX_NON_PLAYING_ACCESSORS)
#undef VEX_NON_PLAYING_ACCESSORS

    // Any of the 40 attributes by position; 0 outside them.
    int8_t GetByte(size_t byte) const { return byte < kByteCount ? m_bytes[byte] : 0; }
    void SetByte(size_t byte, int value)
    {
        if (byte < kByteCount)
            m_bytes[byte] = static_cast<int8_t>(value);
    }

private:
    int8_t m_bytes[kByteCount] = {};
};

#endif
