#ifndef VEX_WORLD_MEDIASOURCELANGUAGEARRAY_H
#define VEX_WORLD_MEDIASOURCELANGUAGEARRAY_H

#include "core/DatabaseLanguageArray.h"
#include "core/PoolAllocator.h"
#include "world/MediaSourceLang.h"

// The entries of one media source in every language, owned.
class MediaSourceLanguageArray : public DatabaseLanguageArray<MediaSourceLang>
{
    VEX_DECLARE_POOLED(MediaSourceLanguageArray)
};

#endif
