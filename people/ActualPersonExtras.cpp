/*
 * Frees the job preferences and the two lists held in a person's rare slots, leaves the five link
 * records to their tables, and tells when every slot is empty.
 */
#include "people/ActualPersonExtras.h"

#include "people/BanArray.h"
#include "people/JobPreferences.h"
#include "people/StartingInjuryArray.h"

VEX_IMPLEMENT_POOLED(ActualPersonExtras, 1024)

ActualPersonExtras::~ActualPersonExtras()
{
    delete jobPreferences;
    delete bans;
    delete startingInjuries;
}

bool ActualPersonExtras::IsEmpty() const
{
    return loan == nullptr && confidence == nullptr && futureTransfer == nullptr && playingRetirement == nullptr &&
           nonPlayingRetirement == nullptr && jobPreferences == nullptr && (bans == nullptr || bans->GetCount() == 0) &&
           (startingInjuries == nullptr || startingInjuries->GetCount() == 0) && extraDate.IsNull();
}
