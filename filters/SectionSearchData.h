/*
 * Adds a 32-bit section code to the search data it inherits. Copying and assigning carry the
 * inherited part and the code together, while SetSection changes the code alone and leaves the
 * rest as it was.
 */
#ifndef VEX_FILTERS_SECTIONSEARCHDATA_H
#define VEX_FILTERS_SECTIONSEARCHDATA_H

#include "filters/SearchData.h"

#include <cstdint>

// The search of one section of the search record ("srcp" people, ...).
class SectionSearchData : public SearchData
{
public:
    explicit SectionSearchData(uint32_t section) : m_section(section) {}
    SectionSearchData(const SectionSearchData& other) = default;
    ~SectionSearchData() override = default;

    SectionSearchData& operator=(const SectionSearchData& other) = default;

    uint32_t GetSection() const { return m_section; }
    void SetSection(uint32_t section) { m_section = section; }

private:
    uint32_t m_section;
};

#endif
