#include "world/Team.h"

#include "world/NationalTeam.h"

Team* Team::Create(uint8_t kind)
{
    if (kind == 10)
        return new Team;
    if (kind == 11)
        return new NationalTeam;
    return nullptr;
}

// Body not read yet: a teams table that holds any of these fails to load,
// and one that was given any fails to save.
bool Team::Read(BufferedDataInputStream&)
{
    return false;
}

bool Team::Write(BufferedDataOutputStream&)
{
    return false;
}
