#ifndef VEX_CORE_STRINGCLIENT_H
#define VEX_CORE_STRINGCLIENT_H

#include <wx/string.h>

// Something that may have a name.
class StringClient
{
public:
    virtual ~StringClient() = default;

    // True, with the name in name, when the object has one.
    virtual bool GetName(wxString& name) const = 0;
};

#endif
