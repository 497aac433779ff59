#ifndef VEX_FILTERS_RECORDFACTS_H
#define VEX_FILTERS_RECORDFACTS_H

// What the kind rules of the person, club and nation filters read of a
// record, each through the record class's own accessor. The record classes
// gain these accessors as their parts are built; a fact whose accessor a
// class does not offer yet gives its empty answer (no record, 0, false, the
// null date), so the rule refuses while active instead of failing to build.
// Each fact is called as Fact(record, 0).

#include "core/ShortDate.h"

#include <cstdint>

class City;
class Club;
class Competition;
class Nation;
class Stadium;
class Team;

#define VEX_RECORD_FACT(Fact, Accessor, Empty)                                                                  \
    template <class R> auto Fact(const R& record, int)->decltype(record.Accessor()) { return record.Accessor(); } \
    template <class R> auto Fact(const R&, long) { return Empty; }

namespace vex {
namespace facts {

// Actual persons.
VEX_RECORD_FACT(PersonNation, GetNation, static_cast<Nation*>(nullptr))
VEX_RECORD_FACT(PersonContractedNation, GetContractedNation, static_cast<Nation*>(nullptr))
VEX_RECORD_FACT(PersonContractedClub, GetContractedClub, static_cast<Club*>(nullptr))
VEX_RECORD_FACT(PersonCityOfBirth, GetCityOfBirth, static_cast<City*>(nullptr))
VEX_RECORD_FACT(PersonLoanClub, GetLoanClub, static_cast<Club*>(nullptr))
VEX_RECORD_FACT(PersonFemale, IsFemale, false)
VEX_RECORD_FACT(PersonFutureTransferClub, GetFutureTransferClub, static_cast<Club*>(nullptr))
VEX_RECORD_FACT(PersonBanCount, GetBanCount, 0)
VEX_RECORD_FACT(PersonRetirementDate, GetRetirementDate, ShortDate())
VEX_RECORD_FACT(PersonStartingInjuryCount, GetStartingInjuryCount, 0)
VEX_RECORD_FACT(PersonClubJob, GetClubJob, static_cast<uint8_t>(0))

// Clubs and teams.
VEX_RECORD_FACT(ClubNation, GetNation, static_cast<Nation*>(nullptr))
VEX_RECORD_FACT(ClubMainTeam, GetMainTeam, static_cast<Team*>(nullptr))
VEX_RECORD_FACT(ClubYouthAcademy, HasYouthAcademy, false)
VEX_RECORD_FACT(ClubPLC, IsPLC, false)
VEX_RECORD_FACT(ClubSugarDaddy, HasSugarDaddy, false)
VEX_RECORD_FACT(ClubDebtCount, GetDebtCount, 0)
VEX_RECORD_FACT(ClubProfessionalStatus, GetProfessionalStatus, static_cast<uint8_t>(0))
VEX_RECORD_FACT(TeamClub, GetClub, static_cast<Club*>(nullptr))
VEX_RECORD_FACT(TeamNation, GetNation, static_cast<Nation*>(nullptr))
VEX_RECORD_FACT(TeamDivision, GetDivision, static_cast<Competition*>(nullptr))
VEX_RECORD_FACT(TeamStadium, GetStadium, static_cast<Stadium*>(nullptr))
VEX_RECORD_FACT(TeamContinentalCup, GetContinentalCup, static_cast<Competition*>(nullptr))

// Nations.
VEX_RECORD_FACT(NationStateOfDevelopment, GetStateOfDevelopment, static_cast<uint8_t>(0))
VEX_RECORD_FACT(NationGameImportance, GetGameImportance, static_cast<uint8_t>(0))

} // namespace facts
} // namespace vex

#undef VEX_RECORD_FACT

#endif
