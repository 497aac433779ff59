#include "panels/people/JobChoices.h"

#include "people/ActualPerson.h"
#include "people/JobCodes.h"

namespace {

// The highest code any job list offers.
constexpr int kLastJobCode = 55;

template <class Takes> ChoiceList JobsWhere(Takes takes)
{
    ChoiceList jobs;
    for (int code = 0; code <= kLastJobCode; ++code) {
        wxString label;
        if (takes(static_cast<uint8_t>(code)) && GetJobName(code, label))
            jobs.push_back({ code, label });
    }
    return jobs;
}

} // namespace

// The person's own rule decides: a player is offered the player's job, a
// non-player the staff posts, a person who is both all three kinds, an
// official nothing.
ChoiceList ClubJobChoices(const ActualPerson& person)
{
    return JobsWhere([&person](uint8_t code) { return person.AcceptsClubJob(code); });
}

ChoiceList NationJobChoices(const ActualPerson& person)
{
    if (!person.IsNonPlayer(true))
        return {};
    return JobsWhere([](uint8_t code) { return IsNationJob(code) && IsStaffJob(code); });
}

// An official has no future transfer, so its list is never offered; it
// is left unrestricted rather than empty.
ChoiceList FutureTransferJobChoices(const ActualPerson& person)
{
    return JobsWhere([&person](uint8_t code) {
        if (IsDirectorJob(code) || IsChairmanJob(code))
            return false;
        return person.IsOfficial() ? IsClubJob(code) : person.AcceptsClubJob(code);
    });
}

ChoiceList HistoryJobChoices()
{
    return JobsWhere(&IsClubJob);
}
