#ifndef VEX_PANELS_CITYPANEL_H
#define VEX_PANELS_CITYPANEL_H

#include "panels/binding/RecordPanel.h"
#include "world/City.h"

// A city: its names in every language, attraction, altitude, size, place
// on the globe and its nation, language and weather.
class CityPanel : public RecordPanel<City>
{
public:
    explicit CityPanel(wxWindow* parent);
};

#endif
