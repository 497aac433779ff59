/*
 * Defines the list's destructor out of line; the listed records outlive it.
 */
#include "core/DBRecordArray.h"

DBRecordArray::~DBRecordArray() = default;
