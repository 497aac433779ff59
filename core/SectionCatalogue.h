#ifndef VEX_CORE_SECTIONCATALOGUE_H
#define VEX_CORE_SECTIONCATALOGUE_H

#include "core/SectionCodes.h"

#include <cstddef>
#include <cstdint>

class DatabaseRecordSection;

namespace vex {

// One editor section a record can offer: its code (core/SectionCodes.h),
// the image of its item in the sections tree and its untranslated title.
struct SectionInfo
{
    uint32_t code;
    uint32_t image;
    const char* title;
};

// Every section any record offers, each code once.
const SectionInfo* GetSectionCatalogue(size_t& count);
// The catalogue's entry for a code; null for a code no record offers.
const SectionInfo* FindSectionInfo(uint32_t code);
// A new section for the code with its translated title and image, for a
// record's GetSections; null for a code outside the catalogue.
DatabaseRecordSection* NewSection(uint32_t code);

} // namespace vex

#endif
