#ifndef VEX_CORE_PROPERTIED_H
#define VEX_CORE_PROPERTIED_H

#include <cstdint>

class PropertyValue;

// Something that answers property lookups by four-character code, so that
// lists, filters and the search can show, test and sort it.
class Propertied
{
public:
    virtual ~Propertied() = default;

    // True, with the value in value, when the object knows the property.
    virtual bool GetProperty(uint32_t id, PropertyValue& value) const = 0;
};

#endif
