#ifndef VEX_EDITOR_COLOURCLIENTDATA_H
#define VEX_EDITOR_COLOURCLIENTDATA_H

#include <wx/clntdata.h>
#include <wx/colour.h>

// The client object of a ColourChanged event: the colour the user chose.
class ColourClientData : public wxClientData
{
public:
    ColourClientData() = default;

    wxColour& GetColour() { return m_colour; }
    const wxColour& GetColour() const { return m_colour; }
    void SetColour(const wxColour& colour) { m_colour = colour; }

private:
    wxColour m_colour;
};

#endif
