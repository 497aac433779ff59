/*
 * Checks PeopleSortKey against ComparePeople by brute force: it fills the Database with two
 * retired people and one player for each pairing of nation and ranking, then compares each person
 * with everyone, itself included. That makes 2 + 6 * 6 = 38 people and 1444 ordered pairs.
 */
#include "PersonEditFixture.h"

#include "database/Database.h"
#include "people/ActualPerson.h"
#include "people/PersonComparisons.h"
#include "people/Player.h"
#include "people/RetiredPerson.h"
#include "world/Nation.h"

#include <climits>
#include <vector>

using PeopleSortKeyTest = PersonEditTest;

// The key must order every pair as ComparePeople does, equal pairs
// included, at the ends of the nation index and ranking ranges too.
TEST_F(PeopleSortKeyTest, OrdersEveryPairAsTheComparison)
{
    const int32_t indices[] = {INT32_MIN, -1, 0, 1, INT32_MAX};
    std::vector<Nation*> nations = {nullptr};
    for (const int32_t index : indices) {
        nations.push_back(NewNation());
        nations.back()->SetTableIndex(index);
    }
    // The repeated 150 gives two different players of one nation that tie.
    const int16_t rankings[] = {INT16_MIN, -1, 0, 150, 150, INT16_MAX};
    std::vector<const Person*> people = {Db().CreateRetiredPerson(), Db().CreateRetiredPerson()};
    for (Nation* nation : nations) {
        for (const int16_t ranking : rankings) {
            ActualPerson* person = NewPerson(2);
            person->SetNation(nation);
            // Both reputations are the same for everyone, so within a nation only the ability
            // differs.
            person->GetPlayer()->SetWorldReputation(INT16_MIN);
            person->GetPlayer()->SetCurrentReputation(INT16_MIN);
            person->GetPlayer()->SetCurrentAbility(ranking);
            people.push_back(person);
        }
    }
    for (const Person* a : people) {
        for (const Person* b : people) {
            const int compared = ComparePeople(a, b);
            const uint64_t x = PeopleSortKey(a);
            const uint64_t y = PeopleSortKey(b);
            // The keys are unsigned, so a subtraction could wrap; both results are reduced to -1,
            // 0 or 1 before they are compared.
            const int keyed = x < y ? -1 : (x > y ? 1 : 0);
            EXPECT_EQ(keyed, compared < 0 ? -1 : (compared > 0 ? 1 : 0));
        }
    }
}
