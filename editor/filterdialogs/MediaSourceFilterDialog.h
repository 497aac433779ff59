/*
 * Ties the media source layout to its record kind; the base class constructor loads the layout and
 * fills its controls from the filter.
 */
#ifndef VEX_EDITOR_MEDIASOURCEFILTERDIALOG_H
#define VEX_EDITOR_MEDIASOURCEFILTERDIALOG_H

#include "editor/filterdialogs/FilterDialog.h"
#include "core/RecordTypes.h"

// The filter dialog of searches of media sources.
class MediaSourceFilterDialog : public FilterDialog
{
public:
    MediaSourceFilterDialog(wxWindow* parent, const Filter& filter)
        : FilterDialog(parent, filter, wxS("MediaSourceFilterDialog"), vex::RecordType::kMediaSource)
    {
    }
};

#endif
