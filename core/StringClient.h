#ifndef VEX_CORE_STRINGCLIENT_H
#define VEX_CORE_STRINGCLIENT_H

#include "core/Propertied.h"

#include <wx/string.h>

// Something that may have a name. It is also Propertied so that a record,
// which is both, carries one virtual table pointer for the two instead of
// one each: a full-size database holds well over a million records.
class StringClient : public Propertied
{
public:
    ~StringClient() override = default;

    // True, with the name in name, when the object has one.
    virtual bool GetName(wxString& name) const = 0;
};

#endif
