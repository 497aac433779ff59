#ifndef VEX_PANELS_JOBCHOICES_H
#define VEX_PANELS_JOBCHOICES_H

#include "panels/binding/FixedChoices.h"

class ActualPerson;

// The job drop-downs of the person panels: every job code with a label
// that the list takes, in code order, each with its translated label.

// The club jobs the person's type may hold (none for an official).
ChoiceList ClubJobChoices(const ActualPerson& person);
// The staff posts at a national team, for a person with the non-player
// side; nothing for anyone else.
ChoiceList NationJobChoices(const ActualPerson& person);
// The club jobs a future transfer may bring: as the club jobs, without
// the board's posts (chairman and directors).
ChoiceList FutureTransferJobChoices(const ActualPerson& person);
// Every club job: the posts a history line may name (the reserve, youth
// and under-21 team managers are no club jobs).
ChoiceList HistoryJobChoices();

#endif
