/*
 * Binds an injury's record to the controls of its panel. Most rows point straight at accessors of
 * Injury or InjuryLang, but the category passes through two small functions that change its type
 * on the way. The constructor builds the table and hands it to the panel base.
 */
#include "panels/single/InjuryPanel.h"

#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "panels/binding/Fields.h"
#include "world/InjuryLabels.h"

#include <cstdint>

namespace {

// The category is a signed byte: "Any" is -1.
int8_t CategoryOf(const Injury& injury)
{
    // Reads the stored byte as signed, so that 255 comes out as -1 and finds the "Any" choice;
    // values from 0 to 127 are unchanged.
    return static_cast<int8_t>(injury.GetCategory());
}

void SetCategoryOf(Injury& injury, int8_t category)
{
    // The reverse of CategoryOf: -1 becomes 256 - 1 = 255, which reads back as -1. The two casts
    // must stay a pair, or a category would not survive being shown and written again.
    injury.SetCategory(static_cast<uint8_t>(category));
}

FieldTable<Injury> InjuryFields()
{
    using F = Fields<Injury>;
    // The table is made afresh on each call and returned by value. The category row takes the two
    // free functions in place of member accessors, because its choices are matched on the signed
    // value, while the other choice rows use the record's own accessors.
    return {
        F::LanguageText("Name", &InjuryLang::GetName),
        F::LanguageText("SentenceName", &InjuryLang::GetSentenceName),
        F::EditButton("EditName", wxTRANSLATE("Edit Name"), &InjuryLang::GetName, &InjuryLang::SetName),
        F::EditButton("EditSentenceName", wxTRANSLATE("Edit Sentence Name"), &InjuryLang::GetSentenceName,
            &InjuryLang::SetSentenceName),
        F::Spin("MinimumDays", &Injury::GetMinimumDays, &Injury::SetMinimumDays),
        F::Spin("ExtraDays", &Injury::GetExtraDays, &Injury::SetExtraDays),
        F::Spin("InactiveRatio", &Injury::GetInactiveRatio, &Injury::SetInactiveRatio),
        F::Spin(
            "MatchInjuryPercentage", &Injury::GetMatchInjuryPercentage, &Injury::SetMatchInjuryPercentage),
        F::Spin("GoalkeeperPercentage", &Injury::GetGoalkeeperPercentage, &Injury::SetGoalkeeperPercentage),
        F::Spin("CentralDefenderPercentage", &Injury::GetCentralDefenderPercentage,
            &Injury::SetCentralDefenderPercentage),
        F::Double("OccurenceRatio", &Injury::GetOccurrenceRatio, &Injury::SetOccurrenceRatio),
        F::Check("IsRecurring", &Injury::IsRecurring, &Injury::SetRecurring),
        F::Check("IsContagious", &Injury::IsContagious, &Injury::SetContagious),
        F::Check("IsTreatedByPhysio", &Injury::IsTreatedByPhysio, &Injury::SetTreatedByPhysio),
        F::Check("IsTreatedBySpecialist", &Injury::IsTreatedBySpecialist, &Injury::SetTreatedBySpecialist),
        F::Check("IsTreatedWithInjection", &Injury::IsTreatedWithInjection, &Injury::SetTreatedWithInjection),
        F::Check("IsTreatedWithIsolation", &Injury::IsTreatedWithIsolation, &Injury::SetTreatedWithIsolation),
        F::Choice(
            "Category", vex::kInjuryCategories, &CategoryOf, &SetCategoryOf, ChoiceWrite::kWhenDifferent),
        F::Choice(
            "Cause", vex::kInjuryCauses, &Injury::GetCause, &Injury::SetCause, ChoiceWrite::kWhenDifferent),
        F::Choice("Seriousness", vex::kInjurySeriousness, &Injury::GetSeriousness, &Injury::SetSeriousness,
            ChoiceWrite::kWhenDifferent),
        F::Choice("AgeRule", vex::kInjuryAgeRules, &Injury::GetAgeRule, &Injury::SetAgeRule,
            ChoiceWrite::kWhenDifferent),
        F::Choice("CommonSeason", vex::kInjuryCommonSeasons, &Injury::GetCommonSeason,
            &Injury::SetCommonSeason, ChoiceWrite::kWhenDifferent),
    };
}

} // namespace

InjuryPanel::InjuryPanel(wxWindow* parent)
    : RecordPanel(
        parent, "InjuryPanel", vex::RecordType::kInjury, vex::Section::kInjuryDetails, InjuryFields())
{
    OwnValuesInCurrentLanguage();
}
