/*
 * Defines the kind of Team that stands for a nation. It brings its own Read and Write and answers
 * the kind questions, so that code holding only a Team can tell it from a club's team.
 */
#ifndef VEX_WORLD_NATIONALTEAM_H
#define VEX_WORLD_NATIONALTEAM_H

#include "core/PoolAllocator.h"
#include "core/RecordTypes.h"
#include "world/Team.h"

// A nation's team. Its body is a fixed prefix followed by a team's body.
class NationalTeam : public Team
{
    VEX_DECLARE_POOLED(NationalTeam)
public:
    // A number apart from the record type: GetStreamKind returns this one, GetRecordType the
    // other.
    static constexpr int kStreamKind = 11;

    NationalTeam() = default;
    ~NationalTeam() override;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    int GetStreamKind() const override { return kStreamKind; }
    int GetRecordType() const override { return vex::RecordType::kNationalTeam; }
    bool IsClubTeam() const override { return false; }
    bool IsNationalTeam() const override { return true; }
};

#endif
