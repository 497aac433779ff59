#include "people/StageNameTable.h"

namespace {

TableTraits MakeTraits()
{
    TableTraits traits;
    traits.type = 17;
    traits.languageEntries = true;
    return traits;
}

} // namespace

StageNameTable::StageNameTable() : DatabaseTable<StageName>(MakeTraits())
{
}
