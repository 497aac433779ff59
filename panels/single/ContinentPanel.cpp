#include "panels/single/ContinentPanel.h"

#include "panels/binding/Fields.h"

namespace {

const FieldTable<Continent>& ContinentFields()
{
    using F = Fields<Continent>;
    using L = ContinentLang;
    static const FieldTable<Continent> table = {
        F::UniqueId("UniqueID"),
        F::LanguageText("Name", &L::GetName),
        F::LanguageText("ThreeLetterName", &L::GetThreeLetterName),
        F::LanguageText("ContinentalityName", &L::GetContinentalityName),
        F::LanguageText("FederationName", &L::GetFederationName),
        F::LanguageText("ShortFederationName", &L::GetShortFederationName),
        F::EditButton("EditName", wxTRANSLATE("Edit Name"), &L::GetName, &L::SetName),
        F::EditButton("EditThreeLetterName", wxTRANSLATE("Edit Three Letter Name"), &L::GetThreeLetterName,
            &L::SetThreeLetterName),
        F::EditButton("EditContinentalityName", wxTRANSLATE("Edit Continentality Name"), &L::GetContinentalityName,
            &L::SetContinentalityName),
        F::EditButton("EditFederationName", wxTRANSLATE("Edit Federation Name"), &L::GetFederationName,
            &L::SetFederationName),
        F::EditButton("EditShortFederationName", wxTRANSLATE("Edit Short Federation Name"),
            &L::GetShortFederationName, &L::SetShortFederationName),
        F::Double("RegionalStrength", &Continent::GetRegionalStrength, &Continent::SetRegionalStrength),
    };
    return table;
}

} // namespace

ContinentPanel::ContinentPanel(wxWindow* parent)
    : RecordPanel(parent, "ContinentPanel", vex::RecordType::kContinent, vex::Section::kContinentDetails,
        ContinentFields())
{
    OwnValuesInCurrentLanguage();
}
