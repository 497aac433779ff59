#include "people/StageNameTable.h"

StageNameTable::StageNameTable()
    : DatabaseTable<StageName>(TableTraits(17, TableTraits::kNamed))
{
}
