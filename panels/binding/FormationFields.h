#ifndef VEX_PANELS_FORMATIONFIELDS_H
#define VEX_PANELS_FORMATIONFIELDS_H

#include "panels/binding/Fields.h"
#include "people/FormationCodes.h"

// The four formations of a record that has them (a club's or nation's
// tactics, a non-player's preferences): "PreferredFormation",
// "SecondPreferredFormation", "DefensiveFormation" and
// "AttackingFormation", each a choice from the formation list. Choosing
// the formation already stored writes nothing.
template <class Record> FieldTable<Record> FormationFields()
{
    using F = Fields<Record>;
    return {
        F::Choice("PreferredFormation", vex::kFormations, &Record::GetPreferredFormation,
            &Record::SetPreferredFormation, ChoiceWrite::kWhenDifferent),
        F::Choice("SecondPreferredFormation", vex::kFormations, &Record::GetSecondPreferredFormation,
            &Record::SetSecondPreferredFormation, ChoiceWrite::kWhenDifferent),
        F::Choice("DefensiveFormation", vex::kFormations, &Record::GetDefensiveFormation,
            &Record::SetDefensiveFormation, ChoiceWrite::kWhenDifferent),
        F::Choice("AttackingFormation", vex::kFormations, &Record::GetAttackingFormation,
            &Record::SetAttackingFormation, ChoiceWrite::kWhenDifferent),
    };
}

#endif
