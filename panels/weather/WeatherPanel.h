#ifndef VEX_PANELS_WEATHERPANEL_H
#define VEX_PANELS_WEATHERPANEL_H

#include "panels/binding/RecordPanel.h"
#include "world/Weather.h"

class WeatherSeasonPanel;

// A weather: its name and three class values, and its four seasons on the
// pages Spring, Summer, Fall and Winter of the notebook
// "WeatherSeasonNotebook". A page whose resource cannot be loaded is left
// out.
class WeatherPanel : public RecordPanel<Weather>
{
public:
    explicit WeatherPanel(wxWindow* parent);

    // The page of a season; null for a season without one.
    WeatherSeasonPanel* GetSeasonPage(size_t season) const;

private:
    WeatherSeasonPanel* m_seasons[Weather::kSeasonCount] = {};
};

#endif
