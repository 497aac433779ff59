/*
 * Binds a continent's record to the controls of its panel. Apart from the ID and the regional
 * strength, the rows deal with names held by ContinentLang, and the constructor passes the
 * finished table to the panel base.
 */
#include "panels/single/ContinentPanel.h"

#include "panels/binding/Fields.h"

namespace {

const FieldTable<Continent>& ContinentFields()
{
    using F = Fields<Continent>;
    // Each name takes two rows, a LanguageText with the getter and an EditButton with the getter
    // and setter, so a further name needs both. The table is built on the first call and shared
    // afterwards; the button titles are therefore only marked by wxTRANSLATE, which returns them
    // untranslated instead of fixing them in the language of that moment.
    static const FieldTable<Continent> table = {
        F::UniqueId("UniqueID"),
        F::LanguageText("Name", &ContinentLang::GetName),
        F::LanguageText("ThreeLetterName", &ContinentLang::GetThreeLetterName),
        F::LanguageText("ContinentalityName", &ContinentLang::GetContinentalityName),
        F::LanguageText("FederationName", &ContinentLang::GetFederationName),
        F::LanguageText("ShortFederationName", &ContinentLang::GetShortFederationName),
        F::EditButton("EditName", wxTRANSLATE("Edit Name"), &ContinentLang::GetName, &ContinentLang::SetName),
        F::EditButton("EditThreeLetterName", wxTRANSLATE("Edit Three Letter Name"),
            &ContinentLang::GetThreeLetterName, &ContinentLang::SetThreeLetterName),
        F::EditButton("EditContinentalityName", wxTRANSLATE("Edit Continentality Name"),
            &ContinentLang::GetContinentalityName, &ContinentLang::SetContinentalityName),
        F::EditButton("EditFederationName", wxTRANSLATE("Edit Federation Name"),
            &ContinentLang::GetFederationName, &ContinentLang::SetFederationName),
        F::EditButton("EditShortFederationName", wxTRANSLATE("Edit Short Federation Name"),
            &ContinentLang::GetShortFederationName, &ContinentLang::SetShortFederationName),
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
