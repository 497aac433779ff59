#ifndef VEX_PANELS_PERSONPANEL_H
#define VEX_PANELS_PERSONPANEL_H

#include "panels/binding/RecordPanel.h"
#include "people/ActualPerson.h"

#include <utility>

// The base of the panels of a living person (record type 3): players,
// non-players, both, and officials. A retired person, also of type 3, is
// not theirs: handed one, a person panel keeps what it showed.
class PersonPanel : public RecordPanel<ActualPerson>
{
public:
    PersonPanel(wxWindow* parent, const char* resource, uint32_t section, FieldTable<ActualPerson> table)
        : RecordPanel(parent, resource, vex::RecordType::kPerson, section, std::move(table))
    {
    }

    // The person while it has its player side (type 2 or 3 with the player
    // part); null otherwise. The projection of the parts that edit it.
    static ActualPerson* AsPlayer(ActualPerson& person) { return person.IsPlayer(true) ? &person : nullptr; }
    static Player* PlayerOf(ActualPerson& person) { return person.IsPlayer(true) ? person.GetPlayer() : nullptr; }
    // The same for the non-player side (type 1 or 3 with the non-player
    // part) and for an official (type 4 with the official part).
    static ActualPerson* AsNonPlayer(ActualPerson& person) { return person.IsNonPlayer(true) ? &person : nullptr; }
    static NonPlayer* NonPlayerOf(ActualPerson& person)
    {
        return person.IsNonPlayer(true) ? person.GetNonPlayer() : nullptr;
    }
    static Official* OfficialOf(ActualPerson& person) { return person.IsOfficial() ? person.GetOfficial() : nullptr; }
};

#endif
