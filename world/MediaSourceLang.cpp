/*
 * Provides the pool definitions for the language entry and its array.
 */
#include "world/MediaSourceLang.h"

#include "world/MediaSourceLanguageArray.h"

VEX_IMPLEMENT_POOLED(MediaSourceLang, 20)
VEX_IMPLEMENT_POOLED(MediaSourceLanguageArray, 20)
