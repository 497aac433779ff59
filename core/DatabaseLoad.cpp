#include "core/Database.h"

// Reading a database folder.

bool Database::Load(const wxFileName&, int32_t, DatabaseProgress*)
{
    Clear();
    return false;
}
