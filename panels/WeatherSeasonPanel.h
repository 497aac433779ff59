#ifndef VEX_PANELS_WEATHERSEASONPANEL_H
#define VEX_PANELS_WEATHERSEASONPANEL_H

#include "panels/BoundControls.h"
#include "panels/FieldBinder.h"
#include "world/WeatherSeason.h"

#include <wx/panel.h>

// One season of a weather: its start day and the chances of its
// temperature, precipitation and wind bands, with each table's total
// against 100 %. A page of the weather panel's notebook, loaded from the
// resource panel "WeatherSeasonPanel".
class WeatherSeasonPanel : public wxPanel, public BindsControls
{
public:
    WeatherSeasonPanel();
    WeatherSeasonPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL, const wxString& name = wxS("panel"));
    // False when the resource panel cannot be loaded; the page then has no
    // controls.
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL, const wxString& name = wxS("panel"));

    // Shows the season (null: nothing changes; changes are dropped).
    void SetSeason(WeatherSeason* season);
    WeatherSeason* GetSeason() const { return m_fields.GetSubject(); }
    // Forgets the season (its weather is about to be freed).
    void ClearSeason() { m_fields.Forget(); }

    std::vector<BoundControl> GetBoundControls() const override;

private:
    FieldBinder<WeatherSeason> m_fields;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(WeatherSeasonPanel);
};

#endif
