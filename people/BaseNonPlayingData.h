#ifndef VEX_PEOPLE_BASENONPLAYINGDATA_H
#define VEX_PEOPLE_BASENONPLAYINGDATA_H

#include "core/PoolAllocator.h"
#include "core/Streamable.h"

#include <cstddef>
#include <cstdint>

// The staff attributes in stored order: accessor name, byte.
#define VEX_NON_PLAYING_ATTRIBUTES(X)                                                                  \
    X(Attacking, 0) X(Business, 1) X(CoachingTechnique, 2) X(Directness, 3) X(Discipline, 4)           \
    X(FreeRoles, 5) X(Interference, 6) X(Marking, 7) X(Offside, 8) X(Patience, 9) X(Pressing, 10)      \
    X(Resources, 11) X(Youngsters, 12) X(Determination, 13) X(BuyingPlayers, 14) X(MindGames, 15)      \
    X(SittingBack, 16) X(UseOfPlayMaker, 17) X(UseOfSubs, 18) X(Depth, 19) X(Flamboyancy, 20)          \
    X(Flexibility, 21) X(HardnessOfTraining, 22) X(SquadRotation, 23) X(Tempo, 24) X(Width, 25)        \
    X(Attribute26, 26) X(CoachingGoalkeepers, 27) X(Judgement, 28) X(JudgingPotential, 29)             \
    X(ManHandling, 30) X(Motivating, 31) X(Physiotherapy, 32) X(Tactics, 33) X(CoachingAttacking, 34)  \
    X(CoachingDefending, 35) X(CoachingFitness, 36) X(CoachingMental, 37) X(Attribute38, 38)           \
    X(CoachingTactical, 39)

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

#define VEX_NON_PLAYING_ACCESSORS(Name, byte)                            \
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
