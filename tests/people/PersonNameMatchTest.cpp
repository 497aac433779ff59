// A name search asks each person whether one of its names holds the text:
// the common name, the first and second name, the display name ("second,
// first" without a common name) and the full name, lower-cased and with
// accents folded, a text across the names' joins included.
#include "PersonEditFixture.h"

#include "core/FoldedText.h"
#include "database/Database.h"
#include "people/ActualPerson.h"
#include "people/RetiredPerson.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

wxString Folded(const wchar_t* text)
{
    wxString folded;
    LowerCaseFoldAccents(text, folded);
    return folded;
}

struct NameCase
{
    const wchar_t* search; // as typed
    bool found;
};

void ExpectMatches(const DatabaseRecord& person, const std::vector<NameCase>& cases)
{
    for (const NameCase& c : cases)
        EXPECT_EQ(person.MatchesName(Folded(c.search)), c.found) << wxString(c.search).utf8_str().data();
}

class PersonNameMatch : public PersonEditTest
{
};

TEST_F(PersonNameMatch, ALivingPersonMatchesEachOfItsNames)
{
    ActualPerson* person = NewPerson(ActualPerson::kPlayer);
    person->SetFirstName(L"J\u00F3zef");
    person->SetSecondName(L"\u0141UKASZ");
    person->SetFullName(L"J\u00F3zef Maria \u0141ukasz-Brandt");
    ExpectMatches(*person, {
                               {L"jozef", true},
                               {L"JOZEF LUK", true},      // first and second name, across the join
                               {L"lukasz, jo", true},     // the display name, across its join
                               {L"maria", true},          // the full name
                               {L"-brandt", true},
                               {L"jozef, lukasz", false}, // no name joins them this way
                               {L"lukasz jozef", false},
                               {L"zz", false},
                           });

    // With a common name the display name is the common name: the second
    // and first name joined by a comma are no longer searched.
    person->SetCommonName(L"Lu\u00C7\u00C3o");
    ExpectMatches(*person, {
                               {L"lucao", true},
                               {L"jozef luk", true},
                               {L"lukasz, jo", false},
                               {L"maria", true},
                           });
}

TEST_F(PersonNameMatch, APersonWithOneNameOrNoneMatchesTheFullName)
{
    ActualPerson* person = NewPerson(ActualPerson::kPlayer);
    EXPECT_FALSE(person->MatchesName("a"));
    EXPECT_TRUE(person->MatchesName("")) << "the empty full name holds the empty text";
    person->SetSecondName(L"Berg");
    person->SetFullName(L"\u00D8ystein Berg");
    ExpectMatches(*person, {{L"berg", true}, {L"oystein", true}, {L", berg", false}, {L"berg,", false}});
}

TEST_F(PersonNameMatch, ARetiredPersonMatchesBothNamesEitherWayRound)
{
    RetiredPerson* both = Db().CreateRetiredPerson();
    both->SetFirstName(L"\u00C9mile");
    both->SetSecondName(L"Dupr\u00E9");
    ExpectMatches(*both, {{L"emile dupre", true}, {L"dupre, em", true}, {L"dupre emile", false}});

    RetiredPerson* one = Db().CreateRetiredPerson();
    one->SetSecondName(L"Dupr\u00E9");
    ExpectMatches(*one, {{L" dupre", true}, {L"dupre", true}, {L"dupre,", false}, {L"emile", false}});
}

} // namespace
