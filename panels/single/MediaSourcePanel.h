#ifndef VEX_PANELS_MEDIASOURCEPANEL_H
#define VEX_PANELS_MEDIASOURCEPANEL_H

#include "panels/binding/RecordPanel.h"
#include "world/MediaSource.h"

// A newspaper, station, website, bookmaker or sponsor: its short and long
// names in every language, its web address, its type and period, and the
// scope it covers with the area the scope picks from (a club, city,
// region, nation, continent or competition; none for a worldwide source).
class MediaSourcePanel : public RecordPanel<MediaSource>
{
public:
    explicit MediaSourcePanel(wxWindow* parent);
};

#endif
