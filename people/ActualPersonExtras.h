#ifndef VEX_PEOPLE_ACTUALPERSONEXTRAS_H
#define VEX_PEOPLE_ACTUALPERSONEXTRAS_H

#include "core/PackedDate.h"
#include "core/PoolAllocator.h"

class BanArray;
class Confidence;
class FutureTransfer;
class JobPreferences;
class Loan;
class Retirement;
class StartingInjuryArray;

// What only some living persons have: the link records that attach
// themselves to a person, the bans and starting injuries it lists, its job
// preferences and the date that files almost always leave null. A person
// holds one of these only while some slot is set, so the many persons with
// none of them pay a single pointer.
//
// The person owns the job preferences and the two lists through this part;
// the link records, bans and injuries belong to their Database tables.
struct ActualPersonExtras
{
    VEX_DECLARE_POOLED(ActualPersonExtras)

public:
    ActualPersonExtras() = default;
    ~ActualPersonExtras();

    ActualPersonExtras(const ActualPersonExtras&) = delete;
    ActualPersonExtras& operator=(const ActualPersonExtras&) = delete;

    // True when no slot holds anything a person would miss: empty lists
    // count as none.
    bool IsEmpty() const;

    Loan* loan = nullptr;
    Confidence* confidence = nullptr;
    FutureTransfer* futureTransfer = nullptr;
    Retirement* playingRetirement = nullptr;
    Retirement* nonPlayingRetirement = nullptr;
    JobPreferences* jobPreferences = nullptr;
    BanArray* bans = nullptr;
    StartingInjuryArray* startingInjuries = nullptr;
    PackedDate extraDate;
};

#endif
