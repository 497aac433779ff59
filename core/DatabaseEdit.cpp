#include "core/Database.h"

// Deleting records with everything that refers to them, and creating new ones.

void Database::DeleteRecord(DatabaseRecord*) {}
void Database::DeletePerson(Person*) {}
void Database::DeleteTeam(Team*) {}
void Database::DeleteClub(Club*) {}

Club* Database::CreateClub()
{
    return nullptr;
}

ActualPerson* Database::CreatePerson()
{
    return nullptr;
}

RetiredPerson* Database::CreateRetiredPerson()
{
    return nullptr;
}

Team* Database::CreateTeamForClub(Club*)
{
    return nullptr;
}
