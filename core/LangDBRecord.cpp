/*
 * Gives the virtual destructor its one definition, outside the header.
 */
#include "core/LangDBRecord.h"

LangDBRecord::~LangDBRecord() = default;
