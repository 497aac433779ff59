#ifndef VEX_EDITOR_PROPERTIEDCLIENTDATA_H
#define VEX_EDITOR_PROPERTIEDCLIENTDATA_H

#include <wx/clntdata.h>

class Propertied;

// An object with properties behind a list item or an event; not owned.
class PropertiedClientData : public wxClientData
{
public:
    explicit PropertiedClientData(Propertied* object = nullptr)
        : m_object(object)
    {
    }

    void SetObject(Propertied* object) { m_object = object; }
    Propertied* GetObject() const { return m_object; }

private:
    Propertied* m_object;
};

#endif
