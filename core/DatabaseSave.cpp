#include "core/Database.h"

// Writing a database folder.

bool Database::Save(const wxFileName&, DatabaseProgress*)
{
    return false;
}

bool Database::HasReadOnlyFile() const
{
    return m_readOnlyFile;
}
