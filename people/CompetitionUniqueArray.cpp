/*
 * Supplies the pooled allocation and the destructor of the competition list.
 */
#include "people/CompetitionUniqueArray.h"

VEX_IMPLEMENT_POOLED(CompetitionUniqueArray, 1024)

CompetitionUniqueArray::~CompetitionUniqueArray() = default;
