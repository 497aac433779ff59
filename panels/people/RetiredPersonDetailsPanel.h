#ifndef VEX_PANELS_RETIREDPERSONDETAILSPANEL_H
#define VEX_PANELS_RETIREDPERSONDETAILSPANEL_H

#include "panels/binding/RecordPanel.h"
#include "people/RetiredPerson.h"

// A retired person's unique ID and two names.
class RetiredPersonDetailsPanel : public RecordPanel<RetiredPerson>
{
public:
    explicit RetiredPersonDetailsPanel(wxWindow* parent);
};

#endif
