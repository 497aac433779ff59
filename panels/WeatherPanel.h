#ifndef VEX_PANELS_WEATHERPANEL_H
#define VEX_PANELS_WEATHERPANEL_H

#include "panels/RecordPanel.h"
#include "world/Weather.h"

class WeatherSeasonPanel;
class wxNotebook;

// A weather: its name and three class values, and its four seasons on the
// pages Spring, Summer, Fall and Winter of the notebook
// "WeatherSeasonNotebook".
class WeatherPanel : public RecordPanel<Weather>
{
public:
    explicit WeatherPanel(wxWindow* parent);

    std::vector<BoundControl> GetBoundControls() const override;
    WeatherSeasonPanel* GetSeasonPage(size_t season) const;

protected:
    void UpdateControls(Weather& weather) override;
    void ClearRecord() override;

private:
    wxNotebook* m_notebook = nullptr;
    WeatherSeasonPanel* m_seasons[Weather::kSeasonCount] = {};
};

#endif
