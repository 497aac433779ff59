#ifndef VEX_EDITOR_KITCLIENTDATA_H
#define VEX_EDITOR_KITCLIENTDATA_H

#include "core/ColourPair.h"

#include <wx/clntdata.h>

// The client object of a KitChanged event: a copy of the whole kit as the
// kit editor now holds it.
class KitClientData : public wxClientData
{
public:
    KitClientData() = default;

    ColourPair& GetKit() { return m_kit; }
    const ColourPair& GetKit() const { return m_kit; }
    void SetKit(const ColourPair& kit) { m_kit = kit; }

private:
    ColourPair m_kit;
};

#endif
