/*
 * Supplies pooled allocation and the destructor for a person's language list.
 */
#include "people/PersonLanguageArray.h"

VEX_IMPLEMENT_POOLED(PersonLanguageArray, 1024)

PersonLanguageArray::~PersonLanguageArray() = default;
