#ifndef VEX_PANELS_WEATHERSEASONPANEL_H
#define VEX_PANELS_WEATHERSEASONPANEL_H

#include "editor/base/ResourcePanel.h"
#include "panels/binding/Field.h"
#include "world/WeatherSeason.h"

#include <wx/panel.h>

// A page of the weather panel's notebook, loaded from the resource panel
// "WeatherSeasonPanel": one season's start day and the chances of its
// temperature, precipitation and wind bands, with each table's total
// against 100 %. The weather panel binds the page's controls to its season
// (a sub-record part attached to the page).
class WeatherSeasonPanel : public wxPanel, public ResourcePanel
{
public:
    WeatherSeasonPanel() = default;
    WeatherSeasonPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL, const wxString& name = wxS("panel"));
    // False when the resource panel cannot be loaded; the page then has no
    // controls.
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL, const wxString& name = wxS("panel"));

    bool IsBuilt() const override { return m_built; }

    // The binding table of a page over its season.
    static FieldTable<WeatherSeason> SeasonFields();

private:
    bool m_built = false;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(WeatherSeasonPanel);
};

#endif
