#ifndef VEX_CORE_PROPERTIED_H
#define VEX_CORE_PROPERTIED_H

#include "core/Streamable.h"

#include <cstdint>

class PropertyValue;

// Something that answers property lookups by four-character code, so that
// lists, filters and the search can show, test and sort it. Everything that
// has properties is stored in a file as well; Streamable is its virtual base
// so that a record shares one virtual table pointer between the two (and
// with its name) instead of carrying one each: a full-size database holds
// well over a million records.
class Propertied : public virtual Streamable
{
public:
    ~Propertied() override = default;

    // True, with the value in value, when the object knows the property.
    virtual bool GetProperty(uint32_t id, PropertyValue& value) const = 0;
};

#endif
