/*
 * Builds one injury for each pairing of a body part with a kind of damage, so 7 * 5 = 35 in all,
 * regardless of the size of the world. The numbers are independent draws within fixed ranges, and
 * the names come from the pairing. The step stops with false at the first injury that cannot be
 * created.
 */
#include "tools/builder/BuildContext.h"
#include "tools/builder/BuildSteps.h"
#include "tools/builder/WorldNames.h"

#include "database/Database.h"
#include "world/Injury.h"

// The kinds of injury, with their names and sentence names in every
// language.
bool BuildInjuries(BuildContext& context)
{
    const wchar_t* const parts[] = {L"Ankle", L"Knee", L"Thigh", L"Groin", L"Shoulder", L"Wrist", L"Back"};
    const wchar_t* const kinds[] = {L"Sprain", L"Strain", L"Fracture", L"Bruise", L"Ligament Damage"};
    for (const wchar_t* part : parts) {
        for (const wchar_t* kind : kinds) {
            Injury* injury = context.GetDatabase().CreateInjury();
            if (injury == nullptr)
                return false;
            // One in ten gets 255 in place of a number from 0 to 12, so both forms of the field
            // turn up in the data.
            injury->SetCategory(static_cast<uint8_t>(context.Chance(10) ? 255 : context.Between(0, 12)));
            injury->SetMinimumDays(static_cast<uint16_t>(context.Between(1, 60)));
            injury->SetExtraDays(static_cast<uint16_t>(context.Between(0, 120)));
            injury->SetInactiveRatio(static_cast<int8_t>(context.Between(0, 100)));
            injury->SetRecurring(context.Chance(20));
            // Starts from 1 and not 0, so the ratio lies between 0.001 and 1.0 and is never zero.
            injury->SetOccurrenceRatio(static_cast<float>(context.Between(1, 1000)) / 1000.0f);
            injury->SetMatchInjuryPercentage(static_cast<uint8_t>(context.Between(0, 100)));
            injury->SetCause(static_cast<uint8_t>(context.Between(0, 9)));
            injury->SetAgeRule(static_cast<uint8_t>(context.Between(1, 2)));
            injury->SetCommonSeason(static_cast<uint8_t>(context.Between(1, 3)));
            injury->SetContagious(context.Chance(5));
            injury->SetSeriousness(static_cast<uint8_t>(context.Between(1, 5)));
            injury->SetGoalkeeperPercentage(static_cast<uint8_t>(context.Between(0, 100)));
            injury->SetCentralDefenderPercentage(static_cast<uint8_t>(context.Between(0, 100)));
            // The four treatments are separate draws, so an injury can have several of them or
            // none.
            injury->SetTreatedByPhysio(context.Chance(70));
            injury->SetTreatedBySpecialist(context.Chance(30));
            injury->SetTreatedWithInjection(context.Chance(20));
            injury->SetTreatedWithIsolation(context.Chance(5));
            // Knee with Sprain gives "Knee Sprain", and in a sentence "a knee sprain". The
            // wxString around the part is what makes joining with + possible.
            const wxString name = wxString(part) + " " + kind;
            for (size_t i = 0; i < injury->GetLanguageCount(); ++i) {
                InjuryLang* entry = injury->GetLanguageAt(i);
                entry->SetName(worldnames::InLanguage(name, i));
                entry->SetSentenceName(worldnames::InLanguage("a " + name.Lower(), i));
            }
        }
    }
    return true;
}
