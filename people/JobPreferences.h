/*
 * Holds a person's job preferences in one array indexed by the Job enumerators, so an enumerator
 * is both the array slot and the position on file. GetPreference and SetPreference check the job
 * they are given, while the named accessors use fixed enumerators and need no check.
 */
#ifndef VEX_PEOPLE_JOBPREFERENCES_H
#define VEX_PEOPLE_JOBPREFERENCES_H

#include "core/PoolAllocator.h"
#include "core/Streamable.h"

#include <cstdint>

// How much a person wants each staff job, one signed byte per job. A person
// holds one only while some value is not 0.
class JobPreferences : public Streamable
{
    VEX_DECLARE_POOLED(JobPreferences)

public:
    // In their order on file.
    enum Job
    {
        // Reordering the enumerators would assign the bytes of existing files to other jobs.
        // kJobCount has to stay last, as it sizes the array and bounds the full read.
        kManager = 0,
        kAssistantManager,
        kCoach,
        kPhysio,
        kScout,
        kGoalkeepingCoach,
        kFitnessCoach,
        kJobCount
    };

    // Files before this version end after the scout's byte.
    static constexpr uint16_t kFullFormVersion = 1026;
    // The index of the first job the short form lacks is also the number of jobs it has: 5.
    static constexpr int kShortFormJobs = kGoalkeepingCoach;

    JobPreferences() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;

    // A job out of range, such as kJobCount, gives 0 instead of a read past the array.
    int8_t GetPreference(Job job) const { return IsJob(job) ? m_values[job] : 0; }
    // A job out of range is ignored, and the caller is not told.
    void SetPreference(Job job, int8_t value)
    {
        if (IsJob(job))
            m_values[job] = value;
    }

    int8_t GetManager() const { return m_values[kManager]; }
    int8_t GetAssistantManager() const { return m_values[kAssistantManager]; }
    int8_t GetCoach() const { return m_values[kCoach]; }
    int8_t GetPhysio() const { return m_values[kPhysio]; }
    int8_t GetScout() const { return m_values[kScout]; }
    int8_t GetGoalkeepingCoach() const { return m_values[kGoalkeepingCoach]; }
    int8_t GetFitnessCoach() const { return m_values[kFitnessCoach]; }
    void SetManager(int8_t value) { m_values[kManager] = value; }
    void SetAssistantManager(int8_t value) { m_values[kAssistantManager] = value; }
    void SetCoach(int8_t value) { m_values[kCoach] = value; }
    void SetPhysio(int8_t value) { m_values[kPhysio] = value; }
    void SetScout(int8_t value) { m_values[kScout] = value; }
    void SetGoalkeepingCoach(int8_t value) { m_values[kGoalkeepingCoach] = value; }
    void SetFitnessCoach(int8_t value) { m_values[kFitnessCoach] = value; }

    bool IsEmpty() const;

private:
    // Both ends are tested because a Job can be cast from any integer.
    static bool IsJob(Job job) { return job >= kManager && job < kJobCount; }

    // The braces set each value to 0, so a new object is empty.
    int8_t m_values[kJobCount] = {};
};

#endif
