/*
 * Adds six fixed continents, whatever the size of the world, with a language entry for each
 * language that worldnames offers. The languages therefore have to be in place first, or the
 * continents end up without names. Only the regional strength is random.
 */
#include "tools/builder/BuildContext.h"
#include "tools/builder/BuildSteps.h"
#include "tools/builder/WorldNames.h"

#include "database/Database.h"
#include "world/Continent.h"
#include "world/ContinentTable.h"

#include <iterator>

// The continents with their federations, named in every language.
bool BuildContinents(BuildContext& context)
{
    const struct
    {
        const wchar_t* name;
        const wchar_t* code;
        const wchar_t* federation;
    } continents[] = {{L"Europe", L"EUR", L"Union of European Associations"},
                      {L"Africa", L"AFR", L"African Football Confederation"},
                      {L"Asia", L"ASI", L"Asian Football Confederation"},
                      {L"North America", L"NAM", L"North and Central American Confederation"},
                      {L"South America", L"SAM", L"South American Confederation"},
                      {L"Oceania", L"OCE", L"Oceanian Football Confederation"}};
    for (const auto& c : continents) {
        Continent* continent = new Continent;
        if (!continent->CreateNew()) {
            delete continent;
            return false;
        }
        // Drawn in tenths: 37 becomes 3.7, and the range is 1.0 to 10.0.
        continent->SetRegionalStrength(static_cast<float>(context.Between(10, 100)) / 10.0f);
        for (size_t i = 0; i < worldnames::GetLanguageCount(context); ++i) {
            Language* language = worldnames::GetLanguageAt(context, i);
            if (language == nullptr)
                continue;
            // The entries are added one by one here, since the loop goes over the languages and
            // not over entries the continent already has.
            ContinentLang* entry = continent->AddLanguage(language);
            entry->SetName(worldnames::InLanguage(c.name, i));
            entry->SetThreeLetterName(c.code);
            // The name is wrapped in a wxString because two plain character pointers cannot be
            // joined with +. "Europe" gives "European".
            entry->SetContinentalityName(worldnames::InLanguage(wxString(c.name) + "an", i));
            entry->SetFederationName(worldnames::InLanguage(c.federation, i));
            // The code and this short form, such as "EURF", are the same in all languages.
            entry->SetShortFederationName(wxString(c.code) + "F");
            entry->GetOtherNames().Add(worldnames::InLanguage(wxString("Continent of ") + c.name, i));
        }
        context.GetDatabase().GetContinentTable()->AddRecord(continent);
    }
    return true;
}
