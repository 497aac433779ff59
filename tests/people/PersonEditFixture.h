#ifndef VEX_TESTS_PEOPLE_PERSONEDITFIXTURE_H
#define VEX_TESTS_PEOPLE_PERSONEDITFIXTURE_H

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

class ActualPerson;
class Club;
class Database;
class Nation;
class Team;

// An empty Database to change people in: clubs (each with its main team)
// and nations (each with its national team) are made on demand. The
// Database is emptied before and after every test.
class PersonEditTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    Database& Db() const;
    Club* NewClub();
    Nation* NewNation();
    // A new person made as the editor makes one, then given the type.
    ActualPerson* NewPerson(uint8_t type);
    // A new person of the type contracted to the team.
    ActualPerson* NewContracted(uint8_t type, Team* team);

    static size_t ContractCount(const ActualPerson& person);
    static size_t ClubContractCount(const ActualPerson& person, const Club* club);
    static size_t NationContractCount(const ActualPerson& person);
};

#endif
